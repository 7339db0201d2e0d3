#pragma once
// The engine's settings as one plain value, and the table that describes
// each setting: its name, kind, place in the save array and in the settings
// file. Both are expanded from the one list, engine/quorvel_settings.def. The
// save array, the generated source's setting lines and the settings file all
// walk this table, so a setting is added in one place.
//
// The program-wide QRV_ variables stay the engine's public interface (they are
// what generated source assigns); Capture() and Apply() move the whole set
// between them and a value. An option dialog edits a copy and applies it on OK.

#include "engine/quorvel.h"
#include "engine/setting_names.h"

#include <QString>
#include <QVariant>
#include <span>
#include <variant>

struct QuorvelSettings {
    // The saved settings in the order of the save array, then the two
    // switches outside it (engine/quorvel_settings.def).
#define QRV_SETTING(Name, Type, Kind, Section, FileForm, Names) Type Name{};
#define QRV_SWITCH(Name) VbBoolean Name = VbFalse;
#include "engine/quorvel_settings.def"

    // The program-wide QRV_ variables, as they are now.
    static QuorvelSettings Capture();
    // Assigns every QRV_ variable from this value.
    void Apply() const;

    bool operator==(const QuorvelSettings &other) const;
};

namespace engine {

// How a setting's text in the settings file reads into its value, and back.
enum class FileForm {
    Text,     // kept as written
    Integer,  // a whole number
    Long,     // a whole number of 32 bits
    Real,     // a number with decimals
    Boolean,  // "True" / "False"
    Named,    // the value's name in the setting's name table ("Center")
    HelpData, // a number (context) or a text (keyword)
};

// One setting: where it lives in the value and in the program-wide variables.
template <typename T> struct SettingRef {
    T QuorvelSettings::*member;
    T *global;
};
using AnySettingRef = std::variant<SettingRef<QString>, SettingRef<VbInteger>, SettingRef<VbSingle>,
                                   SettingRef<VbLong>, SettingRef<QVariant>>;

struct SettingDescriptor {
    const char *name; // as written in source and in the settings file: "QRV_UD_OK"
    QrvKind kind;
    int saveIndex;       // place in the save array (its place in the list); -1 for the switches
    const char *section; // settings-file section; nullptr when the file does not keep it
    FileForm fileForm;
    AnySettingRef ref;
    const NameTable *names; // the names of its values (FileForm::Named); otherwise null

    QString Name() const { return QString::fromLatin1(name); }
    QString Section() const { return section ? QString::fromLatin1(section) : QString(); }
    // The setting's value in a settings value, or in the program-wide variable,
    // as the save array holds it (numbers stay numbers, texts stay texts).
    QVariant Get(const QuorvelSettings &settings) const;
    QVariant GetGlobal() const;
    // Assigns a value converted to the setting's type, as an assignment to the
    // typed variable converts it (whole numbers rounded half to even).
    void Set(QuorvelSettings &settings, const QVariant &value) const;
    void SetGlobal(const QVariant &value) const;
};

// Every setting: those of the save array in its order, then the two switches.
std::span<const SettingDescriptor> SettingDescriptors();
// One of the saved settings by its index in the save array (throws
// std::out_of_range for any other index).
const SettingDescriptor &SavedSetting(int index);
// The descriptor of a name ("QRV_FontName", letter case ignored); null when none.
const SettingDescriptor *FindSetting(QStringView name);

// Settings-file sections of the engine's settings, in the order a first full
// save appends them.
inline constexpr const char *kButtonNamesSection = "Saved Command Button Names";
inline constexpr const char *kMessageFontSection = "Saved Message Font Information";
inline constexpr const char *kButtonFontSection = "Saved Command Button Font Information";
inline constexpr const char *kHelpSection = "Saved Help Information";
inline constexpr const char *kZoneSection = "Saved Zone Information";
inline constexpr const char *kMiscSection = "Saved Miscellaneous Information";

} // namespace engine
