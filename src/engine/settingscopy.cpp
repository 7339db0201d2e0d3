#include "engine/settingscopy.h"

namespace engine {

bool SameSettingValue(const SettingDescriptor &setting, const QVariant &a, const QVariant &b) {
    if (setting.kind == QrvKind::Boolean)
        return (a.toInt() != 0) == (b.toInt() != 0);
    // A number and the text of that number compare equal as variants, but
    // generated source writes them differently: the help data keeps its type.
    return a.typeId() == b.typeId() && a == b;
}

bool ApplyChangedSettings(const QuorvelSettings &working,
                          std::span<const SettingDescriptor *const> edited) {
    bool changed = false;
    for (const SettingDescriptor *setting : edited) {
        const QVariant value = setting->Get(working);
        if (SameSettingValue(*setting, value, setting->GetGlobal()))
            continue;
        setting->SetGlobal(value);
        changed = true;
    }
    return changed;
}

} // namespace engine
