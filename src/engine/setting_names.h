#pragma once
// The names of every value that a setting or a type-code field selects by
// number: the message's alignment, the 3D text styles, the alternate icons,
// the button sets, the type code's icons, default buttons and modality, the
// call form, and the help commands. The settings file, the generated source,
// the main window's options, the help setup list and the command line all
// read their names from here, so a name is written once.

#include "platform/winhelp.h"

#include <QString>
#include <span>

namespace engine {

// One value and its names.
struct NamedValue {
    int value;
    const char *name;              // as the settings file and source comments write it
    const char *caption = nullptr; // as a person reads it (an option's caption, a
                                   // command-line word), when that is not the name
    const char *term = nullptr;    // the term generated source adds for it, when that
                                   // is not the name; "" when it adds none

    QString Name() const { return QString::fromLatin1(name); }
    QString Caption() const { return QString::fromLatin1(caption ? caption : name); }
    QString Term() const { return QString::fromLatin1(term ? term : name); }
};

// The values of one setting or field. A value outside the table is written
// with the fallback name, and a name outside it (compared with letter case,
// or the empty text) reads as the fallback value.
struct NameTable {
    std::span<const NamedValue> entries;
    int fallbackValue;
    const char *fallbackName;

    // The entry of a value; null when the table has none.
    const NamedValue *Find(int value) const;
    QString ToName(int value) const;
    int ToValue(const QString &name) const;
};

// Settings (QRV_Alignment, QRV_Font3D and QRV_Commands_Font3D, QRV_Icon_Which).
extern const NameTable kAlignmentNames; // "Left_Justify", caption "left"
extern const NameTable kFont3DNames;    // "SS_Font3D_Raised_Light", caption "raised light"
extern const NameTable kIconNames;      // "QRV_Icon_Clip", caption "Clip"; 0 is "QRV_Icon_"
// The type code's fields, and whether the call is a Sub or a Function.
extern const NameTable kButtonSetNames;     // "MB_OKCancel"
extern const NameTable kIconTypeNames;      // "MB_IconStop", term "MB_ICONSTOP"
extern const NameTable kDefaultButtonNames; // "MB_DefButton2"
extern const NameTable kModalityNames;      // "MB_SystemModal"
extern const NameTable kCallFormNames;      // 0 "Subroutine", 1 "Function"

// One entry of the help setup dialog's command list, in the list's order.
// Where two entries share a number (Contents and Index, SetIndex and
// SetContents) the first stands for it.
struct HelpCommandName {
    const char *name; // in the list: "Help_Key [Use Data string as keyword]"
    int command;
    const char *comment = nullptr; // after the command in generated source, when
                                   // that is not the name
};
inline constexpr HelpCommandName kHelpCommandNames[] = {
    {"None [No Help Command]", 0},
    {"Help_Contents [Table of Contents, same as Index]", platform::HELP_CONTENTS,
     "Help_Contents or Help_Index"},
    {"Help_Index [Index, same as Contents]", platform::HELP_INDEX},
    {"Help_Context [Numeric Data is the index number]", platform::HELP_CONTEXT},
    {"Help_PartialKey [Search uses Data string]", platform::HELP_PARTIALKEY},
    {"Help_Quit [Terminate Help File]", platform::HELP_QUIT},
    {"Help_On_Help [Help on using Help]", platform::HELP_HELPONHELP},
    {"Help_SetIndex [Set Index for Multi Index]", platform::HELP_SETINDEX,
     "Help_SetIndex or Help_Contents"},
    {"Help_SetContents [Set Contents for Multi Index]", platform::HELP_SETCONTENTS},
    {"Help_ContextPopup [Set Context Popup]", platform::HELP_CONTEXTPOPUP},
    {"Help_ForceFile", platform::HELP_FORCEFILE},
    {"Help_Key [Use Data string as keyword]", platform::HELP_KEY},
    {"Help_Command", platform::HELP_COMMAND},
};
// The command as a number literal in its 16-bit form: "&H105", "&HFFFF" for -1.
QString HelpCommandLiteral(int command);
// What generated source says after the command: the first entry's comment;
// empty for a number no entry has.
QString HelpCommandComment(int command);

} // namespace engine
