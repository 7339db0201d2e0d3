// Browse through the real file chooser, what a screen reader finds in the
// icon chooser, and its pictures at the screen's pixel density.
#include "msgicons_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QFileDialog>

namespace {

// Answers the file chooser that `open` opens; `answer` gets it once it is
// the active modal window.
void AnswerFileChooser(const std::function<void(QFileDialog *)> &answer,
                       const std::function<void()> &open) {
    // The chooser runs modally inside `open`, so by the time this returns it has closed and the
    // icon dialog has dealt with its result. Callers can check the dialog on the very next line.
    // The 0 only gives the helper something to return; what was chosen is read from the dialog.
    testutil::RunModalDialog<QFileDialog>("file chooser", answer, [&] {
        open();
        return 0;
    });
}

// The button, the shortcut and a double click on the preview must all open the same chooser, with
// the same title, filters, folder and preselected file.
TEST_F(MsgIconsTest, BrowseOpensTheChooserAtTheFileInTheBox) {
    struct Case {
        const char *name;
        std::function<void(Form3DMsgIcons *)> open;
    };
    const Case cases[] = {
        {"the Browse button", [](Form3DMsgIcons *d) { d->Command1[3]->ClickNow(); }},
        {"Ctrl+B", [](Form3DMsgIcons *d) { QTest::keyClick(d, Qt::Key_B, Qt::ControlModifier); }},
        {"a double click on the preview",
         [](Form3DMsgIcons *d) { QTest::mouseDClick(d->ImageUserLoaded, Qt::LeftButton); }},
    };
    // Each way in gets an icon dialog of its own, so nothing a former case did can help the next
    // one pass.
    for (const Case &c : cases) {
        Run({0, Bulb()}, [&](Form3DMsgIcons *d) {
            AnswerFileChooser(
                [&](QFileDialog *f) {
                    EXPECT_EQ(f->windowTitle(), "Select an Icon") << c.name;
                    // Qt's own chooser is a widget in this process, which the test can find,
                    // inspect and answer. A native one would be out of its reach.
                    EXPECT_TRUE(f->testOption(QFileDialog::DontUseNativeDialog));
                    EXPECT_EQ(f->fileMode(), QFileDialog::ExistingFile);
                    EXPECT_EQ(f->directory().absolutePath(), QDir(dir_).absolutePath()) << c.name;
                    // Only the first two filters are compared, and their order counts. Filters
                    // added after them do not disturb this check.
                    EXPECT_EQ(f->nameFilters().mid(0, 2),
                              QStringList({"Icons [*.ico] (*.ico)",
                                           "Pictures [*.png;*.svg;*.xpm;*.bmp] (*.png *.svg *.xpm "
                                           "*.bmp)"}));
                    EXPECT_EQ(f->selectedFiles().value(0), Bulb()) << c.name;
                    f->reject();
                },
                [&] { c.open(d); });
            d->Command1[1]->ClickNow();
        });
    }
}

// Starting from built-in icon 14 with no file shows the whole switch: the file name fills the box,
// the own-icon option takes over, and OK writes 0 for the built-in icon together with the name.
TEST_F(MsgIconsTest, AFileChosenInTheChooserIsShownAndKeptExactly) {
    const QString other = Other();
    const bool ok = Run({14, ""}, [&](Form3DMsgIcons *d) {
        AnswerFileChooser(
            [&](QFileDialog *f) {
                // Nothing in the box: the program's folder.
                EXPECT_EQ(f->directory().absolutePath(),
                          QDir(QCoreApplication::applicationDirPath()).absolutePath());
                testutil::OpenInFileChooser(f, other);
            },
            [&] { d->Command1[3]->ClickNow(); });
        EXPECT_EQ(d->Text1->text(), other);
        EXPECT_TRUE(d->Option3DUserLoaded->Value());
        EXPECT_TRUE(d->ImageUserLoaded->isVisible());
        // The picture keeps its full 64 pixels although the preview is only 32 wide, so there is
        // detail left for screens of higher density.
        EXPECT_EQ(d->ImageUserLoaded->Picture().size(), QSize(64, 64));
        d->Command1[0]->ClickNow();
    });
    EXPECT_TRUE(ok);
    // The name must come back exactly as chosen, with no change of case or path.
    EXPECT_EQ(Engine(), AlternateIconSettings({0, other}));
}

TEST_F(MsgIconsTest, CancelInTheChooserChangesNothing) {
    struct Case {
        const char *name;
        AlternateIconSettings start;
    };
    // One start for each state the dialog can open in: a built-in icon, an own file, and neither.
    const Case cases[] = {{"an icon", {14, ""}}, {"an own file", {0, Bulb()}}, {"none", {0, ""}}};
    for (const Case &c : cases) {
        Run(c.start, [&](Form3DMsgIcons *d) {
            AnswerFileChooser([](QFileDialog *f) { f->reject(); },
                              [&] { d->Command1[3]->ClickNow(); });
            EXPECT_EQ(d->Text1->text(), c.start.fileName) << c.name;
            EXPECT_EQ(d->WorkingChoice(), c.start.which) << c.name;
            // OK, not Cancel, ends the dialog here. Anything the cancelled chooser had changed
            // would then be written and show up in the comparison below.
            d->Command1[0]->ClickNow();
        });
        EXPECT_EQ(Engine(), c.start) << c.name;
    }
}

TEST_F(MsgIconsTest, ANamedPipeChosenInTheChooserIsRefusedAtOnce) {
    // Reading a pipe would wait for a writer that never comes; the chooser
    // must come back at once with the pipe refused.
    Run({0, Bulb()}, [&](Form3DMsgIcons *d) {
        // The spy has to be connected before the chooser opens, because the refusal is sent while
        // the choice is being handled.
        QSignalSpy refusals(d, &Form3DMsgIcons::IconFileRefused);
        AnswerFileChooser([&](QFileDialog *f) { testutil::OpenInFileChooser(f, Path("pipe.ico")); },
                          [&] { d->Command1[3]->ClickNow(); });
        EXPECT_EQ(refusals.count(), 1);
        // The refused pipe leaves the earlier good file in the box, so the OK that follows writes
        // the settings back as they were.
        EXPECT_EQ(d->Text1->text(), Bulb());
        d->Command1[0]->ClickNow();
    });
    EXPECT_EQ(Engine(), AlternateIconSettings({0, Bulb()}));
}

TEST_F(MsgIconsTest, AScreenReaderFindsEveryOptionPictureAndButtonByName) {
    Run({5, ""}, [](Form3DMsgIcons *d) {
        struct Named {
            QWidget *widget;
            QAccessible::Role role;
            const char *name;
            bool checked;
        };
        // `checked` is true just for icon 5, the one the dialog was opened with. Pictures, buttons
        // and the text box have no checked state and must report false.
        const Named named[] = {
            {d->Option3D1[5], QAccessible::RadioButton, "QRV_Icon_Bulb", true},
            {d->Option3D1[1], QAccessible::RadioButton, "QRV_Icon_Clip", false},
            {d->Option3D1[24], QAccessible::RadioButton, "QRV_Icon_Balloon", false},
            {d->Option3D1[0], QAccessible::RadioButton, "Don't Use an Alternate Icon", false},
            {d->Option3DUserLoaded, QAccessible::RadioButton, "Select Your Own Icon", false},
            {d->ImageOther[5], QAccessible::Graphic, "QRV_Icon_Bulb", false},
            {d->ImageOther[16], QAccessible::Graphic, "QRV_Icon_Tweety", false},
            {d->Text1, QAccessible::EditableText, "Your own icon file", false},
            {d->Command1[0], QAccessible::Button, "OK", false},
            {d->Command1[1], QAccessible::Button, "Cancel", false},
            {d->Command1[2], QAccessible::Button, "Help", false},
            {d->Command1[3], QAccessible::Button, "Browse...", false},
        };
        for (const Named &n : named) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(n.widget);
            // The lines below use the interface, so a missing one has to stop the check here and
            // not merely be noted.
            ASSERT_NE(iface, nullptr) << n.name;
            EXPECT_EQ(iface->role(), n.role) << n.name;
            EXPECT_EQ(iface->text(QAccessible::Name), n.name);
            // The state holds `checked` as a one-bit field; the cast turns it into a plain bool to
            // compare with the table.
            EXPECT_EQ(bool(iface->state().checked), n.checked) << n.name;
        }
        // A picture gives its name as its description too, not only as its accessible name.
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(d->ImageOther[5])->text(QAccessible::Description),
            "QRV_Icon_Bulb");
        // The checked state follows a click.
        d->Option3D1[1]->click();
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(d->Option3D1[1])->state().checked);
        // The options exclude each other, so choosing icon 1 must also clear what is reported for
        // icon 5.
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(d->Option3D1[5])->state().checked);
        d->Command1[1]->ClickNow();
    });
}

