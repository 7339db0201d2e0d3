#include "engine/systemmenu.h"

#include <QAction>

SystemMenu::SystemMenu(QWidget *parent) : QMenu(parent) {}

void SystemMenu::Open(const QPoint &globalPos) {
    // The classic menu is grey with black text; the platform theme must not
    // give the engine's dialog a menu in another look. The style sheet is
    // given on the first opening: most boxes are answered without it, and its
    // parser and style are a good part of a short-lived box's memory.
    if (styleSheet().isEmpty())
        setStyleSheet(QStringLiteral("QMenu { background: rgb(192,192,192); color: black;"
                                     " border: 1px solid black; }"
                                     "QMenu::item { padding: 2px 24px 2px 20px; }"
                                     "QMenu::item:selected { background: rgb(0,0,128); color: "
                                     "white; }"
                                     "QMenu::item:disabled { color: rgb(128,128,128); }"));
    popup(globalPos);
}

void SystemMenu::SetItems(const QList<engine::SystemMenuItem> &items) {
    items_ = items;
    clear();
    for (const engine::SystemMenuItem &item : items) {
        QAction *action = addAction(item.text);
        action->setEnabled(item.enabled);
        const int command = item.id;
        connect(action, &QAction::triggered, this,
                [this, command]() { emit CommandChosen(command); });
    }
}
