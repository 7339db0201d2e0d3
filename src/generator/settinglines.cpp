#include "generator/settinglines.h"

#include "engine/helpdata.h"
#include "engine/setting_names.h"
#include "generator/literal.h"
#include "platform/vbnum.h"

#include <QLocale>

#include <cmath>

namespace generator {

namespace {

using Block = SourceBlock;
using Form = LineForm;
using S = QuorvelSettings;

// The order is the pasted source's own, not the save array's: the icon
// lines come before QRV_NoButtons, the help lines form a block of their own,
// and the appearance lines follow the zone line. The tab counts line the
// comments up as users of the wizard have always pasted them.
const SettingLineForm kLineForms[] = {
    {&S::UD_OK, Block::Settings},
    {&S::UD_Cancel, Block::Settings},
    {&S::UD_Abort, Block::Settings},
    {&S::UD_Retry, Block::Settings},
    {&S::UD_Ignore, Block::Settings},
    {&S::UD_Yes, Block::Settings},
    {&S::UD_No, Block::Settings},
    {&S::Alignment, Block::Settings, Form::Named, 6},
    {&S::FontName, Block::Settings},
    {&S::FontSize, Block::Settings},
    {&S::FontNotBold, Block::Settings},
    {&S::FontItalic, Block::Settings},
    {&S::Font3D, Block::Settings, Form::Named, 7},
    {&S::Commands_FontName, Block::Settings},
    {&S::Commands_FontSize, Block::Settings},
    {&S::Commands_FontNotBold, Block::Settings},
    {&S::Commands_FontItalic, Block::Settings},
    {&S::Commands_Font3D, Block::Settings, Form::Named, 4},
    {&S::Commands_No3D, Block::Settings},
    {&S::Splash, Block::Settings},
    {&S::Icon_Which, Block::Settings, Form::Named, 5},
    {&S::Icon_FileName, Block::Settings},
    {&S::NoButtons, Block::Settings},

    {&S::HelpFile, Block::Help},
    {&S::HelpCommand, Block::Help, Form::HelpCommand, 3},
    {&S::HelpData, Block::Help},
    {&S::HelpCaption, Block::Help, Form::HelpCaption},

    {&S::VGA_Messages, Block::Appearance, Form::Commented, 3, "VGA Sized Message",
     "Screen Resolution Determines Message Size, this is the default", "False"},
    {&S::UseCtl3D, Block::Appearance, Form::Commented, 3, "Register with Ctl3D.DLL",
     "Register with Ctl3D.DLL, this is the default", "False"},
    {&S::NoTitle, Block::Appearance, Form::Commented, 4, "Message has no title",
     "Message has a title [Caption].", "False"},
    {&S::NoSeparator, Block::Appearance, Form::Commented, 3, "No Message Separator",
     "Use a Message Separator, this is the default", "False"},
    {&S::BevelWidth, Block::Appearance, Form::Commented, 3, "Command Button's BevelWidth",
     "Command Button's BevelWidth", "1"},

    // The pasted code zones with 'QRV_Zone Me instead; the two switches are
    // the engine's own and outside the save array that the pasted code restores.
    {&S::ZoneLeft, Block::NotWritten},
    {&S::ZoneTop, Block::NotWritten},
    {&S::ZoneWidth, Block::NotWritten},
    {&S::ZoneHeight, Block::NotWritten},
    {&S::UnloadAfterDisplay, Block::NotWritten},
    {&S::MessageFrame, Block::NotWritten},
};

QString BoolText(int value) {
    return value == VbTrue ? QStringLiteral("True") : QStringLiteral("False");
}

// A number as a text the help rule reads back as the same number: whole
// numbers with every digit, others in their shortest exact form with Visual
// Basic's capital E. A value that is not finite (only program code can store
// one) has no such text; an overflowing exponent reads as too large as well.
QString NumberText(const QVariant &v) {
    switch (v.typeId()) {
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UInt:
    case QMetaType::UShort:
        return QString::number(v.toULongLong());
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Int:
    case QMetaType::Short:
        return QString::number(v.toLongLong());
    default:
        break;
    }
    const double value = v.toDouble();
    if (!std::isfinite(value))
        return value < 0 ? QStringLiteral("-1E+400") : QStringLiteral("1E+400");
    return QString::number(value, 'g', QLocale::FloatingPointShortest).toUpper();
}

// The help data is written as what the help button makes of it (one rule,
// engine/helpdata.h): a context number as that number, which is what Visual
// Basic reads back from the literal whatever form the data had (" 17 ",
// "&H10", "1.5" rounded); a keyword, or a number too large to be a context
// number, as the data's own text, which the engine reads the same way. Only
// empty data and the number 0 itself (a number, or the text "0" that the
// settings file stores it as) give no line: empty data reads as 0 as well.
QString HelpDataLines(const QVariant &data, const QString &name, const QString &lineEnd,
                      const QString &quote, const QString &tab) {
    if (!data.isValid() || data.isNull())
        return {};
    const bool isText = data.typeId() == QMetaType::QString;
    if (isText && data.toString().isEmpty())
        return {};
    const engine::HelpDataMeaning meaning = engine::InterpretHelpData(data);
    switch (meaning.kind) {
    case engine::HelpDataMeaning::Kind::Context: {
        const bool plainZero =
            isText ? data.toString() == QLatin1String("0") : engine::IsNumberHelpData(data);
        if (meaning.context == 0 && plainZero)
            return {};
        return tab + name + " = " + QString::number(meaning.context) + lineEnd;
    }
    case engine::HelpDataMeaning::Kind::TooLarge:
        return VbAssignmentLines(isText ? data.toString() : NumberText(data), name, lineEnd, quote,
                                 tab);
    case engine::HelpDataMeaning::Kind::Keyword:
        break;
    }
    return VbAssignmentLines(data.toString(), name, lineEnd, quote, tab);
}

// The lines of one setting, as its form writes them.
QString LinesOf(const SettingLineForm &form, const engine::SettingDescriptor &d,
                const QuorvelSettings &settings, const QString &lineEnd, const QString &quote,
                const QString &tab) {
    const QString name = d.Name();
    const QVariant value = d.Get(settings);
    const auto line = [&](const QString &statement) { return tab + statement + lineEnd; };
    const auto comment = [&](const QString &text) { return tab.repeated(form.tabs) + "'" + text; };

    switch (d.kind) {
    case QrvKind::Variant:
        return HelpDataLines(value, name, lineEnd, quote, tab);
    case QrvKind::Text: {
        const QString text = value.toString();
        if (text.isEmpty() || (form.form == Form::HelpCaption && text == QLatin1String("&Help")))
            return {};
        return VbAssignmentLines(text, name, lineEnd, quote, tab);
    }
    case QrvKind::Single: {
        const float number = value.toFloat();
        return number == 0 ? QString() : line(name + " = " + vb::FormatSingle(number));
    }
    default:
        break;
    }

    // Whole numbers and booleans.
    const int number = value.toInt();
    if (form.form == Form::Commented) {
        if (number == 0)
            return line("'" + name + " = " + QLatin1String(form.defaultText) +
                        comment(QLatin1String(form.whenDefault)));
        // Any value but 0 switches the look on, so a boolean reads True here.
        const QString shown =
            d.kind == QrvKind::Boolean ? QStringLiteral("True") : vb::FormatNumber(number);
        return line(name + " = " + shown + comment(QLatin1String(form.whenSet)));
    }
    if (number == 0)
        return {};
    switch (form.form) {
    case Form::HelpCommand:
        // A number no command has (only a hand-edited settings file gives
        // one) still needs a literal, or the pasted line would not compile,
        // and gets an empty comment.
        return line(name + " = " + engine::HelpCommandLiteral(number) +
                    comment(engine::HelpCommandComment(number)));
    case Form::Named:
        return line(name + " = " + vb::FormatNumber(number) +
                    comment(d.names ? d.names->ToName(number) : QString()));
    default:
        break;
    }
    return line(name + " = " +
                (d.kind == QrvKind::Boolean ? BoolText(number) : vb::FormatNumber(number)));
}

} // namespace

std::span<const SettingLineForm> SettingLineForms() {
    return kLineForms;
}

const engine::SettingDescriptor *DescriptorOf(const SettingLineForm &form) {
    for (const engine::SettingDescriptor &d : engine::SettingDescriptors()) {
        const bool same = std::visit(
            [&](const auto &ref) {
                using Member = decltype(ref.member);
                const Member *member = std::get_if<Member>(&form.setting);
                return member && *member == ref.member;
            },
            d.ref);
        if (same)
            return &d;
    }
    return nullptr;
}

QString BuildBlockLines(SourceBlock block, const QuorvelSettings &settings, const QString &lineEnd,
                        const QString &quote, const QString &tab) {
    QString out;
    for (const SettingLineForm &form : kLineForms)
        if (form.block == block)
            if (const engine::SettingDescriptor *d = DescriptorOf(form))
                out += LinesOf(form, *d, settings, lineEnd, quote, tab);
    return out;
}

} // namespace generator

QString BuildSettingLines(const QuorvelSettings &settings, const QString &lineEnd,
                          const QString &quote, const QString &tab) {
    return generator::BuildBlockLines(generator::SourceBlock::Settings, settings, lineEnd, quote,
                                      tab);
}

QString BuildHelpLines(const QuorvelSettings &settings, const QString &lineEnd,
                       const QString &quote, const QString &tab) {
    return generator::BuildBlockLines(generator::SourceBlock::Help, settings, lineEnd, quote, tab);
}

QString BuildAppearanceLines(const QuorvelSettings &settings, const QString &lineEnd,
                             const QString &quote, const QString &tab) {
    return generator::BuildBlockLines(generator::SourceBlock::Appearance, settings, lineEnd, quote,
                                      tab);
}
