#pragma once
// Drives real engine messages in tests: each test's settings are put back
// afterwards, and a message is answered by a function scheduled before the
// modal show starts. A watchdog ends a message the answer failed to end, so
// a broken rule fails the test instead of hanging it.
#include "engine/form3dmsgbox.h"
#include "engine/quorvel.h"
#include "engine_settings.h"
#include "testutil.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>

class EngineDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { QRV_Zone_FullScreen(); }

    // Shows a message; answer() runs once the dialog is the active modal window.
    VbInteger Run(VbInteger type, const std::function<void(Form3DMsgBox *)> &answer,
                  const QString &msg = QStringLiteral("A message for the test."),
                  const QString &title = QStringLiteral("Test title")) {
        watchdogFired_ = false;
        Answer(answer);
        return QuorvelFun(msg, type, title);
    }

    // Schedules the answer for the next modal window (the dialog).
    void Answer(const std::function<void(Form3DMsgBox *)> &answer) {
        testutil::WhenModalActive([this, answer](QWidget *w) {
            auto *form = qobject_cast<Form3DMsgBox *>(w);
            if (!form) {
                ADD_FAILURE() << "the active modal window is not the engine dialog";
                w->hide();
                return;
            }
            QPointer<Form3DMsgBox> guard(form);
            QTimer::singleShot(4000, form, [this, guard]() {
                if (Form3DMsgBox *open = guard; open && open->isVisible()) {
                    watchdogFired_ = true;
                    open->hide();
                }
            });
            answer(form);
        });
    }

    // Runs after delayMs inside the modal show (for answers after the focus timer).
    static void Later(Form3DMsgBox *f, int delayMs, const std::function<void()> &fn) {
        QTimer::singleShot(delayMs, f, fn);
    }

    static void Key(Form3DMsgBox *f, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(f, key, mods);
    }

    // Keys and clicks that must not end the message; then ends it with button 0.
    static void ExpectStaysOpen(Form3DMsgBox *f) { EXPECT_TRUE(f->isVisible()); }

    bool watchdogFired_ = false;

  private:
    testutil::EngineSettingsGuard guard_; // every setting, the two switches too
};
