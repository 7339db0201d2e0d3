#pragma once
// The engine settings' lines in the generated engine call. One table gives
// every setting its place and the form of its line, in the order the lines
// stand in the source; a setting's name and value always come from its
// descriptor (engine/quorvel_settings.h), so no setting is named here again.

#include "engine/quorvel_settings.h"

#include <QString>
#include <span>
#include <variant>

namespace generator {

// Where a setting's lines stand in the engine call.
enum class SourceBlock {
    Settings,   // after the type lines: captions, fonts, splash, icon, no buttons
    Help,       // the help button's file, command, data and caption
    Appearance, // after the 'QRV_Zone Me line, always written
    NotWritten, // the zone (the 'QRV_Zone Me line stands for it) and the two switches
};

// How a setting's line reads. A setting is set when its text is not empty or
// its number not 0; help data has its own rule (BuildHelpLines).
enum class LineForm {
    Plain,       // when set, "name = value" as its kind writes it: a text as its
                 // (continued) assignment, numbers as numbers, a boolean as True or
                 // False, help data as the help button reads it
    Named,       // Plain, then the tabs and the value's name from the setting's name
                 // table ('Right_Justify, 'SS_Font3D_Inset_Light, 'QRV_Icon_Bulb)
    HelpCommand, // when set, the command's &H literal, the tabs and its description
    HelpCaption, // Plain, except for the help button's own caption "&Help"
    Commented,   // always a line: when set "name = value", the tabs and whenSet (a
                 // boolean reads True); otherwise "'name = defaultText", the tabs and
                 // whenDefault
};

// A setting named by its member of the settings value, which finds its descriptor.
using SettingMember = std::variant<QString QuorvelSettings::*, VbInteger QuorvelSettings::*,
                                   VbSingle QuorvelSettings::*, VbLong QuorvelSettings::*,
                                   QVariant QuorvelSettings::*>;

struct SettingLineForm {
    SettingMember setting;
    SourceBlock block;
    LineForm form = LineForm::Plain;
    int tabs = 0;                      // between the value and the comment
    const char *whenSet = nullptr;     // Commented: the comment after the assignment
    const char *whenDefault = nullptr; // Commented: the comment after the commented-out line
    const char *defaultText = nullptr; // Commented: the value the commented-out line shows
};

// Every setting's line form, in the order of the lines in the engine call.
std::span<const SettingLineForm> SettingLineForms();
// The descriptor of the form's setting; null when the table has none for it.
const engine::SettingDescriptor *DescriptorOf(const SettingLineForm &form);

// The lines of one block for these settings, in table order; each line is
// tab, statement, lineEnd.
QString BuildBlockLines(SourceBlock block, const QuorvelSettings &settings, const QString &lineEnd,
                        const QString &quote, const QString &tab);

} // namespace generator

// The setting lines between the type lines and the help lines: one line per
// setting that is set.
QString BuildSettingLines(const QuorvelSettings &settings, const QString &lineEnd,
                          const QString &quote, const QString &tab);
// The help file, command, data and caption lines.
QString BuildHelpLines(const QuorvelSettings &settings, const QString &lineEnd,
                       const QString &quote, const QString &tab);
// The appearance lines after the 'QRV_Zone Me line: VGA size, Ctl3D, no title,
// no separator and the bevel width, each commented out while at its default.
QString BuildAppearanceLines(const QuorvelSettings &settings, const QString &lineEnd,
                             const QString &quote, const QString &tab);
