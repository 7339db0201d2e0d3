// The captions dialog as the user meets it: modal, on real widgets, answered
// through its buttons, menus and keys; what OK, Cancel and the menus leave in
// the engine's settings, and what a screen reader finds.
#include "dialogs/form3dcaptions.h"
#include "dialogs/toggle3d.h"
#include "engine_settings.h"
#include "platform/clipboard.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"
#include "platform/twips.h"
#include "platform/winhelp.h"
#include "testutil.h"
#include "util/fontchooser.h"
#include "util/handover.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Answer = std::function<void(Form3DCaptions *)>;

// Holds what the dialog tests share: a pinned screen scale, cleared dialog globals, and short
// names for the controls. The two members do their work by living as long as the test: engine_
// puts the settings back and help_ keeps WinHelp calls in a list. Both are destroyed after
// TearDown, so a test body may write any engine setting without undoing it.
class CaptionsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Pixel sizes in the tests rest on this scale: at 15 twips per pixel, a client width of
        // 5580 twips is 372 pixels.
        platform::SetTwipsPerPixelForTesting(15);
        CaptionsChanged = false;
        // The dialog reads this on opening to decide which caption set is checked, so a value left
        // by an earlier test would check another item.
        LastCaptionSample = 0;
    }
    void TearDown() override {
        platform::SetTwipsPerPixelForTesting(0);
        LastCaptionSample = 0;
    }

    // Opens the dialog from the engine settings; answer() gets it once it is
    // the active modal window and must close it.
    static DialogOutcome Run(const Answer &answer) {
        // RunModalDialog schedules the answer first and then calls this lambda, which does not
        // return until the dialog has closed. An answer that forgets to close it fails the test
        // and has the dialog rejected.
        return testutil::RunModalDialog<Form3DCaptions>("captions dialog", answer,
                                                        [] { return RunCaptionsDialog(nullptr); });
    }
    static void Ok(Form3DCaptions *d) { d->CommandForForm[1]->ClickNow(); }
    static void Cancel(Form3DCaptions *d) { d->CommandForForm[2]->ClickNow(); }
    static platform::SSCommand *Right(Form3DCaptions *d, int row) {
        // Both columns of preview buttons live in one container: the standard caption of a row
        // sits at the row's own index, its replacement kReplacementOffset further on. A loop over
        // the whole container therefore checks both columns at once.
        return d->Command3DDefaultCaption[row + kReplacementOffset];
    }
    static platform::SSPanel *TogglePanel(Form3DCaptions *d, int index) {
        return d->Toggles->Panel3DFont3DCommand[index];
    }
    static bool Pressed(Form3DCaptions *d, int index) {
        // The state is read from the bevel the panel draws, not from a flag, so a test sees what
        // the user sees; an outer bevel of 1 is the pressed look.
        return TogglePanel(d, index)->BevelOuter() == 1;
    }
    // Menu shortcuts act in the active window only.
    static void Activate(Form3DCaptions *d) {
        d->activateWindow();
        // A fatal assertion returns without a value, which is why this helper has to return void.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    }

    testutil::EngineSettingsGuard engine_;
    testutil::HelpRecorder help_;
};

// A caption set of the dialog's own for the settings' captions.
void SetStoredCaptions(const CaptionTexts &captions) {
    // The order is the dialog's row order, which the tests use as bare numbers: 0 is OK, 1 Cancel,
    // 2 Abort, 3 Retry, 4 Ignore, 5 Yes and 6 No. Moving an entry would store a caption under
    // another row.
    QString *settings[kCaptionRows] = {&QRV_UD_OK,     &QRV_UD_Cancel, &QRV_UD_Abort, &QRV_UD_Retry,
                                       &QRV_UD_Ignore, &QRV_UD_Yes,    &QRV_UD_No};
    for (int i = 0; i < kCaptionRows; ++i)
        *settings[i] = captions[i];
}

// ---- OK and Cancel ---------------------------------------------------------------

// What OK without a change stores, by the state the dialog opens with. A
// 3D style of 0 that was never chosen shows (and stores) raised heavy; with
// no-3D set the style shows as none and is stored so.
struct OpenState {
    const char *name;
    int font3D;
    bool no3D;
    // The value CaptionsChanged must have after OK. It is true where the style shown differs from
    // the style stored, as in NeverChosen (0 becomes 2) and NoneOverAStyle (4 becomes 0).
    bool changed;
    int storedFont3D;
};

class CaptionsOkTest : public CaptionsDialogTest,
                       public ::testing::WithParamInterface<OpenState> {};

TEST_P(CaptionsOkTest, OkWithoutAChangeStores) {
    const OpenState &s = GetParam();
    testutil::DistinctSettings().Apply();
    QRV_Commands_Font3D = static_cast<VbInteger>(s.font3D);
    QRV_Commands_No3D = VbBool(s.no3D);
    // Captured after the two overrides, so the style is the only field allowed to differ. The
    // no-3D switch must come back as it was: NoneOverAStyle expects style 0 with the switch still
    // on.
    QuorvelSettings expected = QuorvelSettings::Capture();
    expected.Commands_Font3D = static_cast<VbInteger>(s.storedFont3D);

    CaptionsChanged = !s.changed; // the load clears it either way
    EXPECT_EQ(Run(Ok), DialogOutcome::Ok);
    EXPECT_EQ(CaptionsChanged, s.changed);
    EXPECT_EQ(QuorvelSettings::Capture(), expected);
}

