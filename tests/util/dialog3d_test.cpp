// The Ctl3D bracket around a common dialog, with a fake library.
#include "engine/ctl3d_registration.h"
#include "platform/ctl3d_fake.h"
#include "util/dialog3d.h"

#include <gtest/gtest.h>

namespace {

class Dialog3DTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::ResetCtl3DStateForTesting(); }
    void TearDown() override {
        EndDialog3D();
        engine::ResetCtl3DStateForTesting();
    }
    platform::ScopedFakeCtl3D ctl3d;
};

TEST_F(Dialog3DTest, WithoutAnyLibraryBothCallsDoNothing) {
    BeginDialog3D();
    EXPECT_FALSE(Dialog3DIsActive());
    EndDialog3D();
    EXPECT_FALSE(Dialog3DIsActive());
}

TEST_F(Dialog3DTest, SecondEditionIsRegisteredOnceAndUnregisteredOnce) {
    auto &v2 = ctl3d.fake.AddLibrary("ctl3dv2.dll", 0x220);
    auto &v1 = ctl3d.fake.AddLibrary("ctl3d.dll", 0x231);
    engine::CheckCtl3DForBuild(); // the versions startup records

    BeginDialog3D();
    BeginDialog3D(); // a second call before the end changes nothing
    EXPECT_TRUE(Dialog3DIsActive());
    EXPECT_EQ(v2.registerCalls, 1);
    EXPECT_EQ(v2.autoSubclassCalls, 1);
    EXPECT_EQ(v1.registerCalls, 0);

    EndDialog3D();
    EndDialog3D(); // nothing left to unregister
    EXPECT_FALSE(Dialog3DIsActive());
    EXPECT_EQ(v2.unregisterCalls, 1);
    EXPECT_EQ(v1.unregisterCalls, 0);
}

TEST_F(Dialog3DTest, AnyVersionOfTheFirstEditionServesACommonDialog) {
    // 2.00 is too old for the engine's dialog but good enough here.
    auto &v1 = ctl3d.fake.AddLibrary("ctl3d.dll", 0x200);
    engine::CheckCtl3DForBuild();

    BeginDialog3D();
    EXPECT_TRUE(Dialog3DIsActive());
    EXPECT_EQ(v1.registerCalls, 1);
    EXPECT_EQ(v1.autoSubclassCalls, 1);
    EndDialog3D();
    EXPECT_EQ(v1.unregisterCalls, 1);
}

TEST_F(Dialog3DTest, FailingOrMissingFunctionsAreNotExamined) {
    auto &v2 = ctl3d.fake.AddLibrary("ctl3dv2.dll", 0x220);
    v2.registerResult = 0;
    v2.hasAutoSubclass = false;
    v2.hasUnregister = false;
    engine::CheckCtl3DForBuild();

    BeginDialog3D();
    EXPECT_TRUE(Dialog3DIsActive());
    EndDialog3D();
    EXPECT_FALSE(Dialog3DIsActive());
    EXPECT_EQ(v2.unregisterCalls, 1);
}

} // namespace
