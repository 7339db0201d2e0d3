// The message run on the real dialog: button sets, icons, the 3D panel, the
// design snapshot, the window kept loaded or unloaded, system modality.
#include "dialog_fixture.h"
#include "engine/about.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"
#include "platform/textmetrics.h"
#include "platform/twips.h"

#include <algorithm>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>

namespace {

QStringList VisibleCaptions(Form3DMsgBox *f) {
    QStringList out;
    for (int i = 0; i < 4; ++i)
        if (f->Command3DCommand(i) && f->Command3DCommand(i)->isVisible())
            out << f->Command3DCommand(i)->Caption();
    return out;
}

TEST_F(EngineDialogTest, ButtonSetsShowTheirCaptions) {
    struct Case {
        VbInteger type;
        QStringList captions;
    };
    const QList<Case> cases = {
        {0, {"&OK"}},
        {MB_YesNoCancel, {"&Yes", "&No", "&Cancel"}},
        {6, {"&Yes", "&No"}},       // 6 decodes as YesNo
        {7, {"&Retry", "&Cancel"}}, // 7 as RetryCancel
    };
    for (const Case &c : cases) {
        QStringList seen;
        Run(c.type, [&](Form3DMsgBox *f) {
            seen = VisibleCaptions(f);
            f->Command3DCommand(0)->ClickNow();
        });
        EXPECT_EQ(seen, c.captions) << c.type;
    }
}

TEST_F(EngineDialogTest, OneLineOkMessageWithoutTitleReturnsOne) {
    QString caption;
    const VbInteger code = Run(
        0,
        [&](Form3DMsgBox *f) {
            caption = f->windowTitle();
            f->Command3DCommand(0)->ClickNow();
        },
        "Hello", "");
    EXPECT_EQ(code, IDOK);
    EXPECT_FALSE(caption.isEmpty()); // the application's name stands in
}

TEST_F(EngineDialogTest, BothDefaultBitsStartTabsAtTwoButCloseWithThree) {
    QList<int> order;
    QPoint snapCentre, button1Centre;
    Run(MB_YesNoCancel + 768, [&](Form3DMsgBox *f) {
        order = f->TabOrder();
        snapCentre = f->CommandForMouseSnap()->geometry().center();
        button1Centre = f->Command3DCommand(1)->geometry().center();
        f->Command3DCommand(0)->ClickNow();
    });
    EXPECT_EQ(order, QList<int>({1, 2, 3, 0}));
    EXPECT_LE((snapCentre - button1Centre).manhattanLength(), 2);
    QRV_NoButtons = VbTrue;
    EXPECT_EQ(Run(MB_YesNoCancel + 768, [](Form3DMsgBox *f) { Key(f, Qt::Key_Return); }), IDCancel);
}

// Each build step works on what the steps before it made: the message font
// and the icon before the layout, the title's width before the window size,
// the window size before the buttons, the buttons before the separator, the
// final size before the centring and everything before the lines are drawn.
TEST_F(EngineDialogTest, BuildStepsSeeTheResultsOfTheStepsBefore) {
    platform::SetTwipsPerPixelForTesting(15);
    const QString title(60, u'W');
    const QString msg = "A message of two lines,\r\nmeasured in the font it is shown in.";
    struct Seen {
        QRect window, label, button0, separator;
        int innerWidth = 0, innerHeight = 0;
        bool grooveAtSeparator = false;
    };
    auto look = [&](Form3DMsgBox *f) {
        Seen s;
        s.window = platform::WindowRectTwips(f);
        const QRect l = f->LabelBox()->geometry();
        s.label = QRect(platform::PixelsToTwipsX(l.x()), platform::PixelsToTwipsY(l.y()),
                        platform::PixelsToTwipsX(l.width()), platform::PixelsToTwipsY(l.height()));
        s.button0 = f->Command3DCommand(0)->TwipsGeometry();
        const QRect sep = f->Shape1()->geometry();
        s.separator =
            QRect(platform::PixelsToTwipsX(sep.x()), platform::PixelsToTwipsY(sep.y()),
                  platform::PixelsToTwipsX(sep.width()), platform::PixelsToTwipsY(sep.height()));
        s.innerWidth = f->InnerWidthTwips();
        s.innerHeight = f->InnerHeightTwips();
        for (const engine::FrameLine &line : f->FrameLines())
            if (line.line.y1() == line.line.y2() &&
                std::abs(line.line.y1() - s.separator.y()) <= 30)
                s.grooveAtSeparator = true;
        f->Command3DCommand(0)->ClickNow();
        return s;
    };
    Seen small, big;
    Run(
        MB_YesNoCancel + MB_IconQuestion, [&](Form3DMsgBox *f) { small = look(f); }, msg, title);
    QRV_FontSize = 24;
    Run(
        MB_YesNoCancel + MB_IconQuestion, [&](Form3DMsgBox *f) { big = look(f); }, msg, title);
    platform::SetTwipsPerPixelForTesting(0);

    // The label was measured in the message font, set before the layout.
    EXPECT_GT(big.label.height(), small.label.height() + 200);
    EXPECT_GT(big.window.height(), small.window.height() + 200);
    for (const Seen &s : {small, big}) {
        // The icon, chosen before the layout, gave the wide margin.
        EXPECT_GE(s.label.x(), 900);
        // The title's minimum width came before the window was sized.
        const int widthOfT =
            platform::Measurer().TextWidth(LoadedForm3DMsgBox()->DesignFont(), QStringLiteral("T"));
        EXPECT_GE(s.window.width(), 60 * widthOfT - 15);
        // The buttons sit at the foot of the window as finally sized.
        EXPECT_NEAR(s.button0.y(), s.innerHeight - 405 - 112.5, 15);
        // The separator lies between the message and the buttons, across the window.
        EXPECT_GT(s.separator.y(), s.label.y() + s.label.height());
        EXPECT_LT(s.separator.y(), s.button0.y());
        EXPECT_NEAR(s.separator.width(), s.innerWidth, 15);
        EXPECT_TRUE(s.grooveAtSeparator);
        // Centred on the screen with the final size: nine tenths of the centred top.
        EXPECT_NEAR(s.window.x(), (platform::ScreenWidthTwips() - s.window.width()) / 2.0, 15);
        EXPECT_NEAR(s.window.y(), (platform::ScreenHeightTwips() - s.window.height()) / 2.0 * 0.9,
                    15);
    }
}

struct IconCase {
    const char *name;
    VbInteger type;
    int iconWhich;
    int standard;  // visible PictureForBmp, 0 none
    int alternate; // visible ImageOther, 0 none
};

class IconTest : public EngineDialogTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconTest, TheTypeCodeAndSettingsPickOneIcon) {
    const IconCase c = GetParam();
    QRV_Icon_Which = VbInteger(c.iconWhich);
    QList<int> standards;
    QList<int> alternates;
    Run(c.type, [&](Form3DMsgBox *f) {
        for (int slot : {16, 32, 48, 64})
            if (f->PictureForBmp(slot)->isVisible())
                standards << slot;
        for (int n = 1; n <= QRV_IconCount; ++n)
            if (f->ImageOther(n) && f->ImageOther(n)->isVisible())
                alternates << n;
        f->Command3DCommand(0)->ClickNow();
    });
    EXPECT_EQ(standards, c.standard ? QList<int>{c.standard} : QList<int>{}) << c.name;
    EXPECT_EQ(alternates, c.alternate ? QList<int>{c.alternate} : QList<int>{}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Icons, IconTest,
                         ::testing::Values(IconCase{"none", 0, 0, 0, 0},
                                           IconCase{"stop", 16, 0, 16, 0},
                                           IconCase{"stopSystemModal", 16 + 4096, 0, 0, 0},
                                           IconCase{"exclamation", 48, 0, 48, 0},
                                           IconCase{"stopAndInformation", 80, 0, 16, 0},
                                           IconCase{"informationSystemModal", 80 + 4096, 0, 64, 0},
                                           IconCase{"balloonBeatsStop", 16, 24, 0, 24}),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(EngineDialogTest, MessageFrameStandsOffTheTextEquallyOnBothSides) {
    // The label is centred in the window, so the sunken frame 50 twips around
    // it must be too, whatever room the label keeps for wrapping.
    QRV_MessageFrame = VbTrue;
    for (const QString &msg :
         {QStringLiteral("Hello"), QStringLiteral("A somewhat longer message for the frame.")}) {
        int innerWidth = 0;
        QList<qreal> xs;
        Run(
            MB_OK,
            [&](Form3DMsgBox *f) {
                innerWidth = f->InnerWidthTwips();
                for (const engine::FrameLine &l : f->FrameLines())
                    if (l.line.x1() == l.line.x2())
                        xs << l.line.x1();
                f->Command3DCommand(0)->ClickNow();
            },
            msg);
        // The window's own raised frame stands 16 twips inside each edge; the
        // message frame's two sides are the inner pair.
        std::sort(xs.begin(), xs.end());
        ASSERT_EQ(xs.size(), 4) << msg.toStdString();
        const qreal left = xs[1], right = innerWidth - xs[2];
        EXPECT_NEAR(left, right, 2 * platform::TwipsPerPixelX()) << msg.toStdString();
    }
}

TEST_F(EngineDialogTest, MissingIconFileFallsBackToTheAlternateAndIsCleared) {
    QRV_Icon_FileName = testutil::ScratchDir("dlg-icon") + "/missing.ico";
    QRV_Icon_Which = QRV_Icon_Notice;
    bool notice = false;
    Run(0, [&](Form3DMsgBox *f) {
        notice = f->ImageOther(QRV_Icon_Notice) && f->ImageOther(QRV_Icon_Notice)->isVisible();
        f->Command3DCommand(0)->ClickNow();
    });
    EXPECT_TRUE(notice);
    EXPECT_TRUE(QRV_Icon_FileName.isEmpty());
}

TEST_F(EngineDialogTest, ShortMessageWith3DStyleShowsThePanel) {
    QRV_Font3D = 2;
    bool panel = false, label = true;
    QString panelCaption;
    int style = 0;
    Run(
        0,
        [&](Form3DMsgBox *f) {
            panel = f->Panel3DBox()->isVisible();
            label = f->LabelBox()->isVisible();
            panelCaption = f->Panel3DBox()->Caption();
            style = f->Panel3DBox()->Font3D();
            f->Command3DCommand(0)->ClickNow();
        },
        "Short and raised");
    EXPECT_TRUE(panel);
    EXPECT_FALSE(label);
    EXPECT_EQ(panelCaption, "Short and raised");
    EXPECT_EQ(style, 2);
    Form3DMsgBox *f = LoadedForm3DMsgBox();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Panel3DBox()->isHidden()); // the cleanup brings the plain label back
    EXPECT_FALSE(f->LabelBox()->isHidden());
}

TEST_F(EngineDialogTest, MessageTooLongFor3DWarnsAndUsesTheLabel) {
    QRV_Font3D = 2;
    QString warning;
    // The warning comes first, during the build; then the message itself.
    testutil::WhenModalActive([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        warning = box->text();
        Answer([](Form3DMsgBox *f) { f->Command3DCommand(0)->ClickNow(); });
        box->accept();
    });
    bool label = false;
    QuorvelFun(QString(300, u'x'), 0, "Long");
    Form3DMsgBox *f = LoadedForm3DMsgBox();
    ASSERT_NE(f, nullptr);
    label = !f->LabelBox()->isHidden();
    EXPECT_TRUE(warning.startsWith("The 300 character Message is too long"))
        << warning.toStdString();
    EXPECT_TRUE(label);
}

TEST_F(EngineDialogTest, DesignFontsComeBackAfterAMessage) {
    double designSize = 0;
    QString designFamily;
    Run(0, [&](Form3DMsgBox *f) {
        designSize = f->LabelBox()->font().pointSizeF();
        designFamily = f->LabelBox()->font().family();
        f->Command3DCommand(0)->ClickNow();
    });
    QRV_FontSize = 14;
    QRV_FontItalic = VbTrue;
    QRV_Commands_Font3D = 4;
    double bigSize = 0;
    int buttonStyle = 0;
    Run(0, [&](Form3DMsgBox *f) {
        bigSize = f->LabelBox()->font().pointSizeF();
        buttonStyle = f->Command3DCommand(0)->Font3D();
        f->Command3DCommand(0)->ClickNow();
    });
    EXPECT_DOUBLE_EQ(bigSize, 14.0);
    EXPECT_EQ(buttonStyle, 4);
    Form3DMsgBox *loaded = LoadedForm3DMsgBox();
    ASSERT_NE(loaded, nullptr);
    EXPECT_DOUBLE_EQ(loaded->LabelBox()->font().pointSizeF(), designSize);
    EXPECT_FALSE(loaded->LabelBox()->font().italic());
    EXPECT_EQ(loaded->Command3DCommand(0)->Font3D(), QRV_DefaultCommandsFont3D);

    // A font this system does not have leaves the design font.
    QRV_FontSize = 0;
    QRV_FontItalic = VbFalse;
    QRV_FontName = "No Such Font Family 1995";
    QString family;
    Run(0, [&](Form3DMsgBox *f) {
        family = f->LabelBox()->font().family();
        f->Command3DCommand(0)->ClickNow();
    });
    EXPECT_EQ(family, designFamily);
}

// After a message that used every part of the window, the hidden window is
// left as designed for the next one: one plain label, no icons of the
// alternate kinds, buttons 1 to 3 hidden, every button's outline back on, the
// design alignment and 3D styles, and no splash interval.
TEST_F(EngineDialogTest, CleanupLeavesTheWindowAsDesignedForTheNextMessage) {
    bool loneOkOutline = true;
    Run(MB_OK, [&](Form3DMsgBox *f) {
        loneOkOutline = f->Command3DCommand(0)->Outline();
        f->Command3DCommand(0)->ClickNow();
    });
    EXPECT_FALSE(loneOkOutline); // an OK alone without help has no outline

    QRV_Font3D = 3;
    QRV_Alignment = 2;
    QRV_Commands_No3D = VbTrue;
    QRV_Icon_Which = QRV_Icon_Floppy;
    QRV_HelpCommand = 3;
    QRV_HelpFile = "Quorvel.hlp";
    QRV_Splash = 30000;
    bool allShown = false;
    Run(MB_YesNoCancel, [&](Form3DMsgBox *f) {
        allShown = f->Panel3DBox()->isVisible() && f->Command3DCommand(2)->isVisible() &&
                   f->Command3DCommand(3)->isVisible() &&
                   f->ImageOther(QRV_Icon_Floppy)->isVisible() && f->TimerForSplash().isActive();
        f->Command3DCommand(1)->ClickNow();
    });
    EXPECT_TRUE(allShown);
    Form3DMsgBox *f = LoadedForm3DMsgBox();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Panel3DBox()->isHidden());
    EXPECT_FALSE(f->LabelBox()->isHidden());
    EXPECT_TRUE(f->LabelBox()->alignment() & Qt::AlignLeft);
    EXPECT_EQ(f->Panel3DBox()->Font3D(), 0);
    EXPECT_TRUE(f->ImageOther(QRV_Icon_Floppy)->isHidden());
    EXPECT_TRUE(f->ImageUserLoaded()->isHidden());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f->Command3DCommand(i)->Font3D(), QRV_DefaultCommandsFont3D) << i;
        if (i > 0) {
            EXPECT_TRUE(f->Command3DCommand(i)->isHidden()) << i;
        }
        if (i < 3) {
            EXPECT_TRUE(f->Command3DCommand(i)->Outline()) << i;
        }
    }
    EXPECT_FALSE(f->TimerForSplash().isActive());
    EXPECT_EQ(f->TimerForSplash().interval(), 0);
    EXPECT_EQ(QRV_Splash, 30000); // only an elapsed interval clears the setting
}

