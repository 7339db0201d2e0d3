// The help setup dialog as the user meets it: what it shows for the saved
// help settings, what each command leaves usable, OK's checks and their
// messages, Test through the real help viewer, Cancel, Esc and Exit.
#include "msghelp_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>

namespace {

// Runs the help setup dialog modally and checks it against the saved help settings. Set puts the
// settings in place, Run opens the dialog and passes it to a lambda that works the controls and
// closes it, and Run's result tells whether OK was accepted. Settings are compared as whole
// QuorvelSettings snapshots, so a stray write to an unrelated setting shows up as well. Where
// order matters, a command is chosen before the boxes are filled, because choosing one can rewrite
// them.
TEST_F(MsgHelpTest, LoadingShowsTheSavedSettingsInTheirEntry) {
    struct Case {
        HelpButtonFields saved;
        // Position in the command list, which is not the command's value: value 3 is entry 1 and
        // value 5 is entry 7.
        int entry;
        const char *value;
        const char *data;
        bool dataEnabled;
    };
    // Data of 0 shows as an empty box in the entries that take no data, and a numeric 1082 shows
    // as its digits. Two of the rows have no file at all, and the entry is still found from the
    // command alone.
    const Case cases[] = {
        {{"QUORVEL.HLP", 3, 0, ""}, 1, "&H3", "", false},           // Contents, never Index
        {{"QUORVEL.HLP", 5, "Multi", ""}, 7, "&H5", "Multi", true}, // SetIndex
        {{"QUORVEL.HLP", 1, 1082, "&Aide"}, 3, "&H1", "1082", true},
        {{"QUORVEL.HLP", 0x105, "button", ""}, 4, "&H105", "button", true},
        {{"", 0x101, "keyword", ""}, 11, "&H101", "keyword", true},
        {{"", 0, 0, ""}, 0, "&H0", "", false},
    };
    for (const Case &c : cases) {
        Set(c.saved);
        // In these lambdas Text1 0, 1 and 2 are the file, data and caption boxes; Command1 0 is
        // OK, 1 Cancel, 2 Help, 3 Browse and 5 Test.
        Run([&](Form3DMsgHelp *d) {
            const std::string what = d->Combo1->currentText().trimmed().toStdString();
            EXPECT_EQ(d->Combo1->currentIndex(), c.entry) << what;
            // The value is shown as Basic-style hexadecimal, so 0x105 reads &H105.
            EXPECT_EQ(d->LabelValue->text(), c.value) << what;
            EXPECT_EQ(d->Text1[0]->text(), c.saved.file) << what;
            EXPECT_EQ(d->Text1[1]->text(), c.data) << what;
            EXPECT_EQ(d->Text1[1]->isEnabled(), c.dataEnabled) << what;
            // An empty saved caption is shown as "&Help", both in its box and on the sample
            // button.
            const QString caption = c.saved.caption.isEmpty() ? "&Help" : c.saved.caption;
            EXPECT_EQ(d->Text1[2]->text(), caption) << what;
            EXPECT_EQ(d->Command3DHelpSample->Caption(), caption) << what;
            d->Command1[1]->ClickNow();
        });
    }
}

TEST_F(MsgHelpTest, NoneDisablesEveryFieldButLeavesTheOkButton) {
    Set({Guide(), 1, 1082, "&Aide"});
    const bool ok = Run([&](Form3DMsgHelp *d) {
        // Entry 0 is None. The saved command was 1 with file and data filled in, so the fields
        // start out usable and this call has to switch them off.
        d->SelectCommand(0);
        QWidget *off[] = {d->Text1[0],    d->Text1[1],    d->Text1[2],
                          d->Label1[0],   d->Label1[1],   d->Label1[2],
                          d->Command1[3], d->Command1[5], d->Command3DHelpSample};
        for (QWidget *w : off)
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        for (QAction *a : {d->MenuFileBrowse, d->MenuFileTest, d->MenuFileOK})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        // The list and the OK button stay usable; otherwise the user could neither save None nor
        // choose another command.
        EXPECT_TRUE(d->Command1[0]->isEnabled());
        EXPECT_TRUE(d->Combo1->isEnabled());
        // The boxes are disabled and cannot hold the focus, so it stays on the list.
        EXPECT_EQ(d->focusWidget(), d->Combo1);
        // The disabled menu item does nothing: only the button closes it.
        d->MenuFileOK->trigger();
        EXPECT_TRUE(d->isVisible());
        d->Command1[0]->ClickNow();
    });
    EXPECT_TRUE(ok);
    // Saved as command 0, the value that loads as None again.
    EXPECT_EQ(QRV_HelpCommand, 0);
}

TEST_F(MsgHelpTest, ChoosingACommandMovesTheFocusAndPreparesTheData) {
    struct Case {
        const char *entry;
        const char *fileBefore;
        QVariant savedData;
        const char *dataBefore;
        const char *file;
        const char *data;
        const char *focus; // object name
    };
    // The saved data and the text in the box are separate inputs. For Help_PartialKey the saved
    // "butt" replaces the "x" in the box, while a saved 0 counts as no search text and leaves "x"
    // alone. Help_Contents leaves the unused "17" in the box and sends the focus to OK.
    const Case cases[] = {
        // Help on using help needs neither file nor data.
        {"Help_On_Help", "QUORVEL.HLP", 0, "1082", "", "", nullptr},
        // Without a file the focus goes to the file box, whatever the command.
        {"Help_Context", "", 0, "word", "", "word", "Text1(0)"},
        // Context data that is no number is dropped.
        {"Help_Context", "q.hlp", 0, "word", "q.hlp", "", "Text1(1)"},
        {"Help_Context", "q.hlp", 0, "17", "q.hlp", "17", "Text1(1)"},
        {"Help_Contents", "q.hlp", 0, "17", "q.hlp", "17", "Command1(0)"},
        // PartialKey offers the saved search text, unless there is none.
        {"Help_PartialKey", "q.hlp", "butt", "x", "q.hlp", "butt", "Text1(1)"},
        {"Help_PartialKey", "q.hlp", 0, "x", "q.hlp", "x", "Text1(1)"},
    };
    for (const Case &c : cases) {
        // Starts from command 0x101, so that the later choice is a real change for the entries
        // tested here.
        Set({"", 0x101, c.savedData, ""});
        Run([&](Form3DMsgHelp *d) {
            d->Text1[0]->setText(c.fileBefore);
            d->Text1[1]->setText(c.dataBefore);
            // The boxes are filled first because this call reads them: the file box decides where
            // the focus goes, and the data box is kept, replaced or emptied.
            d->SelectCommand(Entry(c.entry));
            EXPECT_EQ(d->Text1[0]->text(), c.file) << c.entry << " " << c.fileBefore;
            EXPECT_EQ(d->Text1[1]->text(), c.data) << c.entry << " " << c.fileBefore;
            // A null focus marks the row in which the focus is left unchecked.
            if (c.focus) {
                EXPECT_EQ(d->focusWidget()->objectName(), c.focus)
                    << c.entry << " " << c.fileBefore;
            }
            d->Command1[1]->ClickNow();
        });
    }
}

TEST_F(MsgHelpTest, OkChecksTheEntriesWithAnEngineMessageAndKeepsTheDialogOpen) {
    struct Case {
        const char *entry;
        bool withFile;
        const char *data;
        const char *title; // of the message; null when OK is accepted
        int icon;
        const char *focus;
    };
    // Data is checked only where the command needs a number: "12a" fails for Help_Context, while
    // an empty box passes that check for Help_Contents. The file is required even for Help_Quit,
    // but not for Help_Key, which is accepted with the box empty.
    const Case cases[] = {
        {"Help_Context", true, "12a", "Need Valid Context Data", 15, "Text1(1)"},
        {"Help_Context", false, "12", "No Help File Supplied", 14, "Text1(0)"},
        {"Help_Contents", false, "", "No Help File Supplied", 14, "Text1(0)"},
        {"Help_Quit", false, "", "No Help File Supplied", 14, "Text1(0)"},
        {"Help_Context", true, "12", nullptr, 0, nullptr},
        {"Help_Key", false, "button", nullptr, 0, nullptr},
    };
    for (const Case &c : cases) {
        const std::string what = std::string(c.entry) + " \"" + c.data + "\"";
        Set({"", 0x101, "", ""});
        // Caption and icon get values that differ from those the message shows ("&Opps", icon 15
        // or 14). If showing the message left its own values behind, the comparison with the
        // snapshot would fail.
        QRV_UD_OK = "&Fine";
        QRV_Icon_Which = 5;
        QRV_Icon_FileName = "/icons/bulb.png";
        // Taken after the assignments above, so that they are part of the state to be kept.
        const QuorvelSettings before = QuorvelSettings::Capture();
        const bool ok = Run([&](Form3DMsgHelp *d) {
            d->SelectCommand(Entry(c.entry));
            // Filled after the command is chosen, since choosing Help_Context would drop "12a"
            // before OK could check it.
            d->Text1[0]->setText(c.withFile ? Guide() : "");
            d->Text1[1]->setEnabled(true); // Contents takes no data; the check still runs
            d->Text1[1]->setText(c.data);
            if (!c.title) {
                d->Command1[0]->ClickNow();
                return;
            }
            // The click runs inside the helper because the message is modal: it has to be answered
            // before ClickNow can return.
            const EngineMessage m = AnswerEngineMessage([&] { d->Command1[0]->ClickNow(); });
            EXPECT_TRUE(m.seen) << what;
            EXPECT_EQ(m.title, c.title) << what;
            EXPECT_EQ(m.okCaption, "&Opps") << what;
            EXPECT_EQ(m.icon, c.icon) << what;
            EXPECT_EQ(m.helpCommand, 0) << what;
            EXPECT_EQ(m.alignment, 2) << what;
            EXPECT_TRUE(d->isVisible()) << what;
            // Compared while the dialog is still open, so Cancel cannot be what put the settings
            // back.
            EXPECT_EQ(QuorvelSettings::Capture(), before) << what << ": settings after the message";
            // The focus lands on the box at fault, ready for correction.
            EXPECT_EQ(d->focusWidget()->objectName(), c.focus) << what;
            d->Command1[1]->ClickNow();
        });
        // OK is accepted exactly in the rows without a message title. In the others the final
        // Cancel ends the run with false.
        EXPECT_EQ(ok, c.title == nullptr) << what;
        if (ok) {
            EXPECT_EQ(QRV_HelpCommand, HelpCommandOf(Entry(c.entry))) << what;
            // The data is kept as the text typed, also when it is a number.
            EXPECT_EQ(QRV_HelpData.typeId(), QMetaType::QString) << what;
            EXPECT_EQ(QRV_HelpData.toString(), c.data) << what;
        } else {
            EXPECT_EQ(QuorvelSettings::Capture(), before) << what;
        }
    }
}

TEST_F(MsgHelpTest, OkWritesOnlyTheFourHelpSettingsAsTyped) {
    // The snapshot is altered and applied as a whole, so the comparison at the end covers the
    // settings this dialog has no business changing.
    QuorvelSettings start = testutil::DistinctSettings();
    // Differs from the command saved below, so the change to 1 is visible.
    start.HelpCommand = 0x101;
    start.Apply();
    // A path in mixed case names that file only: it is kept exactly.
    const QString file = Path("Mixed Case/Quorvel.Hlp");
    const bool ok = Run([&](Form3DMsgHelp *d) {
        d->SelectCommand(Entry("Help_Context"));
        // Blanks at the ends are dropped when OK saves, but the one inside "Mixed Case" must
        // survive.
        Type(d->Text1[0], "  " + file + " ");
        Type(d->Text1[1], " 1082 ");
        Type(d->Text1[2], " &Guide ");
        // Saves through the menu shortcut from inside a box, which shows that Ctrl+O is not
        // swallowed by the edit field.
        QTest::keyClick(d->Text1[2], Qt::Key_O, Qt::ControlModifier); // MenuFileOK
    });
    ASSERT_TRUE(ok);
    // Starts from the full old state and changes four fields; a fifth changed by OK would break
    // the equality.
    QuorvelSettings expected = start;
    expected.HelpCommand = 1;
    expected.HelpFile = file;
    // A QString, not the number 1082, since the data is saved as text.
    expected.HelpData = QString("1082");
    expected.HelpCaption = "&Guide";
    EXPECT_EQ(QuorvelSettings::Capture(), expected);
}

TEST_F(MsgHelpTest, TestShowsTheTopicInTheHelpViewerAndCancelThenRestoresEverything) {
    struct Case {
        const char *how;
        std::function<void(Form3DMsgHelp *)> test;
        std::function<void(Form3DMsgHelp *)> close;
    };
    // Pairs the ways to start a test with the ways to leave without saving, so five rounds cover
    // both lists. Esc gets three rows because the list, a box and a button each see the key first
    // when they have the focus.
    const Case cases[] = {
        {"Test, Cancel", [](Form3DMsgHelp *d) { d->Command1[5]->ClickNow(); },
         [](Form3DMsgHelp *d) { d->Command1[1]->ClickNow(); }},
        {"the sample, Esc in the list",
         [](Form3DMsgHelp *d) { d->Command3DHelpSample->ClickNow(); },
         [](Form3DMsgHelp *d) { QTest::keyClick(d->Combo1, Qt::Key_Escape); }},
        {"Test, Esc in a box", [](Form3DMsgHelp *d) { d->Command1[5]->ClickNow(); },
         [](Form3DMsgHelp *d) { QTest::keyClick(d->Text1[2], Qt::Key_Escape); }},
        {"Test, Esc on a button", [](Form3DMsgHelp *d) { d->Command1[5]->ClickNow(); },
         [](Form3DMsgHelp *d) { QTest::keyClick(d->Command1[0], Qt::Key_Escape); }},
        {"Ctrl+T, the window's close",
         [](Form3DMsgHelp *d) { QTest::keyClick(d->Combo1, Qt::Key_T, Qt::ControlModifier); },
         [](Form3DMsgHelp *d) { d->close(); }},
    };
    for (const Case &c : cases) {
        // Closes viewers from earlier rounds, so that the one found below was opened by this
        // round's test.
        help::CloseAllHelpWindows();
        testutil::DistinctSettings().Apply();
        const QuorvelSettings before = QuorvelSettings::Capture();
        const bool ok = Run([&](Form3DMsgHelp *d) {
            d->SelectCommand(Entry("Help_Context"));
            d->Text1[0]->setText(Guide());
            d->Text1[1]->setText("1082");
            c.test(d);
            help::HelpViewer *viewer = help::HelpViewerFor(Guide());
            // Stops the lambda here if no viewer opened, as the next lines read from the pointer.
            ASSERT_NE(viewer, nullptr) << c.how;
            EXPECT_EQ(viewer->CurrentContext(), 1082u) << c.how;
            EXPECT_EQ(viewer->CurrentTitle(), "Setup the Quorvel Help Button") << c.how;
            // The test has to use the file and number from the boxes, yet the saved settings must
            // be unchanged as soon as it returns, before the dialog is cancelled.
            EXPECT_EQ(QuorvelSettings::Capture(), before) << c.how << ": after the test";
            c.close(d);
        });
        EXPECT_FALSE(ok) << c.how;
        EXPECT_EQ(QuorvelSettings::Capture(), before) << c.how;
    }
}

TEST_F(MsgHelpTest, HelpShowsTheDialogsTopicOfTheProgramsHelpFile) {
    Run([&](Form3DMsgHelp *d) {
        d->Command1[2]->ClickNow();
        // Looked up by the program's own help file, not by the file named in the dialog. The
        // topic, 1082, is the one that describes this dialog.
        help::HelpViewer *viewer = help::HelpViewerFor(ProgramHelpFilePath());
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->CurrentContext(), 1082u);
        EXPECT_TRUE(d->isVisible());
        d->Command1[1]->ClickNow();
    });
}

