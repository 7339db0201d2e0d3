#pragma once
// A tab widget as a screen reader reads it. Qt 6.4 names a tab list after its
// current tab ("Engine Call page tab list, Engine Call page tab") and ignores
// the name the program gives it; this tab bar reads with its own name and
// describes its tabs itself. The widget around it is a named group that
// takes no focus of its own (its tab bar and pages do).

#include <QTabBar>
#include <QTabWidget>

namespace platform {

class NamedTabBar : public QTabBar {
    Q_OBJECT
  public:
    explicit NamedTabBar(QWidget *parent = nullptr);
};

class NamedTabWidget : public QTabWidget {
    Q_OBJECT
  public:
    // name: the group's; tabListName: the tab bar's.
    NamedTabWidget(const QString &name, const QString &tabListName, QWidget *parent = nullptr);
};

} // namespace platform
