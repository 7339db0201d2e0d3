/*
 * Makes text views readable for a screen reader: text, caret and selection through
 * AccessibleTextView, and each link as a child AccessibleLink. The view constructors install
 * TextViewFactory, which picks the interface by class name, and the helper functions hide whether
 * a view is a QPlainTextEdit or a QTextEdit. Links caches what LinksOf finds in the document and
 * is called before the children are used, because an edit can change them. LabelledTextBox also
 * shortens long texts for display and gives the full rest to the clipboard when the selection
 * reaches the end.
 */
#include "platform/accessibletext.h"

#include "platform/linebreaks.h"

#include "platform/accessiblepart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

namespace platform {
namespace {

// What the interface needs of either view, which share no base class that
// has it.
QTextDocument *DocumentOf(QWidget *w) {
    // The two view classes are tried in turn; another widget gives null, which the callers check
    // for.
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->document();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->document();
    return nullptr;
}

QTextCursor CursorOf(QWidget *w) {
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->textCursor();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->textCursor();
    return {};
}

void SetCursorOf(QWidget *w, const QTextCursor &c) {
    if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        p->setTextCursor(c);
        p->ensureCursorVisible();
    } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
        t->setTextCursor(c);
        t->ensureCursorVisible();
    }
}

// The caret's box at a position, in screen coordinates.
QRect CaretRectAt(QWidget *w, int position) {
    QTextDocument *doc = DocumentOf(w);
    if (!doc)
        return {};
    QTextCursor c(doc);
    // characterCount includes the final paragraph separator, so "abc" counts 4 and its caret
    // positions run from 0 to 3.
    c.setPosition(qBound(0, position, doc->characterCount() - 1));
    QRect r;
    QWidget *viewport = nullptr;
    if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        r = p->cursorRect(c);
        viewport = p->viewport();
    } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
        r = t->cursorRect(c);
        viewport = t->viewport();
    }
    if (!viewport)
        return {};
    return QRect(viewport->mapToGlobal(r.topLeft()), r.size());
}

int PositionAt(QWidget *w, const QPoint &global) {
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->cursorForPosition(p->viewport()->mapFromGlobal(global)).position();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->cursorForPosition(t->viewport()->mapFromGlobal(global)).position();
    return -1;
}