TEST_F(MsgIconsTest, PicturesAreDrawnForTheScreensPixels) {
    Run({0, Other()}, [](Form3DMsgIcons *d) {
        for (qreal dpr : {1.0, 1.5, 2.0, 3.0}) {
            // A picture is 32 units wide whatever the screen, so its pixels grow with the density:
            // 32, 48, 64 and 96 for the four ratios.
            const int device = int(std::lround(32 * dpr));
            const QPixmap icon = d->ImageOther[5]->Rendered(dpr);
            EXPECT_EQ(icon.size(), QSize(device, device)) << dpr;
            EXPECT_EQ(icon.devicePixelRatio(), dpr);
            // Drawn from the SVG at that size, not a blown-up 32-pixel picture.
            EXPECT_EQ(icon.toImage(), AlternateIconPixmap(5, device).toImage()) << dpr;
            // The user's 64-pixel picture keeps the pixels the screen can show.
            const QPixmap own = d->ImageUserLoaded->Rendered(dpr);
            // The 64-pixel source is reduced to 32 and 48 pixels, used at full size at 2.0, and
            // enlarged to 96 at 3.0.
            EXPECT_EQ(own.size(), QSize(device, device)) << dpr;
            // Whatever the number of pixels, the picture must still take up 32 by 32 units, or it
            // would outgrow its place in the dialog.
            EXPECT_EQ(own.deviceIndependentSize(), QSizeF(32, 32)) << dpr;
        }
        d->Command1[1]->ClickNow();
    });
}

TEST_F(MsgIconsTest, AScreenshotOfTheChooser) {
    Run({0, Other()}, [](Form3DMsgIcons *d) {
        // Pending events are handled first so that the dialog is laid out and painted before it is
        // grabbed.
        QApplication::processEvents();
        // The test fails only if the picture cannot be saved; its content is there for a person to
        // look at.
        EXPECT_TRUE(d->grab().save(testutil::ArtifactsDir() + "/msgicons_dialog.png"));
        d->Command1[1]->ClickNow();
    });
}

} // namespace
