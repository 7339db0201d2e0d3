// The file-open chooser behind the Browse commands: what it is made with,
// which files it lists under a filter, and what it reports on Open and Cancel,
// always inside the Ctl3D bracket.
#include "engine/ctl3d_registration.h"
#include "platform/ctl3d_fake.h"
#include "testutil.h"
#include "util/dialog3d.h"
#include "util/filechooser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Creates the file, or empties an existing one, and writes a single line. The file is closed when
// f goes out of scope, so it is complete once this returns. A failed ASSERT_TRUE leaves only this
// helper, and the calling test carries on.
void Touch(const QString &path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("WENDREL-HELP 1\n");
}

// Both Browse commands open the chooser where the name in their file box
// points; a name without a folder of its own starts in the program's folder.
TEST(FileChooser, BrowseStartsInTheNamesFolderOrTheProgramsFolder) {
    struct Case {
        const char *current;
        const char *folder;
        const char *fileName;
    };
    // Expected folders have no trailing separator unless they are a root. Blanks around a name are
    // trimmed, but those inside it stay, as in "/srv/Help Files". A path that ends in a separator
    // gives a folder and an empty file name.
    const Case cases[] = {
        {"/home/ann/Icons/Bulb.ico", "/home/ann/Icons", "Bulb.ico"},
        {"  /srv/Help Files/Guide.HLP  ", "/srv/Help Files", "Guide.HLP"},
        {"/home/ann/Icons/", "/home/ann/Icons", ""},
        {"/Quorvel.hlp", "/", "Quorvel.hlp"}, // a root keeps its separator
        {"Quorvel.hlp", "/opt/wendrel", "Quorvel.hlp"},
        // Names saved on the original platform split the same way.
        {"C:\\ICONS\\BULB.ICO", "C:\\ICONS", "BULB.ICO"},
        {"C:\\BULB.ICO", "C:\\", "BULB.ICO"},
        // Nothing in the box: the program's folder.
        {"", "/opt/wendrel", ""},
        {"   ", "/opt/wendrel", ""},
    };
    for (const Case &c : cases) {
        // The program's folder goes in with a trailing slash and is expected back without one, so
        // the fallback is normalised like the other folders.
        const BrowseStart start =
            BrowseStartFor(QString::fromUtf8(c.current), QStringLiteral("/opt/wendrel/"));
        EXPECT_EQ(start.folder, QString::fromUtf8(c.folder)) << c.current;
        EXPECT_EQ(start.fileName, QString::fromUtf8(c.fileName)) << c.current;
    }
}

