#pragma once
// The engine dialog's system menu: a popup holding exactly the items the
// behaviour rules list (Move, and Close for a set with a Cancel button), opened
// from the box at the caption's left or with Alt+Space.

#include "engine/behaviour.h"

#include <QList>
#include <QMenu>
#include <QPoint>
#include <QString>

class SystemMenu : public QMenu {
    Q_OBJECT
  public:
    explicit SystemMenu(QWidget *parent = nullptr);

    // Shows the menu with its top left at globalPos.
    void Open(const QPoint &globalPos);
    // Replaces every item.
    void SetItems(const QList<engine::SystemMenuItem> &items);
    QList<engine::SystemMenuItem> Items() const { return items_; }

  signals:
    // An enabled item was chosen.
    void CommandChosen(int command);

  private:
    QList<engine::SystemMenuItem> items_;
};
