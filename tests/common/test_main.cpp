#include <QApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The sanitizers read their options before main runs; these hooks give them
// the project's defaults whoever starts the test program.
extern "C" const char *__asan_default_options() {
    return "detect_odr_violation=0";
}
extern "C" const char *__lsan_default_suppressions() {
    // Allocations that Qt, its platform plugins, fontconfig and the X and D-Bus
    // libraries keep for the whole run; they are not leaks of this program.
    return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Core\nleak:libQt6Widgets\n"
           "leak:libQt6XcbQpa\nleak:libQt6DBus\nleak:libxcb\nleak:libX11\nleak:libdbus\n"
           "leak:libglib\nleak:libEGL\nleak:libGLX\nleak:libfreetype\n";
}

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
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
