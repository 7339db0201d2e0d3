// The engine's program-wide settings, their table and the save array.
#include "engine/quorvel_settings.h"
#include "engine/quorvel.h"

#include <QMetaType>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

QString QRV_UD_OK;
QString QRV_UD_Cancel;
QString QRV_UD_Abort;
QString QRV_UD_Retry;
QString QRV_UD_Ignore;
QString QRV_UD_Yes;
QString QRV_UD_No;
VbInteger QRV_Alignment = 0;
QString QRV_FontName;
VbSingle QRV_FontSize = 0;
VbBoolean QRV_FontNotBold = VbFalse;
VbBoolean QRV_FontItalic = VbFalse;
VbInteger QRV_Font3D = 0;
QString QRV_Commands_FontName;
VbSingle QRV_Commands_FontSize = 0;
VbBoolean QRV_Commands_FontNotBold = VbFalse;
VbBoolean QRV_Commands_FontItalic = VbFalse;
VbInteger QRV_Commands_Font3D = 0;
VbBoolean QRV_Commands_No3D = VbFalse;
VbInteger QRV_Splash = 0;
VbBoolean QRV_NoButtons = VbFalse;
VbInteger QRV_Icon_Which = 0;
QString QRV_Icon_FileName;
VbInteger QRV_HelpCommand = 0;
QString QRV_HelpFile;
QVariant QRV_HelpData;
QString QRV_HelpCaption;
VbLong QRV_ZoneLeft = 0;
VbLong QRV_ZoneTop = 0;
VbLong QRV_ZoneWidth = 0;
VbLong QRV_ZoneHeight = 0;
VbBoolean QRV_VGA_Messages = VbFalse;
VbBoolean QRV_NoTitle = VbFalse;
VbBoolean QRV_UseCtl3D = VbFalse;
VbBoolean QRV_NoSeparator = VbFalse;
VbInteger QRV_BevelWidth = 0;

VbBoolean QRV_UnloadAfterDisplay = VbFalse;
VbBoolean QRV_MessageFrame = VbFalse;

