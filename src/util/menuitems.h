#pragma once
// The menu items of a window under their design names: each made once with
// its caption, shortcut and check mark, and found again by its name.

#include <QString>
#include <map>

class QAction;
class QMenu;

class MenuItems {
  public:
    // Adds the item to `menu` (a caption of "-" makes a separator) and names
    // it; a later item of the same name replaces the first in the index.
    QAction *Add(QMenu *menu, const QString &name, const QString &caption,
                 const QString &shortcut = {}, bool checkable = false);
    // Indexes an item made elsewhere (a menu's own action, a shared item).
    void Name(const QString &name, QAction *item) { items_[name] = item; }
    // The item of that name, or null.
    QAction *Find(const QString &name) const;

  private:
    std::map<QString, QAction *> items_;
};
