// The About display entered and left inside a message, and the system menu.
#include "dialog_fixture.h"
#include "engine/about.h"
#include "engine/captionbar.h"
#include "engine/systemmenu.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"
#include "platform/twips.h"

#include <QAction>
#include <QLabel>

namespace {

// Everything the About display changes, as it stands.
struct Look {
    // Geometry is compared exactly, so a restore that is one pixel off fails.
    QRect window;
    QRect label;
    QString labelText;
    QFont labelFont;
    Qt::Alignment labelAlignment;
    QString caption;
    QStringList buttons; // caption@x,y,w (visible only)
    QFont button0Font;
    int button0Style = 0;
    bool button0Outline = true;
    QList<int> icons;       // visible standard pictures
    QStringList otherIcons; // visible alternate and user pictures, name@x,y
    bool panel = false;
    QRect separator;
    bool separatorShown = false;
    QList<QLine> lines; // the persistent drawing, twips
    // The defaulted comparison takes in each member, so a new field is covered as soon as LookOf
    // fills it. A failure does not tell which member differs.
    bool operator==(const Look &) const = default;
};

// Reads the live widgets into a value, so two moments of one message can be compared. Call it only
// while the message is shown: in a hidden window Qt reports child widgets as not visible, and the
// lists would come out empty.
Look LookOf(Form3DMsgBox *f) {
    Look l;
    l.window = f->geometry();
    l.label = f->LabelBox()->geometry();
    l.labelText = f->LabelBox()->text();
    l.labelFont = f->LabelBox()->font();
    l.labelAlignment = f->LabelBox()->alignment();
    l.caption = f->Caption()->Caption();
    for (int i = 0; i < 4; ++i) {
        auto *b = f->Command3DCommand(i);
        if (b && b->isVisible())
            l.buttons
                << QString("%1@%2,%3,%4").arg(b->Caption()).arg(b->x()).arg(b->y()).arg(b->width());
    }
    // Button 0 has to exist here. Its font, style and outline are recorded even when it is hidden,
    // because About borrows this button for its own OK.
    l.button0Font = f->Command3DCommand(0)->font();
    l.button0Style = f->Command3DCommand(0)->Font3D();
    l.button0Outline = f->Command3DCommand(0)->Outline();
    // The slots follow the icon values of the message type: a message with MB_IconQuestion shows
    // picture 32, and About shows 64.
    for (int slot : {16, 32, 48, 64})
        if (f->PictureForBmp(slot)->isVisible())
            l.icons << slot;
    QList<QLabel *> others = {f->ImageUserLoaded()};
    // Alternate pictures are numbered from 1, so the upper bound is included.
    for (int n = 1; n <= QRV_IconCount; ++n)
        others << f->ImageOther(n);
    for (QLabel *img : others)
        if (img && img->isVisible())
            l.otherIcons << QString("%1@%2,%3").arg(img->objectName()).arg(img->x()).arg(img->y());
    l.panel = f->Panel3DBox()->isVisible();
    l.separator = f->Shape1()->geometry();
    l.separatorShown = f->Shape1()->isVisible();
    for (const engine::FrameLine &line : f->FrameLines())
        l.lines << line.line.toLine();
    return l;
}

class AboutTest : public EngineDialogTest {
  protected:
    void SetUp() override {
        EngineDialogTest::SetUp();
        // A fixed scale of 15 twips per pixel makes the sizes expected below independent of the
        // screen the test runs on.
        platform::SetTwipsPerPixelForTesting(15);
    }
    void TearDown() override {
        // The scale is global, so it is put back for the tests that follow.
        platform::SetTwipsPerPixelForTesting(0);
        EngineDialogTest::TearDown();
    }
};

TEST_F(AboutTest, RightClickOnTheIconShowsAboutAndEachWayOutRestoresTheMessage) {
    // Gives the message a 3D button style, so the 0 expected of the OK button during About is a
    // real change that has to be undone.
    QRV_Font3D = 1;
    QRV_HelpCommand = 3;
    QRV_HelpFile = "Quorvel.hlp";
    // Each way out gets a message of its own. The icon case clicks picture 64, since About has
    // replaced the question mark by then.
    const QList<std::pair<const char *, std::function<void(Form3DMsgBox *)>>> exits = {
        {"F12", [](Form3DMsgBox *f) { Key(f, Qt::Key_F12); }},
        {"Esc", [](Form3DMsgBox *f) { Key(f, Qt::Key_Escape); }},
        {"icon", [](Form3DMsgBox *f) { QTest::mouseClick(f->PictureForBmp(64), Qt::LeftButton); }},
        {"button", [](Form3DMsgBox *f) { f->Command3DCommand(0)->ClickNow(); }},
    };
    for (const auto &[name, leave] : exits) {
        Look before, about, after;
        QSize aboutTwips;
        bool stillOpen = false;
        const VbInteger code = Run(
            MB_YesNoCancel + MB_IconQuestion,
            [&](Form3DMsgBox *f) {
                before = LookOf(f);
                QTest::mouseClick(f->PictureForBmp(32), Qt::RightButton);
                EXPECT_TRUE(f->AboutMode());
                about = LookOf(f);
                // Has to be read before leaving, because the way out restores the message's own
                // size.
                aboutTwips = f->OuterSizeTwips();
                leave(f);
                EXPECT_FALSE(f->AboutMode()) << name;
                after = LookOf(f);
                stillOpen = f->isVisible();
                // Answering with the second button shows that the buttons have their own codes
                // again. In the button case, the earlier click on button 0 must have left About
                // only, not ended the message with Yes.
                f->Command3DCommand(1)->ClickNow();
            },
            "Shall we go on?", "A question");
        EXPECT_TRUE(stillOpen) << name;
        EXPECT_EQ(code, IDNo) << name;
        EXPECT_TRUE(before == after) << name;
        // 5340 x 3320 (221 whole pixels), taller by what the label needs beyond
        // its 1965 twips so that the whole text shows.
        EXPECT_EQ(aboutTwips.width(), 5340) << name;
        // 3320 / 15 is 221.33, cut to 221 pixels, and 221 * 15 gives the 3315 used as the lower
        // bound.
        EXPECT_GE(aboutTwips.height(), 3315) << name;
        // Taking off the label's height leaves the fixed part, 1355 twips, however long the text
        // is. With a label of 131 pixels (1965 twips) and a window of 221 (3315) the rest is 1350,
        // within the one pixel allowed for rounding.
        EXPECT_NEAR(aboutTwips.height() - about.label.height() * 15, 3320 - 1965, 15) << name;
        // Integer division as in pixel placement: 997 / 15 is 66 and 180 / 15 is 12.
        EXPECT_EQ(about.label.topLeft(), QPoint(997 / 15, 180 / 15)) << name;
        // The text is built with carriage returns, while the label holds newlines, so the expected
        // copy is converted before comparing.
        QString aboutText = engine::BuildAboutText(QuorvelSettings::Capture()).text;
        EXPECT_EQ(about.labelText, aboutText.replace(u'\r', u'\n'));
        EXPECT_EQ(about.caption, engine::BuildAboutText(QuorvelSettings::Capture()).title);
        EXPECT_EQ(about.icons, QList<int>({64}));
        // An assertion rather than an expectation, because the next check reads the first element.
        ASSERT_EQ(about.buttons.size(), 1);
        EXPECT_TRUE(about.buttons[0].startsWith("&OK@"));
        EXPECT_EQ(about.button0Style, 0);
        EXPECT_TRUE(before.panel);
        EXPECT_FALSE(about.panel);
    }
}

TEST_F(AboutTest, SplashWaitsWhileAboutIsShown) {
    QRV_NoButtons = VbTrue;
    QRV_Splash = 100;
    bool openDuringAbout = false;
    const VbInteger code = Run(MB_OKCancel, [&](Form3DMsgBox *f) {
        Key(f, Qt::Key_F12);
        // Long after the splash interval of 100 has run out, so a splash that ignored About would
        // have closed the message by now.
        Later(f, 350, [&, f]() {
            openDuringAbout = f->isVisible() && f->AboutMode();
            Key(f, Qt::Key_F12); // the next interval ends the message
        });
    });
    EXPECT_TRUE(openDuringAbout);
    // No default button is named in the type, so the splash ends the message with the first
    // button's code.
    EXPECT_EQ(code, IDOK);
    EXPECT_EQ(QRV_Splash, 0);
}

// Whatever the message showed comes back after F12 twice: the lone OK button's
// outline, an alternate icon, a message without buttons, a title-less one.
TEST_F(AboutTest, EveryKindOfMessageComesBackWhole) {
    struct Case {
        const char *name;
        VbInteger type;
        std::function<void()> set;
    };
    const QList<Case> cases = {
        {"lone OK", MB_OK + MB_IconExclamation, [] {}},
        {"alternate icon", MB_OKCancel, [] { QRV_Icon_Which = QRV_Icon_Bulb; }},
        {"no buttons", MB_YesNo + MB_IconInformation, [] { QRV_NoButtons = VbTrue; }},
        {"no title", MB_AbortRetryIgnore + MB_IconStop,
         [] {
             QRV_NoTitle = VbTrue;
             QRV_MessageFrame = VbTrue;
         }},
    };
    for (const Case &c : cases) {
        // Built before the case changes anything and destroyed at the end of each pass, so
        // QRV_NoButtons or QRV_NoTitle does not leak into the next case.
        const testutil::EngineSettingsGuard restore;
        c.set();
        Look before, after;
        bool aboutShown = false;
        Run(c.type, [&](Form3DMsgBox *f) {
            before = LookOf(f);
            Key(f, Qt::Key_F12);
            // About brings its own picture and OK button even when the message had no icon or had
            // its buttons hidden.
            aboutShown = f->AboutMode() && f->PictureForBmp(64)->isVisible() &&
                         f->Command3DCommand(0)->isVisible();
            Key(f, Qt::Key_F12);
            after = LookOf(f);
            // With the buttons hidden, Return ends the message with the default code; otherwise
            // button 0 is clicked.
            if (QRV_NoButtons)
                Key(f, Qt::Key_Return);
            else
                f->Command3DCommand(0)->ClickNow();
        });
        EXPECT_TRUE(aboutShown) << c.name;
        EXPECT_TRUE(before == after) << c.name;
        // Already part of the whole comparison; repeated one by one so that a failure names what
        // was not restored.
        EXPECT_EQ(before.otherIcons, after.otherIcons) << c.name;
        EXPECT_EQ(before.buttons, after.buttons) << c.name;
        EXPECT_EQ(before.lines, after.lines) << c.name;
        EXPECT_FALSE(watchdogFired_) << c.name;
    }
}

// The About text is read in full, with or without a title bar (the title-less
// text has three lines more): no line is cut off at the foot of the label, and
// the OK button stays below the text inside the window.
TEST_F(AboutTest, AboutTextIsShownInFull) {
    for (const bool noTitle : {false, true}) {
        QRV_NoTitle = noTitle ? VbTrue : VbFalse;
        int needed = 0, height = 0, labelBottom = 0, buttonTop = 0, buttonBottom = 0, inner = 0;
        Run(MB_OK, [&](Form3DMsgBox *f) {
            Key(f, Qt::Key_F12);
            QLabel *label = f->LabelBox();
            // The height the wrapped text needs at the label's present width. If it exceeds the
            // real height, lines are cut off.
            needed = label->heightForWidth(label->width());
            height = label->height();
            // QRect::bottom is the last row inside, top + height - 1. A label at 12 with height
            // 131 ends at 142, so a button at 143 just clears it and a strict comparison is right.
            labelBottom = label->geometry().bottom();
            buttonTop = f->Command3DCommand(0)->y();
            buttonBottom = f->Command3DCommand(0)->geometry().bottom();
            // The button's position is relative to its parent, so the limit is the parent's
            // height, not that of the window with its caption bar.
            inner = f->Command3DCommand(0)->parentWidget()->height();
            // About must be left first: while it is shown, button 0 only closes About.
            Key(f, Qt::Key_F12);
            f->Command3DCommand(0)->ClickNow();
        });
        EXPECT_LE(needed, height) << (noTitle ? "no title" : "title");
        EXPECT_LT(labelBottom, buttonTop);
        EXPECT_LT(buttonBottom, inner);
    }
}

// A message without buttons ends on a click on its body even while the About
// text is shown; the next message must start as itself, not inside About.
TEST_F(AboutTest, MessageEndedDuringAboutLeavesNoAboutForTheNext) {
    QRV_NoButtons = VbTrue;
    // With the second button as default, IDNo can be told from both the first button's Yes and
    // Cancel.
    const VbInteger code = Run(MB_YesNoCancel + MB_DefButton2, [](Form3DMsgBox *f) {
        Key(f, Qt::Key_F12);
        EXPECT_TRUE(f->AboutMode());
        QTest::mouseClick(f->LabelBox(), Qt::LeftButton);
    });
    EXPECT_EQ(code, IDNo);
    EXPECT_FALSE(watchdogFired_);

    QRV_NoButtons = VbFalse;
    // Starts as true so that the test fails if the answer does not run.
    bool about = true;
    QString text;
    QStringList captions;
    const VbInteger next = Run(
        MB_OKCancel,
        [&](Form3DMsgBox *f) {
            about = f->AboutMode();
            text = f->LabelBox()->text();
            for (int i = 0; i < 4; ++i)
                if (f->Command3DCommand(i) && f->Command3DCommand(i)->isVisible())
                    captions << f->Command3DCommand(i)->Caption();
            f->Command3DCommand(1)->ClickNow();
        },
        "The next message");
    EXPECT_FALSE(about);
    EXPECT_EQ(text, "The next message");
    EXPECT_EQ(captions, QStringList({"&OK", "&Cancel"}));
    EXPECT_EQ(next, IDCancel);
    EXPECT_FALSE(watchdogFired_);
}

struct MenuCase {
    const char *name;
    VbInteger type;
    QStringList items; // text, "-" suffix for a greyed item
};

class SystemMenuTest : public EngineDialogTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SystemMenuTest, HoldsExactlyTheItemsOfTheSet) {
    const MenuCase c = GetParam();
    QStringList items;
    bool popupOpened = false;
    Run(c.type, [&](Form3DMsgBox *f) {
        // A greyed item gets a trailing "-", so one list checks text, order and enabled state
        // together.
        for (QAction *a : f->Menu()->actions())
            items << a->text() + (a->isEnabled() ? "" : "-");
        Key(f, Qt::Key_Space, Qt::AltModifier);
        popupOpened = QApplication::activePopupWidget() == f->Menu();
        // An open popup takes keyboard and mouse input, so it is hidden before the message is
        // answered.
        f->Menu()->hide();
        f->Command3DCommand(0)->ClickNow();
    });
    EXPECT_EQ(items, c.items);
    EXPECT_TRUE(popupOpened);
}

