// Ctl3D lookup, usability, registration and the menu caption, with a fake library.
#include "engine/ctl3d_registration.h"
#include "engine/quorvel.h"
#include "platform/ctl3d_fake.h"

#include "engine_settings.h"
#include <QWidget>

#include <gtest/gtest.h>
#include <testutil.h>

namespace {
using namespace engine;

// Exercises the Ctl3D functions directly against a fake provider, without showing a message. A
// test adds fake libraries by file name and version, lets CheckCtl3DForBuild settle QRV_UseCtl3D,
// then registers a plain widget and reads the fakes' call counters. Warnings go to a callback that
// collects them in a list. Registration state, callback and setting are global, so the fixture
// resets them around each test.
struct Warning {
    QString text;
    int icon;
    QString title;
};

class Ctl3DTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetCtl3DStateForTesting();
        SetCtl3DWarning([this](const QString &text, int icon, const QString &title) {
            warnings_.append({text, icon, title});
        });
        // The check can switch this setting off but not on, so each test has to start with it on.
        QRV_UseCtl3D = VbTrue;
    }
    void TearDown() override {
        ResetCtl3DStateForTesting();
        // The callback captures the fixture, so it must be gone before the fixture is destroyed.
        SetCtl3DWarning({});
    }
    // Must stay ahead of fake_: members are initialized in declaration order, and the reference
    // binds into this object.
    platform::ScopedFakeCtl3D ctl3d_;
    platform::FakeCtl3DProvider &fake_ = ctl3d_.fake;
    QList<Warning> warnings_;
    // Built before SetUp runs, so it captures the settings before QRV_UseCtl3D is changed.
    testutil::EngineSettingsGuard settings_;
    QWidget window_;
};

TEST_F(Ctl3DTest, OnlyVersion200IsTooOld) {
    // The high byte is the major version and the low byte the minor, so 0x200 is 2.0. The first
    // edition has to be newer than that; 0x201 already passes.
    fake_.AddLibrary(kCtl3DFile, 0x200);
    const Ctl3DVersions v = CheckCtl3DForBuild();
    EXPECT_EQ(v.v1, 0x200);
    EXPECT_EQ(v.v2, 0);
    EXPECT_EQ(QRV_UseCtl3D, VbFalse);
    // The second edition's version goes first. Swapped arguments would still compile.
    const Ctl3DMenuState menu = Ctl3DMenuCaption(v.v2, v.v1);
    EXPECT_EQ(testutil::U8(menu.caption), "Ctl3D.DLL Obsolete, Version 2.0 found.");
    EXPECT_FALSE(menu.enabled);
}

TEST_F(Ctl3DTest, Version204IsUsedThroughCtl3D) {
    platform::FakeCtl3DLibrary &v1 = fake_.AddLibrary(kCtl3DFile, 0x204);
    const Ctl3DVersions v = CheckCtl3DForBuild();
    EXPECT_EQ(QRV_UseCtl3D, VbTrue);
    RegisterWithCtl3D(&window_);
    EXPECT_TRUE(Ctl3DRegistered());
    EXPECT_EQ(v1.registerCalls, 1);
    EXPECT_EQ(v1.subclassCalls, 1);
    EXPECT_EQ(Ctl3DMenuCaption(v.v2, v.v1).caption, "&Register with Ctl3D.DLL");
    EXPECT_TRUE(Ctl3DMenuCaption(v.v2, v.v1).enabled);
}

TEST_F(Ctl3DTest, SecondEditionWinsOverAnOldFirst) {
    // Version 0.1 is enough for the second edition, because there a nonzero version counts as
    // usable. The first edition's 1.5 would not be.
    platform::FakeCtl3DLibrary &v2 = fake_.AddLibrary(kCtl3DV2File, 0x0001);
    platform::FakeCtl3DLibrary &v1 = fake_.AddLibrary(kCtl3DFile, 0x0105);
    const Ctl3DVersions v = CheckCtl3DForBuild();
    EXPECT_EQ(v.v2, 1);
    EXPECT_EQ(QRV_UseCtl3D, VbTrue);
    RegisterWithCtl3D(&window_);
    EXPECT_EQ(v2.registerCalls, 1);
    EXPECT_EQ(v2.subclassCalls, 1);
    EXPECT_EQ(v1.registerCalls, 0);
    // Unregistering must reach the library that did the registering, so only the second edition's
    // counter moves.
    UnregisterFromCtl3D(&window_);
    EXPECT_EQ(v2.unregisterCalls, 1);
    EXPECT_EQ(v1.unregisterCalls, 0);
    EXPECT_EQ(Ctl3DMenuCaption(v.v2, v.v1).caption, "&Register with Ctl3DV2.DLL");
}

TEST_F(Ctl3DTest, NeitherPresent) {
    const Ctl3DVersions v = CheckCtl3DForBuild();
    EXPECT_EQ(v.v1, 0);
    EXPECT_EQ(v.v2, 0);
    EXPECT_EQ(QRV_UseCtl3D, VbFalse);
    const Ctl3DMenuState menu = Ctl3DMenuCaption(0, 0);
    EXPECT_EQ(menu.caption, "Could Not Find Ctl3D.DLL or Ctl3DV2.DLL");
    EXPECT_FALSE(menu.enabled);
    // Nothing is switched on again by a check that finds nothing.
    QRV_UseCtl3D = VbFalse;
    // Version 3.0 would be usable, yet the setting stays off: the check can withdraw the choice
    // but does not make it.
    fake_.AddLibrary(kCtl3DFile, 0x300);
    CheckCtl3DForBuild();
    EXPECT_EQ(QRV_UseCtl3D, VbFalse);
}