// The window kept loaded between messages keeps no copy of a long message:
// a log of megabytes would otherwise stay in memory until the next message.
TEST_F(EngineDialogTest, TheKeptWindowLetsGoOfALongMessage) {
    QString shown;
    Run(
        MB_OK,
        [&](Form3DMsgBox *f) {
            shown = f->LabelBox()->text();
            f->Command3DCommand(0)->ClickNow();
        },
        QString(QStringLiteral("a line of the log\r")).repeated(2000));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("a line of the log\na line")));
    const Form3DMsgBox *f = LoadedForm3DMsgBox();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->LabelBox()->text().isEmpty());
    EXPECT_TRUE(RunState().currentMessage.isEmpty());
}

TEST_F(EngineDialogTest, WindowStaysLoadedOrIsUnloadedAfterEachMessage) {
    QPointer<Form3DMsgBox> first, second;
    Run(0, [&](Form3DMsgBox *f) {
        first = f;
        f->Command3DCommand(0)->ClickNow();
    });
    Run(0, [&](Form3DMsgBox *f) {
        second = f;
        f->Command3DCommand(0)->ClickNow();
    });
    EXPECT_TRUE(first);
    EXPECT_EQ(first.data(), second.data());
    EXPECT_EQ(LoadedForm3DMsgBox(), first.data());

    QRV_UnloadAfterDisplay = VbTrue;
    for (int i = 0; i < 2; ++i) {
        QPointer<Form3DMsgBox> shown;
        Run(0, [&](Form3DMsgBox *f) {
            shown = f;
            f->Command3DCommand(0)->ClickNow();
        });
        EXPECT_FALSE(shown) << i; // destroyed after the message
        EXPECT_EQ(LoadedForm3DMsgBox(), nullptr) << i;
    }
    EXPECT_FALSE(first);
}

