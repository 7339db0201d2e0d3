/*
 * Gives tab bars and tab widgets their own accessible interfaces. The constructors install
 * TabsFactory, which Qt calls with a class name and which makes an AccessibleTabList for the bar
 * and an AccessibleTabGroup for the frame. The list makes its AccessibleTab children when they are
 * first asked for, keeps their ids in tabIds_ and deletes them with itself. A tab holds only the
 * bar and an index and reads its texts and state from the bar at each call, so no copy has to be
 * kept in step.
 */
#include "platform/accessibletabs.h"

#include "platform/accessiblepart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPointer>

namespace platform {
namespace {

// One tab: a child of the tab list without a widget of its own.
class AccessibleTab : public AccessiblePart<QTabBar> {
  public:
    // Bound to a place, not to a tab: when tabs move, the interface speaks for whichever tab now
    // stands at index_, and it turns invalid once the bar has too few tabs.
    AccessibleTab(QTabBar *bar, int index) : AccessiblePart(bar), index_(index) {}

    bool isValid() const override { return owner_ && index_ < owner_->count(); }
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        const QString caption = owner_->tabText(index_);
        switch (t) {
        case QAccessible::Name: {
            const QString name = owner_->accessibleTabName(index_);
            if (!name.isEmpty())
                return name;
            QString stripped = caption;
            // A doubled ampersand is a literal one, so it is parked as a control character while
            // the access-key marks go: "Save && &Load" becomes "Save & Load".
            stripped.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
            stripped.remove(u'&');
            stripped.replace(u'\x01', u'&');
            return stripped;
        }
        case QAccessible::Accelerator: {
            const QKeySequence key = QKeySequence::mnemonic(caption);
            return key.toString(QKeySequence::NativeText);
        }
        case QAccessible::Description:
            return owner_->tabToolTip(index_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = owner_->tabRect(index_);
        return QRect(owner_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        // Read once: the tab bar may go at any time, and a second read could differ.
        const QTabBar *bar = owner_.data();
        if (!bar || index_ >= bar->count()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = bar->focusPolicy() != Qt::NoFocus;
        const bool current = bar->currentIndex() == index_;
        s.selected = current;
        // The keyboard focus lies on the bar as a whole, so the current tab stands in for it.
        s.focused = current && bar->hasFocus();
        s.disabled = !bar->isTabEnabled(index_);
        s.invisible = !bar->isVisible() || !bar->isTabVisible(index_);
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override {
        if (name == pressAction() && isValid() && owner_->isTabEnabled(index_))
            owner_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString &name) const override {
        const QString key = text(QAccessible::Accelerator);
        return name == pressAction() && !key.isEmpty() ? QStringList{key} : QStringList{};
    }

  private:
    int index_;
};

class AccessibleTabList : public QAccessibleWidget {
  public:
    explicit AccessibleTabList(QWidget *w) : QAccessibleWidget(w, QAccessible::PageTabList) {}
    // The registered interfaces sit in Qt's cache, which would keep them after the list is gone.
    ~AccessibleTabList() override {
        for (QAccessible::Id id : tabIds_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Bar()->count(); }
    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= Bar()->count())
            return nullptr;
        // Ids are filled in without gaps, so tabIds_[k] is the tab at k: a first call with index 3
        // registers 0 to 3. The list is not shortened when tabs go; the bounds check above hides
        // the surplus.
        while (tabIds_.size() <= index)
            tabIds_.append(QAccessible::registerAccessibleInterface(
                new AccessibleTab(Bar(), int(tabIds_.size()))));
        return QAccessible::accessibleInterface(tabIds_[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        for (qsizetype k = 0; k < tabIds_.size(); ++k)
            if (QAccessible::accessibleInterface(tabIds_[k]) == child)
                return int(k);
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        const int index = Bar()->tabAt(Bar()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface *focusChild() const override {
        // An empty bar has the current index -1, which child turns into null.
        return Bar()->hasFocus() ? child(Bar()->currentIndex()) : nullptr;
    }

  private:
    QTabBar *Bar() const { return static_cast<QTabBar *>(widget()); }
    mutable QList<QAccessible::Id> tabIds_;
};

// The frame around the tab bar and the pages. Qt counts it as focused
// whenever its tab bar is (the bar is its focus proxy); the bar says so itself.
class AccessibleTabGroup : public QAccessibleWidget {
  public:
    explicit AccessibleTabGroup(QWidget *w) : QAccessibleWidget(w, QAccessible::Grouping) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }
};

// Qt tries the class names from the most derived upwards, so subclasses are served too. The
// strings must match the qualified names of the Q_OBJECT classes; a class renamed without them
// loses its interface.
QAccessibleInterface *TabsFactory(const QString &key, QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (key == QLatin1String("platform::NamedTabBar"))
        return new AccessibleTabList(static_cast<QWidget *>(object));
    if (key == QLatin1String("platform::NamedTabWidget"))
        return new AccessibleTabGroup(static_cast<QWidget *>(object));
    return nullptr;
}

void InstallTabsFactory() {
    static const bool installed = (QAccessible::installFactory(&TabsFactory), true);
    (void)installed;
}

} // namespace

NamedTabBar::NamedTabBar(QWidget *parent) : QTabBar(parent) {
    InstallTabsFactory();
}

NamedTabWidget::NamedTabWidget(const QString &name, const QString &tabListName, QWidget *parent)
    : QTabWidget(parent) {
    InstallTabsFactory();
    auto *bar = new NamedTabBar(this);
    bar->setAccessibleName(tabListName);
    // Has to happen before the first page is added; the tab widget takes over the bar.
    setTabBar(bar);
    setAccessibleName(name);
    // The tab bar and the pages take the focus; the widget itself is only
    // their frame, and a focus on it would read as an empty stop.
    setFocusPolicy(Qt::NoFocus);
    // Set last, because a policy set on a widget is passed on to its focus proxy, here the bar,
    // which would otherwise end up with NoFocus.
    bar->setFocusPolicy(Qt::TabFocus);
}

} // namespace platform
