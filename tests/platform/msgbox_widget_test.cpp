// The standard box on screen: real QMessageBox, answered with real key events.
#include "platform/vbmsgbox.h"

#include "common/testutil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QWidget *KeyTarget(QWidget *modal) {
    QWidget *focus = modal->focusWidget();
    return focus ? focus : modal;
}

// Presses the keys in order on the open box; a key that does not close it is
// followed by the next one. Records whether the box was still open after each.
struct Answer {
    QList<QKeyCombination> keys;
    QList<bool> openAfter;
};

int RunWithKeys(int type, Answer &answer) {
    testutil::WhenModalActive([&answer](QWidget *modal) {
        // Alt+letter goes through the shortcut map, which serves the active window only.
        modal->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        for (const QKeyCombination &key : answer.keys) {
            if (!modal->isVisible())
                break;
            QTest::keyClick(KeyTarget(modal), key.key(), key.keyboardModifiers());
            // Access keys answer with an animated click: let it land.
            QTest::qWait(0);
            if (key.key() != Qt::Key_Escape && key.key() != Qt::Key_Return)
                (void)QTest::qWaitFor([modal] { return !modal->isVisible(); }, 2000);
            answer.openAfter.append(modal->isVisible());
        }
        // A box the keys failed to answer is ended here, so that the test
        // reports the fault instead of waiting forever.
        if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible())
            dialog->done(0);
    });
    return VbMsgBox(QStringLiteral("Prompt"), type, QStringLiteral("Title"));
}

struct KeyCase {
    int type;
    QList<QKeyCombination> keys;
    int expected;
    const char *what;
};

void PrintTo(const KeyCase &c, std::ostream *os) {
    *os << c.what;
}

class VbMsgBoxKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VbMsgBoxKeyTest, ReturnsCodeOfAnsweredButton) {
    const KeyCase &c = GetParam();
    Answer answer{c.keys, {}};
    EXPECT_EQ(RunWithKeys(c.type, answer), c.expected);
    // Every key but the last left the box open: the last one answered it.
    ASSERT_EQ(answer.openAfter.size(), c.keys.size());
    for (qsizetype i = 0; i + 1 < answer.openAfter.size(); ++i)
        EXPECT_TRUE(answer.openAfter[i]) << "key " << i << " closed the box early";
    EXPECT_FALSE(answer.openAfter.last());
}

const QKeyCombination kEnter(Qt::Key_Return), kEsc(Qt::Key_Escape);

INSTANTIATE_TEST_SUITE_P(
    EnterAndEsc, VbMsgBoxKeyTest,
    ::testing::Values(
        // Enter answers the default button of every set, first to third.
        KeyCase{0, {kEnter}, VbOK, "OKOnly Enter"}, KeyCase{1, {kEnter}, VbOK, "OKCancel Enter"},
        KeyCase{1 + 256, {kEnter}, VbCancel, "OKCancel default 2 Enter"},
        KeyCase{2, {kEnter}, VbAbort, "ARI Enter"},
        KeyCase{2 + 256, {kEnter}, VbRetry, "ARI d2 Enter"},
        KeyCase{2 + 512, {kEnter}, VbIgnore, "ARI d3 Enter"},
        KeyCase{3, {kEnter}, VbYes, "YNC Enter"}, KeyCase{3 + 256, {kEnter}, VbNo, "YNC d2 Enter"},
        KeyCase{3 + 512, {kEnter}, VbCancel, "YNC d3 Enter"},
        KeyCase{4, {kEnter}, VbYes, "YN Enter"}, KeyCase{4 + 256, {kEnter}, VbNo, "YN d2 Enter"},
        KeyCase{5, {kEnter}, VbRetry, "RC Enter"},
        KeyCase{5 + 256, {kEnter}, VbCancel, "RC d2 Enter"},
        // A default the set lacks is the first button.
        KeyCase{4 + 512, {kEnter}, VbYes, "YN d3 falls back"},
        KeyCase{0 + 512, {kEnter}, VbOK, "OK d3 falls back"},
        // Esc: Cancel where there is one, OK alone, nothing for ARI and Yes/No.
        KeyCase{0, {kEsc}, VbOK, "OKOnly Esc"}, KeyCase{1, {kEsc}, VbCancel, "OKCancel Esc"},
        KeyCase{3 + 256, {kEsc}, VbCancel, "YNC Esc"}, KeyCase{5, {kEsc}, VbCancel, "RC Esc"},
        KeyCase{2 + 256, {kEsc, kEnter}, VbRetry, "ARI Esc ignored"},
        KeyCase{4 + 256, {kEsc, kEnter}, VbNo, "YN Esc ignored"},
        // Undefined button values behave as the OK box.
        KeyCase{7, {kEsc}, VbOK, "7 Esc"}, KeyCase{6 + 256, {kEnter}, VbOK, "6 Enter"}),
    testutil::PrintedName());

