// The 3D font toggle group: the value's rules for every kind of click, and
// the widget binding that shows them on panels and in the menu.
#include "dialogs/toggle3d.h"
#include "platform/sspanel.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A step of a case: a click on panel 0..4 (or its menu item), or the
// captions dialog's factory set.
constexpr int kFactorySet = -1;

// The letters of the pressed panels, in index order: N R I L H.
std::string Pressed(const Toggle3DGroup &g) {
    static const char kLetters[] = "NRILH";
    std::string s;
    for (int i = 0; i < kToggle3DCount; ++i)
        if (g.pressed[i])
            s += kLetters[i];
    return s;
}

// The set flags: R(aised), I(nset), L(ight), H(eavy).
std::string Flags(const Toggle3DGroup &g) {
    std::string s;
    if (g.raisedChosen)
        s += 'R';
    if (g.insetChosen)
        s += 'I';
    if (g.lightChosen)
        s += 'L';
    if (g.heavyChosen)
        s += 'H';
    return s;
}

struct Case {
    const char *what;
    bool captions; // the captions dialog: its load style and no-3D rules
    int font3D;    // the stored style
    bool no3D;     // captions only: the stored no-3D switch
    std::vector<int> steps;
    std::string pressed; // also the menu's checks
    std::string flags;
    int style; // the working style, what OK compares with the stored one
    bool no3DAfter;
};

const Case kCases[] = {
    // The message font dialog.
    {"opening with inset heavy", false, 4, false, {}, "IH", "IH", 4, false},
    {"opening with raised light", false, 1, false, {}, "RL", "RL", 1, false},
    {"opening with none", false, 0, false, {}, "N", "", 0, false},
    {"raised while pressed: inset, same weight", false, 2, false, {1}, "IH", "IH", 4, false},
    {"inset while pressed: raised", false, 3, false, {2}, "RL", "RL", 1, false},
    {"heavy while pressed: light", false, 4, false, {4}, "IL", "IL", 3, false},
    {"light while pressed: heavy", false, 1, false, {3}, "RH", "RH", 2, false},
    {"none while pressed, no face kept: inset", false, 0, false, {0}, "IL", "I", 3, false},
    {"none while pressed after raised: raised", false, 2, false, {0, 0}, "RH", "RH", 2, false},
    {"none while pressed after inset: inset", false, 3, false, {0, 0}, "IL", "IL", 3, false},
    {"none releases the rest, keeps the flags", false, 4, false, {0}, "N", "IH", 0, false},
    {"light while none, no face kept: raised", false, 0, false, {3}, "RL", "L", 1, false},
    {"light while none after raised: raised", false, 2, false, {0, 3}, "RL", "RL", 1, false},
    {"light while none after inset: inset", false, 4, false, {0, 3}, "IL", "IL", 3, false},
    {"heavy while none: raised heavy", false, 0, false, {4}, "RH", "H", 2, false},
    {"inset keeps the weight chosen", false, 1, false, {2}, "IL", "IL", 3, false},
    {"inset then heavy", false, 0, false, {2, 4}, "IH", "IH", 4, false},
    {"a stored style out of range", false, 7, false, {}, "RL", "", 7, false},
    // The captions dialog.
    {"no 3D off, style 0: raised heavy, stores 2", true, 0, false, {}, "RH", "RH", 2, false},
    {"no 3D on: none", true, 3, true, {}, "N", "", 0, true},
    {"a stored style is shown", true, 3, false, {}, "IL", "IL", 3, false},
    {"none stores 0 with no 3D", true, 2, false, {0}, "N", "RH", 0, true},
    {"a face after none: no 3D off", true, 0, true, {1}, "RL", "R", 1, false},
    {"factory set: raised heavy, style 0", true, 3, false, {kFactorySet}, "RH", "RH", 0, false},
    {"factory set while none is pressed", true, 0, true, {kFactorySet}, "RH", "RH", 0, false},
    {"a click after the factory set", true, 4, false, {kFactorySet, 3}, "RL", "RL", 1, false},
};

TEST(Toggle3DGroupTest, CasesOfBothDialogs) {
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        Toggle3DGroup group;
        int style = c.captions ? Commands3DStyleAtLoad(c.font3D, c.no3D) : c.font3D;
        bool no3D = c.no3D;
        Initialise3DToggles(group, style);
        for (int step : c.steps) {
            if (step == kFactorySet) {
                style = ShowFactory3DToggles(group);
                no3D = false;
            } else {
                style = Click3DToggle(group, step);
                no3D = style == 0;
            }
        }
        EXPECT_EQ(Pressed(group), c.pressed);
        EXPECT_EQ(Flags(group), c.flags);
        EXPECT_EQ(style, c.style);
        if (c.captions) {
            EXPECT_EQ(no3D, c.no3DAfter);
        }
        const auto checks = Sync3DFontMenuChecks(group);
        for (int i = 0; i < kToggle3DCount; ++i)
            EXPECT_EQ(checks[i], group.pressed[i]) << "menu item " << i;
    }
}

