#include "wizard/previewwindow.h"

#include "platform/clipboard.h"
#include "wizard/previewhighlighter.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The view's lines of a generated text: CR LF ends a line; the text's last
// line end makes no empty line of its own.
QStringList LinesOf(const QString &text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// x moved so that [x, x + length) lies in [low, high) as far as it fits.
int Clamp(int x, int length, int low, int high) {
    return std::max(low, std::min(x, high - length));
}

} // namespace

QRect PlacePreviewBeside(const QRect &mainFrame, const QSize &previewSize, const QRect &screen) {
    QSize size = previewSize.boundedTo(screen.size());
    const int right = screen.right() + 1 - (mainFrame.right() + 1);
    const int left = mainFrame.left() - screen.left();
    int x = 0;
    if (right >= size.width())
        x = mainFrame.right() + 1;
    else if (left >= size.width())
        x = mainFrame.left() - size.width();
    else if (right >= left)
        x = screen.right() + 1 - size.width();
    else
        x = screen.left();
    const int y = Clamp(mainFrame.top(), size.height(), screen.top(), screen.bottom() + 1);
    return QRect(QPoint(x, y), size);
}

QRect PlacePreviewOnScreen(const QRect &frame, const QRect &screen) {
    const QSize size = frame.size().boundedTo(screen.size());
    return QRect(Clamp(frame.left(), size.width(), screen.left(), screen.right() + 1),
                 Clamp(frame.top(), size.height(), screen.top(), screen.bottom() + 1), size.width(),
                 size.height());
}

LineChange DiffLines(const QStringList &before, const QStringList &after) {
    const int common = int(std::min(before.size(), after.size()));
    LineChange c;
    while (c.prefix < common && before[c.prefix] == after[c.prefix])
        ++c.prefix;
    while (c.suffix < common - c.prefix &&
           before[before.size() - 1 - c.suffix] == after[after.size() - 1 - c.suffix])
        ++c.suffix;
    return c;
}

PreviewWindow::PreviewWindow(QWidget *owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("Generated Source"));
    setAccessibleName(QStringLiteral("Generated Source"));

    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("PreviewTabs"));
    Tabs->setAccessibleName(QStringLiteral("Generated source"));
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const char *captions[2] = {"&Engine Call", "&Standard Call"};
    const char *names[2] = {"Engine call source", "Standard call source"};
    for (int tab = 0; tab < 2; ++tab) {
        auto *view = new QTextEdit(Tabs);
        view->setObjectName(tab == EngineTab ? QStringLiteral("SourceView(0)")
                                             : QStringLiteral("SourceView(1)"));
        view->setAccessibleName(QString::fromLatin1(names[tab]));
        view->setReadOnly(true);
        view->setAcceptRichText(false);
        view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        view->setLineWrapMode(QTextEdit::NoWrap);
        view->setFont(fixed);
        // Visual Basic's editor puts a tab stop every four characters.
        view->setTabStopDistance(QFontMetricsF(fixed).horizontalAdvance(QLatin1Char(' ')) * 4);
        view->document()->setUndoRedoEnabled(false);
        highlighters_[tab] = new VbHighlighter(view->document());
        SourceView[tab] = view;
        Tabs->addTab(view, QString::fromLatin1(captions[tab]));
    }

    connect(Tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab >= 0 && tab < 2 && stale_[tab]) {
            stale_[tab] = false;
            ShowLines(tab, LinesOf(sources_[tab]));
        }
    });

    CopyButton = new QPushButton(QStringLiteral("&Copy"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setAccessibleName(QStringLiteral("Copy"));
    CopyButton->setAccessibleDescription(
        QStringLiteral("Puts the text of the tab shown on the clipboard"));
    connect(CopyButton, &QPushButton::clicked, this, &PreviewWindow::Copy);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CopyButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Tabs, 1);
    layout->addLayout(buttons);

    placeTimer_ = new QTimer(this);
    placeTimer_->setSingleShot(true);
    placeTimer_->setInterval(400);
    connect(placeTimer_, &QTimer::timeout, this, &PreviewWindow::PlaceChanged);
    resize(560, 480);
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::SetSources(const QString &engineCall, const QString &standardCall) {
    const QString *texts[2] = {&engineCall, &standardCall};
    for (int tab = 0; tab < 2; ++tab) {
        if (*texts[tab] == sources_[tab] && !sources_[tab].isNull())
            continue;
        sources_[tab] = *texts[tab];
        // The tab in view follows at once; the other when it is chosen.
        stale_[tab] = tab != Tabs->currentIndex();
        if (!stale_[tab])
            ShowLines(tab, LinesOf(sources_[tab]));
    }
}

void PreviewWindow::ShowLines(int tab, const QStringList &lines) {
    QTextEdit *view = SourceView[tab];
    QStringList &shown = lines_[tab];
    if (shown.isEmpty()) {
        view->setPlainText(lines.join(u'\n'));
        shown = lines;
        return;
    }
    const LineChange c = DiffLines(shown, lines);
    const int oldEnd = int(shown.size()) - c.suffix; // first kept line after the change
    const int newEnd = int(lines.size()) - c.suffix;
    const QStringList middle = lines.mid(c.prefix, newEnd - c.prefix);
    QTextDocument *doc = view->document();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    if (c.prefix < oldEnd) {
        // Replace the changed lines, or remove them with one line end.
        cursor.setPosition(doc->findBlockByNumber(c.prefix).position());
        const QTextBlock last = doc->findBlockByNumber(oldEnd - 1);
        cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        if (!middle.isEmpty()) {
            cursor.insertText(middle.join(u'\n'));
        } else if (oldEnd < shown.size()) {
            cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else if (c.prefix > 0) {
            cursor.setPosition(doc->findBlockByNumber(c.prefix).position() - 1);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else {
            cursor.removeSelectedText();
        }
    } else if (!middle.isEmpty()) {
        // Only new lines: before the kept tail, or after the last line.
        if (c.prefix < shown.size()) {
            cursor.setPosition(doc->findBlockByNumber(c.prefix).position());
            cursor.insertText(middle.join(u'\n') + u'\n');
        } else {
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(u'\n' + middle.join(u'\n'));
        }
    }
    cursor.endEditBlock();
    shown = lines;
}

QString PreviewWindow::Source(int tab) const {
    return sources_[tab];
}

void PreviewWindow::Copy() {
    platform::SetClipboardText(sources_[Tabs->currentIndex()]);
}

bool PreviewWindow::PlacePending() const {
    return placeTimer_->isActive();
}

void PreviewWindow::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void PreviewWindow::closeEvent(QCloseEvent *e) {
    QWidget::closeEvent(e);
    if (e->isAccepted()) {
        placeTimer_->stop();
        emit Closed();
    }
}

void PreviewWindow::moveEvent(QMoveEvent *e) {
    QWidget::moveEvent(e);
    if (isVisible())
        placeTimer_->start();
}

void PreviewWindow::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    if (isVisible())
        placeTimer_->start();
}