TEST_F(MsgHelpTest, ExitClosesAsCancelAndThenEndsTheProgram) {
    Set({"q.hlp", 1, 7, ""});
    const QuorvelSettings before = QuorvelSettings::Capture();
    bool ended = false;
    // The second callback stands for the end of the program, so the test can see when Exit asks
    // for it without the test process ending.
    const bool ok = Run(
        [&](Form3DMsgHelp *d) {
            // An unsaved edit, to show that Exit throws it away like Cancel.
            d->Text1[1]->setText("99");
            d->MenuFileExit->trigger();
            // Exit first closes the dialog and ends the program only afterwards; at this point the
            // lambda is still inside the modal run.
            EXPECT_FALSE(ended) << "the program ended while the dialog was open";
        },
        [&] {
            ended = true;
            // Checked at the moment of ending, when the settings must already be those from before
            // the dialog.
            EXPECT_EQ(QuorvelSettings::Capture(), before);
        });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(ended);
}

TEST_F(MsgHelpTest, TheFieldsFollowTheFocusAndEnterMovesOn) {
    Set({"q.hlp", 1, 3, ""});
    Run([&](Form3DMsgHelp *d) {
        d->activateWindow();
        // The colours follow focus events, which only an active window gets.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        const QColor white(255, 255, 255), grey(192, 192, 192);
        // Gaining the focus turns the box white and selects its text, so typing replaces the old
        // name.
        d->Text1[0]->setFocus();
        EXPECT_EQ(d->Text1[0]->palette().color(QPalette::Base), white);
        EXPECT_EQ(d->Text1[0]->selectedText(), "q.hlp");
        QTest::keyClick(d->Text1[0], Qt::Key_Return);
        // Enter acts like Tab here: the focus goes to the data box, and the box left behind turns
        // grey again.
        EXPECT_EQ(d->focusWidget(), d->Text1[1]);
        EXPECT_EQ(d->Text1[0]->palette().color(QPalette::Base), grey);
        // In a box Ctrl+C copies, as everywhere; it is Cancel only outside the boxes.
        d->Text1[1]->selectAll();
        QTest::keyClick(d->Text1[1], Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(d->isVisible()) << "Ctrl+C in a box cancelled the dialog";
        // The data was saved as the number 3, so the box and then the clipboard hold "3".
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "3");
        QTest::keyClick(d->Text1[1], Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), d->Text1[2]);
        // Each key shows at once on the sample.
        d->Text1[2]->selectAll();
        QTest::keyClicks(d->Text1[2], "&Guide");
        // The sample changes while the caption is still being typed, before the box loses the
        // focus.
        EXPECT_EQ(d->Command3DHelpSample->Caption(), "&Guide");
        QTest::keyClick(d->Text1[2], Qt::Key_Return);
        // The same key press that brings the focus to OK must not also press it, or the dialog
        // would close before the user could look at it.
        EXPECT_EQ(d->focusWidget(), d->Command1[0]);
        EXPECT_TRUE(d->isVisible()) << "Enter on the way to OK pressed it";
        // Enter in the list goes on to the next control.
        d->Combo1->setFocus();
        // The list shows its colour through the Button role of the palette, whereas the boxes use
        // Base.
        EXPECT_EQ(d->Combo1->palette().color(QPalette::Button), white);
        QTest::keyClick(d->Combo1, Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), d->Text1[0]);
        EXPECT_EQ(d->Combo1->palette().color(QPalette::Button), grey);
        // Contents takes no data: Enter in the file box skips the data box.
        d->SelectCommand(Entry("Help_Contents"));
        // Choosing Contents moves the focus to OK when a file is given, so it is brought back to
        // the file box for this step.
        d->Text1[0]->setFocus();
        QTest::keyClick(d->Text1[0], Qt::Key_Return);
        // The data box is disabled for Contents, and Enter goes on to the caption box instead.
        EXPECT_EQ(d->focusWidget(), d->Text1[2]);
        d->Command1[1]->ClickNow();
    });
}

