// The help setup dialog's rules over plain values: the command list, the
// fields each command needs, OK's checks, Browse's start folder and the
// placing of the bottom row and the labels.
#include "dialogs/form3dmsghelp.h"

#include "platform/vbnum.h"
#include "platform/winhelp.h"

namespace {

using platform::HELP_CONTENTS;
using platform::HELP_CONTEXT;
using platform::HELP_PARTIALKEY;
using platform::HELP_QUIT;

} // namespace

std::span<const HelpCommandEntry> HelpCommandEntries() {
    return engine::kHelpCommandNames;
}

int HelpCommandOf(int index) {
    // An index of -1, as a combo box gives with nothing selected, yields 0, which
    // HelpFieldsEnabledFor treats as None and disables everything.
    if (index < 0 || index >= kHelpCommandCount)
        return 0;
    return engine::kHelpCommandNames[index].command;
}

int HelpCommandEntryFor(int command) {
    for (int i = 0; i < kHelpCommandCount; ++i) {
        if (HelpCommandOf(i) == command)
            return i;
    }
    return 0;
}

HelpFieldsEnabled HelpFieldsEnabledFor(int command) {
    if (command == 0)
        return {false, false, false};
    // Contents and Index share the value 3, so this one test covers both.
    if (command == int(HELP_CONTENTS))
        return {true, true, false};
    return {true, true, true};
}

HelpEntryFault CheckHelpEntries(int command, const QString &file, const QString &data) {
    const bool needsFile = command == int(HELP_CONTENTS) || command == int(HELP_PARTIALKEY) ||
                           command == int(HELP_CONTEXT) || command == int(HELP_QUIT);
    // The file is checked first: Context with a blank file and data "abc" reports MissingFile, and
    // the data fault only shows once a file is entered.
    if (needsFile && vb::Trim(file).isEmpty())
        return HelpEntryFault::MissingFile;
    const QString trimmedData = vb::Trim(data);
    if (command == int(HELP_CONTEXT) && (trimmedData.isEmpty() || !vb::IsNumeric(trimmedData)))
        return HelpEntryFault::NonNumericData;
    return HelpEntryFault::None;
}

HelpButtonRow HelpButtonRowFor(int clientWidth, int buttonWidth) {
    const int centre = vb::RoundToInt(clientWidth / 2.0);
    HelpButtonRow row;
    // Adding 137.5 to a whole centre always leaves a half, so RoundToInt's handling of ties
    // decides the last twip here and in row.ok. Help and Test are offset from the rounded values,
    // which keeps their gaps at exactly 275.
    row.cancel = vb::RoundToInt(centre + 275 / 2.0);
    row.help = row.cancel + buttonWidth + 275;
    row.ok = vb::RoundToInt(centre - buttonWidth - 275 / 2.0);
    row.test = row.ok - buttonWidth - 275;
    return row;
}

int HelpLabelTopFor(int fieldTop, int fieldHeight, int labelHeight) {
    // A field at 1000, 240 high, with a label 200 high gives 1000 + 20 + 30 = 1050.
    return vb::RoundToInt(fieldTop + (fieldHeight - labelHeight) / 2.0 + 30);
}
