// Borrowing the engine settings: the borrowed look never outlives its scope,
// however the scope is left, and while borrows are nested the user's design is
// the one the outermost borrow found.
#include "engine/settingsborrow.h"

#include "engine_settings.h"

#include <QList>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

// Each test captures the settings in force as the user's design, opens one or more SettingsBorrow
// scopes, puts another look in force inside them and then checks what is left. The settings are
// program-wide, so a borrow works by keeping a copy of what it found and giving that back when it
// is destroyed. The order of construction, Apply and destruction is therefore what these tests are
// about.
class SettingsBorrowTest : public testutil::EngineSettingsTest {
  protected:
    // The distinct values differ from a default QuorvelSettings in every row, so a setting that a
    // borrow failed to give back would not pass unseen as a default.
    void SetUp() override { testutil::DistinctSettings().Apply(); }

    // Builds on the settings in force at the call and only returns the result: nothing changes
    // until the caller applies it. Call it after the borrow is constructed and apply it inside the
    // scope.
    static QuorvelSettings Look(const char *okCaption, VbInteger icon) {
        QuorvelSettings s = QuorvelSettings::Capture();
        s.UD_OK = QString::fromLatin1(okCaption);
        s.Icon_Which = icon;
        s.NoButtons = VbFalse;
        s.UnloadAfterDisplay = VbFalse;
        return s;
    }
};

TEST_F(SettingsBorrowTest, TheUsersDesignIsTheOutermostBorrowsWhileBorrowsAreNested) {
    const QuorvelSettings user = QuorvelSettings::Capture();
    EXPECT_FALSE(engine::SettingsBorrowed());
    EXPECT_EQ(engine::UserDesign(), user) << "nothing borrows: the settings in force";
    {
        const engine::SettingsBorrow page;
        const QuorvelSettings pageLook = Look("&Next Page", 3);
        pageLook.Apply();
        {
            const engine::SettingsBorrow warning;
            Look("&Opps", 14).Apply();
            EXPECT_TRUE(engine::SettingsBorrowed());
            // Three designs exist here: the warning is in force, the inner borrow holds the page
            // and the outer one holds the user's design. Only the outermost copy is the right
            // answer.
            EXPECT_EQ(engine::UserDesign(), user);
        }
        EXPECT_EQ(QuorvelSettings::Capture(), pageLook) << "the inner borrow gives back the page";
        EXPECT_EQ(engine::UserDesign(), user);
    }
    EXPECT_FALSE(engine::SettingsBorrowed());
    EXPECT_EQ(QuorvelSettings::Capture(), user);
}

TEST_F(SettingsBorrowTest, TheLookIsGoneHoweverTheScopeIsLeft) {
    const QuorvelSettings user = QuorvelSettings::Capture();
    struct Case {
        const char *how;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"at its end", [] {}},
        {"by an exception", [] { throw std::runtime_error("a box failed"); }},
    };
    for (const Case &c : cases) {
        try {
            const engine::SettingsBorrow borrow;
            Look("&Yahoo", 15).Apply();
            // Leaving inside the try block makes unwinding destroy the borrow before the handler
            // runs, so the checks below see the settings after the return.
            c.leave();
        } catch (const std::runtime_error &) {
        }
        EXPECT_EQ(QuorvelSettings::Capture(), user) << c.how;
        EXPECT_FALSE(engine::SettingsBorrowed()) << c.how;
    }
}

TEST_F(SettingsBorrowTest, ABorrowThatEndedOutOfTurnIsNeverAskedForItsCopy) {
    const QuorvelSettings user = QuorvelSettings::Capture();
    // An optional lets the test end the outer borrow before the inner one, which plain scopes
    // cannot do.
    std::optional<engine::SettingsBorrow> outer(std::in_place);
    Look("&Outer", 2).Apply();
    std::optional<engine::SettingsBorrow> inner(std::in_place);
    outer.reset();
    Look("&Inner", 4).Apply();
    // The inner borrow, the only one left, found the outer look: a borrow
    // that ended is never asked for its copy.
    EXPECT_TRUE(engine::SettingsBorrowed());
    EXPECT_EQ(engine::UserDesign().UD_OK, "&Outer");
    inner.reset();
    EXPECT_EQ(QuorvelSettings::Capture().UD_OK, "&Outer");
    // The inner borrow gave back the outer look, not the user's design, so the design has to be
    // applied by hand.
    user.Apply();
}

TEST_F(SettingsBorrowTest, ALookGivenAsASaveArrayIsInForceUntilTheEnd) {
    const QuorvelSettings user = QuorvelSettings::Capture();
    QuorvelSettings plain; // every setting at its zero
    QList<QVariant> look;
    {
        // Saving reads the variables, so the plain look must be in force for a moment. The guard's
        // scope ends before the borrow starts, so that the borrow finds the user's design and not
        // the plain look.
        const testutil::EngineSettingsGuard keep;
        plain.Apply();
        QRV_Globals_Save(look);
    }
    {
        const engine::SettingsBorrow borrow(look);
        QuorvelSettings inForce = QuorvelSettings::Capture();
        // The two switches are outside the save array: a look leaves them.
        EXPECT_EQ(inForce.UnloadAfterDisplay, user.UnloadAfterDisplay);
        // With the two switches evened out, one comparison covers all the saved settings.
        inForce.UnloadAfterDisplay = plain.UnloadAfterDisplay;
        inForce.MessageFrame = plain.MessageFrame;
        EXPECT_EQ(inForce, plain);
        EXPECT_EQ(engine::UserDesign(), user);
    }
    EXPECT_EQ(QuorvelSettings::Capture(), user);
}

TEST_F(SettingsBorrowTest, TheUsersDesignIsInForceForASaveAndTheLookComesBackAfter) {
    const QuorvelSettings user = QuorvelSettings::Capture();
    const engine::SettingsBorrow borrow;
    const QuorvelSettings pageLook = Look("&Next Page", 3);
    pageLook.Apply();
    {
        const engine::UserDesignInForce design;
        EXPECT_EQ(QuorvelSettings::Capture(), user);
    }
    EXPECT_EQ(QuorvelSettings::Capture(), pageLook) << "the box on show keeps its look";
}

} // namespace
