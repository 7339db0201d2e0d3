/*
 * Moves the help settings between the engine and the caller's stash; a second stash in a row would
 * keep the cleared ones.
 */
#include "util/helpstash.h"

void StashHelpSettings(bool stash, HelpButtonFields &helpStash) {
    if (stash) {
        helpStash = HelpButtonFields::InForce();
        HelpButtonFields::None().Apply();
    } else {
        helpStash.Apply();
    }
}
