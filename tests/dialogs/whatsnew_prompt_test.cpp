// The What's New prompt Form3DWhatsNew: its text and geometry as numbers, its
// answers by button and key, the check box writing the preference at once,
// and what a screen reader finds.
#include "dialogs/form3dwhatsnew.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"
#include "platform/twips.h"
#include "settings/settingsfile.h"
#include "testutil.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testutil::U8;

// The last digit is replaced by zero, not rounded: 2.89 is shown as 2.80, where rounding would
// give 2.90. The case 10.15 covers a major number of two digits.
TEST(WhatsNewPromptRules, ShownVersionEndsInZero) {
    const std::pair<const char *, const char *> cases[] = {
        {"3.04", "3.00"}, {"3.00", "3.00"}, {"2.89", "2.80"}, {"10.15", "10.10"}};
    for (const auto &[version, shown] : cases)
        EXPECT_EQ(U8(ShownPromptVersion(QString::fromLatin1(version))), shown) << version;
}

// PromptText takes the full version and shortens it itself, so a caller passes "3.04" and not
// "3.00". It parts the lines with CR LF; the form's label is later read back with plain line
// feeds.
TEST(WhatsNewPromptRules, TextAsksForTheShownVersion) {
    EXPECT_EQ(U8(PromptText("3.04")), "Do you want to display \"What's New\" in Quorvel 3.00?\r\n"
                                      "\r\n"
                                      "Yes displays What's New,\r\n"
                                      "No skips it, or Exit quits.");
}

TEST(WhatsNewPromptRules, PlacementInTwips) {
    // The design: label panel 8100 x 1980 at the top, window 8100 x 2625 on
    // a 1024 x 768 screen at 15 twips per pixel.
    const PromptPlacement p = PlacePrompt(QRect(0, 0, 8100, 1980), QSize(8100, 2625),
                                          QSize(15360, 11520), QSize(3690, 195), QSize(255, 330));
    // A margin of 200 twips on each side of the panel: 8100 - 400 = 7700 wide and 1980 - 400 =
    // 1580 high.
    EXPECT_EQ(p.label1, QRect(200, 200, 7700, 1580));
    // (15360 - 8100) / 2 = 3630; (11520 - 2625) / 2 * 0.85 = 3780.375
    EXPECT_EQ(p.window, QPoint(3630, 3780));
    // The label alone is centred in the panel: (8100 - 3690) / 2 = 2205.
    EXPECT_EQ(p.labelNoMore, QRect(2205, 1480, 3690, 195));
    // The box hangs on the label's position: 300 twips to its left (2205 - 300) and 75 above its
    // top (1480 - 75).
    EXPECT_EQ(p.checkNoMore, QRect(1905, 1405, 255, 330));
    // Halves go to the even number.
    EXPECT_EQ(PlacePrompt(QRect(0, 0, 8101, 1980), QSize(8101, 2625), QSize(15360, 11520),
                          QSize(3690, 195), QSize(255, 330))
                  .labelNoMore.left(),
              2206); // 2205.5
    // Here only the window is one twip wider while the panel keeps its 8100, so the half arises in
    // centring the window on the screen and not in centring the label.
    EXPECT_EQ(PlacePrompt(QRect(0, 0, 8100, 1980), QSize(8101, 2625), QSize(15360, 11520),
                          QSize(3690, 195), QSize(255, 330))
                  .window.x(),
              3630); // 3629.5
}

TEST(WhatsNewPromptRules, ButtonsCentredOnNoWith600TwipsBetween) {
    const auto row = ArrangePromptButtons(QSize(8100, 645), QSize(1215, 375));
    // Centre (4050, 322.5 -> 322); No's left 4050 - 608 (607.5 -> 608), top 322 - 188.
    EXPECT_EQ(row[1], QRect(3442, 134, 1215, 375));
    // The step from one button to the next is its width plus the gap, 1215 + 600 = 1815, which
    // puts Yes at 1627 and Exit at 5257.
    EXPECT_EQ(row[0], QRect(3442 - 1815, 134, 1215, 375));
    EXPECT_EQ(row[2], QRect(3442 + 1815, 134, 1215, 375));
}

// Runs the real prompt over a settings file in a scratch folder, so that what the check box writes
// can be read back without touching the user's own settings.
class WhatsNewPromptForm : public ::testing::Test {
  protected:
    void SetUp() override {
        file_ = testutil::ScratchDir(QStringLiteral("whatsnew_prompt")) + "/Wendrel.ini";
        ASSERT_TRUE(CreateSettingsFile(file_));
    }
    // Asks for the entry anew at each call, so a test can follow the preference while the prompt
    // is still open. An entry that was never written comes back as an empty string.
    QString Key() const {
        QString v;
        ReadIniValue(settings::kPreferencesSection, settings::kWhatsNewKey, file_, v);
        return v;
    }
    // Runs the prompt and answers it with `answer`.
    Form3DWhatsNew::Answer Answer(const std::function<void(Form3DWhatsNew *)> &answer) {
        // The prompt is modal: RunWhatsNewPrompt returns only once the dialog has ended, so
        // `answer` must finish by doing something that ends it.
        return testutil::RunModalDialog<Form3DWhatsNew>(
            "What's New prompt", answer, [this] { return RunWhatsNewPrompt(file_, nullptr); });
    }
    QString file_;
};

