// The one table of engine settings: its rows against the save array, the
// settings value against the program-wide variables.
#include "engine/quorvel_settings.h"
#include "engine_settings.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using engine::SettingDescriptor;
using engine::SettingDescriptors;

// Checks the descriptor table from three sides: its order and lookups against the save array, its
// getters and setters against the program-wide variables, and its conversions when a value of
// another type is set. Rows are addressed by position, so the saved settings must come first, in
// save order, with the two unsaved switches behind them.
class SettingsTableTest : public testutil::EngineSettingsTest {};

TEST_F(SettingsTableTest, RowsFollowTheSaveArrayThenTheTwoSwitches) {
    const auto rows = SettingDescriptors();
    // An assertion and not an expectation, because the checks after the loop index the two rows
    // past the saved ones.
    ASSERT_EQ(rows.size(), size_t(QRV_SavedSettingCount + 2));
    QSet<QString> names;
    for (size_t i = 0; i < rows.size(); ++i) {
        const SettingDescriptor &d = rows[i];
        SCOPED_TRACE(d.name);
        EXPECT_TRUE(d.Name().startsWith("QRV_"));
        names.insert(d.Name().toLower());
        // The upper-case spelling must lead to this very row, so lookup ignores case. That is also
        // why the names are gathered in lower case: two names differing only in case would be one
        // to FindSetting.
        EXPECT_EQ(engine::FindSetting(d.Name().toUpper()), &d);
        if (i < size_t(QRV_SavedSettingCount)) {
            EXPECT_EQ(d.saveIndex, int(i));
            EXPECT_EQ(QRV_SettingName(int(i)), d.Name());
            EXPECT_EQ(QRV_SettingKind(int(i)), d.kind);
            EXPECT_NE(d.section, nullptr) << "every saved setting has its place in the file";
        } else {
            EXPECT_EQ(d.saveIndex, -1);
            EXPECT_EQ(d.section, nullptr);
        }
    }
    EXPECT_EQ(names.size(), qsizetype(rows.size())) << "names are unique";
    EXPECT_EQ(rows[size_t(QRV_SavedSettingCount)].Name(), "QRV_UnloadAfterDisplay");
    EXPECT_EQ(rows[size_t(QRV_SavedSettingCount) + 1].Name(), "QRV_MessageFrame");
    EXPECT_EQ(engine::FindSetting(u"QRV_NoSuchThing"), nullptr);
    // This index is a valid row, the first switch, but SavedSetting takes only 0 to
    // QRV_SavedSettingCount - 1.
    EXPECT_THROW(engine::SavedSetting(QRV_SavedSettingCount), std::out_of_range);
}

TEST_F(SettingsTableTest, ApplyAndCaptureMoveEverySetting) {
    const QuorvelSettings distinct = testutil::DistinctSettings();
    const QuorvelSettings start;
    distinct.Apply();
    EXPECT_EQ(QRV_UD_Yes, "&Oui");
    EXPECT_EQ(QRV_HelpData, QVariant(1027));
    EXPECT_EQ(QRV_MessageFrame, VbTrue);
    EXPECT_TRUE(QuorvelSettings::Capture() == distinct);
    for (const SettingDescriptor &d : SettingDescriptors()) {
        SCOPED_TRACE(d.name);
        // The fixture covers every row, so a new setting must be added there too.
        EXPECT_NE(d.Get(distinct), d.Get(start));
        EXPECT_EQ(d.GetGlobal(), d.Get(distinct));
        // Equality sees a difference in any single setting.
        QuorvelSettings one = start;
        // Only this one row is changed from the defaults, so an equality operator that forgot the
        // field would still call the two values equal and fail the next line.
        d.Set(one, d.Get(distinct));
        EXPECT_FALSE(one == start);
        EXPECT_EQ(d.Get(one), d.Get(distinct));
    }
    // Applying the defaults over the distinct values shows that empty texts and zeros are written
    // too, not skipped.
    start.Apply();
    EXPECT_TRUE(QRV_UD_Yes.isEmpty());
    EXPECT_EQ(QRV_MessageFrame, VbFalse);
}

TEST_F(SettingsTableTest, SettingConvertsAsAnAssignmentToItsType) {
    QuorvelSettings s;
    const auto set = [&](const char *name, const QVariant &value) {
        // The lookup result is used unchecked, so each name given here must be in the table.
        engine::FindSetting(QString::fromLatin1(name))->Set(s, value);
    };
    set("QRV_Alignment", 2.5); // whole numbers round half to even
    set("QRV_FontSize", QString("10.5"));
    set("QRV_ZoneLeft", 1.5e3);
    set("QRV_BevelWidth", 1e9); // clamped to the 16-bit range
    set("QRV_HelpData", QString("topic"));
    EXPECT_EQ(s.Alignment, 2);
    EXPECT_EQ(s.FontSize, 10.5f);
    EXPECT_EQ(s.ZoneLeft, 1500);
    // 1e9 does not wrap around: it stops at 32767, the top of the 16-bit range.
    EXPECT_EQ(s.BevelWidth, 32767);
    EXPECT_EQ(s.HelpData.typeId(), QMetaType::QString);
}

} // namespace
