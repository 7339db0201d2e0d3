#pragma once
// The menu items of a window under their design names: each made once with
// its caption, shortcut and check mark, and found again by its name. A
// window declares its menus as one table, read in menu order by Build.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <cstring>
#include <map>
#include <span>

class MenuItems {
  public:
    enum class Check { None, Unchecked, Checked };
    // One menu item: the design name of the menu it is in (null: a title on
    // the bar that acts itself), its design name, caption ("-" a separator),
    // shortcut, check mark, its command, and the window's member that keeps
    // it, for the window's own code that sets its text or its mark.
    template <class Window> struct Row {
        const char *menu;
        const char *name;
        const char *caption;
        const char *shortcut = "";
        Check check = Check::None;
        void (*run)(Window &window, bool checked) = nullptr;
        QAction **(*keep)(Window &window) = nullptr;
    };
    // A menu on the bar: its design name and title, and what goes into it
    // before the table's rows (items another part of the window makes).
    template <class Window> struct Title {
        const char *name;
        const char *caption;
        void (*first)(Window &window, QMenu *menu) = nullptr;
    };
    // How a checkable item's mark moves when the user chooses it.
    enum class Marks {
        // Qt flips it first; the command is told the new mark.
        FlippedFirst,
        // It stays as it was: the command decides every mark itself.
        SetByCommand,
    };

    // Adds the item to `menu` (a caption of "-" makes a separator) and names
    // it; a later item of the same name replaces the first in the index.
    QAction *Add(QMenu *menu, const QString &name, const QString &caption,
                 const QString &shortcut = {}, bool checkable = false);
    // Indexes an item made elsewhere (a menu's own action, a shared item).
    void Name(const QString &name, QAction *item) { items_[name] = item; }
    // The item of that name, or null.
    QAction *Find(const QString &name) const;

    // Makes the bar's menus in title order, each with its rows in table
    // order, then the rows that are titles themselves, each connected to its
    // command. Commands run on `triggered`, which only the user's choice
    // raises, so setting a mark in code never runs one. The tables must live
    // as long as the window (static tables do).
    template <class Window>
    void Build(Window &window, QMenuBar *bar, std::span<const Title<Window>> titles,
               std::span<const Row<Window>> rows, Marks marks = Marks::FlippedFirst) {
        for (const Title<Window> &title : titles) {
            QMenu *menu = bar->addMenu(QString::fromLatin1(title.caption));
            Name(QString::fromLatin1(title.name), menu->menuAction());
            if (title.first)
                title.first(window, menu);
            for (const Row<Window> &row : rows) {
                if (!row.menu || std::strcmp(row.menu, title.name) != 0)
                    continue;
                QAction *item =
                    Add(menu, QString::fromLatin1(row.name), QString::fromLatin1(row.caption),
                        QString::fromLatin1(row.shortcut), row.check != Check::None);
                item->setChecked(row.check == Check::Checked);
                Connect(window, item, row, marks);
            }
        }
        for (const Row<Window> &row : rows) {
            if (row.menu)
                continue;
            // A menu title without items: it acts when chosen.
            QAction *item = bar->addAction(QString::fromLatin1(row.caption));
            item->setObjectName(QString::fromLatin1(row.name));
            Name(item->objectName(), item);
            Connect(window, item, row, marks);
        }
    }

  private:
    template <class Window>
    static void Connect(Window &window, QAction *item, const Row<Window> &row, Marks marks) {
        if (row.keep)
            *row.keep(window) = item;
        if (!row.run)
            return;
        QObject::connect(item, &QAction::triggered, &window,
                         [&window, &row, item, marks](bool checked) {
                             if (marks == Marks::SetByCommand && item->isCheckable()) {
                                 item->setChecked(!item->isChecked());
                                 checked = item->isChecked();
                             }
                             row.run(window, checked);
                         });
    }

    std::map<QString, QAction *> items_;
};
