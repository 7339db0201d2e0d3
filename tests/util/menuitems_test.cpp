// The menu table reader: menus in title order, each with what comes first and
// then its rows, the bar's own items last, each item kept and connected.
#include "util/menuitems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Window : QWidget {
    using Row = MenuItems::Row<Window>;
    using Title = MenuItems::Title<Window>;

    static std::span<const Row> Rows() {
        static const Row rows[] = {
            {"MenuFile", "MenuFileOpen", "&Open", "Ctrl+O", MenuItems::Check::None,
             [](Window &w, bool) { ++w.opened; }, [](Window &w) { return &w.open; }},
            {"MenuFile", "MenuFileSep1", "-"},
            {"MenuView", "MenuViewGrid", "&Grid", "", MenuItems::Check::Unchecked,
             [](Window &w, bool checked) { w.gridSeen = checked; },
             [](Window &w) { return &w.grid; }},
            {"MenuFile", "MenuFileExit", "E&xit"},
            {nullptr, "MenuHelp", "&Help", "", MenuItems::Check::None,
             [](Window &w, bool) { ++w.helped; }},
        };
        return rows;
    }

    void Build(MenuItems::Marks marks) {
        static const Title titles[] = {
            {"MenuFile", "&File"},
            {"MenuView", "&View",
             [](Window &, QMenu *menu) { menu->addAction("Shared")->setObjectName("Shared"); }},
        };
        items.Build<Window>(*this, &bar, titles, Rows(), marks);
    }

    QMenuBar bar{this};
    MenuItems items;
    QAction *open = nullptr;
    QAction *grid = nullptr;
    int opened = 0;
    int helped = 0;
    bool gridSeen = false;
};

QStringList NamesIn(const QList<QAction *> &actions) {
    QStringList names;
    for (const QAction *a : actions)
        names << (a->menu() ? a->text() : a->objectName());
    return names;
}

TEST(MenuTable, MenusFollowTheTitlesAndEachMenuItsRows) {
    Window w;
    w.Build(MenuItems::Marks::FlippedFirst);

    EXPECT_EQ(NamesIn(w.bar.actions()), (QStringList{"&File", "&View", "MenuHelp"}));
    QMenu *file = w.items.Find("MenuFile")->menu();
    QMenu *view = w.items.Find("MenuView")->menu();
    ASSERT_TRUE(file && view);
    // A row's place in the table counts within its own menu only.
    EXPECT_EQ(NamesIn(file->actions()),
              (QStringList{"MenuFileOpen", "MenuFileSep1", "MenuFileExit"}));
    EXPECT_TRUE(w.items.Find("MenuFileSep1")->isSeparator());
    // What the title puts first stays ahead of the table's rows.
    EXPECT_EQ(NamesIn(view->actions()), (QStringList{"Shared", "MenuViewGrid"}));

    EXPECT_EQ(w.open, w.items.Find("MenuFileOpen"));
    EXPECT_EQ(w.open->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_TRUE(w.grid->isCheckable());
    EXPECT_FALSE(w.grid->isChecked());
    w.open->trigger();
    w.items.Find("MenuHelp")->trigger();
    EXPECT_EQ(w.opened, 1);
    EXPECT_EQ(w.helped, 1);
    // A mark set in code runs no command.
    w.grid->setChecked(true);
    EXPECT_FALSE(w.gridSeen);
}

struct MarksCase {
    const char *name;
    MenuItems::Marks marks;
    bool markAfterChoice;
};

class MenuMarksTest : public ::testing::TestWithParam<MarksCase> {};

TEST_P(MenuMarksTest, AChosenItemsMarkMovesAsTheWindowSays) {
    Window w;
    w.Build(GetParam().marks);
    w.grid->trigger();
    EXPECT_EQ(w.grid->isChecked(), GetParam().markAfterChoice);
    // The command is told the mark as it stands when it runs.
    EXPECT_EQ(w.gridSeen, GetParam().markAfterChoice);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MenuMarksTest,
    ::testing::Values(MarksCase{"flipped_first", MenuItems::Marks::FlippedFirst, true},
                      MarksCase{"set_by_command", MenuItems::Marks::SetByCommand, false}),
    [](const auto &c) { return std::string(c.param.name); });

} // namespace
