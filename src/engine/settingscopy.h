#pragma once
// What an option dialog edits: a working copy of the engine settings and the
// list of those it owns. The dialog loads its controls from the copy and
// collects them back into it; the caller applies it on OK (only what differs
// is written) and drops it on Cancel. Nothing the dialog does while it is
// open touches the program-wide settings, so there is nothing to put back.

#include "engine/quorvel_settings.h"

#include <span>
#include <stdexcept>
#include <variant>
#include <vector>

namespace engine {

// The descriptor of the setting a field of QuorvelSettings holds.
template <typename T> const SettingDescriptor &SettingOf(T QuorvelSettings::*member) {
    for (const SettingDescriptor &d : SettingDescriptors())
        if (const auto *ref = std::get_if<SettingRef<T>>(&d.ref); ref && ref->member == member)
            return d;
    throw std::logic_error("a QuorvelSettings field without a row in the settings table");
}

// Whether two values of a setting are the same: Booleans by truth (True is
// -1, but any non-zero value a hand-edited file holds is as true), the
// others by type and value (the help data 1066 is not the text "1066").
bool SameSettingValue(const SettingDescriptor &setting, const QVariant &a, const QVariant &b);

// Writes into the program-wide settings each of `edited` whose value in
// `working` differs from the one in force, in the list's order; true when
// any was written.
bool ApplyChangedSettings(const QuorvelSettings &working,
                          std::span<const SettingDescriptor *const> edited);

struct SettingsCopy {
    // The settings in force now, as the working copy; `edited` are those the
    // dialog owns, in the order OK writes them.
    explicit SettingsCopy(std::vector<const SettingDescriptor *> editedSettings)
        : working(QuorvelSettings::Capture()), edited(std::move(editedSettings)) {}

    // ApplyChangedSettings of the working copy over the edited settings.
    bool ApplyChanged() const { return ApplyChangedSettings(working, edited); }

    QuorvelSettings working;
    std::vector<const SettingDescriptor *> edited;
};

} // namespace engine
