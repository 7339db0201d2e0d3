#pragma once
// The help button setup dialog run modally as the main window runs it,
// answered by the test, over a folder of help files of its own; and the
// engine messages its OK shows, answered the same way.

#include "dialogs/form3dmsghelp.h"
#include "engine/quorvel_settings.h"
#include "engine_settings.h"
#include "help/helpviewer.h"
#include "help/winhelp.h"
#include "platform/sscommand.h"
#include "platform/twips.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

class MsgHelpTest : public testutil::EngineSettingsTest {
  protected:
    void SetUp() override {
        platform::SetTwipsPerPixelForTesting(15);
        dir_ = testutil::ScratchDir(QStringLiteral("msghelp"));
        // The program's own help file, under a name in mixed letter case.
        ASSERT_TRUE(QFile::copy(ProgramHelpFilePath(), Guide()));
        Set({});
    }
    void TearDown() override {
        help::CloseAllHelpWindows();
        platform::SetTwipsPerPixelForTesting(0);
    }

    static QString ProgramHelpFilePath() {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/Quorvel.hlp");
    }
    QString Path(const QString &name) const { return dir_ + QLatin1Char('/') + name; }
    QString Guide() const { return Path(QStringLiteral("Help Guide.Hlp")); }

    static void Set(HelpButtonFields s) {
        if (!s.data.isValid())
            s.data = QVariant(0);
        s.Apply();
    }

    // Opens the dialog as the main window does and answers it; true when OK closed it.
    static bool Run(const std::function<void(Form3DMsgHelp *)> &answer,
                    const std::function<void()> &exit = {}) {
        return testutil::RunModalDialog<Form3DMsgHelp>(
            "help setup dialog",
            [&](Form3DMsgHelp *d) {
                EXPECT_TRUE(testutil::MakeActive(d));
                answer(d);
            },
            [&] {
                // As the dialog table does: File > Exit ends the program once the dialog has
                // closed.
                const DialogOutcome outcome = RunHelpSetup(nullptr);
                if (outcome == DialogOutcome::ExitProgram && exit)
                    exit();
                return outcome == DialogOutcome::Ok;
            });
    }

    // What the engine message that `step` opens says while it is on show:
    // its title and the settings it is shown with; closed with Enter.
    struct EngineMessage {
        bool seen = false;
        QString title;
        QString okCaption;
        int icon = -1;
        int helpCommand = -1;
        int alignment = -1;
    };
    static EngineMessage AnswerEngineMessage(const std::function<void()> &step) {
        EngineMessage m;
        testutil::WhenModalActive([&m](QWidget *w) {
            if (w->objectName() != QLatin1String("Form3DMsgBox")) {
                ADD_FAILURE() << "the active modal window is not an engine message";
                return;
            }
            m.seen = true;
            m.title = w->windowTitle();
            m.okCaption = QRV_UD_OK;
            m.icon = QRV_Icon_Which;
            m.helpCommand = QRV_HelpCommand;
            m.alignment = QRV_Alignment;
            QTest::keyClick(w, Qt::Key_Escape);
        });
        step();
        return m;
    }

    // Types into a box as the user does: focus, the whole text replaced.
    static void Type(QLineEdit *box, const QString &text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    static int Entry(const char *name) {
        for (int i = 0; i < kHelpCommandCount; ++i) {
            if (QString::fromLatin1(HelpCommandEntries()[i].name).startsWith(QLatin1String(name)))
                return i;
        }
        ADD_FAILURE() << "no entry " << name;
        return 0;
    }

    QString dir_;
};
