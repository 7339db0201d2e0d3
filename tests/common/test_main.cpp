#include "help/winhelp.h"
#include "platform/fonts.h"
#include "platform/sanitizer_defaults.h"

#include <QApplication>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {
void DefaultEnv(const char *name, const char *value) {
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

// Fails the test that leaves a window shown once it and its fixture have
// ended: a window left open answers the next test's keys and modal waits,
// and so moves the fault to a test that has none. The window is hidden after
// the report so that only the test that left it fails.
class LeftOverWindows : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override {
        QWidget *modal = QApplication::activeModalWidget();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() && w != modal)
                continue;
            ADD_FAILURE() << "a window was left " << (w->isModal() ? "open (modal)" : "open")
                          << ": " << w->metaObject()->className() << " \""
                          << w->objectName().toStdString() << "\" titled \""
                          << w->windowTitle().toStdString() << "\"";
            w->hide();
        }
    }
};
} // namespace

int main(int argc, char **argv) {
    // Widget tests need no display; an end-to-end test sets its own platform.
    DefaultEnv("QT_QPA_PLATFORM", "offscreen");
    DefaultEnv("WENDREL_BIN_DIR", WENDREL_DEFAULT_BIN_DIR);
    DefaultEnv("WENDREL_SOURCE_DIR", WENDREL_DEFAULT_SOURCE_DIR);
    DefaultEnv("WENDREL_ARTIFACTS", WENDREL_DEFAULT_ARTIFACTS);
    QApplication app(argc, argv);
    // Windows draw in the program's font, as in the program.
    platform::UseProgramFont();
    // WinHelp answers as in the program: the engine's help button opens the viewer.
    help::UseHelpViewer();
    ::testing::InitGoogleMock(&argc, argv);
    // Appended after the printer, so it runs first at a test's end and the
    // failure shows in that test's result.
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeftOverWindows);
    return RUN_ALL_TESTS();
}