TEST_F(Ctl3DTest, RegistersOnceAndUnregistersOnce) {
    platform::FakeCtl3DLibrary &v1 = fake_.AddLibrary(kCtl3DFile, 0x204);
    CheckCtl3DForBuild();
    RegisterWithCtl3D(&window_);
    // The second call finds the window registered and returns without reaching the library.
    RegisterWithCtl3D(&window_);
    EXPECT_EQ(v1.registerCalls, 1);
    UnregisterFromCtl3D(&window_);
    EXPECT_FALSE(Ctl3DRegistered());
    UnregisterFromCtl3D(&window_);
    EXPECT_EQ(v1.unregisterCalls, 1);
    EXPECT_TRUE(warnings_.isEmpty());
}

TEST_F(Ctl3DTest, MissingSubclassFunctionWarnsOncePerRun) {
    platform::FakeCtl3DLibrary &v1 = fake_.AddLibrary(kCtl3DFile, 0x204);
    v1.hasSubclassDlgEx = false;
    CheckCtl3DForBuild();
    RegisterWithCtl3D(&window_);
    EXPECT_FALSE(Ctl3DRegistered());
    ASSERT_EQ(warnings_.size(), 1);
    EXPECT_EQ(testutil::U8(warnings_[0].text),
              "You version of Ctl3D.DLL does not support \rthe Ctl3dSubClassDlgEx function. "
              "\rPlease install a newer version.");
    EXPECT_EQ(warnings_[0].icon, 48);
    EXPECT_EQ(testutil::U8(warnings_[0].title), " 453 - Specified DLL function not found");
    // The next message tries again, silently.
    RegisterWithCtl3D(&window_);
    // The missing function left the window unregistered, so the library is called again and the
    // count reaches 2.
    EXPECT_EQ(v1.registerCalls, 2);
    EXPECT_EQ(warnings_.size(), 1);
    EXPECT_FALSE(Ctl3DRegistered());
}

TEST_F(Ctl3DTest, FailingCallsWithoutAnErrorStillCountAsRegistered) {
    platform::FakeCtl3DLibrary &v1 = fake_.AddLibrary(kCtl3DFile, 0x204);
    // Zero results are not taken as failure; only a missing function keeps the window from
    // counting as registered.
    v1.registerResult = 0;
    v1.subclassResult = 0;
    CheckCtl3DForBuild();
    RegisterWithCtl3D(&window_);
    EXPECT_TRUE(Ctl3DRegistered());
    EXPECT_TRUE(warnings_.isEmpty());
}

TEST_F(Ctl3DTest, VersionLookup) {
    // Found, but the file cannot be bound: no version.
    fake_.AddUnbindableFile(kCtl3DV2File);
    EXPECT_EQ(GetCtl3DVersion(kCtl3DV2File), 0);
    // The edition is told by the found path, whatever its letter case.
    platform::FakeCtl3DLibrary &v1 = fake_.AddLibrary(kCtl3DFile, 0x204, "/win/system/Ctl3d.dll");
    EXPECT_EQ(GetCtl3DVersion(kCtl3DFile), 0x204);
    // The version comes from a call into the library, one for this lookup.
    EXPECT_EQ(v1.getVerCalls, 1);
    fake_.Remove(kCtl3DFile);
    EXPECT_EQ(GetCtl3DVersion(kCtl3DFile), 0); // v1 is gone with its file
    // Every build looks again: a library installed later takes effect.
    fake_.AddLibrary(kCtl3DV2File, 0x210);
    EXPECT_EQ(CheckCtl3DForBuild().v2, 0x210);
    EXPECT_EQ(LastCtl3DVersions().v2, 0x210);
}

TEST(Ctl3DMenu, CaptionsByVersion) {
    struct Case {
        int v2, v1;
        const char *caption;
        bool enabled;
    };
    // The minor byte is printed as a plain decimal number: 0x0105 gives 1.5, not 1.05, and 0x01FF
    // gives 1.255. A nonzero second edition wins whatever the first one is.
    for (const Case &c : {
             Case{0x0200, 0, "&Register with Ctl3DV2.DLL", true},
             Case{1, 0x0300, "&Register with Ctl3DV2.DLL", true},
             Case{0, 0x0201, "&Register with Ctl3D.DLL", true},
             Case{0, 0x0200, "Ctl3D.DLL Obsolete, Version 2.0 found.", false},
             Case{0, 0x0105, "Ctl3D.DLL Obsolete, Version 1.5 found.", false},
             Case{0, 0x01FF, "Ctl3D.DLL Obsolete, Version 1.255 found.", false},
             Case{0, 0, "Could Not Find Ctl3D.DLL or Ctl3DV2.DLL", false},
         }) {
        const Ctl3DMenuState m = Ctl3DMenuCaption(c.v2, c.v1);
        EXPECT_EQ(testutil::U8(m.caption), c.caption);
        EXPECT_EQ(m.enabled, c.enabled) << c.caption;
    }
    EXPECT_TRUE(Ctl3DUsable(1, 0));
    EXPECT_TRUE(Ctl3DUsable(0, 0x201));
    EXPECT_FALSE(Ctl3DUsable(0, 0x200));
}

} // namespace
