#pragma once
// Text views as a screen reader reads them. Qt's own description of a text
// box knows no label outside its parent and hides the links of a rich text;
// these two views describe themselves: the text (offsets, selection, caret,
// character boxes), the widget that labels them, and each link of the text
// as a child of the role link that can be followed by its action.

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBrowser>

namespace platform {

// A plain text box labelled by another widget (a label or a check box
// standing beside it, not necessarily in the same parent). Its text can be
// read and selected over the accessibility bridge but not written: a box
// whose text only changes through its own rule (such as an editor window)
// keeps that rule for a screen reader too.
class LabelledTextBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    // The most of a text the box holds: a box of a few lines is not made to
    // hold a log of a million lines (seconds to fill, and some 4 bytes a
    // character for lines nobody scrolls to in it).
    static constexpr qsizetype kShownChars = 65536;

    explicit LabelledTextBox(QWidget *parent = nullptr);
    void SetLabel(QWidget *label) { label_ = label; }
    QWidget *Label() const { return label_; }

    // Shows the text as setPlainText does; a text over kShownChars as its
    // lines up to that size and a last line of "\u2026" saying that more
    // follows. A copy of a selection that reaches the box's end holds the
    // text from the selection's start to the text's own end.
    void ShowText(const QString &text);
    // Whether the box shows only the start of its text.
    bool ShowsStart() const { return !whole_.isNull(); }

  protected:
    QMimeData *createMimeDataFromSelection() const override;

  private:
    QPointer<QWidget> label_;
    QString whole_; // the text shown in part, null when it shows whole
};

// A text view read as its text alone: without the inner viewport and scroll
// bars, which would read as unnamed panels that seem to hold the focus.
class TextView : public QTextEdit {
    Q_OBJECT
  public:
    explicit TextView(QWidget *parent = nullptr);
};

// A read-only rich text whose links a screen reader lists and follows; a
// link followed that way is reported by anchorClicked, as a click is.
class LinkedTextView : public QTextBrowser {
    Q_OBJECT
  public:
    explicit LinkedTextView(QWidget *parent = nullptr);
    // Emits anchorClicked for href from the event loop: the call comes from
    // the screen reader, and what the link opens must not hold it.
    void FollowLinkLater(const QString &href);
};

// The links of a document in reading order: where each starts and ends
// (document positions), its target and its text.
struct TextLink {
    int start = 0;
    int end = 0;
    QString href;
    QString text;
    bool operator==(const TextLink &) const = default;
};
QList<TextLink> LinksOf(const QTextDocument *document);

} // namespace platform
