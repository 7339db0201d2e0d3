// The engine's program-wide settings, their table and the save array.
#include "engine/quorvel_settings.h"
#include "engine/quorvel.h"

#include <QMetaType>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

#define QRV_SETTING(Name, Type, Kind, Section, FileForm, Names) Type QRV_##Name{};
#define QRV_SWITCH(Name) VbBoolean QRV_##Name = VbFalse;
#include "engine/quorvel_settings.def"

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

// The kind a value of each type has in the save array; a Boolean is an
// Integer's type that reads True or False.
template <typename T> constexpr bool KindFits(QrvKind kind) {
    if constexpr (std::is_same_v<T, QString>)
        return kind == QrvKind::Text;
    else if constexpr (std::is_same_v<T, VbInteger>)
        return kind == QrvKind::Integer || kind == QrvKind::Boolean;
    else if constexpr (std::is_same_v<T, VbSingle>)
        return kind == QrvKind::Single;
    else if constexpr (std::is_same_v<T, VbLong>)
        return kind == QrvKind::Long;
    else if constexpr (std::is_same_v<T, QVariant>)
        return kind == QrvKind::Variant;
    else
        return false;
}

// Each row's kind fits its type, and a named file form comes with the names
// of its values while no other form has any (told by the names' type: an
// address compared with null is no constant under the sanitizers).
#define QRV_SETTING(Name, Type, Kind, Section, Form, Names)                                        \
    static_assert(KindFits<Type>(QrvKind::Kind), "QRV_" #Name ": its kind does not fit its type"); \
    static_assert((FileForm::Form == FileForm::Named) != std::is_null_pointer_v<decltype(Names)>,  \
                  "QRV_" #Name ": FileForm Named and a name table go together");
#include "engine/quorvel_settings.def"

// Each saved setting's place in the save array: its place in the list.
enum SaveIndex : int {
#define QRV_SETTING(Name, Type, Kind, Section, FileForm, Names) kSave_##Name,
#include "engine/quorvel_settings.def"
    kSavedCount
};
static_assert(kSavedCount == QRV_SavedSettingCount);

template <typename T>
constexpr SettingDescriptor Row(const char *name, QrvKind kind, int saveIndex, const char *section,
                                FileForm form, T QuorvelSettings::*member, T *global,
                                const NameTable *names) {
    return {name, kind, saveIndex, section, form, SettingRef<T>{member, global}, names};
}

constexpr SettingDescriptor kTable[] = {
#define QRV_SETTING(Name, Type, Kind, Section, Form, Names)                                        \
    Row<Type>("QRV_" #Name, QrvKind::Kind, kSave_##Name, Section, FileForm::Form,                  \
              &QuorvelSettings::Name, &QRV_##Name, Names),
#define QRV_SWITCH(Name)                                                                           \
    Row<VbBoolean>("QRV_" #Name, QrvKind::Boolean, -1, nullptr, FileForm::Boolean,                 \
                   &QuorvelSettings::Name, &QRV_##Name, nullptr),
#include "engine/quorvel_settings.def"
};

// The save array reads the table by index: the saved settings come first, in
// their order, and only the switches follow them.
constexpr bool SavedSettingsLeadInOrder() {
    for (size_t i = 0; i < std::size(kTable); ++i) {
        const int expected = i < size_t(kSavedCount) ? int(i) : -1;
        if (kTable[i].saveIndex != expected)
            return false;
    }
    return true;
}
static_assert(SavedSettingsLeadInOrder(), "every QRV_SETTING stands before the QRV_SWITCHes");

std::span<const SettingDescriptor> Table() {
    return kTable;
}

} // namespace

// One of the saved settings; an index outside the save array throws, as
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

QString QRV_IconName(int number) {
    const engine::NamedValue *icon = engine::kIconNames.Find(number);
    return icon ? icon->Caption() : QString();
}

int QRV_IconNumber(const QString &name) {
    for (const engine::NamedValue &icon : engine::kIconNames.entries)
        if (name.compare(QLatin1String(icon.caption), Qt::CaseInsensitive) == 0)
            return icon.value;
    return 0;
}
