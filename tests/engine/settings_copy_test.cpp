// An option dialog's working copy: OK writes only the settings it owns whose
// value differs, compares Booleans by truth and says whether it wrote any.
#include "engine/settingscopy.h"

#include "engine_settings.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::SettingOf;

std::vector<const engine::SettingDescriptor *> Edited() {
    return {&SettingOf(&QuorvelSettings::FontName), &SettingOf(&QuorvelSettings::FontSize),
            &SettingOf(&QuorvelSettings::FontNotBold), &SettingOf(&QuorvelSettings::HelpData)};
}

struct CopyCase {
    const char *name;
    // The value in force before the dialog opened, and what the dialog did.
    std::function<void()> stored;
    std::function<void(QuorvelSettings &)> edit;
    bool changed;
    // The settings in force afterwards, checked against the stored ones.
    std::function<void()> expect;
};

void PrintTo(const CopyCase &c, std::ostream *os) {
    *os << c.name;
}

class SettingsCopyTest : public testutil::EngineSettingsTest,
                         public ::testing::WithParamInterface<CopyCase> {};

TEST_P(SettingsCopyTest, WritesOnlyWhatDiffers) {
    const CopyCase &c = GetParam();
    testutil::DistinctSettings().Apply();
    c.stored();
    engine::SettingsCopy copy(Edited());
    c.edit(copy.working);
    // The dialog's edits stay in the copy until it is applied.
    QuorvelSettings expected = QuorvelSettings::Capture();
    EXPECT_EQ(copy.ApplyChanged(), c.changed);
    c.expect();
    // Nothing outside the owned settings is written, even when the copy differs there.
    expected.FontName = QRV_FontName;
    expected.FontSize = QRV_FontSize;
    expected.FontNotBold = QRV_FontNotBold;
    expected.HelpData = QRV_HelpData;
    EXPECT_EQ(QuorvelSettings::Capture(), expected);
    EXPECT_FALSE(copy.ApplyChanged()) << "a second apply has nothing left to write";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsCopyTest,
    ::testing::Values(
        CopyCase{"NothingEdited", [] {}, [](QuorvelSettings &) {}, false, [] {}},
        CopyCase{"ATextThatDiffers", [] { QRV_FontName = "Arial"; },
                 [](QuorvelSettings &s) { s.FontName = "Courier New"; }, true,
                 [] { EXPECT_EQ(QRV_FontName, "Courier New"); }},
        CopyCase{"ARealThatDiffers", [] { QRV_FontSize = 8.25f; },
                 [](QuorvelSettings &s) { s.FontSize = 12; }, true,
                 [] { EXPECT_FLOAT_EQ(QRV_FontSize, 12); }},
        CopyCase{"AStoredOneIsAsTrueAsMinusOne", [] { QRV_FontNotBold = 1; },
                 [](QuorvelSettings &s) { s.FontNotBold = VbTrue; }, false,
                 [] { EXPECT_EQ(QRV_FontNotBold, 1) << "the stored value stays as it was"; }},
        CopyCase{"ABooleanOfAnotherTruth", [] { QRV_FontNotBold = 1; },
                 [](QuorvelSettings &s) { s.FontNotBold = VbFalse; }, true,
                 [] { EXPECT_EQ(QRV_FontNotBold, VbFalse); }},
        CopyCase{"AnEditOutsideTheOwnedSettingsIsDropped", [] { QRV_UD_OK = "&Go"; },
                 [](QuorvelSettings &s) { s.UD_OK = "&Stop"; }, false,
                 [] { EXPECT_EQ(QRV_UD_OK, "&Go"); }},
        CopyCase{"HelpDataOfAnotherTypeIsWritten", [] { QRV_HelpData = QVariant(1066); },
                 [](QuorvelSettings &s) { s.HelpData = QVariant(QStringLiteral("1066")); }, true,
                 [] { EXPECT_EQ(QRV_HelpData.typeId(), QMetaType::QString); }}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST(SettingOf, FindsTheRowOfEveryField) {
    EXPECT_STREQ(SettingOf(&QuorvelSettings::UD_OK).name, "QRV_UD_OK");
    EXPECT_STREQ(SettingOf(&QuorvelSettings::HelpData).name, "QRV_HelpData");
    EXPECT_STREQ(SettingOf(&QuorvelSettings::MessageFrame).name, "QRV_MessageFrame");
}

} // namespace
