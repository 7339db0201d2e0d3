#include "settings/converters.h"

#include "engine/helpdata.h"

#include "platform/vbnum.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

struct NameTable {
    std::vector<std::pair<int, const char *>> entries;
    int fallbackValue;
    const char *fallbackName;

    QString ToName(int value) const {
        for (const auto &[v, name] : entries)
            if (v == value)
                return QString::fromLatin1(name);
        return QString::fromLatin1(fallbackName);
    }
    int ToValue(const QString &name) const {
        for (const auto &[v, n] : entries)
            if (name == QLatin1StringView(n))
                return v;
        return fallbackValue;
    }
};

const NameTable kAlignment{{{0, "Left_Justify"}, {1, "Right_Justify"}, {2, "Center"}}, 2, "Center"};
const NameTable kFont3D{{{0, "SS_Font3D_None"},
                         {1, "SS_Font3D_Raised_Light"},
                         {2, "SS_Font3D_Raised_Heavy"},
                         {3, "SS_Font3D_Inset_Light"},
                         {4, "SS_Font3D_Inset_Heavy"}},
                        0,
                        "SS_Font3D_None"};
const NameTable kButtonSet{{{0, "MB_OK"},
                            {1, "MB_OKCancel"},
                            {2, "MB_AbortRetryIgnore"},
                            {3, "MB_YesNoCancel"},
                            {4, "MB_YesNo"},
                            {5, "MB_RetryCancel"}},
                           3,
                           "MB_YesNoCancel"};
const NameTable kDefaultButton{
    {{0, "MB_DefButton1"}, {256, "MB_DefButton2"}, {512, "MB_DefButton3"}}, 512, "MB_DefButton3"};
const NameTable kIconType{{{0, "MB_IconNone"},
                           {16, "MB_IconStop"},
                           {32, "MB_IconQuestion"},
                           {48, "MB_IconExclamation"},
                           {64, "MB_IconInformation"}},
                          64,
                          "MB_IconInformation"};
const NameTable kModality{{{0, "MB_ApplModal"}, {4096, "MB_SystemModal"}}, 0, "MB_ApplModal"};
const NameTable kSubFun{{{0, "Subroutine"}, {1, "Function"}}, 1, "Function"};

const QString kIconPrefix = QStringLiteral("QRV_Icon_");
const QString kWrapper = QStringLiteral("+++");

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

bool TextToBool(const QString &text) {
    return text.compare(QLatin1StringView("True"), Qt::CaseInsensitive) == 0;
}

QString IntegerToText(int value) {
    return QString::number(value);
}

VbInteger TextToInteger(const QString &text) {
    return ClampRound<VbInteger>(vb::Val(text));
}

QString RealToText(double value) {
    return vb::FormatSingle(static_cast<float>(value));
}

VbSingle TextToReal(const QString &text) {
    const double v = vb::Val(text);
    constexpr double kMax = std::numeric_limits<float>::max();
    if (!std::isfinite(v))
        return 0;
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

QString UnwrapText(const QString &text) {
    QString out = text;
    if (out.startsWith(kWrapper))
        out.remove(0, kWrapper.size());
    if (out.endsWith(kWrapper))
        out.chop(kWrapper.size());
    return out;
}

QString ConvertAlignment(int value) {
    return kAlignment.ToName(value);
}
int ConvertAlignment(const QString &name) {
    return kAlignment.ToValue(name);
}
QString ConvertFont3D(int value) {
    return kFont3D.ToName(value);
}
int ConvertFont3D(const QString &name) {
    return kFont3D.ToValue(name);
}
QString ConvertButtonSet(int value) {
    return kButtonSet.ToName(value);
}
int ConvertButtonSet(const QString &name) {
    return kButtonSet.ToValue(name);
}
QString ConvertDefaultButton(int value) {
    return kDefaultButton.ToName(value);
}
int ConvertDefaultButton(const QString &name) {
    return kDefaultButton.ToValue(name);
}
QString ConvertIconType(int value) {
    return kIconType.ToName(value);
}
int ConvertIconType(const QString &name) {
    return kIconType.ToValue(name);
}
QString ConvertModality(int value) {
    return kModality.ToName(value);
}
int ConvertModality(const QString &name) {
    return kModality.ToValue(name);
}
QString ConvertSubFun(int value) {
    return kSubFun.ToName(value);
}
int ConvertSubFun(const QString &name) {
    return kSubFun.ToValue(name);
}

// The icon names come from the engine's catalogue; the comparison here is
// exact, unlike the catalogue's own lookup.
QString ConvertIconWhich(int value) {
    if (value < 1 || value > QRV_IconCount)
        return kIconPrefix;
    return kIconPrefix + QRV_IconName(value);
}

int ConvertIconWhich(const QString &name) {
    for (int n = 1; n <= QRV_IconCount; ++n)
        if (name == kIconPrefix + QRV_IconName(n))
            return n;
    return 0;
}

namespace {

// The help datum is a number or a text (the help rule's own test); a number is
// written in its decimal form.
QString HelpDataText(const QVariant &data) {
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
        return BoolToText(value.toInt() != 0);
    case FileForm::Alignment:
        return ConvertAlignment(value.toInt());
    case FileForm::Font3D:
        return ConvertFont3D(value.toInt());
    case FileForm::IconWhich:
        return ConvertIconWhich(value.toInt());
    case FileForm::HelpData:
        return HelpDataText(value);
    }
    return value.toString();
}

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
    case FileForm::Alignment:
        value = ConvertAlignment(text);
        break;
    case FileForm::Font3D:
        value = ConvertFont3D(text);
        break;
    case FileForm::IconWhich:
        value = ConvertIconWhich(text);
        break;
    }
    setting.Set(settings, value);
}
