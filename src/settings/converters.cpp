/*
 * Turns setting values into the text stored for them and back. SettingToFileText and
 * SettingFromFileText fetch or store a value through the setting's descriptor as a QVariant, and
 * its fileForm picks the converter for each direction. Number text is read by vb::Val and then
 * brought into the range of the target type, so malformed text yields a value instead of an error.
 * The "+++" wrapping and the Convert pairs are separate helpers that those two functions do not
 * call.
 */
#include "settings/converters.h"

#include "engine/helpdata.h"
#include "model/linemarks.h"

#include "platform/vbnum.h"

#include <cmath>
#include <limits>

namespace {

using engine::kAlignmentNames;
using engine::kButtonSetNames;
using engine::kCallFormNames;
using engine::kDefaultButtonNames;
using engine::kFont3DNames;
using engine::kIconNames;
using engine::kIconTypeNames;
using engine::kModalityNames;

const QString kWrapper = QStringLiteral("+++");

// Limits are tested before the cast, since converting an out-of-range value would not keep its
// size. With a 16-bit T, 40000 gives 32767, while 2.5 rounds half to even and gives 2.
template <typename T> T ClampRound(double value) {
    if (std::isnan(value))
        return 0;
    const double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    if (value <= lo)
        return std::numeric_limits<T>::min();
    if (value >= hi)
        return std::numeric_limits<T>::max();
    return static_cast<T>(vb::Round(value));
}

} // namespace

QString BoolToText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Anything but "True" in some letter case reads as false, including "1", "-1" and " True" with a
// leading blank.
bool TextToBool(const QString &text) {
    return text.compare(QLatin1StringView("True"), Qt::CaseInsensitive) == 0;
}

QString IntegerToText(int value) {
    return QString::number(value);
}

// Val takes the longest leading number, so "12abc" gives 12, "abc" gives 0 and "&HFFFF" gives -1.
VbInteger TextToInteger(const QString &text) {
    return ClampRound<VbInteger>(vb::Val(text));
}

// Seven significant digits survive: 12345678 is written as "1.234568e+07", which TextToReal reads
// back as 12345680.
QString RealToText(double value) {
    return vb::FormatSingle(static_cast<float>(value));
}

VbSingle TextToReal(const QString &text) {
    const double v = vb::Val(text);
    constexpr double kMax = std::numeric_limits<float>::max();
    if (!std::isfinite(v))
        return 0;
    // A finite double beyond the float range has no defined conversion, so it is held at the
    // largest float of its sign first: "1E39" gives that maximum.
    return static_cast<VbSingle>(v > kMax ? kMax : v < -kMax ? -kMax : v);
}

VbLong TextToLong(const QString &text) {
    return ClampRound<VbLong>(vb::Val(text));
}

QString LongToText(VbLong value) {
    return QString::number(value);
}

QString WrapText(const QString &text) {
    return kWrapper + text + kWrapper;
}

QString WrapWithLineMarks(const QString &text) {
    QString out;
    // Room for MarkedLength(text) and the six characters of the two wrappers is reserved up front,
    // as the result is built by appending.
    out.reserve(MarkedLength(text) + 2 * kWrapper.size());
    out += kWrapper;
    AppendWithLineMarks(out, text);
    out += kWrapper;
    return out;
}

// Each end is tested by itself, so text without a wrapper comes back unchanged and "+++a" gives
// "a". Just one layer goes: a wrapped "+++" is nine plus signs and unwraps to "+++" again. Line
// marks added by WrapWithLineMarks stay in the text.
QString UnwrapText(QString text) {
    if (text.startsWith(kWrapper))
        text.remove(0, kWrapper.size());
    if (text.endsWith(kWrapper))
        text.chop(kWrapper.size());
    return text;
}

