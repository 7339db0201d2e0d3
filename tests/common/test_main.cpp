#include "help/winhelp.h"
#include "platform/fonts.h"
#include "platform/sanitizer_defaults.h"

#include <QApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {
void DefaultEnv(const char *name, const char *value) {
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}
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
    return RUN_ALL_TESTS();
}
