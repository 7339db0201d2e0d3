// The source preview beside the main window: after every kind of change of
// the design it shows exactly what the generators make of the design, it
// leaves the clipboard alone but for its Copy button, and the next start
// opens it where it was.
#include "generator/source.h"
#include "generator/targets.h"
#include "model/linemarks.h"
#include "platform/clipboard.h"
#include "platform/programs.h"
#include "platform/twips.h"
#include "settings/previewsection.h"
#include "settings/settingsfile.h"
#include "window_fixture.h"
#include "wizard/previewwindow.h"

#include <QAccessible>
#include <QAction>
#include <QFontDatabase>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

const QDateTime kMoment(QDate(1995, 6, 21), QTime(10, 30, 15));

class PreviewTest : public WizardWindowTest {
  protected:
    // The window after its startup, its stamp pinned, as the program starts
    // it: the preview restored where the last run left it.
    Form3DMsgGenerate &Start() {
        Form3DMsgGenerate &w = Open();
        w.SetSourceClock([] { return kMoment; });
        w.RestorePreview();
        return w;
    }

    Form3DMsgGenerate &OpenWithPreview() {
        Form3DMsgGenerate &w = Start();
        w.Menu(QStringLiteral("MenuFileShowSource"))->trigger();
        return w;
    }

    // The design as the window shows it, through the generators directly.
    static SourceRequest Expected(const Form3DMsgGenerate &w) {
        SourceRequest r;
        r.message = TranslateLineMarks(w.MessageText(), true);
        r.title = w.TextInput[1]->toPlainText();
        r.options = w.Options().options;
        r.settings = QuorvelSettings::Capture();
        r.exeName = platform::ProgramExeName();
        r.versionText = VersionText;
        r.moment = kMoment;
        return r;
    }

    // Each tab, when chosen, shows what the generators make of the design.
    static void ExpectShowsTheDesign(const Form3DMsgGenerate &w) {
        PreviewWindow *p = w.Preview();
        ASSERT_NE(p, nullptr);
        const SourceRequest r = Expected(w);
        const QString expected[PreviewWindow::kTabCount] = {
            GenerateEngineCall(r), GenerateStandardCall(r), GenerateVbScriptCall(r),
            GenerateShellCall(r), GenerateBasicModule()};
        const int current = p->Tabs->currentIndex();
        for (int tab = 0; tab < PreviewWindow::kTabCount; ++tab) {
            SCOPED_TRACE(tab);
            p->Tabs->setCurrentIndex(tab);
            EXPECT_EQ(testutil::U8(p->Source(tab)), testutil::U8(expected[tab]));
            // The view shows the same lines (it has no CR and no last line end).
            // A CR LF tab and an LF tab alike.
            QString shown = expected[tab];
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).chop(1);
            EXPECT_EQ(testutil::U8(p->SourceView[tab]->toPlainText()), testutil::U8(shown));
        }
        p->Tabs->setCurrentIndex(current);
    }
};

using DialogAnswers = std::map<WizardDialog, std::function<bool(MessageEditHandOver *)>>;
using Step = std::function<void(Form3DMsgGenerate &, DialogAnswers &)>;

struct DesignChange {
    const char *name;
    Step make;               // sets up the dialog answers it needs, makes the change
    bool showsSample;        // ends in an engine sample, answered with its first button
    const char *engineShows; // a piece of the engine call that the change brings
    Step prepare = {};       // a design to start from, other than the factory's
};

void PrintTo(const DesignChange &change, std::ostream *os) {
    *os << change.name;
}