INSTANTIATE_TEST_SUITE_P(States, CaptionsOkTest,
                         ::testing::Values(OpenState{"InsetHeavy", 4, false, false, 4},
                                           OpenState{"RaisedLight", 1, false, false, 1},
                                           OpenState{"None", 0, true, false, 0},
                                           OpenState{"NeverChosen", 0, false, true, 2},
                                           OpenState{"NoneOverAStyle", 4, true, true, 0}),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(CaptionsDialogTest, CancelEscTheCloseAndDefaultThenCancelChangeNothing) {
    // Ways of leaving without OK. Escape is sent to a caption box, so the test also shows that the
    // box does not swallow it. The last way presses Default first, which must change the dialog
    // alone and leave it open.
    const Answer ends[] = {
        [](Form3DCaptions *d) { Cancel(d); },
        [](Form3DCaptions *d) { QTest::keyClick(d->TextInput[2], Qt::Key_Escape); },
        [](Form3DCaptions *d) { d->close(); },
        [](Form3DCaptions *d) {
            d->CommandForForm[0]->ClickNow();
            EXPECT_TRUE(d->isVisible());
            Cancel(d);
        },
    };
    for (const Answer &end : ends) {
        // Applied anew for each ending, so that a setting wrongly written by one cannot hide in
        // the next comparison.
        testutil::DistinctSettings().Apply();
        QRV_Commands_No3D = VbFalse;
        const QuorvelSettings before = QuorvelSettings::Capture();
        EXPECT_EQ(Run([&](Form3DCaptions *d) {
                      // Unsaved changes come first, so that each ending has something to throw
                      // away: a typed caption, and a bevel width of 7 where 4 is stored.
                      QTest::keyClicks(d->TextInput[0], "Go");
                      d->Menu("MenuBevelWidthNumber(7)")->trigger();
                      end(d);
                  }),
                  DialogOutcome::Cancel);
        EXPECT_FALSE(CaptionsChanged);
        EXPECT_EQ(QuorvelSettings::Capture(), before);
    }
}

TEST_F(CaptionsDialogTest, DefaultShowsTheFactoryLookAndOkStoresIt) {
    testutil::DistinctSettings().Apply();
    QRV_Commands_No3D = VbFalse; // style 4 showing
    // Starts with set 5 checked; otherwise the check on item 0 further down would hold even if
    // Default left the menu alone.
    LastCaptionSample = 5;
    EXPECT_EQ(Run([](Form3DCaptions *d) {
                  d->CommandForForm[0]->ClickNow();
                  for (int i = 0; i < kCaptionRows; ++i) {
                      EXPECT_EQ(d->TextInput[i]->text(), "") << "row " << i;
                      EXPECT_EQ(Right(d, i)->Caption(), "") << "row " << i;
                  }
                  // Covers both columns: Default puts the left buttons back to the factory font,
                  // style and bevel as well as the replacements.
                  for (auto &[index, b] : d->Command3DDefaultCaption) {
                      EXPECT_EQ(b->Font3D(), 2) << index;
                      EXPECT_EQ(b->FontName(), "MS Sans Serif") << index;
                      EXPECT_EQ(b->FontSize(), 8.25) << index;
                      EXPECT_TRUE(b->FontBold()) << index;
                      EXPECT_FALSE(b->FontItalic()) << index;
                      EXPECT_EQ(b->BevelWidth(), 2) << index;
                  }
                  // Raised and Heavy show while no style is chosen.
                  EXPECT_TRUE(Pressed(d, kToggleRaised));
                  EXPECT_TRUE(Pressed(d, kToggleHeavy));
                  EXPECT_FALSE(Pressed(d, kToggleNone));
                  EXPECT_TRUE(d->Menu("MenuSampleCaptions(0)")->isChecked());
                  EXPECT_FALSE(d->Menu("MenuSampleCaptions(5)")->isChecked());
                  EXPECT_TRUE(d->Menu("MenuBevelWidthDefault")->isChecked());
                  Ok(d);
              }),
              DialogOutcome::Ok);
    EXPECT_TRUE(CaptionsChanged);
    EXPECT_EQ(LastCaptionSample, 0);
    // The stored values are the unset ones, not those the previews showed: an empty font name for
    // MS Sans Serif, size 0 for 8.25 and style 0 for 2. The bevel width is the exception and is
    // stored as a plain 2. The loop goes through member pointers, so it follows kCaptionFields
    // without naming a caption.
    for (QString QuorvelSettings::*caption : kCaptionFields)
        EXPECT_EQ(QuorvelSettings::Capture().*caption, QString());
    EXPECT_EQ(QRV_Commands_FontName, QString());
    EXPECT_EQ(QRV_Commands_FontSize, 0);
    EXPECT_EQ(QRV_Commands_FontNotBold, VbFalse);
    EXPECT_EQ(QRV_Commands_FontItalic, VbFalse);
    EXPECT_EQ(QRV_Commands_Font3D, 0);
    EXPECT_EQ(QRV_Commands_No3D, VbFalse);
    EXPECT_EQ(QRV_BevelWidth, 2);

    // The next opening shows the stored style 0 as raised heavy again.
    Run([](Form3DCaptions *d) {
        EXPECT_TRUE(Pressed(d, kToggleRaised));
        EXPECT_TRUE(Pressed(d, kToggleHeavy));
        EXPECT_EQ(d->Command3DDefaultCaption[0]->Font3D(), 2);
        Cancel(d);
    });
}

TEST_F(CaptionsDialogTest, ExitClosesWithoutWritingAndAsksForTheEnd) {
    testutil::DistinctSettings().Apply();
    const QuorvelSettings before = QuorvelSettings::Capture();
    EXPECT_EQ(Run([](Form3DCaptions *d) {
                  // Picks a set first, so there is an unsaved change that Exit must drop. Exit
                  // closes the dialog itself; were it still open when the answer returns,
                  // RunModalDialog would fail the test.
                  d->Menu("MenuSampleCaptions(5)")->trigger();
                  d->Menu("MenuExit")->trigger();
              }),
              DialogOutcome::ExitProgram);
    EXPECT_EQ(QuorvelSettings::Capture(), before);
    EXPECT_FALSE(CaptionsChanged);
}

// ---- Caption sets ----------------------------------------------------------------

struct SetCase {
    int index;
    const char *shortcut;
    // Captions for five of the seven rows. Ignore and Yes are left out here; the shortcut test
    // looks at one of each, "&Dejalo" in row 4 and "&Ja" in row 5.
    const char16_t *ok, *cancel, *abort, *retry, *no;
};

// Feeds the case names through PrintedName: set 5 with Ctrl+G is listed as "set_5_Ctrl_G". Without
// it GoogleTest would print the bytes of the struct, and the pointers among them can change from
// run to run.
void PrintTo(const SetCase &c, std::ostream *os) {
    *os << "set " << c.index << ' ' << c.shortcut;
}

class CaptionSetTest : public CaptionsDialogTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(CaptionSetTest, TheSetFillsTheBoxesAndRightButtonsAndOkStoresIt) {
    const SetCase &c = GetParam();
    testutil::DistinctSettings().Apply();
    // The look before any set is chosen, used as the yardstick for "only the captions change". The
    // distinct settings have no-3D on over style 4, so the buttons are expected to show style 0,
    // not 4.
    const QuorvelSettings look = QuorvelSettings::Capture();
    EXPECT_EQ(
        Run([&](Form3DCaptions *d) {
            QAction *item = d->Menu(QStringLiteral("MenuSampleCaptions(%1)").arg(c.index));
            EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
            item->trigger();
            const char16_t *expected[] = {c.ok, c.cancel, c.abort, c.retry, c.no};
            // Maps the five expected captions to their rows; the jump from 3 to 6 skips Ignore and
            // Yes.
            const int rows[] = {0, 1, 2, 3, 6};
            for (int k = 0; k < 5; ++k) {
                EXPECT_EQ(Right(d, rows[k])->Caption(), QString::fromUtf16(expected[k]));
                EXPECT_EQ(d->TextInput[rows[k]]->text(), QString::fromUtf16(expected[k]));
                // The left column keeps the standard captions whichever set is chosen.
                EXPECT_EQ(d->Command3DDefaultCaption[rows[k]]->Caption(), StandardCaption(rows[k]));
            }
            // Only the captions: the look stays.
            EXPECT_EQ(Right(d, 0)->Font3D(),
                      look.Commands_No3D != VbFalse ? 0 : look.Commands_Font3D);
            EXPECT_EQ(Right(d, 0)->FontName(), look.Commands_FontName);
            EXPECT_EQ(Right(d, 0)->BevelWidth(), look.BevelWidth);
            // The check must sit on the chosen item and on no other one looked at. Index 2 is not
            // looked up, and the case list has no set 2 either.
            for (int i = 0; i < kCaptionSetCount; ++i)
                if (i != 2) {
                    EXPECT_EQ(d->Menu(QStringLiteral("MenuSampleCaptions(%1)").arg(i))->isChecked(),
                              i == c.index);
                }
            Ok(d);
        }),
        DialogOutcome::Ok);
    EXPECT_TRUE(CaptionsChanged);
    EXPECT_EQ(LastCaptionSample, c.index);
    EXPECT_EQ(QRV_UD_OK, QString::fromUtf16(c.ok));
    EXPECT_EQ(QRV_UD_Cancel, QString::fromUtf16(c.cancel));
    EXPECT_EQ(QRV_UD_Abort, QString::fromUtf16(c.abort));
    EXPECT_EQ(QRV_UD_Retry, QString::fromUtf16(c.retry));
    EXPECT_EQ(QRV_UD_No, QString::fromUtf16(c.no));
    EXPECT_EQ(QRV_Commands_FontName, look.Commands_FontName);

    // The set chosen last is checked at the next opening.
    Run([&](Form3DCaptions *d) {
        // A second opening in the same test, because the choice has to survive the first dialog's
        // end; it travels through LastCaptionSample.
        EXPECT_TRUE(d->Menu(QStringLiteral("MenuSampleCaptions(%1)").arg(c.index))->isChecked());
        Cancel(d);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Sets, CaptionSetTest,
    ::testing::Values(
        SetCase{5, "Ctrl+G", u"&OK", u"&Abbrechen", u"&Abbrechen", u"&Wiederholen", u"&Nein"},
        SetCase{4, "Ctrl+F", u"O&K", u"Ann&uler", u"&Abandon", u"&R\u00e9p\u00e9ter", u"&Non"},
        SetCase{3, "Ctrl+S", u"&OK", u"An&ularse", u"&Abortar", u"&Rever", u"&No"},
        SetCase{1, "Ctrl+M", u"&Next Page", u"E&xit New", u"&Try Later", u"&Please", u"&Nyet"}),
    testutil::PrintedName());

// The set shortcuts act from a caption box too; a preview's access key
// ("&Dejalo") leaves the dialog's own (Alt+D, Default) alone.
TEST_F(CaptionsDialogTest, SetShortcutsAndAccessKeysReachTheDialogsCommands) {
    Run([](Form3DCaptions *d) {
        Activate(d);
        d->TextInput[4]->setFocus();
        // Set 5 arrives although the focus is in a caption box, and row 5 shows its Yes caption.
        // Ctrl+S then replaces it with set 3, whose Ignore caption carries the same access key as
        // the Default button.
        QTest::keyClick(d->TextInput[4], Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(Right(d, 5)->Caption(), "&Ja");
        QTest::keyClick(d->TextInput[4], Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(Right(d, 4)->Caption(), "&Dejalo");
        QTest::keyClick(d->TextInput[4], Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(Right(d, 4)->Caption(), "");
        // The access key both pressed Default, which emptied the caption, and moved the focus to
        // it. Had the preview answered Alt+D, "&Dejalo" would still stand.
        EXPECT_EQ(d->focusWidget(), d->CommandForForm[0]);
        QTest::keyClick(d->CommandForForm[0], Qt::Key_O, Qt::ControlModifier); // OK
    });
    // Sets 5 and 3 were chosen on the way, so 0 shows that Default also forgets the chosen set.
    EXPECT_EQ(LastCaptionSample, 0);
}

// ---- The caption boxes -----------------------------------------------------------

TEST_F(CaptionsDialogTest, EachKeyReleaseCopiesTheBoxIntoItsButton) {
    // Starts with empty boxes, so that a button's caption can be compared with exactly the keys
    // sent so far.
    SetStoredCaptions({});
    EXPECT_EQ(Run([](Form3DCaptions *d) {
                  QLineEdit *box = d->TextInput[3];
                  box->setFocus();
                  QString typed;
                  // QByteArray leaves out the literal's closing null; a loop over the bare array
                  // would send that as a key too.
                  for (const char key : QByteArray("&Again")) {
                      QTest::keyClick(box, key);
                      typed += QLatin1Char(key);
                      EXPECT_EQ(Right(d, 3)->Caption(), typed);
                  }
                  // Takes off the last "n", leaving "&Agai"; the paste of "n!" below then makes
                  // "&Again!". Together they cover text that shrinks and text that arrives without
                  // a key release.
                  QTest::keyClick(box, Qt::Key_Backspace);
                  EXPECT_EQ(Right(d, 3)->Caption(), "&Agai");
                  // A paste from the mouse's menu comes without a key.
                  platform::SetClipboardText(QStringLiteral("n!"));
                  box->paste();
                  EXPECT_EQ(Right(d, 3)->Caption(), "&Again!");
                  Ok(d);
              }),
              DialogOutcome::Ok);
    EXPECT_EQ(QRV_UD_Retry, "&Again!");
    // The untouched row stays empty, so typing in box 3 reached Retry alone.
    EXPECT_EQ(QRV_UD_OK, "");
}

TEST_F(CaptionsDialogTest, OkReadsTheButtonsAndAnEmptiedBoxStoresAnEmptyCaption) {
    SetStoredCaptions({"&Go", "&Stop", "", "", "", "&Sure", "&Never"});
    Run([](Form3DCaptions *d) {
        EXPECT_EQ(d->TextInput[5]->text(), "&Sure");
        EXPECT_EQ(Right(d, 5)->Caption(), "&Sure");
        d->TextInput[6]->setFocus();
        d->TextInput[6]->selectAll();
        // The whole text is selected, so one Delete empties the box. Its key release must carry
        // the empty text to the button too, because OK stores what the button shows.
        QTest::keyClick(d->TextInput[6], Qt::Key_Delete);
        Ok(d);
    });
    EXPECT_EQ(QRV_UD_No, "");
    EXPECT_EQ(QRV_UD_Yes, "&Sure");
    EXPECT_TRUE(CaptionsChanged);
}

TEST_F(CaptionsDialogTest, EnterMovesToTheNextBoxAndFromNoBackToOk) {
    Run([](Form3DCaptions *d) {
        Activate(d);
        for (int row = 0; row < kCaptionRows; ++row) {
            d->TextInput[row]->setFocus();
            QTest::keyClick(d->TextInput[row], Qt::Key_Return);
            // The remainder wraps the last row to the first: from row 6, (6 + 1) % 7 is 0. The
            // dialog must also stay open, since Enter in a dialog would otherwise press its
            // default button.
            EXPECT_EQ(d->focusWidget(), d->TextInput[(row + 1) % kCaptionRows]) << "row " << row;
            EXPECT_TRUE(d->isVisible());
            // The box with the focus is white, the others grey.
            EXPECT_EQ(d->TextInput[(row + 1) % kCaptionRows]->palette().color(QPalette::Base),
                      QColor(255, 255, 255));
            EXPECT_EQ(d->TextInput[row]->palette().color(QPalette::Base), QColor(192, 192, 192));
        }
        Cancel(d);
    });
}

// In a caption box Ctrl+C copies; anywhere else it is the File menu's Cancel.
TEST_F(CaptionsDialogTest, CtrlCCopiesInACaptionBoxAndCancelsElsewhere) {
    SetStoredCaptions({"&Go", "", "", "", "", "", ""});
    const QuorvelSettings before = QuorvelSettings::Capture();
    EXPECT_EQ(Run([](Form3DCaptions *d) {
                  Activate(d);
                  // A known text goes on the clipboard first, so finding "&Go" there proves that
                  // this Ctrl+C copied it.
                  platform::SetClipboardText(QStringLiteral("before"));
                  d->TextInput[0]->setFocus();
                  d->TextInput[0]->selectAll();
                  QTest::keyClick(d->TextInput[0], Qt::Key_C, Qt::ControlModifier);
                  EXPECT_EQ(platform::ClipboardText(), "&Go");
                  EXPECT_TRUE(d->isVisible());
                  QTest::keyClick(d->TextInput[1], Qt::Key_X, Qt::ControlModifier); // cut, not Exit
                  EXPECT_TRUE(d->isVisible());
                  // Leaves an unsaved change in the dialog, so the comparison after it has closed
                  // shows that Ctrl+C cancelled and did not store.
                  d->TextInput[1]->setText("&Halt");
                  // Takes the focus out of the caption boxes. The preview has no focus policy, so
                  // Tab and clicks pass it by, but setFocus() still works on it.
                  d->Command3DDefaultCaption[1]->setFocus();
                  QTest::keyClick(d->Command3DDefaultCaption[1], Qt::Key_C, Qt::ControlModifier);
                  EXPECT_FALSE(d->isVisible());
              }),
              DialogOutcome::Cancel);
    EXPECT_EQ(QuorvelSettings::Capture(), before);
}

// ---- The bevel-width menu --------------------------------------------------------

struct BevelOpen {
    // The width as stored, which is not always the width drawn: 0 stands for no choice and draws
    // 2, while a chosen width of zero is stored as -1 so that the two stay apart.
    int stored;
    const char *checked; // the one checked item
    int pixels;          // every preview button's bevel
};

// A minus sign survives into the case name as a word: -1 is listed as "stored_minus1".
void PrintTo(const BevelOpen &c, std::ostream *os) {
    *os << "stored " << c.stored;
}

class CaptionsBevelTest : public CaptionsDialogTest,
                          public ::testing::WithParamInterface<BevelOpen> {};

TEST_P(CaptionsBevelTest, TheMenuShowsTheStoredWidth) {
    const BevelOpen &c = GetParam();
    QRV_BevelWidth = static_cast<VbInteger>(c.stored);
    EXPECT_EQ(Run([&](Form3DCaptions *d) {
                  QStringList texts, checked;
                  // Reads the whole menu in order, with separators as "-", so an item added, lost
                  // or moved fails the test. There is no item for 2 because the default item
                  // stands for it. Comparing the checked texts as a list of one also rules out a
                  // second check mark.
                  for (QAction *a : d->Menu("MenuBevelWidth")->menu()->actions()) {
                      texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
                      if (a->isChecked())
                          checked << a->text();
                  }
                  EXPECT_EQ(texts, QStringList({"&Default [2]", "-", "&Zero", "&1", "&3", "&4",
                                                "&5", "&6", "&7", "&8", "&9", "&Ten"}));
                  EXPECT_EQ(checked, QStringList({QString::fromLatin1(c.checked)}));
                  for (auto &[index, b] : d->Command3DDefaultCaption)
                      EXPECT_EQ(b->BevelWidth(), c.pixels) << index;
                  Ok(d);
              }),
              DialogOutcome::Ok);
    // For a stored 0 the buttons drew 2, yet 0 must come back: the drawn width is not written over
    // the stored one.
    EXPECT_EQ(QRV_BevelWidth, c.stored); // OK without a change keeps it
}

INSTANTIATE_TEST_SUITE_P(Stored, CaptionsBevelTest,
                         ::testing::Values(BevelOpen{-1, "&Zero", 0},
                                           BevelOpen{0, "&Default [2]", 2},
                                           BevelOpen{2, "&Default [2]", 2},
                                           BevelOpen{10, "&Ten", 10}, BevelOpen{5, "&5", 5}),
                         testutil::PrintedName());

TEST_F(CaptionsDialogTest, BevelItemsSetTheWorkingWidth) {
    struct Step {
        const char *item;
        int pixels;
        // What OK writes. It differs from the pixels only for item 0, which draws no bevel and is
        // stored as -1, since 0 already means that no width was chosen.
        int stored;
    };
    const Step steps[] = {{"MenuBevelWidthNumber(10)", 10, 10},
                          {"MenuBevelWidthNumber(0)", 0, -1},
                          {"MenuBevelWidthDefault", 2, 2},
                          {"MenuBevelWidthNumber(3)", 3, 3}};
    for (const Step &s : steps) {
        // No width is chosen at the start of a step, so the dialog opens with the default item
        // checked.
        QRV_BevelWidth = 0;
        Run([&](Form3DCaptions *d) {
            // Moves the check away from the default item first. Without this the default step
            // would press an item already checked, which keeps the stored 0; coming from 5, it
            // stores 2.
            d->Menu("MenuBevelWidthNumber(5)")->trigger();
            d->Menu(s.item)->trigger();
            EXPECT_TRUE(d->Menu(s.item)->isChecked()) << s.item;
            EXPECT_FALSE(d->Menu("MenuBevelWidthNumber(5)")->isChecked()) << s.item;
            EXPECT_EQ(Right(d, 4)->BevelWidth(), s.pixels) << s.item;
            Ok(d);
        });
        EXPECT_EQ(QRV_BevelWidth, s.stored) << s.item;
    }
}

TEST_F(CaptionsDialogTest, DefaultWidthWhileCheckedKeepsTheStoredZero) {
    QRV_BevelWidth = 0;
    // A real style is needed here: a stored 0 with no-3D off opens as raised heavy, is stored as 2
    // on OK and sets CaptionsChanged, which would hide what the bevel item does.
    QRV_Commands_Font3D = 2;
    Run([](Form3DCaptions *d) {
        d->Menu("MenuBevelWidthDefault")->trigger();
        EXPECT_TRUE(d->Menu("MenuBevelWidthDefault")->isChecked());
        Ok(d);
    });
    // Pressing the item that is already checked counts as no change, so 0 is not turned into 2.
    EXPECT_EQ(QRV_BevelWidth, 0);
    EXPECT_FALSE(CaptionsChanged);
}

// ---- 3D style and font -----------------------------------------------------------

struct ToggleCase {
    const char *name;
    int font3D;
    bool no3D;
    // The panel clicked, as one of the kToggle constants. The style numbers join two choices: 1 is
    // raised light, 2 raised heavy, 3 inset light and 4 inset heavy, with 0 for none.
    int click;
    int shown; // the preview buttons' style
    int storedFont3D;
    bool storedNo3D;
};

class CaptionsToggleTest : public CaptionsDialogTest,
                           public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(CaptionsToggleTest, AClickShowsItsStyleOnTheButtonsAndOkStoresIt) {
    const ToggleCase &c = GetParam();
    QRV_Commands_Font3D = static_cast<VbInteger>(c.font3D);
    QRV_Commands_No3D = VbBool(c.no3D);
    Run([&](Form3DCaptions *d) {
        // A real mouse click on the panel, so the test covers its mouse handling as well as the
        // change of style.
        QTest::mouseClick(TogglePanel(d, c.click), Qt::LeftButton);
        for (auto &[index, b] : d->Command3DDefaultCaption)
            EXPECT_EQ(b->Font3D(), c.shown) << index;
        Ok(d);
    });
    EXPECT_EQ(QRV_Commands_Font3D, c.storedFont3D);
    EXPECT_EQ(QRV_Commands_No3D, VbBool(c.storedNo3D));
}

// The cases cover turning the style off, changing one half, leaving none, and pressing a panel
// already down. Heavy turns 3 into 4 and keeps the inset. Light from none takes up the stored
// raised heavy (2) and makes it 1, clearing no-3D. Raised pressed again flips 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    Clicks, CaptionsToggleTest,
    ::testing::Values(ToggleCase{"NoneFromRaisedHeavy", 0, false, kToggleNone, 0, 0, true},
                      ToggleCase{"HeavyFromInsetLight", 3, false, kToggleHeavy, 4, 4, false},
                      ToggleCase{"LightWhileNone", 2, true, kToggleLight, 1, 1, false},
                      ToggleCase{"RaisedWhilePressed", 1, false, kToggleRaised, 3, 3, false}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// The chooser starts from the left OK button's font and offers 8 to 11 points only.
TEST_F(CaptionsDialogTest, TheFontChooserKeepsToEightToElevenPoints) {
    QRV_Commands_FontName = "MS Sans Serif";
    QRV_Commands_FontSize = 14; // stored from elsewhere, above the chooser's range
    QRV_Commands_FontNotBold = VbFalse;
    QRV_Commands_FontItalic = VbFalse;
    Run([](Form3DCaptions *d) {
        // Shows that the inner answer ran. The chooser opens on top of the captions dialog and is
        // not run through RunModalDialog, so nothing else would report a chooser that failed to
        // open.
        bool chosen = false;
        // Has to be scheduled before the button is clicked, because the click returns only after
        // the chooser has closed.
        testutil::WhenModalActive([&](QWidget *w) {
            auto *chooser = qobject_cast<FontChooser *>(w);
            ASSERT_NE(chooser, nullptr);
            chosen = true;
            QDoubleSpinBox *size = chooser->FontSize;
            EXPECT_EQ(size->minimum(), 8);
            EXPECT_EQ(size->maximum(), 11);
            // The stored 14 is brought down to the upper limit, 11.
            EXPECT_EQ(size->value(), 11);
            // A size outside the range cannot be typed in; one inside is taken.
            for (const char *typed : {"7", "12", "9.5", "15", "3", "8"}) {
                // Selecting the old text makes the keys replace it instead of adding to it.
                size->findChild<QLineEdit *>()->selectAll();
                QTest::keyClicks(size, typed);
                // Turns the typed text into the box's value now; otherwise the value read next
                // could still be the earlier one.
                size->interpretText();
                EXPECT_GE(size->value(), 8) << typed;
                EXPECT_LE(size->value(), 11) << typed;
                // The sizes inside the range must be taken exactly. For the others only the limits
                // are checked. The last entry, 8, is the size the chooser returns and the test
                // later finds stored.
                if (QByteArray(typed) == "9.5" || QByteArray(typed) == "8") {
                    EXPECT_EQ(size->value(), QByteArray(typed).toDouble());
                }
            }
            chooser->FontBold->setChecked(false);
            chooser->FontItalic->setChecked(true);
            chooser->CommandOK->click();
        });
        d->CommandSelectFont->ClickNow();
        EXPECT_TRUE(chosen);
        for (auto &[index, b] : d->Command3DDefaultCaption) {
            EXPECT_EQ(b->FontSize(), 8) << index;
            EXPECT_FALSE(b->FontBold()) << index;
            EXPECT_TRUE(b->FontItalic()) << index;
            EXPECT_EQ(b->FontName(), "MS Sans Serif") << index;
        }
        Ok(d);
    });
    EXPECT_EQ(QRV_Commands_FontSize, 8.0f);
    // The setting is the reverse of the check box: bold switched off in the chooser is stored as
    // FontNotBold true.
    EXPECT_EQ(QRV_Commands_FontNotBold, VbTrue);
    EXPECT_EQ(QRV_Commands_FontItalic, VbTrue);
    EXPECT_EQ(QRV_Commands_FontName, "MS Sans Serif");
}

TEST_F(CaptionsDialogTest, CancellingTheChooserChangesNothing) {
    testutil::DistinctSettings().Apply();
    // With no-3D on, OK would store style 0 over the 4, and the comparison at the end would fail
    // for a reason that has nothing to do with the font.
    QRV_Commands_No3D = VbFalse;
    const QuorvelSettings before = QuorvelSettings::Capture();
    Run([](Form3DCaptions *d) {
        bool answered = false;
        testutil::WhenModalActive([&](QWidget *w) {
            auto *chooser = qobject_cast<FontChooser *>(w);
            ASSERT_NE(chooser, nullptr);
            answered = true;
            // A size other than the stored 10.5 is entered first, so there is a change for Cancel
            // to drop. OK in the captions dialog must then store the settings as they were.
            chooser->FontSize->setValue(11);
            chooser->CommandCancel->click();
        });
        d->Menu("Menu3DSelectCaption")->trigger();
        EXPECT_TRUE(answered);
        EXPECT_EQ(d->Command3DDefaultCaption[3]->FontSize(), 10.5);
        Ok(d);
    });
    EXPECT_EQ(QuorvelSettings::Capture(), before);
    EXPECT_FALSE(CaptionsChanged);
}

// ---- Window --------------------------------------------------------------------

// The main window stays hidden while the dialog is open; its caller shows it again.
TEST_F(CaptionsDialogTest, TheOwnersWindowIsHiddenWhileTheDialogIsOpen) {
    QWidget owner;
    owner.show();
    // Calls RunModalDialog directly because the fixture's Run() passes no owner, and this test is
    // about the owner.
    const DialogOutcome outcome = testutil::RunModalDialog<Form3DCaptions>(
        "captions dialog",
        [&](Form3DCaptions *d) {
            EXPECT_FALSE(owner.isVisible());
            EXPECT_EQ(d->parentWidget(), &owner);
            Cancel(d);
        },
        [&] { return RunCaptionsDialog(&owner); });
    EXPECT_EQ(outcome, DialogOutcome::Cancel);
}

TEST_F(CaptionsDialogTest, HelpAsksForTheDialogsTopicAndKeepsItOpen) {
    Run([](Form3DCaptions *d) {
        d->CommandForForm[3]->ClickNow();
        d->Menu("MenuHelp")->trigger();
        Activate(d);
        // The third way to the same topic, after the button and the menu item. The window was made
        // active just before, since the key counts only there.
        QTest::keyClick(d->TextInput[0], Qt::Key_F1);
        EXPECT_TRUE(d->isVisible());
        Cancel(d);
    });
    // One call for each way of asking. The count is a fatal assertion, so a missing or doubled
    // call ends the test before the contents are compared.
    ASSERT_EQ(help_.calls.size(), 3u);
    for (const testutil::HelpCall &call : help_.calls) {
        EXPECT_TRUE(call.file.endsWith("/Quorvel.hlp"));
        EXPECT_EQ(call.command, platform::HELP_CONTEXT);
        EXPECT_EQ(call.data.toLongLong(), 1030);
    }
}

TEST_F(CaptionsDialogTest, HeadingsCentreOverTheirColumnsAndTheSizeStays) {
    Run([](Form3DCaptions *d) {
        EXPECT_EQ(d->windowTitle(), "Change Command Captions and Fonts");
        const QRect over[3] = {d->Command3DDefaultCaption[0]->TwipsGeometry(),
                               Right(d, 0)->TwipsGeometry(), d->Panel3D1[0]->TwipsGeometry()};
        const char *captions[3] = {"Default", "Replacement", "Enter Replacement Here"};
        // The headings are measured only once the resize timer has stopped, so their positions are
        // final.
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->TimerForResize->isActive(); }));
        for (int i = 0; i < 3; ++i) {
            // Positions are in twips, so the tolerance of 15 allowed below is one pixel at the
            // scale set in SetUp.
            const QRect h = d->Panel3DHeadingCaptions[i]->TwipsGeometry();
            EXPECT_EQ(d->Panel3DHeadingCaptions[i]->Caption(), captions[i]);
            // Centred to the pixel.
            EXPECT_LE(std::abs(h.left() + h.width() / 2 - (over[i].left() + over[i].width() / 2)),
                      15)
                << captions[i];
        }
        // The client area below the menu bar is the design's 5580 x 5640 twips.
        EXPECT_EQ(d->size(), QSize(372, 376 + d->MenuBar->height()));
        // The size expected above is 5580 / 15 = 372 by 5640 / 15 = 376 pixels, plus the menu bar.
        // From here on a request to grow must have no effect.
        const QSize locked = d->size();
        d->resize(locked + QSize(120, 80));
        // Lets pending events run first, so that a late resize would be caught by the comparison.
        QCoreApplication::processEvents();
        EXPECT_EQ(d->size(), locked);
        Cancel(d);
    });
}

TEST_F(CaptionsDialogTest, TabOrderAndWhatAScreenReaderFinds) {
    SetStoredCaptions({"&Go", "", "", "", "", "", ""});
    // Style 4 with no-3D off is inset heavy, which decides the two toggle panels expected to be
    // pressed at the end of the test.
    QRV_Commands_Font3D = 4;
    QRV_Commands_No3D = VbFalse;
    Run([](Form3DCaptions *d) {
        EXPECT_EQ(d->focusWidget(), d->CommandForForm[1]);
        auto name = [](QWidget *widget) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
            return iface ? iface->text(QAccessible::Name) : QString();
        };
        auto role = [](QWidget *widget) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
            return iface ? iface->role() : QAccessible::NoRole;
        };
        // OK, Cancel, Help; each row's box (its preview buttons take no
        // focus); the font command, Default.
        QStringList expected = {"OK", "Cancel", "Help"};
        const char *rows[kCaptionRows] = {"OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
        for (int i = 0; i < kCaptionRows; ++i)
            expected << QStringLiteral("Replacement for ") + rows[i];
        expected << "Select a Different Caption Font..."
                 << "Default";
        QStringList chain;
        // Follows the focus chain from OK, where the focus starts. The chain is a ring, so the
        // walk ends on reaching OK again; the limit of 40 names stops it if that does not happen.
        QWidget *at = d->CommandForForm[1];
        do {
            // The chain also holds widgets that Tab passes over, so only those with the Tab bit in
            // their policy are listed.
            if (at->focusPolicy() & Qt::TabFocus)
                chain << name(at);
            at = at->nextInFocusChain();
        } while (at != d->CommandForForm[1] && chain.size() < 40);
        // Compares the first twelve stops: three buttons, seven boxes, the font command and
        // Default. What follows Default in the chain is not checked.
        chain = chain.mid(0, expected.size());
        EXPECT_EQ(chain, expected);

        // A preview button reads as the caption it shows, described as a
        // preview, with nothing to press: a second "OK push button" beside
        // the dialog's own OK would promise a command that is not there.
        for (int i = 0; i < kCaptionRows; ++i) {
            for (QWidget *preview : {static_cast<QWidget *>(d->Command3DDefaultCaption[i]),
                                     static_cast<QWidget *>(Right(d, i))}) {
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(preview);
                ASSERT_NE(iface, nullptr);
                EXPECT_EQ(iface->role(), QAccessible::StaticText) << rows[i];
                EXPECT_FALSE(iface->state().focusable) << rows[i];
                QAccessibleActionInterface *actions = iface->actionInterface();
                // Having no action interface and having one with an empty list are equally good:
                // either way nothing is offered to press.
                EXPECT_TRUE(!actions || actions->actionNames().isEmpty()) << rows[i];
                EXPECT_EQ(preview->focusPolicy(), Qt::NoFocus) << rows[i];
            }
            EXPECT_EQ(name(d->Command3DDefaultCaption[i]), rows[i]);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(d->Command3DDefaultCaption[i])
                          ->text(QAccessible::Description),
                      QStringLiteral("Preview of the %1 caption").arg(rows[i]));
            EXPECT_EQ(
                QAccessible::queryAccessibleInterface(Right(d, i))->text(QAccessible::Description),
                QStringLiteral("Preview of the replacement %1 caption").arg(rows[i]));
            EXPECT_EQ(role(d->TextInput[i]), QAccessible::EditableText);
        }
        // The stored caption is "&Go"; the access key mark must not be read out.
        EXPECT_EQ(name(Right(d, 0)), "Go");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(role(d->Panel3DHeadingCaptions[i]), QAccessible::StaticText);
        // The German set renames the buttons at once.
        d->Menu("MenuSampleCaptions(5)")->trigger();
        // The German set uses one word for Cancel and Abort, so two previews share a name. The
        // description, which names the row, is what tells them apart.
        EXPECT_EQ(name(Right(d, 1)), "Abbrechen");
        EXPECT_EQ(name(Right(d, 2)), "Abbrechen");
        EXPECT_EQ(name(Right(d, 0)), "OK");

        // The toggle panels: toggle buttons, pressed for Inset and Heavy.
        const char *toggles[kToggle3DCount] = {"None", "Raised", "Inset", "Light", "Heavy"};
        for (int i = 0; i < kToggle3DCount; ++i) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(TogglePanel(d, i));
            ASSERT_NE(iface, nullptr);
            EXPECT_EQ(iface->role(), QAccessible::Button) << toggles[i];
            EXPECT_EQ(iface->text(QAccessible::Name), toggles[i]);
            EXPECT_TRUE(iface->state().checkable) << toggles[i];
            // Checks the panels that are up as well as the two that are down: for style 4, None,
            // Raised and Light must not read as pressed.
            EXPECT_EQ(iface->state().pressed, i == kToggleInset || i == kToggleHeavy) << toggles[i];
        }
        Cancel(d);
    });
}

} // namespace
