/*
 * Turns a message design into the argument list of the command by walking one constant table whose
 * rows pair a settings member with an option name, a form and a reach. ArgumentsOf finds the
 * engine descriptor that refers to the row's member, reads the value through it and lets the form
 * decide what, if anything, is written. QuorvelArgumentGroups puts the type and title first, the
 * settings in table order next and the message last; QuorvelArguments flattens the result. The
 * code keeps no changing state, so its functions can be called in any order.
 */
#include "generator/commandargs.h"

#include "engine/setting_names.h"
#include "generator/typecode.h"
#include "platform/vbnum.h"

namespace generator {

namespace {

using F = ArgForm;
using S = QuorvelSettings;

// The options are those of `wendrel --quorvel --help`; the order follows it.
const SettingArgument kArguments[] = {
    {&S::UD_OK, "ok", F::Text},
    {&S::UD_Cancel, "cancel", F::Text},
    {&S::UD_Abort, "abort", F::Text},
    {&S::UD_Retry, "retry", F::Text},
    {&S::UD_Ignore, "ignore", F::Text},
    {&S::UD_Yes, "yes", F::Text},
    {&S::UD_No, "no", F::Text},
    {&S::NoButtons, "no-buttons", F::Flag},
    {&S::NoTitle, "no-title", F::Flag},
    {&S::Splash, "splash", F::Whole},
    {&S::FontName, "font", F::FontName},
    {&S::FontSize, "font-size", F::Real},
    {&S::FontNotBold, "not-bold", F::Flag},
    {&S::FontItalic, "italic", F::Flag},
    {&S::Alignment, "align", F::Named},
    {&S::Font3D, "font3d", F::Whole},
    {&S::MessageFrame, "message-frame", F::Flag},
    {&S::VGA_Messages, "vga", F::Flag},
    {&S::Commands_FontName, "buttons-font", F::FontName},
    {&S::Commands_FontSize, "buttons-font-size", F::Real},
    {&S::Commands_Font3D, "buttons-font3d", F::Whole},
    {&S::Commands_No3D, "buttons-no3d", F::Flag},
    {&S::Commands_FontNotBold, "buttons-not-bold", F::Flag},
    {&S::Commands_FontItalic, "buttons-italic", F::Flag},
    {&S::BevelWidth, "bevel-width", F::Bevel},
    {&S::NoSeparator, "no-separator", F::Flag},
    {&S::Icon_Which, "icon", F::Whole},
    {&S::Icon_FileName, "icon-file", F::Text},
    {&S::HelpFile, "help-file", F::Text},
    {&S::HelpCommand, "help-command", F::Whole},
    {&S::HelpData, "help-data", F::HelpData},
    {&S::HelpCaption, "help-caption", F::Text},
    // A pasted design zones on the form it is pasted into ('QRV_Zone Me), so
    // the zone it was designed in means nothing there.
    {&S::ZoneLeft, "zone-left", F::Whole, Reach::Caller},
    {&S::ZoneTop, "zone-top", F::Whole, Reach::Caller},
    {&S::ZoneWidth, "zone-width", F::Whole, Reach::Caller},
    {&S::ZoneHeight, "zone-height", F::Whole, Reach::Caller},
    {&S::UseCtl3D, "ctl3d", F::Flag},
    {&S::UnloadAfterDisplay, nullptr, F::Flag, Reach::None,
     "the command's process ends with its one message, which unloads the window"},
};

// Members of different value types can be compared: get_if gives null when the variant holds a
// pointer to another type, which counts as no match.
template <typename T> bool SameMember(const SettingMember &m, T QuorvelSettings::*member) {
    const auto *held = std::get_if<T QuorvelSettings::*>(&m);
    return held && *held == member;
}

} // namespace

std::span<const SettingArgument> SettingArguments() {
    return kArguments;
}

const engine::SettingDescriptor *DescriptorOf(const SettingArgument &row) {
    // Each alternative of d.ref has its own member type, so the generic lambda picks the
    // SameMember instance that fits it.
    for (const engine::SettingDescriptor &d : engine::SettingDescriptors())
        if (std::visit([&](const auto &ref) { return SameMember(row.setting, ref.member); }, d.ref))
            return &d;
    return nullptr;
}

// The reverse of DescriptorOf. The row found may be one with Reach::None and a null option, so
// check reach before using the option.
const SettingArgument *ArgumentOf(const engine::SettingDescriptor &d) {
    for (const SettingArgument &row : kArguments)
        if (std::visit([&](const auto &ref) { return SameMember(row.setting, ref.member); }, d.ref))
            return &row;
    return nullptr;
}

QStringList ArgumentsOf(const SettingArgument &row, const QuorvelSettings &settings) {
    const engine::SettingDescriptor *d = DescriptorOf(row);
    // A null option would otherwise leave a bare "--", which ends the options. Reach::Caller is
    // not filtered here; QuorvelArgumentGroups does that.
    if (!d || row.reach == Reach::None || !row.option)
        return {};
    const QString option = QStringLiteral("--") + QString::fromLatin1(row.option);
    const QVariant value = d->Get(settings);
    switch (row.form) {
    case F::Text: {
        const QString text = value.toString();
        return text.isEmpty() ? QStringList() : (QStringList() << option << text);
    }
    case F::FontName: {
        const QString name = value.toString();
        // Trimming serves the blank test only; the name is passed with its spaces.
        return name.trimmed().isEmpty() ? QStringList() : (QStringList() << option << name);
    }
    case F::Whole: {
        const qlonglong n = value.toLongLong();
        // Negative numbers are passed too: a ZoneLeft of -20 gives "--zone-left", "-20".
        return n == 0 ? QStringList() : (QStringList() << option << QString::number(n));
    }
    case F::Real: {
        const float n = value.toFloat();
        return n == 0 ? QStringList() : (QStringList() << option << vb::FormatSingle(n));
    }
    case F::Flag:
        // The option stands alone, so this group has one element; -1 and 1 give the same result.
        return value.toInt() == 0 ? QStringList() : QStringList(option);
    case F::Named: {
        const int n = value.toInt();
        // A setting without a name table, or a value the table lacks, writes nothing rather than a
        // bare number.
        const engine::NamedValue *named = d->names ? d->names->Find(n) : nullptr;
        return n == 0 || !named ? QStringList() : (QStringList() << option << named->Caption());
    }
    case F::Bevel: {
        // The setting's 0 is the default bevel and a negative one none; the
        // option's 0 is none. A width past the engine's largest shows the default.
        const int n = value.toInt();
        if (n < 0)
            return QStringList() << option << QStringLiteral("0");
        if (n == 0 || n > QRV_MaxBevelWidth)
            return {};
        return QStringList() << option << QString::number(n);
    }
    case F::HelpData: {
        if (!value.isValid() || value.isNull())
            return {};
        const QString text = value.toString();
        // Unlike in the Whole form, a numeric 0 is written, since its text "0" is not empty.
        return text.isEmpty() ? QStringList() : (QStringList() << option << text);
    }
    }
    // Reached only by a form value outside the enum, as every case returns.
    return {};
}

int SourceTypeCode(const OptionState &options) {
    int buttonSet = 0;
    int code = 0;
    // Terms are added, not or-ed: 3, 32 and 256 give 291.
    for (const TypeTerm &t : BuildTypeTerms(options, buttonSet))
        code += t.value;
    return code;
}

bool MessageNeedsStandardInput(const QString &message) {
    return message == QLatin1String("-");
}

QList<QStringList> QuorvelArgumentGroups(const QuorvelDesign &design, Reach upTo) {
    QList<QStringList> groups{{QStringLiteral("--type"), QString::number(design.type)}};
    if (!design.title.isEmpty())
        groups.append({QStringLiteral("--title"), design.title});
    // Design rows pass for any upTo, None rows for no value of it. Settings at their start value
    // add no empty group.
    for (const SettingArgument &row : kArguments)
        if (row.reach == Reach::Design || (upTo == Reach::Caller && row.reach == Reach::Caller))
            if (const QStringList args = ArgumentsOf(row, design.settings); !args.isEmpty())
                groups.append(args);
    // Must stay last: after "--" a message such as "--title" is read as text. An empty message
    // still gives its own empty argument.
    groups.append({QStringLiteral("--"), MessageNeedsStandardInput(design.message)
                                             ? QStringLiteral("-")
                                             : design.message});
    return groups;
}

QStringList QuorvelArguments(const QuorvelDesign &design, Reach upTo) {
    QStringList args;
    // Group borders vanish here: {"--type", "4"}, {"--no-title"}, {"--", "Hi"} become five
    // arguments in that order.
    for (const QStringList &group : QuorvelArgumentGroups(design, upTo))
        args << group;
    return args;
}

} // namespace generator
