// The icon chooser as the user meets it: opened over the engine's settings,
// answered with clicks and keys, and what it writes back.
#include "msgicons_fixture.h"

#include "platform/winhelp.h"

#include <QMenuBar>
#include <vector>

namespace {

// Opening and confirming must be a round trip: whichever state the engine held is shown by the
// matching option and written back unchanged.
TEST_F(MsgIconsTest, OkRightAfterOpeningKeepsBothSettings) {
    struct Case {
        const char *name;
        AlternateIconSettings start;
        platform::SSOption *(*selected)(Form3DMsgIcons *);
    };
    // `selected` is a plain function pointer, so these lambdas cannot capture anything. Each one
    // gets the option it names from the dialog it is passed.
    const Case cases[] = {
        {"built-in icon", {5, ""}, [](Form3DMsgIcons *d) { return d->Option3D1[5]; }},
        {"own file", {0, Bulb()}, [](Form3DMsgIcons *d) { return d->Option3DUserLoaded; }},
        {"none", {0, ""}, [](Form3DMsgIcons *d) { return d->Option3D1[0]; }},
    };
    for (const Case &c : cases) {
        const bool ok = Run(c.start, [&](Form3DMsgIcons *d) {
            EXPECT_TRUE(c.selected(d)->Value()) << c.name;
            EXPECT_EQ(d->Text1->text(), c.start.fileName) << c.name;
            // The preview shows exactly when a file name was saved; with a built-in icon or none
            // it stays hidden.
            EXPECT_EQ(d->ImageUserLoaded->isVisible(), !c.start.fileName.isEmpty()) << c.name;
            d->Command1[0]->ClickNow();
        });
        EXPECT_TRUE(ok) << c.name;
        EXPECT_EQ(Engine(), c.start) << c.name;
    }
}

// A built-in icon and an own file exclude each other in what OK writes: a number other than 0
// comes with an empty name, and a name comes with 0. Both empty means no alternate icon.
TEST_F(MsgIconsTest, ChoicesAndWhatOkWrites) {
    struct Case {
        const char *name;
        AlternateIconSettings start;
        std::function<void(Form3DMsgIcons *)> act;
        AlternateIconSettings written;
    };
    // Some of the cases capture this by reference, so it has to be declared before them and
    // outlive the loop.
    const QString other = Other();
    const Case cases[] = {
        {"icon 7 after an own file",
         {0, Bulb()},
         [](Form3DMsgIcons *d) { d->Option3D1[7]->click(); },
         {7, ""}},
        {"don't use after an icon",
         {5, ""},
         [](Form3DMsgIcons *d) { d->Option3D1[0]->click(); },
         {0, ""}},
        {"don't use after an own file",
         {0, Bulb()},
         [](Form3DMsgIcons *d) { d->Option3D1[0]->click(); },
         {0, ""}},
        {"a click on a picture",
         {5, ""},
         [](Form3DMsgIcons *d) { QTest::mouseClick(d->ImageOther[12], Qt::LeftButton); },
         {12, ""}},
        {"an own file typed over an icon",
         {5, ""},
         [&](Form3DMsgIcons *d) { TypeFileName(d, other); },
         {0, other}},
        {"an own file typed after don't use",
         {5, ""},
         [&](Form3DMsgIcons *d) {
             d->Option3D1[0]->click();
             TypeFileName(d, other);
         },
         {0, other}},
        {"the own icon again after an icon",
         {0, Bulb()},
         [](Form3DMsgIcons *d) {
             // Choosing icon 3 sets the own file aside without forgetting it; the dialog keeps the
             // last good name until the own-icon option is chosen again.
             d->Option3D1[3]->click();
             d->Option3DUserLoaded->click(); // the last good file comes back
         },
         {0, Bulb()}},
        {"a click into the box brings the last good file back",
         {0, Bulb()},
         [](Form3DMsgIcons *d) {
             d->Option3D1[3]->click();
             QTest::mouseClick(d->Text1, Qt::LeftButton);
             // Entering the box is enough to select the own icon again, so the name and its
             // preview must both be back before anything is typed.
             EXPECT_EQ(d->Text1->text(), d->LastGoodFileName());
             EXPECT_TRUE(d->ImageUserLoaded->isVisible());
         },
         {0, Bulb()}},
        {"a name typed without Enter is kept as typed",
         {5, ""},
         [](Form3DMsgIcons *d) {
             // Without Enter the name is not tried as a picture. OK writes it as typed even though
             // no such file exists, whereas a name entered with Enter is refused and replaced.
             QTest::mouseClick(d->Text1, Qt::LeftButton);
             QTest::keyClicks(d->Text1, "/nowhere/Mine.ico");
         },
         {0, "/nowhere/Mine.ico"}},
    };
    for (const Case &c : cases) {
        const bool ok = Run(c.start, [&](Form3DMsgIcons *d) {
            c.act(d);
            d->Command1[0]->ClickNow();
        });
        EXPECT_TRUE(ok) << c.name;
        EXPECT_EQ(Engine(), c.written) << c.name;
    }
}

// Clicking into the box selects the own-icon option at once. If the box is left empty there is no
// file to use, so the dialog has to remember the option before it, including 0 for no icon at all.
TEST_F(MsgIconsTest, LeavingTheEmptyFileBoxReturnsToThePreviousOption) {
    for (int previous : {7, 0, 24}) {
        Run({previous, ""}, [&](Form3DMsgIcons *d) {
            QTest::mouseClick(d->Text1, Qt::LeftButton);
            EXPECT_TRUE(d->Option3DUserLoaded->Value()) << previous;
            // The box is white while the own icon is selected and grey once another option is, so
            // its colour must change along with the option.
            EXPECT_EQ(d->Text1->palette().color(QPalette::Base), QColor(255, 255, 255));
            // Tab takes the focus out of the box, and it is this loss of focus that brings the
            // previous option back.
            QTest::keyClick(d->Text1, Qt::Key_Tab);
            EXPECT_NE(d->focusWidget(), d->Text1);
            EXPECT_TRUE(d->Option3D1[previous]->Value()) << previous;
            EXPECT_EQ(d->WorkingChoice(), previous);
            EXPECT_EQ(d->Text1->palette().color(QPalette::Base), QColor(192, 192, 192));
            d->Command1[0]->ClickNow();
        });
        EXPECT_EQ(Engine(), AlternateIconSettings({previous, ""}));
    }
}

// Browse fills the place of the hidden preview: its left edge moves from 840 to 240 and its width
// grows from 2175 to 2775. The right edge stays at 3015 in both states.
TEST_F(MsgIconsTest, BrowseWidensWhileNoPictureIsShown) {
    const auto browseTwips = [](Form3DMsgIcons *d) {
        // The twips are read and not the pixels, so the numbers can be compared exactly with the
        // layout. The cast is not checked at run time and relies on Command1[3] being an
        // SSCommand.
        return static_cast<platform::SSCommand *>(d->Command1[3])->TwipsGeometry();
    };
    Run({0, Bulb()}, [&](Form3DMsgIcons *d) {
        EXPECT_EQ(browseTwips(d), QRect(840, 5760, 2175, 375));
        // At 15 twips a pixel the preview starts at 240, 5760, which is just where the widened
        // Browse button starts when the preview is hidden.
        EXPECT_EQ(d->ImageUserLoaded->geometry(), QRect(16, 384, 32, 32));
        // The focus goes to OK once the own picture shows.
        EXPECT_EQ(d->focusWidget(), d->Command1[0]);
        d->Option3D1[2]->click();
        EXPECT_FALSE(d->ImageUserLoaded->isVisible());
        EXPECT_EQ(browseTwips(d), QRect(240, 5760, 2775, 375));
        d->Option3DUserLoaded->click();
        EXPECT_TRUE(d->ImageUserLoaded->isVisible());
        EXPECT_EQ(browseTwips(d), QRect(840, 5760, 2175, 375));
        d->Command1[1]->ClickNow();
    });
}

TEST_F(MsgIconsTest, AFileThatCannotBeShownBeepsAndTheLastGoodNameComesBack) {
    const char *refused[] = {"notes.png",  "Poster.png",  "huge.ico",   "pipe.ico",
                             "folder.ico", "missing.ico", "outside.svg"};
    // Every name gets a fresh dialog that starts from the same good file, so one refusal cannot
    // affect the next.
    for (const char *name : refused) {
        const QString path = Path(QString::fromLatin1(name));
        Run({0, Bulb()}, [&](Form3DMsgIcons *d) {
            QSignalSpy refusals(d, &Form3DMsgIcons::IconFileRefused);
            TypeFileName(d, path);
            // The next line reads the first recorded signal, so the check must stop here if there
            // is none.
            ASSERT_EQ(refusals.count(), 1) << name;
            EXPECT_EQ(refusals[0][0].toString(), path);
            EXPECT_EQ(d->Text1->text(), Bulb()) << name;
            // Box, loaded name and picture must all go back together. If only the text did, the
            // preview would no longer belong to the name that OK writes.
            EXPECT_EQ(d->LoadedFileName(), Bulb()) << name;
            EXPECT_TRUE(d->ImageUserLoaded->isVisible()) << name;
            EXPECT_EQ(d->ImageUserLoaded->Picture().size(), QSize(32, 32)) << name;
            d->Command1[0]->ClickNow();
        });
        EXPECT_EQ(Engine(), AlternateIconSettings({0, Bulb()})) << name;
    }
}

// With no good name to put back, a refusal empties the box. Leaving it then follows the same path
// as leaving a box that was never filled, and the built-in icon returns.
TEST_F(MsgIconsTest, ARefusedFileWithNoGoodNameBeforeLeavesTheBoxEmpty) {
    Run({9, ""}, [&](Form3DMsgIcons *d) {
        QSignalSpy refusals(d, &Form3DMsgIcons::IconFileRefused);
        TypeFileName(d, Path("pipe.ico"));
        EXPECT_EQ(refusals.count(), 1);
        EXPECT_EQ(d->Text1->text(), "");
        EXPECT_FALSE(d->ImageUserLoaded->isVisible());
        // Enter moved the focus to OK, out of the empty box: back to icon 9.
        EXPECT_TRUE(d->Option3D1[9]->Value());
        d->Command1[0]->ClickNow();
    });
    EXPECT_EQ(Engine(), AlternateIconSettings({9, ""}));
}

TEST_F(MsgIconsTest, AFileOfTheOriginalPlatformIsFoundInAnyLetterCase) {
    // Saved upper-cased by the original; kept as it stands, found all the same.
    const QString upper = dir_ + QStringLiteral("/BULB.PNG");
    Run({0, upper}, [&](Form3DMsgIcons *d) {
        EXPECT_TRUE(d->ImageUserLoaded->isVisible());
        // The loaded name is the one that was saved, not the spelling found on disk. OK can
        // therefore write the setting back without changing it.
        EXPECT_EQ(d->LoadedFileName(), upper);
        d->Command1[0]->ClickNow();
    });
    EXPECT_EQ(Engine(), AlternateIconSettings({0, upper}));
}

TEST_F(MsgIconsTest, EveryWayOutButOkChangesNothing) {
    struct Case {
        const char *name;
        std::function<void(Form3DMsgIcons *)> end;
        bool exits;
    };
    // Ctrl+C is sent to the text box on purpose: there it would normally copy, but in this dialog
    // the Cancel shortcut has to win.
    const Case cases[] = {
        {"Cancel", [](Form3DMsgIcons *d) { d->Command1[1]->ClickNow(); }, false},
        {"Esc", [](Form3DMsgIcons *d) { QTest::keyClick(d->Option3D1[3], Qt::Key_Escape); }, false},
        {"Ctrl+C in the file box",
         [](Form3DMsgIcons *d) { QTest::keyClick(d->Text1, Qt::Key_C, Qt::ControlModifier); },
         false},
        {"the window's close", [](Form3DMsgIcons *d) { d->close(); }, false},
        {"File > Cancel", [](Form3DMsgIcons *d) { d->MenuFileCancel->trigger(); }, false},
        {"File > Exit", [](Form3DMsgIcons *d) { d->MenuFileExit->trigger(); }, true},
    };
    for (const Case &c : cases) {
        int exits = 0;
        const bool ok = Run(
            {0, Bulb()},
            [&](Form3DMsgIcons *d) {
                // Icon 3 is chosen first so that there is a change to lose. Without it, a way out
                // that wrongly saved would go unnoticed.
                d->Option3D1[3]->click();
                c.end(d);
            },
            [&] { ++exits; });
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(Engine(), AlternateIconSettings({0, Bulb()})) << c.name;
        // Only File > Exit asks for the program to end, once; the other ways out close just the
        // dialog.
        EXPECT_EQ(exits, c.exits ? 1 : 0) << c.name;
    }
}

TEST_F(MsgIconsTest, HelpOpensTheChoosersTopicAndStaysOpen) {
    std::vector<std::pair<unsigned, long long>> topics;
    {
        // The recorder stands in its own block and takes the help calls while the dialog runs.
        // They are copied to `topics` before it goes out of scope, and the comparison comes after.
        testutil::HelpRecorder help;
        Run({4, ""}, [](Form3DMsgIcons *d) {
            d->Command1[2]->ClickNow();
            d->MenuHelp->trigger();
            // Asking for help, by button or by menu, must not close the dialog; it is still open
            // to be cancelled afterwards.
            EXPECT_TRUE(d->isVisible());
            d->Command1[1]->ClickNow();
        });
        for (const testutil::HelpCall &call : help.calls)
            topics.emplace_back(call.command, call.data.toLongLong());
    }
    // The button and the menu must both ask for topic 1075 by its context number, hence the same
    // pair twice.
    const std::pair<unsigned, long long> topic{platform::HELP_CONTEXT, 1075};
    EXPECT_EQ(topics, decltype(topics)({topic, topic}));
}

TEST_F(MsgIconsTest, TheWindowKeepsItsSizeAndItsMenus) {
    Run({1, ""}, [](Form3DMsgIcons *d) {
        EXPECT_EQ(d->windowTitle(), "Quorvel Alternate Icons");
        const QSize size = d->size();
        // The dialog has a fixed size, so a request for 120 by 80 pixels more must leave it as it
        // was.
        d->resize(size + QSize(120, 80));
        QApplication::processEvents();
        EXPECT_EQ(d->size(), size);
        QStringList items;
        // Each entry is written as its text, a blank and its shortcut. A separator has neither
        // text nor shortcut, so it appears as a single blank in the expected list and its place is
        // checked too.
        for (QAction *a : d->MenuBar->actions().first()->menu()->actions())
            items << a->text() + u' ' + a->shortcut().toString();
        EXPECT_EQ(items, QStringList({"&Browse... Ctrl+B", "&OK Ctrl+O", "&Cancel Ctrl+C", " ",
                                      "E&xit Ctrl+X"}));
        EXPECT_EQ(d->MenuHelp->text(), "&Help");
        d->Command1[1]->ClickNow();
    });
}

} // namespace
