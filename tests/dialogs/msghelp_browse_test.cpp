// Browse in the help setup dialog through the real file chooser: where it
// opens, what it offers, and that a chosen file is kept exactly as chosen
// while Cancel changes nothing.
#include "msghelp_fixture.h"

#include <QFileDialog>

namespace {

// Runs a step that opens the file chooser; answer() gets the chooser and must close it.
void WithFileChooser(const std::function<void()> &open,
                     const std::function<void(QFileDialog *)> &answer) {
    testutil::RunModalDialog<QFileDialog>("file chooser", answer, [&] {
        open();
        return 0;
    });
}

TEST_F(MsgHelpTest, BrowseOpensTheChooserAtTheNameInTheFileBox) {
    struct Case {
        const char *how;
        QString box;
        QString folder;
        const char *proposed;
        std::function<void(Form3DMsgHelp *)> open;
    };
    const Case cases[] = {
        {"the Browse button", Guide(), dir_, "Help Guide.Hlp",
         [](Form3DMsgHelp *d) { d->Command1[3]->ClickNow(); }},
        {"Ctrl+B, an empty box", QString(), QCoreApplication::applicationDirPath(), "",
         [](Form3DMsgHelp *d) { QTest::keyClick(d->Combo1, Qt::Key_B, Qt::ControlModifier); }},
    };
    for (const Case &c : cases) {
        Set({c.box, 1, 1082, ""});
        Run([&](Form3DMsgHelp *d) {
            WithFileChooser(
                [&] { c.open(d); },
                [&](QFileDialog *f) {
                    EXPECT_EQ(f->windowTitle(), "Select a Help File") << c.how;
                    EXPECT_TRUE(f->testOption(QFileDialog::DontUseNativeDialog)) << c.how;
                    EXPECT_EQ(f->fileMode(), QFileDialog::ExistingFile) << c.how;
                    EXPECT_EQ(f->acceptMode(), QFileDialog::AcceptOpen) << c.how;
                    EXPECT_EQ(f->nameFilters().value(0), "Help Files [*.hlp] (*.hlp)") << c.how;
                    EXPECT_EQ(f->selectedNameFilter(), "Help Files [*.hlp] (*.hlp)") << c.how;
                    EXPECT_EQ(f->directory().absolutePath(), QDir(c.folder).absolutePath())
                        << c.how;
                    if (*c.proposed) {
                        EXPECT_EQ(QFileInfo(f->selectedFiles().value(0)).fileName(), c.proposed)
                            << c.how;
                    }
                    f->reject();
                });
            EXPECT_EQ(d->Text1[0]->text(), c.box) << c.how << ": Cancel changed the box";
            d->Command1[1]->ClickNow();
        });
    }
}

TEST_F(MsgHelpTest, AFileChosenInTheChooserIsKeptExactlyAsChosen) {
    const QString other = Path("Other Guide.HLP");
    ASSERT_TRUE(QFile::copy(Guide(), other));
    Set({Guide(), 1, 1082, ""});
    const bool ok = Run([&](Form3DMsgHelp *d) {
        WithFileChooser([&] { d->Command1[3]->ClickNow(); },
                        [&](QFileDialog *f) { testutil::OpenInFileChooser(f, other); });
        EXPECT_EQ(d->Text1[0]->text(), other);
        d->Command1[0]->ClickNow();
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(QRV_HelpFile, other);
    // And the chosen file is the one the help button opens.
    help::CloseAllHelpWindows();
    Run([&](Form3DMsgHelp *d) {
        d->Command1[5]->ClickNow();
        EXPECT_NE(help::HelpViewerFor(other), nullptr);
        d->Command1[1]->ClickNow();
    });
}

} // namespace
