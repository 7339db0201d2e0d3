#pragma once
// Engine settings in tests: a fixture that puts every setting (the two
// switches too) back after each test, and one value in which every setting
// differs from its start value, for tests that must see each setting arrive.
#include "engine/quorvel_settings.h"
#include "engine/settingsborrow.h"

#include <gtest/gtest.h>

namespace testutil {

// Restores the program-wide engine settings when it goes out of scope. The
// program's own restorer: a test's settings are its user's design, not a loan.
using EngineSettingsGuard = engine::SettingsRestorer;

// Every setting set to a value of its own, unlike its start value and within
// the range each setting allows.
inline QuorvelSettings DistinctSettings() {
    QuorvelSettings s;
    s.UD_OK = "&Fine";
    s.UD_Cancel = "&Stop";
    s.UD_Abort = "A&bandon";
    s.UD_Retry = "&Again";
    s.UD_Ignore = "&Skip";
    s.UD_Yes = "&Oui";
    s.UD_No = "&Non";
    s.Alignment = 2;
    s.FontName = "Courier New";
    s.FontSize = 9.75f;
    s.FontNotBold = VbTrue;
    s.FontItalic = VbTrue;
    s.Font3D = 3;
    s.Commands_FontName = "Arial";
    s.Commands_FontSize = 10.5f;
    s.Commands_FontNotBold = VbTrue;
    s.Commands_FontItalic = VbTrue;
    s.Commands_Font3D = 4;
    s.Commands_No3D = VbTrue;
    s.Splash = 1500;
    s.NoButtons = VbTrue;
    s.Icon_Which = 5;
    s.Icon_FileName = "C:\\ICONS\\BULB.ICO";
    s.HelpCommand = 1;
    s.HelpFile = "QUORVEL.HLP";
    s.HelpData = 1027;
    s.HelpCaption = "&Aide";
    s.ZoneLeft = 100;
    s.ZoneTop = 200;
    s.ZoneWidth = 3000;
    s.ZoneHeight = 4000;
    s.VGA_Messages = VbTrue;
    s.NoTitle = VbTrue;
    s.UseCtl3D = VbTrue;
    s.NoSeparator = VbTrue;
    s.BevelWidth = 4;
    s.UnloadAfterDisplay = VbTrue;
    s.MessageFrame = VbTrue;
    return s;
}

// A test whose engine settings are put back afterwards.
class EngineSettingsTest : public ::testing::Test {
  private:
    EngineSettingsGuard guard_;
};

} // namespace testutil