TEST_F(MsgHelpTest, TheSampleHasTheEnginesButtonFont) {
    struct Case {
        const char *name;
        float size;
        bool notBold, italic, no3D;
        int font3D;
        int shown3D;
    };
    // The last column is the style the sample must show: with 3D allowed, an unset 0 becomes 2 and
    // 4 stays 4; with no3D set, the 3 is overruled and the sample shows 0.
    const Case cases[] = {
        {"", 0, false, false, false, 0, 2}, // the engine's own default style
        {"Courier New", 12, true, true, false, 4, 4},
        {"Courier New", 10, false, false, true, 3, 0},
    };
    for (const Case &c : cases) {
        // These are globals read when the dialog loads, so they are set before Run opens it.
        QRV_Commands_FontName = c.name;
        QRV_Commands_FontSize = c.size;
        QRV_Commands_FontNotBold = VbBool(c.notBold);
        QRV_Commands_FontItalic = VbBool(c.italic);
        QRV_Commands_No3D = VbBool(c.no3D);
        QRV_Commands_Font3D = VbInteger(c.font3D);
        Run([&](Form3DMsgHelp *d) {
            const QFont f = d->Command3DHelpSample->font();
            // Size 0 means that the engine has none set, so there is no number to compare.
            if (c.size != 0) {
                EXPECT_DOUBLE_EQ(f.pointSizeF(), c.size) << c.name;
            }
            EXPECT_EQ(f.bold(), !c.notBold) << c.name;
            EXPECT_EQ(f.italic(), c.italic) << c.name;
            EXPECT_EQ(d->Command3DHelpSample->Font3D(), c.shown3D) << c.name;
            d->Command1[1]->ClickNow();
        });
    }
}