INSTANTIATE_TEST_SUITE_P(
    AccessKeys, VbMsgBoxKeyTest,
    ::testing::Values(KeyCase{2, {QKeyCombination(Qt::Key_A)}, VbAbort, "A"},
                      KeyCase{2, {QKeyCombination(Qt::Key_R)}, VbRetry, "R"},
                      KeyCase{2, {QKeyCombination(Qt::Key_I)}, VbIgnore, "I"},
                      KeyCase{3, {QKeyCombination(Qt::Key_N)}, VbNo, "N"},
                      KeyCase{
                          4 + 256, {QKeyCombination(Qt::AltModifier, Qt::Key_Y)}, VbYes, "Alt+Y"},
                      KeyCase{5, {QKeyCombination(Qt::Key_R)}, VbRetry, "R in Retry/Cancel"}),
    testutil::PrintedName());

TEST(VbMsgBoxWidgetTest, MouseClickOnEachButtonReturnsItsCode) {
    // Every set, every button: the click answers with that button's code.
    for (int set = 0; set <= 5; ++set) {
        const QList<int> codes = DecodeVbMsgBoxType(set).buttons;
        for (int code : codes) {
            testutil::WhenModalActive([code](QWidget *modal) {
                for (auto *b : modal->findChildren<QPushButton *>())
                    if (b->property("vbCode").toInt() == code)
                        QTest::mouseClick(b, Qt::LeftButton);
                if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible()) {
                    ADD_FAILURE() << "no button answered with code " << code;
                    dialog->done(0);
                }
            });
            EXPECT_EQ(VbMsgBox("Click", set, "Title"), code) << "set " << set << " code " << code;
        }
    }
}

// Built but not run: what the box shows.
class VbMsgBoxBuildTest : public ::testing::Test {
  protected:
    std::unique_ptr<QMessageBox> Show(const QString &prompt, int type, const QString &title) {
        std::unique_ptr<QMessageBox> box(CreateVbMsgBox(prompt, type, title));
        box->setWindowModality(Qt::NonModal);
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        return box;
    }
    static QList<QPushButton *> ButtonsLeftToRight(QMessageBox *box) {
        QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
        std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        return buttons;
    }
};

TEST_F(VbMsgBoxBuildTest, ButtonsInVbOrderWithVbCaptions) {
    const QList<QStringList> expected{{"OK"},
                                      {"OK", "Cancel"},
                                      {"&Abort", "&Retry", "&Ignore"},
                                      {"&Yes", "&No", "Cancel"},
                                      {"&Yes", "&No"},
                                      {"&Retry", "Cancel"}};
    for (int set = 0; set <= 5; ++set) {
        auto box = Show("Order", set, "T");
        QStringList captions;
        for (QPushButton *b : ButtonsLeftToRight(box.get()))
            captions << b->text();
        EXPECT_EQ(captions, expected[set]) << "set " << set;
    }
}