const DesignChange kChanges[] = {
    {"ButtonSet", [](Form3DMsgGenerate &w, DialogAnswers &) { w.Option3DButtons.at(4)->click(); },
     false, "'MB_YesNo\r\n"},
    {"DefaultButton",
     [](Form3DMsgGenerate &w, DialogAnswers &) { w.Option3DDefaultButton.at(256)->click(); }, false,
     "'MB_DefButton2"},
    {"Icon", [](Form3DMsgGenerate &w, DialogAnswers &) { w.Option3DIcons.at(16)->click(); }, false,
     "'MB_IconStop"},
    {"Modality", [](Form3DMsgGenerate &w, DialogAnswers &) { w.Option3DModal.at(4096)->click(); },
     false, "'MB_SystemModal"},
    {"CallForm", [](Form3DMsgGenerate &w, DialogAnswers &) { w.Option3DSubFun.at(0)->click(); },
     false, "QuorvelSub "},
    {"NoButtons", [](Form3DMsgGenerate &w, DialogAnswers &) { w.Check3DNoButtons->click(); }, false,
     "\tQRV_NoButtons = True"},
    {"TitleUnchecked", [](Form3DMsgGenerate &w, DialogAnswers &) { w.Check3DTitle->click(); },
     false, "\tQRV_NoTitle = True"},
    {"TitleTyped",
     [](Form3DMsgGenerate &w, DialogAnswers &) {
         w.TextInput[1]->setFocus();
         w.TextInput[1]->moveCursor(QTextCursor::End);
         QTest::keyClicks(w.TextInput[1], QStringLiteral(" typed"));
     },
     false, " typed"},
    {"EngineToggle",
     [](Form3DMsgGenerate &w, DialogAnswers &) {
         w.Menu(QStringLiteral("MenuFileSeparatorLine"))->trigger();
     },
     false, "\tQRV_NoSeparator = True"},
    {"MessageEditorOk",
     [](Form3DMsgGenerate &w, DialogAnswers &t) {
         t[WizardDialog::MessageEditor] = [](MessageEditHandOver *edit) {
             edit->text = QStringLiteral("Edited||line two");
             return true;
         };
         w.CommandEditMessage->ClickNow();
     },
     true, "\"Edited\""},
    {"FontsOk",
     [](Form3DMsgGenerate &w, DialogAnswers &t) {
         t[WizardDialog::MessageFonts] = [](MessageEditHandOver *) {
             QRV_FontName = QStringLiteral("Courier New");
             return true;
         };
         w.Command1[2]->ClickNow();
     },
     true, "\"Courier New\""},
    {"CaptionsOk",
     [](Form3DMsgGenerate &w, DialogAnswers &t) {
         t[WizardDialog::Captions] = [](MessageEditHandOver *) {
             QRV_UD_Yes = QStringLiteral("Sure");
             return true;
         };
         w.Command1[3]->ClickNow();
     },
     true, "\"Sure\""},
    {"HelpSetupOk",
     [](Form3DMsgGenerate &w, DialogAnswers &t) {
         t[WizardDialog::HelpSetup] = [](MessageEditHandOver *) {
             QRV_HelpFile = QStringLiteral("design.hlp");
             QRV_HelpCommand = 1;
             QRV_HelpData = 17;
             return true;
         };
         w.Check3DHelpButton->click();
     },
     true, "\"design.hlp\""},
    {"AlternateIconOk",
     [](Form3DMsgGenerate &w, DialogAnswers &t) {
         t[WizardDialog::AlternateIcon] = [](MessageEditHandOver *) {
             QRV_Icon_Which = 5;
             return true;
         };
         w.Check3DAlternateIcon->click();
     },
     true, "QRV_Icon_Bulb"},
    {"Reset",
     [](Form3DMsgGenerate &w, DialogAnswers &) {
         w.Menu(QStringLiteral("MenuFileResetOptions"))->trigger();
     },
     false, "'MB_YesNoCancel",
     [](Form3DMsgGenerate &w, DialogAnswers &) {
         w.Option3DButtons.at(0)->click();
         w.Check3DTitle->click();
     }},
};

class PreviewChangeTest : public PreviewTest, public ::testing::WithParamInterface<DesignChange> {};