// Esc and closing the window both count as No, so leaving the prompt without a choice never quits
// the program. Enter counts as Yes, the default button.
TEST_F(WhatsNewPromptForm, AnswersByButtonAndKey) {
    struct Case {
        const char *name;
        std::function<void(Form3DWhatsNew *)> act;
        Form3DWhatsNew::Answer answer;
    } cases[] = {
        {"Yes", [](Form3DWhatsNew *f) { f->Command1[0]->ClickNow(); }, Form3DWhatsNew::Yes},
        {"No", [](Form3DWhatsNew *f) { f->Command1[1]->ClickNow(); }, Form3DWhatsNew::No},
        {"Exit", [](Form3DWhatsNew *f) { f->Command1[2]->ClickNow(); }, Form3DWhatsNew::Exit},
        {"Enter", [](Form3DWhatsNew *f) { QTest::keyClick(f, Qt::Key_Return); },
         Form3DWhatsNew::Yes},
        {"Enter on the check box",
         [](Form3DWhatsNew *f) {
             // With the focus on the box, Enter must still reach the default button. It must not
             // tick the box either, which the empty preference at the end of the test confirms.
             f->Check3DNoMore->setFocus();
             QTest::keyClick(f->Check3DNoMore, Qt::Key_Return);
         },
         Form3DWhatsNew::Yes},
        {"Esc", [](Form3DWhatsNew *f) { QTest::keyClick(f, Qt::Key_Escape); }, Form3DWhatsNew::No},
        {"Alt+X", [](Form3DWhatsNew *f) { QTest::keyClick(f, Qt::Key_X, Qt::AltModifier); },
         Form3DWhatsNew::Exit},
        {"closed", [](Form3DWhatsNew *f) { f->close(); }, Form3DWhatsNew::No},
    };
    // Each case opens a new prompt over the same settings file, so the single check after the loop
    // covers all of them.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Answer(c.act), c.answer);
    }
    EXPECT_EQ(Key(), QString()) << "no answer writes the preference";
}

// The stored word is the opposite of the tick, since the box says "do not show": ticked writes
// False, cleared writes True. The version in front is the full 3.04, not the 3.00 shown in the
// text.
TEST_F(WhatsNewPromptForm, EachTickWritesThePreferenceAtOnce) {
    Answer([this](Form3DWhatsNew *f) {
        // Without a stored preference the box starts clear, so the first click ticks it.
        EXPECT_FALSE(f->Check3DNoMore->Value());
        QTest::mouseClick(f->Check3DNoMore, Qt::LeftButton);
        EXPECT_EQ(Key(), "3.04 False");
        QTest::mouseClick(f->Check3DNoMore, Qt::LeftButton);
        EXPECT_EQ(Key(), "3.04 True");
        // A click on the label ticks the box as well.
        QTest::mouseClick(f->LabelNoMore, Qt::LeftButton);
        EXPECT_TRUE(f->Check3DNoMore->Value());
        EXPECT_EQ(Key(), "3.04 False");
        f->Command1[1]->ClickNow();
    });
    EXPECT_EQ(Key(), "3.04 False") << "No keeps what the box wrote";
}

TEST_F(WhatsNewPromptForm, LayoutAndWhatAScreenReaderFinds) {
    Answer([](Form3DWhatsNew *f) {
        EXPECT_EQ(f->windowTitle(), QString());
        // Qt holds the window's size in pixels, so the design's twips are converted before
        // comparing.
        EXPECT_EQ(f->size(), QSize(platform::TwipsToPixelsX(8100), platform::TwipsToPixelsY(2625)));
        EXPECT_EQ(f->Panel3DForLabel->TwipsGeometry(), QRect(0, 0, 8100, 1980));
        // The command panel begins where the label panel ends; 1980 plus its height of 645 makes
        // up the window's 2625.
        EXPECT_EQ(f->Panel3DForCommands->TwipsGeometry().top(), 1980);
        // Each button the size of the design, on one row, 600 twips apart.
        const QRect yes = f->Command1[0]->TwipsGeometry(), no = f->Command1[1]->TwipsGeometry(),
                    exit = f->Command1[2]->TwipsGeometry();
        EXPECT_EQ(yes.top(), no.top());
        EXPECT_EQ(no.top(), exit.top());
        // QRect::right() is left + width - 1, hence the extra 1 to get the true gap. The tolerance
        // is one pixel of 15 twips: a left edge such as 3442 falls between two pixels.
        EXPECT_NEAR(no.left() - yes.right() - 1, 600, 15);
        EXPECT_NEAR(exit.left() - no.right() - 1, 600, 15);
        EXPECT_NEAR(no.center().x(), 4050, 15);
        EXPECT_TRUE(f->Command1[0]->Default());
        EXPECT_EQ(f->Label1->font().pointSizeF(), 9.75);
        EXPECT_TRUE(f->Label1->alignment() & Qt::AlignHCenter);

        const auto name = [](QWidget *w) {
            return U8(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name));
        };
        EXPECT_EQ(name(f->Label1), "Do you want to display \"What's New\" in Quorvel 3.00?\n\n"
                                   "Yes displays What's New,\nNo skips it, or Exit quits.");
        EXPECT_EQ(name(f->Command1[0]), "Yes");
        EXPECT_EQ(name(f->Command1[1]), "No");
        EXPECT_EQ(name(f->Command1[2]), "Exit");
        EXPECT_EQ(name(f->Check3DNoMore), "Do not show this message again at startup.");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(f->Check3DNoMore)->role(),
                  QAccessible::CheckBox);
        // The window title is empty, as checked above, so the name a screen reader speaks has to
        // be given to the form separately.
        EXPECT_EQ(name(f), "What's New");
        f->grab().save(testutil::ArtifactsDir() + "/whatsnew_prompt.png");
        f->Command1[1]->ClickNow();
    });
}

} // namespace
