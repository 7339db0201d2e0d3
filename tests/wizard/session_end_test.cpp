// The session's end (a logout, SIGTERM, SIGHUP, SIGINT) while a box shows over
// the wizard: whatever shows, and however deep the boxes are nested, the user's
// own design is written, never the look a box borrowed, and every box's loop
// unwinds so the program ends.
#include "dialogs/form3dmsghelp.h"
#include "engine/form3dmsgbox.h"
#include "engine_settings.h"
#include "help/helpcommands.h"
#include "model/factory.h"
#include "platform/programs.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/termination.h"
#include "platform/winhelp.h"
#include "settings/settingsfile.h"
#include "testutil.h"
#include "util/developertest.h"
#include "util/filechooser.h"
#include "util/fontchooser.h"
#include "util/fontdialog.h"
#include "whatsnew/whatsnew.h"
#include "wizard/filenotices.h"
#include "wizard/form3dmsggenerate.h"
#include "wizard/wizarddialogs.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using testutil::U8;

// One box, told apart from the one before it even where the engine reuses
// its window for the next page.
QString Signature(QWidget *w) {
    QString s = QString::number(reinterpret_cast<quintptr>(w), 16);
    if (auto *form = qobject_cast<Form3DMsgBox *>(w))
        s += form->LabelBox()->text();
    return s;
}

// A What's New version whose second page leads back to the first on Yes: the
// page on which a logout used to leave the program running.
int VersionWithBackPage() {
    const auto &versions = WhatsNewVersions();
    for (std::size_t i = 0; i < versions.size(); ++i)
        if (versions[i].pages.size() >= 2 && versions[i].pages[1].test == WhatsNewTest::BackIf6)
            return static_cast<int>(i);
    ADD_FAILURE() << "no version has a page that leads back";
    return 0;
}

Form3DMsgHelp *HelpSetup(QWidget *w) {
    auto *d = qobject_cast<Form3DMsgHelp *>(w);
    if (!d)
        ADD_FAILURE() << "the active modal window is not the help setup";
    return d;
}

int HelpEntry(const char *name) {
    for (int i = 0; i < kHelpCommandCount; ++i)
        if (QString::fromLatin1(HelpCommandEntries()[i].name).startsWith(QLatin1String(name)))
            return i;
    ADD_FAILURE() << "no entry " << name;
    return 0;
}

class SessionEndTest : public testutil::EngineSettingsTest {
  protected:
    void SetUp() override {
        file_ =
            testutil::ScratchDir(QStringLiteral("session_end")) + QStringLiteral("/Wendrel.ini");
        // The user's design, as a settings file holds it: every setting unlike
        // its factory value, so a borrowed look cannot pass for it.
        ASSERT_TRUE(CreateSettingsFile(file_));
        {
            const testutil::EngineSettingsGuard keep;
            QuorvelSettings design = testutil::DistinctSettings();
            // What the engine itself drops on its first message: an icon file
            // that is not there, and Ctl3D where no library is.
            design.Icon_FileName.clear();
            design.UseCtl3D = VbFalse;
            design.Apply();
            ASSERT_TRUE(SaveAllSettings(file_, WizardState()));
        }
        ASSERT_TRUE(SaveWhatsNewChoice(file_, false));
        window_ = std::make_unique<Form3DMsgGenerate>(file_);
        window_->SetEndProgram([this] { ++ended_; });
        window_->show();
        window_->Load();
        // Every box over the window centres on it first: the zone is the
        // window's in the design as well.
        QRV_Zone(window_.get());
        QRV_Globals_Save(design_);
    }

    void TearDown() override {
        driver_.reset();
        window_.reset();
        platform::ForgetProgramEnd();
        for (QWidget *w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible() && w->isModal()) << "left over: " << U8(w->objectName());
    }