TEST_F(MsgHelpTest, TheFramesAreRedrawnAtEveryPaintAndTheSizeIsLocked) {
    Run([&](Form3DMsgHelp *d) {
        const QSize size = d->size();
        // Asks for 100 by 60 pixels more; the size must come out unchanged.
        d->resize(size + QSize(100, 60));
        EXPECT_EQ(d->size(), size);
        // The file box's frame: grey above, white below, just outside it.
        const QRect box = d->Text1[0]->geometry();
        const QColor grey(128, 128, 128), white(255, 255, 255), face(192, 192, 192);
        // Looks at up to three pixels in a column and returns the first that is not the face
        // colour, so the frame line may lie a pixel or two away from the box. Step -1 searches
        // upwards and 1 downwards. If nothing is found it returns the face colour, which then
        // fails the comparison.
        auto firstLineFrom = [](const QImage &image, int x, int y, int step) {
            for (int i = 0; i < 3; ++i, y += step) {
                const QColor c(image.pixel(x, y));
                if (c != QColor(192, 192, 192))
                    return c;
            }
            return QColor(192, 192, 192);
        };
        // Painted twice, because a frame drawn only once at loading would be gone after the second
        // repaint.
        for (int paint = 0; paint < 2; ++paint) {
            d->Client->repaint();
            const QImage image = d->Client->grab().toImage();
            EXPECT_EQ(firstLineFrom(image, box.center().x(), box.top() - 1, -1), grey) << paint;
            EXPECT_EQ(firstLineFrom(image, box.center().x(), box.bottom() + 1, 1), white) << paint;
            // Starts on the left frame line itself and moves along it, since the search changes
            // only y.
            EXPECT_EQ(firstLineFrom(image, box.left() - 1, box.center().y(), -1), grey) << paint;
            // Six pixels above the box the plain face is back, so the line found is a thin frame
            // and not a filled area.
            EXPECT_EQ(QColor(image.pixel(box.center().x(), box.top() - 6)), face) << paint;
        }
        d->Command1[1]->ClickNow();
    });
}