TEST_P(PreviewChangeTest, ShowsTheGeneratorsOutputAndLeavesTheClipboardAlone) {
    const DesignChange &change = GetParam();
    Form3DMsgGenerate &w = OpenWithPreview();
    ASSERT_TRUE(w.Preview() && w.Preview()->isVisible());
    if (change.prepare)
        change.prepare(w, answers_);
    ExpectShowsTheDesign(w);
    const QString before = w.Preview()->Source(PreviewWindow::EngineTab);
    // Samples write the clipboard only with the menu mark on; with it off,
    // nothing here may write it.
    w.Menu(QStringLiteral("MenuFileOutputToClipboard"))->setChecked(false);
    platform::SetClipboardText(QStringLiteral("kept by the user"));
    if (change.showsSample)
        AnswerEngine(0);
    change.make(w, answers_);
    if (change.showsSample)
        ExpectAnswered();
    ExpectShowsTheDesign(w);
    const QString after = w.Preview()->Source(PreviewWindow::EngineTab);
    EXPECT_NE(after, before) << "the change did not reach the design";
    EXPECT_TRUE(after.contains(QString::fromLatin1(change.engineShows), Qt::CaseInsensitive))
        << testutil::U8(after);
    EXPECT_EQ(platform::ClipboardText(), "kept by the user");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PreviewChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// The tab list reads by its own name, not by its current tab's; the tabs
// read by their captions and the frame around them takes no focus. No
// object reads as "unknown", and none that takes the focus is unnamed.
TEST_F(PreviewTest, AScreenReaderMeetsNamedTabsAndNoUnknownObject) {
    Form3DMsgGenerate &w = OpenWithPreview();
    PreviewWindow *p = w.Preview();
    ASSERT_TRUE(p && p->isVisible());
    EXPECT_EQ(testutil::ScreenReaderFaults(p), QStringList());
    QAccessibleInterface *group = QAccessible::queryAccessibleInterface(p->Tabs);
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->state().focusable);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(p->Tabs->tabBar());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    const char *names[] = {"Engine Call", "Standard Call", "VBScript", "Shell", "Basic Module"};
    constexpr int kTabs = int(std::size(names));
    for (int current = 0; current < kTabs; ++current) {
        p->Tabs->setCurrentIndex(current);
        EXPECT_EQ(list->text(QAccessible::Name), "Source form");
        ASSERT_EQ(list->childCount(), kTabs);
        for (int t = 0; t < kTabs; ++t) {
            QAccessibleInterface *tab = list->child(t);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            EXPECT_EQ(tab->text(QAccessible::Name), names[t]);
            EXPECT_EQ(bool(tab->state().selected), t == current) << t;
            EXPECT_EQ(list->indexOfChild(tab), t);
        }
    }
    // A tab pressed through the screen reader is chosen.
    QAccessibleInterface *first = list->child(0);
    ASSERT_NE(first, nullptr);
    QAccessibleActionInterface *press = first->actionInterface();
    ASSERT_NE(press, nullptr);
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(p->Tabs->currentIndex(), 0);
    EXPECT_EQ(list->child(0)->text(QAccessible::Accelerator),
              QKeySequence(Qt::ALT | Qt::Key_E).toString(QKeySequence::NativeText));
}

TEST_F(PreviewTest, CopyPutsTheTabsTextOnTheClipboardAsTheSampleWould) {
    Form3DMsgGenerate &w = OpenWithPreview();
    w.Option3DButtons.at(2)->click();
    PreviewWindow *p = w.Preview();
    for (int tab :
         {PreviewWindow::StandardTab, PreviewWindow::EngineTab, PreviewWindow::VbScriptTab,
          PreviewWindow::ShellTab, PreviewWindow::ModuleTab}) {
        p->Tabs->setCurrentIndex(tab);
        platform::SetClipboardText(QStringLiteral("before"));
        p->CopyButton->click();
        EXPECT_EQ(platform::ClipboardText(), p->Source(tab)) << tab;
    }
    // The engine sample puts the very same text on the clipboard.
    platform::SetClipboardText(QStringLiteral("before"));
    AnswerEngine(0);
    w.Command1[1]->ClickNow();
    ExpectAnswered();
    EXPECT_EQ(clipboardWhileShown_, p->Source(PreviewWindow::EngineTab));
    AnswerStandard(QStringLiteral("Abort"));
    w.Command1[0]->ClickNow();
    ExpectAnswered();
    EXPECT_EQ(clipboardWhileShown_, p->Source(PreviewWindow::StandardTab));
}

// Every tab once shown, then several changes made with one tab in view: each
// other tab, chosen afterwards, shows the design after the last change, and
// Copy takes that text.
TEST_F(PreviewTest, ATabChosenAfterSeveralChangesShowsTheLatestDesign) {
    Form3DMsgGenerate &w = OpenWithPreview();
    PreviewWindow *p = w.Preview();
    ExpectShowsTheDesign(w);
    p->Tabs->setCurrentIndex(PreviewWindow::ShellTab);
    w.Option3DButtons.at(4)->click();
    w.Option3DIcons.at(16)->click();
    w.Check3DTitle->click();
    ExpectShowsTheDesign(w);
    p->Tabs->setCurrentIndex(PreviewWindow::EngineTab);
    EXPECT_TRUE(p->Source(PreviewWindow::EngineTab)
                    .contains(QStringLiteral("'MB_IconStop"), Qt::CaseInsensitive));
    platform::SetClipboardText(QStringLiteral("before"));
    p->CopyButton->click();
    EXPECT_EQ(platform::ClipboardText(), p->Source(PreviewWindow::EngineTab));
}

