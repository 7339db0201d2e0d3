#include "util/helpstash.h"

void StashHelpSettings(bool stash, HelpSettingsStash &helpStash) {
    if (stash) {
        helpStash = {QRV_HelpFile, QRV_HelpCommand, QRV_HelpData, QRV_HelpCaption};
        QRV_HelpFile.clear();
        QRV_HelpCommand = 0;
        QRV_HelpData = 0;
        QRV_HelpCaption.clear();
    } else {
        QRV_HelpFile = helpStash.file;
        QRV_HelpCommand = helpStash.command;
        QRV_HelpData = helpStash.data;
        QRV_HelpCaption = helpStash.caption;
    }
}