TEST(Toggle3DGroupTest, PairsFallBackOnTheFirstAndBadIndexesChangeNothing) {
    struct PairCase {
        bool first, second;
        bool firstPressed;
    };
    for (const PairCase p : {PairCase{true, false, true}, PairCase{false, true, false},
                             PairCase{false, false, true}, PairCase{true, true, true}}) {
        Toggle3DGroup group;
        ShowLightHeavyPair(group, p.first, p.second);
        ShowRaisedInsetPair(group, p.first, p.second);
        EXPECT_EQ(group.pressed[kToggleLight], p.firstPressed);
        EXPECT_EQ(group.pressed[kToggleHeavy], !p.firstPressed);
        EXPECT_EQ(group.pressed[kToggleRaised], p.firstPressed);
        EXPECT_EQ(group.pressed[kToggleInset], !p.firstPressed);
        EXPECT_FALSE(group.pressed[kToggleNone]);
    }
    Toggle3DGroup group;
    Initialise3DToggles(group, 4);
    const Toggle3DGroup before = group;
    EXPECT_EQ(Click3DToggle(group, 5), 4);
    EXPECT_EQ(Click3DToggle(group, -1), 4);
    EXPECT_EQ(group, before);
}

// The binding on real panels and menu items: a mouse click on a panel and a
// menu command both run the rule, and the bevels, checks, flags and what a
// screen reader is told follow.
TEST(Toggle3DButtonsTest, PanelsAndMenuShowTheGroup) {
    QWidget container;
    container.resize(600, 60);
    QMenu menu;
    Toggle3DButtons toggles(&container, &menu);
    toggles.Place(3000);
    QSignalSpy chosen(&toggles, &Toggle3DButtons::StyleChosen);
    toggles.Initialise(4);
    EXPECT_EQ(chosen.count(), 0) << "loading is not a choice";
    container.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&container));

    auto expectShown = [&](const std::string &pressed) {
        static const char kLetters[] = "NRILH";
        for (int i = 0; i < kToggle3DCount; ++i) {
            const bool on = pressed.find(kLetters[i]) != std::string::npos;
            platform::SSPanel *panel = toggles.Panel3DFont3DCommand[i];
            EXPECT_EQ(panel->BevelOuter(), on ? 1 : 2) << kLetters[i];
            EXPECT_EQ(toggles.Menu3DFont[i]->isChecked(), on) << kLetters[i];
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(panel);
            ASSERT_NE(iface, nullptr);
            EXPECT_TRUE(iface->state().checkable);
            EXPECT_EQ(iface->state().pressed, on) << kLetters[i];
            EXPECT_EQ(iface->text(QAccessible::Name).toStdString(),
                      toggles.Panel3DFont3DCommand[i]->Caption().toStdString());
        }
    };
    expectShown("IH");
    EXPECT_TRUE(Font3DInsetChosen && Font3DHeavyChosen);
    EXPECT_FALSE(Font3DRaisedChosen || Font3DLightChosen);

    // Raised while Inset is pressed; then Raised again (pressed) goes Inset.
    QTest::mouseClick(toggles.Panel3DFont3DCommand[kToggleRaised], Qt::LeftButton);
    expectShown("RH");
    toggles.Menu3DFont[kToggleRaised]->trigger();
    expectShown("IH");
    toggles.Menu3DFont[kToggleNone]->trigger();
    expectShown("N");
    ASSERT_EQ(chosen.count(), 3);
    EXPECT_EQ(chosen[0][0].toInt(), 2);
    EXPECT_EQ(chosen[1][0].toInt(), 4);
    EXPECT_EQ(chosen[2][0].toInt(), 0);
    // The last face stays remembered program-wide while None is pressed.
    EXPECT_TRUE(Font3DInsetChosen);

    // The row: Inset centred on the line, 200 apart, all on one top.
    const QRect inset = toggles.Panel3DFont3DCommand[kToggleInset]->TwipsGeometry();
    EXPECT_NEAR(inset.left() + inset.width() / 2, 3000, 15);
    for (int i = 0; i + 1 < kToggle3DCount; ++i) {
        const QRect a = toggles.Panel3DFont3DCommand[i]->TwipsGeometry();
        const QRect b = toggles.Panel3DFont3DCommand[i + 1]->TwipsGeometry();
        EXPECT_NEAR(b.left() - (a.left() + a.width()), 200, 15) << i;
        EXPECT_EQ(a.top(), b.top());
    }
    // Each caption is drawn the way it stands for.
    EXPECT_EQ(toggles.Panel3DFont3DCommand[kToggleRaised]->Font3D(), 1);
    EXPECT_EQ(toggles.Panel3DFont3DCommand[kToggleInset]->Font3D(), 3);
    EXPECT_FALSE(toggles.Panel3DFont3DCommand[kToggleLight]->FontBold());
    EXPECT_TRUE(toggles.Panel3DFont3DCommand[kToggleHeavy]->FontBold());
}

} // namespace