TEST_F(PreviewTest, AClosedPreviewIsFedAgainWhenReopened) {
    Form3DMsgGenerate &w = OpenWithPreview();
    EXPECT_TRUE(ReadPreviewPlacement(file_).open);
    // Esc in its text closes it, as its close button does.
    QTest::keyClick(w.Preview()->SourceView[0], Qt::Key_Escape);
    ASSERT_FALSE(w.Preview()->isVisible());
    EXPECT_FALSE(ReadPreviewPlacement(file_).open);
    w.Option3DButtons.at(5)->click();
    w.Menu(QStringLiteral("MenuFileShowSource"))->trigger();
    EXPECT_TRUE(w.Preview()->isVisible());
    ExpectShowsTheDesign(w);
}

TEST_F(PreviewTest, TheNextStartOpensItWhereItWasAndOnlyWhenItWasOpen) {
    EXPECT_EQ(Start().Menu(QStringLiteral("MenuFileShowSource"))->shortcut(), QKeySequence("F5"));
    EXPECT_EQ(window_->Preview(), nullptr) << "a file without the section opens no preview";
    window_->Menu(QStringLiteral("MenuFileShowSource"))->trigger();
    const QRect place(1500, 1200, 6000, 4500);
    platform::SetWindowRectTwips(window_->Preview(), place);
    ASSERT_EQ(platform::WindowRectTwips(window_->Preview()), place);
    window_->ExitApplication();
    window_.reset(); // the move is written even before its pause has passed

    Start();
    ASSERT_NE(window_->Preview(), nullptr);
    EXPECT_TRUE(window_->Preview()->isVisible());
    EXPECT_EQ(platform::WindowRectTwips(window_->Preview()), place);
    ExpectShowsTheDesign(*window_);
    window_->Preview()->close();
    window_.reset();

    Start();
    EXPECT_EQ(window_->Preview(), nullptr) << "closed at the end, closed at the start";
    const PreviewPlacement saved = ReadPreviewPlacement(file_);
    EXPECT_FALSE(saved.open);
    EXPECT_EQ(saved.frame, place);
    // Opened again by hand, it comes back at its place too.
    window_->Menu(QStringLiteral("MenuFileShowSource"))->trigger();
    EXPECT_EQ(platform::WindowRectTwips(window_->Preview()), place);
}

TEST_F(PreviewTest, AFirstOpeningGoesBesideTheMainWindow) {
    Form3DMsgGenerate &w = OpenWithPreview();
    const QRect main = platform::WindowRectTwips(&w);
    const QRect preview = platform::WindowRectTwips(w.Preview());
    const QRect screen(0, 0, platform::ScreenWidthTwips(), platform::ScreenHeightTwips());
    EXPECT_EQ(preview, PlacePreviewBeside(main, preview.size(), screen));
    EXPECT_FALSE(preview.intersects(main) && screen.width() >= main.width() + preview.width());
}

TEST_F(PreviewTest, TabsViewsAndCopyAreNamedForScreenReaders) {
    Form3DMsgGenerate &w = OpenWithPreview();
    PreviewWindow *p = w.Preview();
    EXPECT_EQ(p->windowTitle(), "Generated Source");
    EXPECT_EQ(p->Tabs->tabText(0), "&Engine Call");
    EXPECT_EQ(p->Tabs->tabText(1), "&Standard Call");
    EXPECT_EQ(p->Tabs->tabText(2), "&VBScript");
    EXPECT_EQ(p->Tabs->tabText(3), "S&hell");
    EXPECT_EQ(p->Tabs->tabText(4), "Basic &Module");
    EXPECT_EQ(p->SourceView[3]->accessibleName(), "Shell command");
    EXPECT_EQ(p->SourceView[0]->accessibleName(), "Engine call source");
    EXPECT_EQ(p->SourceView[1]->accessibleName(), "Standard call source");
    EXPECT_EQ(p->CopyButton->accessibleName(), "Copy");
    EXPECT_TRUE(p->SourceView[0]->isReadOnly());
    EXPECT_EQ(p->SourceView[1]->font().family(),
              QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

} // namespace