    // Takes `steps` on the boxes as they come, one step for each new box;
    // on the box after the last step the session ends. A box that never comes
    // fails the test, and an end that came within a step stops the walk.
    void Drive(std::vector<std::function<void(QWidget *)>> steps) {
        // Owned by the test: it never outlives the window it ends.
        driver_ = std::make_unique<QTimer>();
        QTimer *timer = driver_.get();
        auto elapsed = std::make_shared<int>(0);
        auto taken = std::make_shared<std::size_t>(0);
        auto last = std::make_shared<QString>();
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [=, this]() {
            *elapsed += 10;
            QWidget *modal = QApplication::activeModalWidget();
            const bool stop = platform::ProgramEnding() || *elapsed > 10000;
            if (!stop && (!modal || Signature(modal) == *last))
                return;
            if (!stop) {
                *last = Signature(modal);
                if (*taken < steps.size()) {
                    // Posted: a step may open a box of its own, whose loop
                    // must not run inside this timer's call.
                    QTimer::singleShot(0, modal,
                                       [step = steps[(*taken)++], modal] { step(modal); });
                    return;
                }
                reached_ = true;
                window_->EndSession();
            } else if (!platform::ProgramEnding() && modal) {
                ADD_FAILURE() << "the box after step " << *taken << " never came";
                modal->hide();
            }
            timer->stop();
        });
        timer->start();
    }

    // The design in the file now, setting by setting, beside the user's.
    void ExpectUsersDesignSaved(const char *name) {
        WizardState back;
        ASSERT_TRUE(LoadAllSettings(file_, back)) << name;
        for (int i = 0; i < QRV_SavedSettingCount; ++i)
            EXPECT_EQ(U8(QRV_GetSetting(i).toString()), U8(design_[i].toString()))
                << name << ": " << U8(QRV_SettingName(i));
    }

    QString file_;
    std::unique_ptr<Form3DMsgGenerate> window_;
    QList<QVariant> design_;
    std::unique_ptr<QTimer> driver_;
    int ended_ = 0;
    bool reached_ = false;
};

struct BoxCase {
    const char *name;
    std::function<void(Form3DMsgGenerate &)> open;
    // What is done on each box before the one the session ends on.
    std::vector<std::function<void(QWidget *)>> steps = {};
};

void PrintTo(const BoxCase &c, std::ostream *os) {
    *os << c.name;
}

const std::vector<BoxCase> &BoxCases() {
    static const std::vector<BoxCase> cases = {
        {"WhatsNewFirstPage",
         [](Form3DMsgGenerate &) { WizardShowWhatsNew(VersionWithBackPage()); }},
        {"WhatsNewPageThatLeadsBack",
         [](Form3DMsgGenerate &) { WizardShowWhatsNew(VersionWithBackPage()); },
         {[](QWidget *w) {
             if (auto *form = qobject_cast<Form3DMsgBox *>(w))
                 form->Command3DCommand(0)->ClickNow(); // Yes: on to the next page
         }}},
        {"WhatsNewEveryVersion", [](Form3DMsgGenerate &) { WizardShowWhatsNew(11); }},
        {"AboutOverTheWindow", [](Form3DMsgGenerate &w) { help::ShowAbout(false, 0, &w); }},
        {"AboutAsSplash", [](Form3DMsgGenerate &) { help::ShowAbout(true, 5000, nullptr); }},
        {"EngineSample", [](Form3DMsgGenerate &w) { w.ShowEngineSample(); }},
        {"StandardSample", [](Form3DMsgGenerate &w) { w.ShowStandardSample(); }},
        {"DeveloperTest", [](Form3DMsgGenerate &) { DeveloperTestMessage(); }},
        {"NoteInTheFactoryLook", [](Form3DMsgGenerate &) { SayInFactoryLook("A note.", 64); }},
        {"MessageFontsDialog", [](Form3DMsgGenerate &w) { w.ShowSample(2); }},
        {"CaptionsDialog", [](Form3DMsgGenerate &w) { w.ShowSample(3); }},
        {"IconChooser", [](Form3DMsgGenerate &w) { w.AlternateIconCommand(); }},
        {"MessageEditor", [](Form3DMsgGenerate &w) { w.OpenMessageEditor(); }},
        {"WhatsNewPrompt",
         [](Form3DMsgGenerate &w) { RunWizardDialog(WizardDialog::WhatsNewPrompt, &w); }},
        {"HelpSetup", [](Form3DMsgGenerate &w) { w.HelpFileCommand(); }},
        {"HelpSetupWarning", [](Form3DMsgGenerate &w) { w.HelpFileCommand(); }, {[](QWidget *w) {
             if (Form3DMsgHelp *d = HelpSetup(w)) {
                 d->SelectCommand(HelpEntry("Help_Context"));
                 d->Text1[0]->setText(QString()); // no file: OK warns
                 d->Command1[0]->ClickNow();
             }
         }}},
        {"FontChooser",
         [](Form3DMsgGenerate &w) {
             FontDialogOptions options;
             options.fontName = QStringLiteral("Arial");
             options.fontSize = 10;
             PrepareFontDialog(options);
             ChooseDialogFont(&w, options);
         }},
        {"FontChooserWarning",
         [](Form3DMsgGenerate &w) {
             FontDialogOptions options;
             PrepareFontDialog(options);
             options.flags |= CF_LIMITSIZE;
             options.minSize = 20;
             options.maxSize = 10; // the chooser cannot open: the warning shows
             ChooseDialogFont(&w, options);
         }},
        {"FileChooser",
         [](Form3DMsgGenerate &w) {
             FileChooserOptions options;
             options.title = QStringLiteral("Select a Help File");
             options.filters = {QStringLiteral("Help Files [*.hlp]|*.hlp")};
             ChooseFileToOpen(&w, options);
         }},
    };
    return cases;
}

