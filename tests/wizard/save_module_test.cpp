// Help > Save the Quorvel Basic Module...: the real file chooser asks for the
// name, and the file then holds the module exactly, replacing what was there.
#include "generator/targets.h"
#include "window_fixture.h"

#include <QFile>
#include <QFileDialog>

namespace {

class SaveModuleTest : public WizardWindowTest {
  protected:
    // Chooses the module's menu item and answers the chooser with `answer`.
    void Save(Form3DMsgGenerate &w, const std::function<void(QFileDialog *)> &answer) {
        testutil::RunModalDialog<QFileDialog>("file chooser", answer, [&] {
            w.Menu(QStringLiteral("MenuHelpSaveBasicModule"))->trigger();
            return 0;
        });
    }
};

TEST_F(SaveModuleTest, WritesTheModuleUnderTheChosenNameAndCancelWritesNothing) {
    Form3DMsgGenerate w(file_);
    const QString path = testutil::ScratchDir(QStringLiteral("save-module")) + "/Mine.bas";
    QFile::remove(path);
    Save(w, [](QFileDialog *f) {
        EXPECT_EQ(f->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(f->selectedFiles().value(0).section(u'/', -1), QStringLiteral("Quorvel.bas"));
        f->reject();
    });
    EXPECT_FALSE(QFile::exists(path));

    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
    }
    Save(w, [&](QFileDialog *f) {
        f->setOption(QFileDialog::DontConfirmOverwrite, true);
        testutil::OpenInFileChooser(f, path);
    });
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), GenerateBasicModule().toUtf8());
}

} // namespace