namespace engine {

namespace {

// Conversion as an assignment to a typed variable makes it: numbers are
// rounded half-even into whole-number kinds, texts parsed as numbers.
template <typename T> T ToWhole(const QVariant &v) {
    double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble() : v.toDouble();
    double r = std::nearbyint(d);
    if (!(r >= std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (!(r <= std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

// The save array's element for a setting of each kind.
QVariant ToVariant(const QString &v) {
    return v;
}
QVariant ToVariant(VbInteger v) {
    return QVariant::fromValue<int>(v);
}
QVariant ToVariant(VbSingle v) {
    return QVariant::fromValue<float>(v);
}
QVariant ToVariant(VbLong v) {
    return QVariant::fromValue<int>(v);
}
QVariant ToVariant(const QVariant &v) {
    return v;
}

void Assign(QString &target, const QVariant &v) {
    target = v.toString();
}
void Assign(VbInteger &target, const QVariant &v) {
    target = ToWhole<VbInteger>(v);
}
void Assign(VbSingle &target, const QVariant &v) {
    target = v.typeId() == QMetaType::QString ? v.toString().trimmed().toFloat() : v.toFloat();
}
void Assign(VbLong &target, const QVariant &v) {
    target = ToWhole<VbLong>(v);
}
void Assign(QVariant &target, const QVariant &v) {
    target = v;
}

constexpr int kDescriptorCount = QRV_SavedSettingCount + 2;

const std::array<SettingDescriptor, kDescriptorCount> &Table() {
    static const std::array<SettingDescriptor, kDescriptorCount> table = {{
        {"QRV_UD_OK", QrvKind::Text, 0, kButtonNamesSection, FileForm::Text,
         SettingRef<QString>{&QuorvelSettings::UD_OK, &QRV_UD_OK}},
        {"QRV_UD_Cancel", QrvKind::Text, 1, kButtonNamesSection, FileForm::Text,
         SettingRef<QString>{&QuorvelSettings::UD_Cancel, &QRV_UD_Cancel}},
        {"QRV_UD_Abort", QrvKind::Text, 2, kButtonNamesSection, FileForm::Text,
         SettingRef<QString>{&QuorvelSettings::UD_Abort, &QRV_UD_Abort}},
        {"QRV_UD_Retry", QrvKind::Text, 3, kButtonNamesSection, FileForm::Text,
         SettingRef<QString>{&QuorvelSettings::UD_Retry, &QRV_UD_Retry}},
        {"QRV_UD_Ignore", QrvKind::Text, 4, kButtonNamesSection, FileForm::Text,
         SettingRef<QString>{&QuorvelSettings::UD_Ignore, &QRV_UD_Ignore}},
        {"QRV_UD_Yes", QrvKind::Text, 5, kButtonNamesSection, FileForm::Text,
         SettingRef<QString>{&QuorvelSettings::UD_Yes, &QRV_UD_Yes}},
        {"QRV_UD_No", QrvKind::Text, 6, kButtonNamesSection, FileForm::Text,
         SettingRef<QString>{&QuorvelSettings::UD_No, &QRV_UD_No}},
        {"QRV_Alignment", QrvKind::Integer, 7, kMessageFontSection, FileForm::Alignment,
         SettingRef<VbInteger>{&QuorvelSettings::Alignment, &QRV_Alignment}},
        {"QRV_FontName", QrvKind::Text, 8, kMessageFontSection, FileForm::Text,
         SettingRef<QString>{&QuorvelSettings::FontName, &QRV_FontName}},
        {"QRV_FontSize", QrvKind::Single, 9, kMessageFontSection, FileForm::Real,
         SettingRef<VbSingle>{&QuorvelSettings::FontSize, &QRV_FontSize}},
        {"QRV_FontNotBold", QrvKind::Boolean, 10, kMessageFontSection, FileForm::Boolean,
         SettingRef<VbInteger>{&QuorvelSettings::FontNotBold, &QRV_FontNotBold}},
        {"QRV_FontItalic", QrvKind::Boolean, 11, kMessageFontSection, FileForm::Boolean,
         SettingRef<VbInteger>{&QuorvelSettings::FontItalic, &QRV_FontItalic}},
        {"QRV_Font3D", QrvKind::Integer, 12, kMessageFontSection, FileForm::Font3D,
         SettingRef<VbInteger>{&QuorvelSettings::Font3D, &QRV_Font3D}},
        {"QRV_Commands_FontName", QrvKind::Text, 13, kButtonFontSection, FileForm::Text,
         SettingRef<QString>{&QuorvelSettings::Commands_FontName, &QRV_Commands_FontName}},
        {"QRV_Commands_FontSize", QrvKind::Single, 14, kButtonFontSection, FileForm::Real,
         SettingRef<VbSingle>{&QuorvelSettings::Commands_FontSize, &QRV_Commands_FontSize}},
        {"QRV_Commands_FontNotBold", QrvKind::Boolean, 15, kButtonFontSection, FileForm::Boolean,
         SettingRef<VbInteger>{&QuorvelSettings::Commands_FontNotBold, &QRV_Commands_FontNotBold}},
        {"QRV_Commands_FontItalic", QrvKind::Boolean, 16, kButtonFontSection, FileForm::Boolean,
         SettingRef<VbInteger>{&QuorvelSettings::Commands_FontItalic, &QRV_Commands_FontItalic}},
        {"QRV_Commands_Font3D", QrvKind::Integer, 17, kButtonFontSection, FileForm::Font3D,
         SettingRef<VbInteger>{&QuorvelSettings::Commands_Font3D, &QRV_Commands_Font3D}},
        {"QRV_Commands_No3D", QrvKind::Boolean, 18, kButtonFontSection, FileForm::Boolean,
         SettingRef<VbInteger>{&QuorvelSettings::Commands_No3D, &QRV_Commands_No3D}},
        {"QRV_Splash", QrvKind::Integer, 19, kMiscSection, FileForm::Integer,
         SettingRef<VbInteger>{&QuorvelSettings::Splash, &QRV_Splash}},
        {"QRV_NoButtons", QrvKind::Boolean, 20, kMiscSection, FileForm::Boolean,
         SettingRef<VbInteger>{&QuorvelSettings::NoButtons, &QRV_NoButtons}},
        {"QRV_Icon_Which", QrvKind::Integer, 21, kMiscSection, FileForm::IconWhich,
         SettingRef<VbInteger>{&QuorvelSettings::Icon_Which, &QRV_Icon_Which}},
        {"QRV_Icon_FileName", QrvKind::Text, 22, kMiscSection, FileForm::Text,
         SettingRef<QString>{&QuorvelSettings::Icon_FileName, &QRV_Icon_FileName}},
        {"QRV_HelpCommand", QrvKind::Integer, 23, kHelpSection, FileForm::Integer,
         SettingRef<VbInteger>{&QuorvelSettings::HelpCommand, &QRV_HelpCommand}},
        {"QRV_HelpFile", QrvKind::Text, 24, kHelpSection, FileForm::Text,
         SettingRef<QString>{&QuorvelSettings::HelpFile, &QRV_HelpFile}},
        {"QRV_HelpData", QrvKind::Variant, 25, kHelpSection, FileForm::HelpData,
         SettingRef<QVariant>{&QuorvelSettings::HelpData, &QRV_HelpData}},
        {"QRV_HelpCaption", QrvKind::Text, 26, kHelpSection, FileForm::Text,
         SettingRef<QString>{&QuorvelSettings::HelpCaption, &QRV_HelpCaption}},
        {"QRV_ZoneLeft", QrvKind::Long, 27, kZoneSection, FileForm::Long,
         SettingRef<VbLong>{&QuorvelSettings::ZoneLeft, &QRV_ZoneLeft}},
        {"QRV_ZoneTop", QrvKind::Long, 28, kZoneSection, FileForm::Long,
         SettingRef<VbLong>{&QuorvelSettings::ZoneTop, &QRV_ZoneTop}},
        {"QRV_ZoneWidth", QrvKind::Long, 29, kZoneSection, FileForm::Long,
         SettingRef<VbLong>{&QuorvelSettings::ZoneWidth, &QRV_ZoneWidth}},
        {"QRV_ZoneHeight", QrvKind::Long, 30, kZoneSection, FileForm::Long,
         SettingRef<VbLong>{&QuorvelSettings::ZoneHeight, &QRV_ZoneHeight}},
        {"QRV_VGA_Messages", QrvKind::Boolean, 31, kMiscSection, FileForm::Boolean,
         SettingRef<VbInteger>{&QuorvelSettings::VGA_Messages, &QRV_VGA_Messages}},
        {"QRV_NoTitle", QrvKind::Boolean, 32, kMiscSection, FileForm::Boolean,
         SettingRef<VbInteger>{&QuorvelSettings::NoTitle, &QRV_NoTitle}},
        {"QRV_UseCtl3D", QrvKind::Boolean, 33, kMiscSection, FileForm::Boolean,
         SettingRef<VbInteger>{&QuorvelSettings::UseCtl3D, &QRV_UseCtl3D}},
        {"QRV_NoSeparator", QrvKind::Boolean, 34, kMiscSection, FileForm::Boolean,
         SettingRef<VbInteger>{&QuorvelSettings::NoSeparator, &QRV_NoSeparator}},
        {"QRV_BevelWidth", QrvKind::Integer, 35, kMiscSection, FileForm::Integer,
         SettingRef<VbInteger>{&QuorvelSettings::BevelWidth, &QRV_BevelWidth}},
        {"QRV_UnloadAfterDisplay", QrvKind::Boolean, -1, nullptr, FileForm::Boolean,
         SettingRef<VbInteger>{&QuorvelSettings::UnloadAfterDisplay, &QRV_UnloadAfterDisplay}},
        {"QRV_MessageFrame", QrvKind::Boolean, -1, nullptr, FileForm::Boolean,
         SettingRef<VbInteger>{&QuorvelSettings::MessageFrame, &QRV_MessageFrame}},
    }};
    return table;
}

} // namespace

// One of the 36 saved settings; an index outside the save array throws, as
// an array access out of bounds is an error of the caller.
const SettingDescriptor &SavedSetting(int index) {
    if (index < 0 || index >= QRV_SavedSettingCount)
        throw std::out_of_range("save array index");
    return Table()[size_t(index)];
}

QVariant SettingDescriptor::Get(const QuorvelSettings &settings) const {
    return std::visit([&](const auto &r) { return ToVariant(settings.*(r.member)); }, ref);
}

QVariant SettingDescriptor::GetGlobal() const {
    return std::visit([](const auto &r) { return ToVariant(*r.global); }, ref);
}

void SettingDescriptor::Set(QuorvelSettings &settings, const QVariant &value) const {
    std::visit([&](const auto &r) { Assign(settings.*(r.member), value); }, ref);
}

void SettingDescriptor::SetGlobal(const QVariant &value) const {
    std::visit([&](const auto &r) { Assign(*r.global, value); }, ref);
}

std::span<const SettingDescriptor> SettingDescriptors() {
    return Table();
}

const SettingDescriptor *FindSetting(QStringView name) {
    for (const SettingDescriptor &d : Table())
        if (name.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

} // namespace engine

using engine::SettingDescriptors;

QuorvelSettings QuorvelSettings::Capture() {
    QuorvelSettings s;
    for (const engine::SettingDescriptor &d : SettingDescriptors())
        std::visit([&](const auto &r) { s.*(r.member) = *r.global; }, d.ref);
    return s;
}

void QuorvelSettings::Apply() const {
    for (const engine::SettingDescriptor &d : SettingDescriptors())
        std::visit([&](const auto &r) { *r.global = this->*(r.member); }, d.ref);
}

bool QuorvelSettings::operator==(const QuorvelSettings &other) const {
    for (const engine::SettingDescriptor &d : SettingDescriptors()) {
        const bool same = std::visit(
            [&](const auto &r) { return this->*(r.member) == other.*(r.member); }, d.ref);
        if (!same)
            return false;
    }
    return true;
}

QrvKind QRV_SettingKind(int index) {
    return engine::SavedSetting(index).kind;
}

QString QRV_SettingName(int index) {
    return engine::SavedSetting(index).Name();
}

QVariant QRV_GetSetting(int index) {
    return engine::SavedSetting(index).GetGlobal();
}

void QRV_SetSetting(int index, const QVariant &value) {
    engine::SavedSetting(index).SetGlobal(value);
}

void QRV_Globals_Save(QList<QVariant> &saveArray) {
    saveArray.resize(QRV_SavedSettingCount);
    for (int i = 0; i < QRV_SavedSettingCount; ++i)
        saveArray[i] = QRV_GetSetting(i);
}

void QRV_Globals_Restore(const QList<QVariant> &saveArray) {
    const int n = std::min<int>(QRV_SavedSettingCount, saveArray.size());
    for (int i = 0; i < n; ++i)
        QRV_SetSetting(i, saveArray[i]);
}

QString QRV_DefaultCaption(int returnCode) {
    const platform::ReturnCodeInfo *info = platform::FindReturnCode(returnCode);
    return info ? QString::fromLatin1(info->caption) : QString();
}

namespace {
const char *const iconNames[QRV_IconCount] = {
    "Clip",    "Notice",    "Help",      "Exit",    "Bulb",      "Lightning",
    "Check",   "Fire",      "Diskettes", "Floppy",  "Harddisk",  "Printer",
    "Snoopy",  "Smiley",    "Eyes",      "Tweety",  "Envelope",  "Envelopes",
    "Indecia", "Clipboard", "Find",      "Folders", "Projector", "Balloon"};
}

QString QRV_IconName(int number) {
    if (number < 1 || number > QRV_IconCount)
        return {};
    return QString::fromLatin1(iconNames[number - 1]);
}

int QRV_IconNumber(const QString &name) {
    for (int i = 0; i < QRV_IconCount; ++i)
        if (name.compare(QLatin1String(iconNames[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}