class EveryBox : public SessionEndTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(EveryBox, SavesTheUsersDesignAndEnds) {
    const BoxCase &c = GetParam();
    Drive(c.steps);
    c.open(*window_);
    EXPECT_TRUE(reached_) << c.name << ": the box to end on never showed";
    EXPECT_EQ(ended_, 1) << c.name;
    EXPECT_FALSE(window_->isVisible()) << c.name << ": the window came back after the end";
    EXPECT_FALSE(QApplication::activeModalWidget()) << c.name << ": a box is still open";
    // Back from every box: the borrowed looks are gone from the settings too.
    QList<QVariant> now;
    QRV_Globals_Save(now);
    for (int i = 0; i < QRV_SavedSettingCount; ++i)
        EXPECT_EQ(U8(now[i].toString()), U8(design_[i].toString()))
            << c.name << ": in force afterwards: " << U8(QRV_SettingName(i));
    ExpectUsersDesignSaved(c.name);
}

INSTANTIATE_TEST_SUITE_P(Boxes, EveryBox, ::testing::ValuesIn(BoxCases()),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// The help setup's Test calls the help program with the fields as they
// stand; a logout that comes while the help shows saves the design, not the
// fields.
TEST_F(SessionEndTest, DuringTheHelpSetupsTestSavesTheDesignNotTheFields) {
    static Form3DMsgGenerate *window = nullptr;
    static bool *reached = nullptr;
    window = window_.get();
    reached = &reached_;
    const platform::HelpProgram previous = platform::SetHelpProgram(
        [](QWidget *, const QString &, unsigned command, const QVariant &) {
            if (command != platform::HELP_QUIT && !platform::ProgramEnding()) {
                *reached = true;
                window->EndSession();
            }
            return 1;
        });
    const QString help =
        testutil::ScratchDir(QStringLiteral("session_end_help")) + QStringLiteral("/Other.hlp");
    {
        QFile f(help);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("?_\3\0");
    }
    Drive({[&](QWidget *w) {
        if (Form3DMsgHelp *d = HelpSetup(w)) {
            d->SelectCommand(HelpEntry("Help_Context"));
            d->Text1[0]->setText(help);
            d->Text1[1]->setText(QStringLiteral("77"));
            d->Text1[2]->setText(QStringLiteral("&Other"));
            d->Command1[5]->ClickNow(); // Test
        }
    }});
    window_->HelpFileCommand();
    platform::SetHelpProgram(previous);
    EXPECT_TRUE(reached_) << "the help was never called";
    EXPECT_EQ(ended_, 1);
    EXPECT_FALSE(QApplication::activeModalWidget());
    ExpectUsersDesignSaved("help setup Test");
}

// A session that ends before the startup has read the file (a box in its
// first steps) has no design of the user's in memory: the file stays as it is.
TEST(SessionEndEarly, BeforeTheDesignIsReadWritesNothing) {
    const testutil::EngineSettingsGuard keep;
    const QString file =
        testutil::ScratchDir(QStringLiteral("session_end_early")) + QStringLiteral("/Wendrel.ini");
    ASSERT_TRUE(CreateSettingsFile(file));
    testutil::DistinctSettings().Apply();
    ASSERT_TRUE(SaveAllSettings(file, WizardState()));
    const auto bytes = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    QuorvelSettings().Apply(); // what a window that has read nothing holds
    int ended = 0;
    {
        Form3DMsgGenerate w(file);
        w.SetEndProgram([&ended] { ++ended; });
        w.show();
        w.EndSession();
    }
    platform::ForgetProgramEnd();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(bytes(), before);
}

// The factory sample (no engine sample shown since the start) is saved with
// the message the window shows, as its title is.
TEST(SampleMessage, IsSavedAsShownWithoutASampleShown) {
    const testutil::EngineSettingsGuard keep;
    const QString file =
        testutil::ScratchDir(QStringLiteral("sample_message")) + QStringLiteral("/Wendrel.ini");
    ASSERT_TRUE(CreateSettingsFile(file));
    ASSERT_TRUE(SaveWhatsNewChoice(file, false));
    {
        Form3DMsgGenerate w(file);
        w.SetEndProgram([] {});
        w.show();
        w.Load();
        w.ExitApplication();
    }
    WizardState back;
    ASSERT_TRUE(LoadAllSettings(file, back));
    // Line breaks as the file keeps them are another matter: the words count.
    EXPECT_EQ(U8(back.message.remove(u'\r')), U8(SampleMessageText().remove(u'\r')));
    EXPECT_EQ(U8(back.title), U8(SampleTitleText()));
}

} // namespace
