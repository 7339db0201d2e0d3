/*
 * Makes menu actions and indexes them by name for Find. The index holds plain pointers and does
 * not own the actions, so each must live as long as it may be looked up.
 */
#include "util/menuitems.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

QAction *MenuItems::Add(QMenu *menu, const QString &name, const QString &caption,
                        const QString &shortcut, bool checkable) {
    QAction *a = caption == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(caption);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(QKeySequence(shortcut));
    a->setCheckable(checkable);
    items_[name] = a;
    return a;
}

QAction *MenuItems::Find(const QString &name) const {
    const auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}