// YesNo has no Cancel and therefore no Close item. A system-modal message has no Close either, and
// its Move is greyed.
INSTANTIATE_TEST_SUITE_P(Sets, SystemMenuTest,
                         ::testing::Values(MenuCase{"YesNo", MB_YesNo, {"&Move"}},
                                           MenuCase{"OKCancel", MB_OKCancel, {"&Move", "&Close"}},
                                           MenuCase{"SystemModal", MB_SystemModal, {"&Move-"}}),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(EngineDialogTest, CloseFromTheMenuReturnsCancelAndReplacesTheWindow) {
    // A QPointer turns null when its object is deleted, which is how the destruction is seen after
    // Run returns.
    QPointer<Form3DMsgBox> shown;
    const VbInteger code = Run(MB_OKCancel, [&](Form3DMsgBox *f) {
        shown = f;
        // Index 1 is Close in the OKCancel set, after Move.
        f->Menu()->actions().at(1)->trigger();
    });
    EXPECT_EQ(code, IDCancel);
    EXPECT_FALSE(shown);                      // destroyed
    EXPECT_NE(LoadedForm3DMsgBox(), nullptr); // a fresh hidden window stays loaded
}

TEST_F(EngineDialogTest, TitleLessDialogHasNoCaptionBar) {
    QRV_NoTitle = VbTrue;
    bool captionShown = true;
    QSize outer, inner;
    Run(0, [&](Form3DMsgBox *f) {
        captionShown = f->Caption()->isVisible();
        outer = f->size();
        // Button 0's parent is the inner area. It is as large as the whole window only when
        // neither caption bar nor frame takes space.
        inner = f->Command3DCommand(0)->parentWidget()->size();
        Key(f, Qt::Key_Space, Qt::AltModifier); // no system menu to open
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        f->Command3DCommand(0)->ClickNow();
    });
    EXPECT_FALSE(captionShown);
    EXPECT_EQ(outer, inner); // no frame either
}

} // namespace
