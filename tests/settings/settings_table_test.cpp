// The engine's settings table against the settings file: every saved setting
// has its key in its section, in the table's order, and comes back on a load;
// the two switches never reach the file (the round trip of every saved value
// is EverySavedSettingComesBack in settingsfile_test.cpp). A setting added to the table without
// a place in the file (or the other way round) fails here.
#include "engine/quorvel_settings.h"
#include "engine_settings.h"
#include "settings/converters.h"
#include "settings/settingsfile.h"
#include "settings_fixture.h"

#include <gtest/gtest.h>

namespace {

using engine::SettingDescriptor;
using engine::SettingDescriptors;

const QStringList kSectionOrder = {
    "Saved Command Button Names",
    "Saved Message Font Information",
    "Saved Command Button Font Information",
    "Saved Help Information",
    "Saved Message and Title",
    "Saved Zone Information",
    "Saved Miscellaneous Information",
    "Saved Wendrel Settings",
};

class SettingsTableFileTest : public SettingsTest {};

TEST_F(SettingsTableFileTest, EverySavedSettingHasItsKeyInItsSectionInTableOrder) {
    const QuorvelSettings distinct = testutil::DistinctSettings();
    distinct.Apply();
    ASSERT_TRUE(SaveAllSettings(file, WizardState()));

    // The engine's keys as the file holds them, section by section.
    QStringList found;
    QString section;
    for (const QString &line : Lines()) {
        if (line.startsWith('['))
            section = line.mid(1, line.size() - 2);
        else if (line.startsWith("QRV_"))
            found << section + "/" + line.left(line.indexOf('='));
    }
    QStringList expected;
    for (const QString &s : kSectionOrder) {
        if (s == "Saved Message and Title")
            expected << s + "/QRV_Message" << s + "/QRV_Title";
        for (const SettingDescriptor &d : SettingDescriptors())
            if (d.section && s == QLatin1String(d.section))
                expected << s + "/" + d.Name();
    }
    EXPECT_EQ(found, expected);

    const settings::IniDocument doc = settings::IniDocument::Parse(Bytes());
    for (const SettingDescriptor &d : SettingDescriptors()) {
        SCOPED_TRACE(d.name);
        const auto value = doc.Value(d.Section(), d.Name());
        if (d.saveIndex < 0) {
            EXPECT_FALSE(found.join(' ').contains(d.Name())) << "the switches are not saved";
            continue;
        }
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, SettingToFileText(d, distinct));
    }
}

} // namespace