TEST_F(VbMsgBoxBuildTest, DefaultButtonHasTheFocus) {
    auto box = Show("Focus", 3 + 512, "T");
    box->activateWindow();
    QTRY_VERIFY(box->focusWidget() != nullptr);
    auto *focused = qobject_cast<QPushButton *>(box->focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->property("vbCode").toInt(), VbCancel);
    EXPECT_TRUE(focused->isDefault());
}

// Tab goes round the buttons and stops nowhere else: the button row itself
// would be a stop that a screen reader can only call an unnamed panel.
TEST_F(VbMsgBoxBuildTest, TabGoesRoundTheButtonsOnly) {
    for (int set : {0, 3, 2}) {
        auto box = Show("Tab", set, "T");
        QStringList stops;
        QList<QPushButton *> buttons = ButtonsLeftToRight(box.get());
        buttons.removeIf([](QPushButton *b) { return !b->isVisible(); });
        ASSERT_FALSE(buttons.isEmpty());
        QWidget *at = buttons.first();
        do {
            if ((at->focusPolicy() & Qt::TabFocus) && at->isVisible() && at->isEnabled())
                stops << (qobject_cast<QPushButton *>(at) ? qobject_cast<QPushButton *>(at)->text()
                                                          : at->metaObject()->className());
            at = at->nextInFocusChain();
        } while (at != buttons.first() && stops.size() < 20);
        QStringList captions;
        for (QPushButton *b : buttons)
            captions << b->text();
        EXPECT_EQ(stops, captions) << "set " << set;
        EXPECT_EQ(testutil::ScreenReaderFaults(box.get()), QStringList()) << "set " << set;
    }
}

TEST_F(VbMsgBoxBuildTest, IconsAreTheStandardOnes) {
    const std::pair<int, QMessageBox::Icon> icons[] = {
        {0, QMessageBox::NoIcon},   {16, QMessageBox::Critical},    {32, QMessageBox::Question},
        {48, QMessageBox::Warning}, {64, QMessageBox::Information}, {96, QMessageBox::NoIcon}};
    for (auto [value, icon] : icons) {
        std::unique_ptr<QMessageBox> box(CreateVbMsgBox("Icon", value, "T"));
        EXPECT_EQ(box->icon(), icon) << "icon value " << value;
    }
}

TEST_F(VbMsgBoxBuildTest, PromptIsPlainTextWithLineBreaks) {
    // Markup in a prompt is shown as typed; CR, LF and CR LF all break lines.
    auto box = Show("<b>bold</b> & more\r\nline2\rline3\nline4", 0, "T");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), "<b>bold</b> & more\nline2\nline3\nline4");
    bool shown = false;
    for (QLabel *label : box->findChildren<QLabel *>())
        if (label->text() == box->text()) {
            shown = true;
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    EXPECT_TRUE(shown);
}

TEST_F(VbMsgBoxBuildTest, EmptyTitleShowsApplicationTitle) {
    std::unique_ptr<QMessageBox> box(CreateVbMsgBox("Title", 0, QString()));
    EXPECT_FALSE(box->windowTitle().isEmpty());
    EXPECT_EQ(box->windowTitle(), VbDefaultTitle());
    // A title of blanks is the caller's own title and stays as given.
    std::unique_ptr<QMessageBox> blank(CreateVbMsgBox("Title", 0, " "));
    EXPECT_EQ(blank->windowTitle(), " ");
}

TEST_F(VbMsgBoxBuildTest, SystemModalIsApplicationModalAndOnTop) {
    std::unique_ptr<QMessageBox> normal(CreateVbMsgBox("M", 0, "T"));
    std::unique_ptr<QMessageBox> system(CreateVbMsgBox("M", 4096, "T"));
    EXPECT_EQ(normal->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(system->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(normal->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(system->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(VbMsgBoxStatementTest, StatementFormShowsAndReturns) {
    bool answered = false;
    testutil::WhenModalActive([&answered](QWidget *modal) {
        answered = true;
        QTest::keyClick(KeyTarget(modal), Qt::Key_Escape);
    });
    VbMsgBoxStatement("Statement", 1, "T");
    EXPECT_TRUE(answered);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