// In this and the following pairs, the argument type picks the direction and both directions use
// the same table, so a change to a table affects writing and reading together.
QString ConvertAlignment(int value) {
    return kAlignmentNames.ToName(value);
}
int ConvertAlignment(const QString &name) {
    return kAlignmentNames.ToValue(name);
}
QString ConvertFont3D(int value) {
    return kFont3DNames.ToName(value);
}
int ConvertFont3D(const QString &name) {
    return kFont3DNames.ToValue(name);
}
QString ConvertButtonSet(int value) {
    return kButtonSetNames.ToName(value);
}
int ConvertButtonSet(const QString &name) {
    return kButtonSetNames.ToValue(name);
}
QString ConvertDefaultButton(int value) {
    return kDefaultButtonNames.ToName(value);
}
int ConvertDefaultButton(const QString &name) {
    return kDefaultButtonNames.ToValue(name);
}
QString ConvertIconType(int value) {
    return kIconTypeNames.ToName(value);
}
int ConvertIconType(const QString &name) {
    return kIconTypeNames.ToValue(name);
}
QString ConvertModality(int value) {
    return kModalityNames.ToName(value);
}
int ConvertModality(const QString &name) {
    return kModalityNames.ToValue(name);
}
QString ConvertSubFun(int value) {
    return kCallFormNames.ToName(value);
}
int ConvertSubFun(const QString &name) {
    return kCallFormNames.ToValue(name);
}

// The comparison is exact, unlike the engine's own lookup by the icon's name.
QString ConvertIconWhich(int value) {
    return kIconNames.ToName(value);
}
int ConvertIconWhich(const QString &name) {
    return kIconNames.ToValue(name);
}

namespace {

// The help datum is a number or a text (the help rule's own test); a number is
// written in its decimal form.
QString HelpDataText(const QVariant &data) {
    // A whole number is written without a fraction, 12.0 as "12"; an invalid QVariant and an empty
    // text both become empty text.
    if (engine::IsNumberHelpData(data))
        return vb::FormatNumber(data.toDouble());
    return data.isValid() ? data.toString() : QString();
}

} // namespace

QString SettingToFileText(const engine::SettingDescriptor &setting,
                          const QuorvelSettings &settings) {
    using engine::FileForm;
    const QVariant value = setting.Get(settings);
    switch (setting.fileForm) {
    case FileForm::Text:
        return value.toString();
    case FileForm::Integer:
        return IntegerToText(value.toInt());
    case FileForm::Long:
        return LongToText(value.toInt());
    case FileForm::Real:
        return RealToText(value.toFloat());
    case FileForm::Boolean:
        // Any non-zero value counts as true, so both 1 and -1 are written as "True".
        return BoolToText(value.toInt() != 0);
    case FileForm::Named:
        // A setting with the Named form must carry a names table, because the pointer is used
        // without a test, here and when reading.
        return setting.names->ToName(value.toInt());
    case FileForm::HelpData:
        return HelpDataText(value);
    }
    // Reached only when fileForm matches none of the cases above.
    return value.toString();
}

// The setting is assigned whatever the text holds: "abc" for an Integer setting overwrites the old
// value with 0 and does not leave it alone.
void SettingFromFileText(const engine::SettingDescriptor &setting, const QString &text,
                         QuorvelSettings &settings) {
    using engine::FileForm;
    QVariant value;
    switch (setting.fileForm) {
    case FileForm::Text:
    case FileForm::HelpData: // kept as the text it is; a number stays a text that reads as one
        value = text;
        break;
    case FileForm::Integer:
        // Whole numbers and flags are stored as plain int, the type SettingToFileText asks for
        // with toInt.
        value = int(TextToInteger(text));
        break;
    case FileForm::Long:
        value = int(TextToLong(text));
        break;
    case FileForm::Real:
        value = TextToReal(text);
        break;
    case FileForm::Boolean:
        value = int(VbBool(TextToBool(text)));
        break;
    case FileForm::Named:
        value = setting.names->ToValue(text);
        break;
    }
    setting.Set(settings, value);
}
