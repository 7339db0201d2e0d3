#pragma once
// One mapping of a design (the message, title, type code and engine settings)
// to the arguments of `wendrel --quorvel`. Every form of the design that runs
// the engine from outside the program (the shell snippet, the Basic module's
// QuorvelFun) is made from this table, so a setting reaches each of them or,
// by an explicit mark, none.

#include "engine/quorvel_settings.h"
#include "generator/settinglines.h"
#include "model/options.h"

#include <QString>
#include <QStringList>
#include <span>

namespace generator {

// How a setting's value becomes arguments; each form leaves the setting out
// while it holds the value the command starts from (empty, 0, False).
enum class ArgForm {
    Text,     // --option TEXT when the text is not empty
    FontName, // --option NAME when the name is not blank (the command refuses a blank one)
    Whole,    // --option N when not 0
    Real,     // --option N when not 0, in its shortest exact form ("9.75")
    Flag,     // --option when not 0 (every value but 0 switches the look on)
    Named,    // --option WORD when not 0: the value's caption in the setting's name table
    Bevel,    // 0 (the default bevel) nothing, negative (no bevel) --option 0, 1..max --option N
    HelpData, // --option DATA when not empty: a number as its digits, a keyword as its text
};

// Whose settings an argument carries.
enum class Reach {
    Design, // the design: every form carries it
    Caller, // the calling program's own state (the zone of its form): only a call
            // made at run time (the Basic module) carries it, never a pasted design
    None,   // no form carries it; `why` says why
};

struct SettingArgument {
    SettingMember setting;
    const char *option; // without the leading "--"; null for Reach::None
    ArgForm form;
    Reach reach = Reach::Design;
    const char *why = nullptr; // Reach::None: why the command has no option for it
};

// Every setting's argument, in the order the arguments are written.
std::span<const SettingArgument> SettingArguments();
// The descriptor of the row's setting; null when the list has none for it.
const engine::SettingDescriptor *DescriptorOf(const SettingArgument &row);
// The row of a declared setting; null when the table misses it.
const SettingArgument *ArgumentOf(const engine::SettingDescriptor &d);

// The arguments of one setting's value (none while it is at its start value).
QStringList ArgumentsOf(const SettingArgument &row, const QuorvelSettings &settings);

struct QuorvelDesign {
    QString message;
    QString title;
    int type = 0;
    QuorvelSettings settings;
};

// The type code the generated source assigns for these options: the sum of
// its terms (a term the source leaves out counts for nothing here either).
int SourceTypeCode(const OptionState &options);

// A message of exactly "-" would be read from standard input as an argument;
// the forms hand that one message over on standard input instead.
bool MessageNeedsStandardInput(const QString &message);

// The arguments after `wendrel --quorvel`: --type, --title when there is one,
// the settings that reach this far, then "--" and the message ("-" when
// MessageNeedsStandardInput).
QStringList QuorvelArguments(const QuorvelDesign &design, Reach upTo = Reach::Design);
// The same arguments in groups: an option with its value, and "--" with the message.
QList<QStringList> QuorvelArgumentGroups(const QuorvelDesign &design, Reach upTo = Reach::Design);

} // namespace generator