TEST_F(MsgHelpTest, AScreenReaderFindsEachFieldByItsLabel) {
    Run([&](Form3DMsgHelp *d) {
        struct Case {
            QWidget *widget;
            const char *name;
        };
        // The spoken name leaves out the shortcut mark: the sample's caption "&Help" is announced
        // as "Help".
        const Case cases[] = {
            {d->Text1[0], "Help File Name"},  {d->Text1[1], "WinHelp Data"},
            {d->Text1[2], "Command Caption"}, {d->Command1[3], "Browse..."},
            {d->Command1[5], "Test"},         {d->Command3DHelpSample, "Help"},
            {d->Command1[0], "OK"},
        };
        for (const Case &c : cases) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c.widget);
            ASSERT_NE(a, nullptr) << c.name;
            EXPECT_EQ(a->text(QAccessible::Name), c.name);
        }
        // The list is read with its label: Qt names a list box by its entry
        // and points to the label as a relation.
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(d->Combo1);
        ASSERT_NE(list, nullptr);
        // A control may have several relations, so one label with the right text is enough.
        bool labelled = false;
        for (const auto &r : list->relations(QAccessible::Label))
            labelled |= r.first->text(QAccessible::Name) == "WinHelp Command:";
        EXPECT_TRUE(labelled);
        // The list's own name is the entry currently chosen, here None.
        EXPECT_EQ(list->text(QAccessible::Name), "None [No Help Command]");
        d->Command1[1]->ClickNow();
    });
}

} // namespace