QRect CharacterRect(QWidget *w, int offset) {
    QTextDocument *doc = DocumentOf(w);
    // The final separator is no character of the text: "abc" has offsets 0 to 2. This also keeps
    // offset + 1 a valid caret position below.
    if (!doc || offset < 0 || offset >= doc->characterCount() - 1)
        return {};
    QRect r = CaretRectAt(w, offset);
    // A QRect's right edge is inclusive, hence the - 1: carets at x 10 and 18 give a box from 10
    // to 17, 8 pixels wide.
    const QRect next = CaretRectAt(w, offset + 1);
    // The next caret on the same line closes the box; at a line's end the
    // character (a line break) is as wide as a blank.
    if (next.top() == r.top() && next.left() > r.left())
        r.setRight(next.left() - 1);
    else
        r.setWidth(w->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    return r;
}

// One link of the text: a child without a widget of its own.
class AccessibleLink : public AccessiblePart<QWidget> {
  public:
    AccessibleLink(QWidget *view, const TextLink &link) : AccessiblePart(view), link_(link) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? link_.text : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        if (!owner_)
            return {};
        QRect r;
        // Unites the boxes of the link's characters, end not included, so a link wrapped over two
        // lines gets the rectangle around both parts.
        for (int p = link_.start; p < link_.end; ++p)
            r |= CharacterRect(owner_, p);
        return r;
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.linked = true;
        const QWidget *view = owner_.data(); // read once: the view may go at any time
        // The link's rectangle is in screen coordinates and is mapped back to the view's for the
        // test; a link scrolled out of view is offscreen, not invisible.
        if (!view || !view->isVisible())
            s.invisible = true;
        else if (!view->rect().intersects(
                     QRect(view->mapFromGlobal(rect().topLeft()), rect().size())))
            s.offscreen = true;
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override {
        if (name != pressAction() || !owner_)
            return;
        // Only a LinkedTextView can follow links; in the other views the press does nothing.
        if (auto *v = qobject_cast<LinkedTextView *>(owner_.data()))
            v->FollowLinkLater(link_.href);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

  private:
    TextLink link_;
};

class AccessibleTextView : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit AccessibleTextView(QWidget *w) : QAccessibleWidget(w, QAccessible::EditableText) {}
    // The link interfaces are registered in Qt's cache, so they have to be deleted by id or they
    // would outlast this one.
    ~AccessibleTextView() override { DropLinks(); }

    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiLine = true;
        s.selectableText = true;
        // The static cast holds because TextViewFactory makes this interface only for views that
        // are a QTextEdit or a QPlainTextEdit.
        const bool readOnly = qobject_cast<QTextEdit *>(widget())
                                  ? static_cast<QTextEdit *>(widget())->isReadOnly()
                                  : static_cast<QPlainTextEdit *>(widget())->isReadOnly();
        if (readOnly)
            s.readOnly = true;
        else
            s.editable = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        // The value is the document's text, so for a shortened LabelledTextBox it is the part
        // shown and not the whole.
        if (t == QAccessible::Value) {
            QTextDocument *doc = DocumentOf(widget());
            return doc ? doc->toPlainText() : QString();
        }
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            // Named by its label, as a screen reader would say the label.
            if (auto *box = qobject_cast<LabelledTextBox *>(widget()); box && box->Label())
                if (QAccessibleInterface *label =
                        QAccessible::queryAccessibleInterface(box->Label()))
                    return label->text(QAccessible::Name);
        }
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto rels = QAccessibleWidget::relations(match);
        auto *box = qobject_cast<LabelledTextBox *>(widget());
        if ((match & QAccessible::Label) && box && box->Label())
            if (QAccessibleInterface *label = QAccessible::queryAccessibleInterface(box->Label()))
                rels.append({label, QAccessible::Label});
        return rels;
    }

    // The children are the links; the viewport and the scroll bars are the
    // view's inner workings and would only read as unnamed panels.
    int childCount() const override { return int(Links().size()); }
    QAccessibleInterface *child(int index) const override {
        // Called for its effect: it rebuilds linkIds_ if the document changed, so it must come
        // before the bounds check.
        Links();
        if (index < 0 || index >= linkIds_.size())
            return nullptr;
        return QAccessible::accessibleInterface(linkIds_[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        // The given pointer is only compared, never followed: this refresh may just have deleted
        // the interface it points to.
        Links();
        for (qsizetype k = 0; k < linkIds_.size(); ++k)
            if (QAccessible::accessibleInterface(linkIds_[k]) == child)
                return int(k);
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        Links();
        for (QAccessible::Id id : linkIds_)
            if (QAccessibleInterface *link = QAccessible::accessibleInterface(id))
                if (link->rect().contains(x, y))
                    return link;
        return nullptr;
    }

    // ---- QAccessibleTextInterface ----------------------------------------------
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override {
        const QTextCursor c = CursorOf(widget());
        if (selectionIndex == 0 && c.hasSelection()) {
            *startOffset = c.selectionStart();
            *endOffset = c.selectionEnd();
        } else {
            *startOffset = *endOffset = 0;
        }
    }
    int selectionCount() const override { return CursorOf(widget()).hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0)
            return;
        QTextCursor c = CursorOf(widget());
        c.clearSelection();
        SetCursorOf(widget(), c);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        QTextCursor c = CursorOf(widget());
        // The first call sets the anchor, the second drags the caret away from it: 2 and 5 select
        // characters 2 to 4 with the caret at 5, while 5 and 2 select the same ones with the caret
        // at 2.
        c.setPosition(Clamp(startOffset));
        c.setPosition(Clamp(endOffset), QTextCursor::KeepAnchor);
        SetCursorOf(widget(), c);
    }
    int cursorPosition() const override { return CursorOf(widget()).position(); }
    void setCursorPosition(int position) override {
        QTextCursor c = CursorOf(widget());
        c.setPosition(Clamp(position));
        SetCursorOf(widget(), c);
    }
    // The end is not included: 2 to 5 of "one two" gives "e t". An end past the text is cut off by
    // mid; a negative start or a reversed range gives an empty string.
    QString text(int startOffset, int endOffset) const override {
        const QString all = text(QAccessible::Value);
        if (startOffset < 0 || endOffset < startOffset)
            return {};
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override {
        QTextDocument *doc = DocumentOf(widget());
        // Less the final paragraph separator, so an empty document has 0 characters.
        return doc ? doc->characterCount() - 1 : 0;
    }
    QRect characterRect(int offset) const override { return CharacterRect(widget(), offset); }
    int offsetAtPoint(const QPoint &point) const override { return PositionAt(widget(), point); }
    void scrollToSubstring(int startIndex, int endIndex) override {
        setSelection(0, startIndex, endIndex);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        // No attributes are told: the whole text is one run.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

  private:
    // QTextCursor refuses a position out of range and stays where it was, so offsets are first
    // held to 0 to characterCount.
    int Clamp(int position) const { return qBound(0, position, characterCount()); }

    // The links of the text as it stands; their interfaces are made again
    // whenever the document changed since they were made.
    const QList<TextLink> &Links() const {
        QTextDocument *doc = DocumentOf(widget());
        // The revision changes with an edit, and the QPointer turns null when its document is
        // deleted, so a new document at the same address is not taken for the old one.
        if (doc != linksDocument_ || !doc || doc->revision() != linksRevision_) {
            QList<TextLink> now = doc ? LinksOf(doc) : QList<TextLink>();
            linksDocument_ = doc;
            linksRevision_ = doc ? doc->revision() : -1;
            // If the links come out equal, the interfaces stay, and with them the ids a screen
            // reader may hold. Otherwise all are dropped and made anew in order, so linkIds_[k]
            // belongs to links_[k].
            if (now != links_) {
                // Clears links_ too, so it has to run before the new list is stored.
                DropLinks();
                links_ = now;
                for (const TextLink &l : links_)
                    linkIds_.append(
                        QAccessible::registerAccessibleInterface(new AccessibleLink(widget(), l)));
            }
        }
        return links_;
    }
    void DropLinks() const {
        for (QAccessible::Id id : linkIds_)
            QAccessible::deleteAccessibleInterface(id);
        linkIds_.clear();
        links_.clear();
    }

    mutable QList<TextLink> links_;
    mutable QList<QAccessible::Id> linkIds_;
    mutable QPointer<QTextDocument> linksDocument_;
    mutable int linksRevision_ = -1;
};

// Qt passes the class names from the most derived upwards, and these strings must match the
// qualified names of the Q_OBJECT classes. Null for the others lets Qt go on to the next factory.
QAccessibleInterface *TextViewFactory(const QString &key, QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (key == QLatin1String("platform::LabelledTextBox") ||
        key == QLatin1String("platform::TextView") ||
        key == QLatin1String("platform::LinkedTextView"))
        return new AccessibleTextView(static_cast<QWidget *>(object));
    return nullptr;
}

void InstallTextViewFactory() {
    static const bool installed = (QAccessible::installFactory(&TextViewFactory), true);
    (void)installed;
}

} // namespace

LabelledTextBox::LabelledTextBox(QWidget *parent) : QPlainTextEdit(parent) {
    InstallTextViewFactory();
}

void LabelledTextBox::ShowText(const QString &text) {
    // A null whole_ marks that the box shows the full text; createMimeDataFromSelection relies on
    // it.
    if (text.size() <= kShownChars) {
        whole_ = QString();
        setPlainText(text);
        return;
    }
    // Whole lines: the cut goes before the last line break within the limit
    // (before the CR of a CR LF), or at the limit for a line longer than it.
    qsizetype cut = kShownChars;
    // text[kShownChars] exists, since the text is longer than the limit. With a limit of 10 and a
    // CR LF at 9 and 10, the LF is met at 10, the CR before it moves the cut to 9, and 9 units are
    // shown.
    for (qsizetype i = kShownChars; i > 0; --i) {
        if (text[i] == u'\n' || text[i] == u'\r') {
            cut = (text[i] == u'\n' && text[i - 1] == u'\r') ? i - 1 : i;
            break;
        }
    }
    if (text[cut - 1].isHighSurrogate())
        --cut; // not between the halves of a character
    whole_ = text;
    setPlainText(text.left(cut) + u'\n' + QChar(0x2026));
}

QMimeData *LabelledTextBox::createMimeDataFromSelection() const {
    const QTextCursor selection = textCursor();
    // The box's own text is copied unless the selection runs to the end of a shortened one. If 100
    // characters of the text are shown, the box holds 102 with the added line break and ellipsis,
    // so the selection must end at 102 to bring in the rest of whole_.
    if (whole_.isNull() || selection.selectionEnd() < document()->characterCount() - 1)
        return QPlainTextEdit::createMimeDataFromSelection();
    // The box's lines are the text's with each line break as one LF, so a
    // place in the box is the same place in the text with its breaks so.
    auto *mime = new QMimeData;
    mime->setText(ToLineFeeds(whole_).mid(selection.selectionStart()));
    return mime;
}

TextView::TextView(QWidget *parent) : QTextEdit(parent) {
    InstallTextViewFactory();
}

LinkedTextView::LinkedTextView(QWidget *parent) : QTextBrowser(parent) {
    InstallTextViewFactory();
}

void LinkedTextView::FollowLinkLater(const QString &href) {
    // Runs from the event loop, after the caller's request has returned. With this as the context,
    // the call is dropped if the view is deleted first.
    QTimer::singleShot(0, this, [this, href] { emit anchorClicked(QUrl(href)); });
}

QList<TextLink> LinksOf(const QTextDocument *document) {
    QList<TextLink> links;
    if (!document)
        return links;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid() || !f.charFormat().isAnchor() || f.charFormat().anchorHref().isEmpty())
                continue;
            // With one href, "the " at 4 to 8, "big" at 8 to 11 and " list" at 11 to 16 become one
            // link from 4 to 16. A link that runs on into the next block gets a second entry,
            // since the block separator takes a position between the two.
            const QString href = f.charFormat().anchorHref();
            // Neighbouring fragments of one link (a bold word inside it) join.
            if (!links.isEmpty() && links.last().href == href && links.last().end == f.position()) {
                links.last().end = f.position() + f.length();
                links.last().text += f.text();
            } else {
                links.append({f.position(), f.position() + f.length(), href, f.text()});
            }
        }
    }
    // Only after joining: trimming each fragment would run "the " and "big" together. start and
    // end stay as they are, so the text can be shorter than its range.
    for (TextLink &l : links)
        l.text = l.text.simplified();
    return links;
}

} // namespace platform