TEST(FileChooser, IsQtsOwnChooserWithTheFiltersInTheirGivenOrder) {
    const QString dir = testutil::ScratchDir("chooser-made");
    struct Case {
        QStringList filters;
        QStringList shown; // before the closing "All Files (*)"
    };
    // A "label|patterns" entry becomes "label (patterns)", with semicolons turned into spaces:
    // "Pictures|*.png;*.svg;*.bmp" is shown as "Pictures (*.png *.svg *.bmp)".
    const Case cases[] = {
        {{"Help Files [*.hlp]|*.hlp"}, {"Help Files [*.hlp] (*.hlp)"}},
        {{"Icons [*.ico]|*.ico", "Pictures|*.png;*.svg;*.bmp"},
         {"Icons [*.ico] (*.ico)", "Pictures (*.png *.svg *.bmp)"}},
        {{"Text (*.txt)"}, {"Text (*.txt)"}}, // already in Qt's form
    };
    for (const Case &c : cases) {
        FileChooserOptions o;
        o.title = "Select a Help File";
        o.startFolder = dir;
        o.fileName = "Guide.hlp";
        o.filters = c.filters;
        // There is no parent widget to delete the chooser, so the test owns it.
        std::unique_ptr<QFileDialog> f(MakeFileChooser(nullptr, o));
        EXPECT_EQ(f->windowTitle(), "Select a Help File");
        EXPECT_TRUE(f->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(f->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(f->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(f->nameFilters(), c.shown + QStringList{"All Files (*)"});
        // The first filter given is the one in force at the start, not the "All Files (*)" added
        // at the end.
        EXPECT_EQ(f->selectedNameFilter(), c.shown.first());
        EXPECT_EQ(f->directory().absolutePath(), QDir(dir).absolutePath());
        // selectedFiles holds full paths, so only the last part is compared; value(0) yields an
        // empty string if nothing is selected.
        EXPECT_EQ(QFileInfo(f->selectedFiles().value(0)).fileName(), "Guide.hlp");
    }
}

TEST(FileChooser, AFilterListsItsFilesInAnyLetterCase) {
    const QString dir = testutil::ScratchDir("chooser-listing");
    // "hlp" has no dot, so *.hlp must leave it out just as it does notes.txt.
    for (const char *name : {"Guide.hlp", "QUORVEL.HLP", "Mixed.Hlp", "notes.txt", "hlp"})
        Touch(dir + "/" + name);
    FileChooserOptions o;
    o.startFolder = dir;
    o.filters = {"Help Files [*.hlp]|*.hlp"};
    std::unique_ptr<QFileDialog> f(MakeFileChooser(nullptr, o));
    f->show();
    // "listView" is the object name inside Qt's own widget dialog; a native dialog would have no
    // such child.
    auto *view = f->findChild<QListView *>("listView");
    ASSERT_NE(view, nullptr);
    // Only rows under the view's root index belong to the folder shown. Sorting makes the result
    // independent of the view's order.
    auto listed = [&] {
        QStringList names;
        const QAbstractItemModel *m = view->model();
        for (int row = 0; row < m->rowCount(view->rootIndex()); ++row)
            names << m->index(row, 0, view->rootIndex()).data().toString();
        names.sort();
        return names;
    };
    const QStringList expected{"Guide.hlp", "Mixed.Hlp", "QUORVEL.HLP"};
    // Qt's file system model fills in the background, so the listing is polled with events running
    // for up to five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == expected; }, 5000))
        << listed().join(", ").toStdString();
    f->close();
}

class FileChooserRun : public ::testing::Test {
  protected:
    void SetUp() override { engine::ResetCtl3DStateForTesting(); }
    // Ends a bracket that a failed test may have left open. The fake is a member, so it still
    // exists here and is destroyed only afterwards.
    void TearDown() override {
        EndDialog3D();
        engine::ResetCtl3DStateForTesting();
    }
    platform::ScopedFakeCtl3D ctl3d;
};

TEST_F(FileChooserRun, OpenReportsTheFullPathAndCancelNothingInsideTheBracket) {
    ctl3d.fake.AddLibrary("ctl3dv2.dll", 0x220);
    // Has to follow AddLibrary, because it records the versions of the libraries present at that
    // moment.
    engine::CheckCtl3DForBuild();
    const QString dir = testutil::ScratchDir("chooser-run");
    Touch(dir + "/Quorvel.Hlp");
    struct Case {
        bool open;
        QString expected;
    };
    const Case cases[] = {{true, dir + "/Quorvel.Hlp"}, {false, QString()}};
    for (const Case &c : cases) {
        FileChooserOptions o;
        o.startFolder = dir;
        o.fileName = "Quorvel.Hlp";
        o.filters = {"Help Files [*.hlp]|*.hlp"};
        bool seen = false;
        bool bracketed = false;
        // Must be set up before ChooseFileToOpen, which does not return until the modal chooser is
        // closed. The bracket is sampled in here because it has already ended by the time the call
        // returns.
        testutil::WhenModalActive([&](QWidget *w) {
            auto *f = qobject_cast<QFileDialog *>(w);
            ASSERT_NE(f, nullptr) << "the active modal window is not the file chooser";
            seen = true;
            bracketed = Dialog3DIsActive();
            // accept is protected in QFileDialog but public in QDialog; the call is virtual, so
            // the cast still runs the file dialog's own version.
            if (c.open)
                static_cast<QDialog *>(f)->accept();
            else
                f->reject();
        });
        const QString chosen = ChooseFileToOpen(nullptr, o);
        // Catches a callback that never ran, in which case bracketed would say nothing about the
        // chooser.
        EXPECT_TRUE(seen);
        EXPECT_TRUE(bracketed) << "the chooser was not inside BeginDialog3D/EndDialog3D";
        EXPECT_FALSE(Dialog3DIsActive());
        EXPECT_EQ(QDir::cleanPath(chosen), QDir::cleanPath(c.expected)) << c.open;
        EXPECT_EQ(chosen.isEmpty(), !c.open);
    }
}

} // namespace
