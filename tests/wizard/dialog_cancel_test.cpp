// Cancel in an option dialog changes nothing, whatever the stored values are:
// also values the dialog cannot show (a help command below zero, help data
// out of any number's range) are saved at the exit exactly as an exit without
// the dialog saves them.
#include "engine/quorvel_settings.h"
#include "engine_settings.h"
#include "platform/sscheck.h"
#include "settings/inifile.h"
#include "settings/settingsfile.h"
#include "testutil.h"
#include "wizard/form3dmsggenerate.h"

#include <QApplication>
#include <QDialog>
#include <QMap>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testutil::U8;

// Stored values no dialog field can show.
const struct {
    const char *section;
    const char *key;
    const char *value;
} kOddValues[] = {
    {engine::kHelpSection, "QRV_HelpCommand", "-1"},
    {engine::kHelpSection, "QRV_HelpData", "1e400"},
    {engine::kHelpSection, "QRV_HelpFile", "NOWHERE.HLP"},
    {engine::kMiscSection, "QRV_Icon_Which", "QRV_Icon_Bulb"},
    {engine::kMessageFontSection, "QRV_FontSize", "0.5"},
    {engine::kButtonFontSection, "QRV_Commands_FontSize", "999"},
};

struct CancelCase {
    const char *name;
    std::function<void(Form3DMsgGenerate &)> open; // nullptr: no dialog at all
};

void PrintTo(const CancelCase &c, std::ostream *os) {
    *os << c.name;
}

class DialogCancel : public testutil::EngineSettingsTest,
                     public ::testing::WithParamInterface<CancelCase> {
  protected:
    // The engine's settings as an exit writes them, after `open` (if any)
    // and a Cancel of the dialog it opens.
    static QMap<QString, QString> SavedAfter(const CancelCase &c) {
        const QString file =
            testutil::ScratchDir(QStringLiteral("dialog_cancel")) + QStringLiteral("/Wendrel.ini");
        EXPECT_TRUE(CreateSettingsFile(file));
        {
            const testutil::EngineSettingsGuard keep;
            testutil::DistinctSettings().Apply();
            EXPECT_TRUE(SaveAllSettings(file, WizardState()));
        }
        EXPECT_TRUE(SaveWhatsNewChoice(file, false));
        for (const auto &odd : kOddValues)
            EXPECT_TRUE(WriteIniValue(QString::fromLatin1(odd.section),
                                      QString::fromLatin1(odd.key), QString::fromLatin1(odd.value),
                                      file));
        {
            Form3DMsgGenerate w(file);
            w.SetEndProgram([] {});
            w.show();
            w.Load();
            // Each dialog opens centred on the window, which zones the
            // engine's messages there: a change of the design the dialog
            // makes by opening, Cancel or not.
            QRV_Zone(&w);
            if (c.open) {
                bool cancelled = false;
                testutil::WhenModalActive([&cancelled](QWidget *modal) {
                    cancelled = true;
                    if (auto *dialog = qobject_cast<QDialog *>(modal))
                        dialog->reject(); // Cancel, Esc
                    else
                        modal->hide();
                });
                c.open(w);
                EXPECT_TRUE(cancelled) << c.name << ": the dialog never opened";
            }
            w.ExitApplication();
        }
        QMap<QString, QString> saved;
        for (const engine::SettingDescriptor &d : engine::SettingDescriptors()) {
            if (!d.section)
                continue;
            QString value;
            ReadIniValue(d.Section(), d.Name(), file, value);
            saved.insert(d.Name(), value);
        }
        return saved;
    }
};

TEST_P(DialogCancel, SavesEveryValueAsAnExitWithoutTheDialog) {
    const CancelCase &c = GetParam();
    const QMap<QString, QString> without = SavedAfter({"no dialog", nullptr});
    // Values an exit keeps as they were read.
    EXPECT_EQ(U8(without.value("QRV_HelpCommand")), "-1");
    EXPECT_EQ(U8(without.value("QRV_HelpFile")), "NOWHERE.HLP");
    const QMap<QString, QString> after = SavedAfter(c);
    for (auto it = without.begin(); it != without.end(); ++it)
        EXPECT_EQ(U8(after.value(it.key())), U8(it.value())) << c.name << ": " << U8(it.key());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogCancel,
    ::testing::Values(CancelCase{"MessageFonts", [](Form3DMsgGenerate &w) { w.ShowSample(2); }},
                      CancelCase{"Captions", [](Form3DMsgGenerate &w) { w.ShowSample(3); }},
                      CancelCase{"Icons", [](Form3DMsgGenerate &w) { w.AlternateIconCommand(); }},
                      CancelCase{"HelpSetup", [](Form3DMsgGenerate &w) { w.HelpFileCommand(); }},
                      CancelCase{"MessageEditor",
                                 [](Form3DMsgGenerate &w) { w.OpenMessageEditor(); }}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