TEST_F(EngineDialogTest, SystemModalMessageIsOnTopAndUnloadedAfterwards) {
    bool onTop = false;
    Qt::WindowModality modality = Qt::NonModal;
    Run(MB_SystemModal, [&](Form3DMsgBox *f) {
        onTop = f->windowFlags() & Qt::WindowStaysOnTopHint;
        modality = f->windowModality();
        f->Command3DCommand(0)->ClickNow();
    });
    EXPECT_TRUE(onTop);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(LoadedForm3DMsgBox(), nullptr);
}

TEST_F(EngineDialogTest, UnloadDuringTheMessageWaitsForItsEnd) {
    Run(0, [](Form3DMsgBox *f) {
        QRV_Unload();
        EXPECT_TRUE(f->isVisible());
        f->Command3DCommand(0)->ClickNow();
    });
    EXPECT_EQ(LoadedForm3DMsgBox(), nullptr);
    QRV_Unload(); // not loaded: nothing happens
}

TEST_F(EngineDialogTest, MessageTallerThanTheScreenScrollsAndKeepsButtonsOnScreen) {
    QStringList lines;
    for (int i = 0; i < 400; ++i)
        lines << QString("Line %1 of a very long message").arg(i);
    bool scrolls = false;
    int windowBottom = 0, buttonBottom = 0, bodyHeight = 0;
    Run(
        0,
        [&](Form3DMsgBox *f) {
            scrolls = f->MessageScrolls();
            windowBottom = f->geometry().bottom();
            buttonBottom = f->Command3DCommand(0)->geometry().bottom();
            bodyHeight = f->Command3DCommand(0)->parentWidget()->height();
            f->Command3DCommand(0)->ClickNow();
        },
        lines.join("\r\n"));
    EXPECT_TRUE(scrolls);
    EXPECT_LE(windowBottom, platform::TwipsToPixelsY(platform::ScreenHeightTwips()));
    EXPECT_LT(buttonBottom, bodyHeight);
}

} // namespace
