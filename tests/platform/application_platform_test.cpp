// The platform plugins the program asks for: X11 through XWayland in a Wayland
// session, where a Wayland client could not place its windows (Wayland itself
// only when XWayland does not answer); the user's own QT_QPA_PLATFORM stands.
#include "platform/application.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct PlatformCase {
    const char *name;
    platform::DisplayEnvironment environment; // QT_QPA_PLATFORM, WAYLAND_DISPLAY,
                                              // XDG_SESSION_TYPE, DISPLAY
    QByteArray expected;                      // empty: Qt's own choice
};

void PrintTo(const PlatformCase &c, std::ostream *os) {
    *os << c.name;
}

class ChooseGuiPlatformTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(ChooseGuiPlatformTest, PicksTheExpectedPlugin) {
    const PlatformCase &c = GetParam();
    EXPECT_EQ(platform::ChooseGuiPlatform(c.environment), c.expected);
}

const PlatformCase kCases[] = {
    // Wayland sessions that offer XWayland run through it.
    {"WaylandSessionWithXWayland", {"", "wayland-0", "wayland", ":0"}, "xcb;wayland"},
    {"WaylandSocketOnly", {"", "wayland-1", "", ":1"}, "xcb;wayland"},
    {"WaylandSessionTypeOnly", {"", "", "wayland", ":0"}, "xcb;wayland"},
    // Without XWayland there is nothing else to run through.
    {"WaylandWithoutXWayland", {"", "wayland-0", "wayland", ""}, ""},
    {"WaylandSessionTypeWithoutAnyDisplay", {"", "", "wayland", ""}, ""},
    // Not a Wayland session: Qt's own choice.
    {"X11Session", {"", "", "x11", ":0"}, ""},
    {"PlainXServer", {"", "", "", ":99"}, ""},
    {"TextConsole", {"", "", "tty", ""}, ""},
    {"OtherSessionType", {"", "", "mir", ":0"}, ""},
    {"NothingAtAll", {"", "", "", ""}, ""},
    // The user's QT_QPA_PLATFORM is kept, whatever the session.
    {"UserAsksForWayland", {"wayland", "wayland-0", "wayland", ":0"}, ""},
    {"UserAsksForXcb", {"xcb", "wayland-0", "wayland", ":0"}, ""},
    {"UserAsksForOffscreen", {"offscreen", "wayland-0", "wayland", ":0"}, ""},
    {"UserAsksForAList", {"wayland;xcb", "wayland-0", "wayland", ":0"}, ""},
};

INSTANTIATE_TEST_SUITE_P(Environments, ChooseGuiPlatformTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PlatformCase> &caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

} // namespace
