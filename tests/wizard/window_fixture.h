#pragma once
// A main window over a settings file of its own, with every dialog slot taken
// by a spy (which records the opening and answers as the test says), and
// helpers that answer the engine's and the standard message box.

#include "engine/form3dmsgbox.h"
#include "engine_settings.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/sspanel.h"
#include "testutil.h"
#include "wizard/form3dmsggenerate.h"
#include "wizard/wizarddialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

class WizardWindowTest : public testutil::EngineSettingsTest {
  protected:
    static constexpr WizardDialog kDialogs[] = {
        WizardDialog::MessageFonts,  WizardDialog::Captions,      WizardDialog::HelpSetup,
        WizardDialog::AlternateIcon, WizardDialog::MessageEditor, WizardDialog::WhatsNewPrompt};

    void SetUp() override {
        file_ = testutil::ScratchDir(QStringLiteral("wizard")) + QStringLiteral("/Wendrel.ini");
        for (WizardDialog d : kDialogs)
            installed_[d] = SetWizardDialog(d, [this, d](QWidget *, MessageEditHandOver *edit) {
                opened_.push_back(d);
                const auto it = answers_.find(d);
                return it != answers_.end() ? it->second(edit) : false;
            });
    }

    void TearDown() override {
        window_.reset();
        for (WizardDialog d : kDialogs)
            SetWizardDialog(d, installed_[d]);
    }

    // The window shown and after its startup; its end is counted instead of
    // leaving the loop.
    Form3DMsgGenerate &Open() {
        window_ = std::make_unique<Form3DMsgGenerate>(file_);
        window_->SetEndProgram([this] { ++ended_; });
        window_->show(); // as the program does: the frame is known when it is placed
        window_->Load();
        return *window_;
    }

    // Answers the next engine message with its button `index`; `seen` gets
    // the clipboard's text and the message as they are while it is shown.
    void AnswerEngine(int index) {
        ++expectedAnswers_;
        testutil::WhenModalActive([this, index](QWidget *w) {
            auto *form = qobject_cast<Form3DMsgBox *>(w);
            if (!form) {
                ADD_FAILURE() << "the active modal window is not the engine dialog";
                w->hide();
                return;
            }
            ++answers_given_;
            clipboardWhileShown_ = QApplication::clipboard()->text();
            messageShown_ = form->LabelBox()->text();
            form->Command3DCommand(index)->ClickNow();
        });
    }

    // Answers the next standard message box with the button of that caption.
    void AnswerStandard(const QString &caption) {
        ++expectedAnswers_;
        testutil::WhenModalActive([this, caption](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box) {
                ADD_FAILURE() << "the active modal window is not the standard box";
                w->hide();
                return;
            }
            ++answers_given_;
            clipboardWhileShown_ = QApplication::clipboard()->text();
            for (QAbstractButton *b : box->buttons())
                if (b->text().remove(u'&') == caption) {
                    b->click();
                    return;
                }
            ADD_FAILURE() << "no button " << testutil::U8(caption);
            box->reject();
        });
    }

    // Every scheduled answer was given (a message that never opened fails).
    void ExpectAnswered() { EXPECT_EQ(answers_given_, expectedAnswers_); }

    QString FileText() const {
        QFile f(file_);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QString file_;
    std::unique_ptr<Form3DMsgGenerate> window_;
    std::vector<WizardDialog> opened_;
    std::map<WizardDialog, std::function<bool(MessageEditHandOver *)>> answers_;
    std::map<WizardDialog, WizardDialogRoutine> installed_; // the program's own routines
    int ended_ = 0;
    int expectedAnswers_ = 0;
    int answers_given_ = 0;
    QString clipboardWhileShown_;
    QString messageShown_;
};
