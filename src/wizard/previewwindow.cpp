#include "wizard/previewwindow.h"

#include "platform/accessibletabs.h"
#include "platform/accessibletext.h"
#include "platform/clipboard.h"
#include "wizard/previewhighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOption>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace {

// The view's lines of a generated text: CR LF ends a line; the text's last
// line end makes no empty line of its own.
QStringList LinesOf(const QString &text) {
    // CR LF for the Visual Basic forms, LF for the shell and the module.
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// The preview's scroll bars. A change of the text's length moves the
// vertical bar, and the scroll area then raises both bars, which makes it
// repaint the horizontal one too although nothing in it changed: a bar keeps
// the picture it was last drawn as and shows it again while its state is the
// same. And the raster engine hands a fill of more than about a hundred spans
// (rows of a rectangle, or pixels of a line) to a pool of threads and waits
// for them, which for a scroll bar's few pixels costs far more than the fill:
// a bar is drawn in tiles of fewer rows and columns, each fill stays on this
// thread, and the pixels are the same.
class ScrollBarPictureStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_ScrollBar || !bar || !widget || option->rect.isEmpty()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device()->devicePixelRatio();
        auto [entry, fresh] = pictures_.try_emplace(widget);
        if (fresh)
            connect(widget, &QObject::destroyed, this, [this, widget] { pictures_.erase(widget); });
        // A bar's few recent pictures, the latest first: a design changed back
        // and forth between two texts shows the bar in two states by turns.
        std::deque<Picture> &recent = entry->second;
        const auto shown = std::find_if(recent.begin(), recent.end(),
                                        [&](const Picture &p) { return p.Shows(*bar, ratio); });
        if (shown != recent.end()) {
            std::rotate(recent.begin(), shown, shown + 1);
        } else {
            if (recent.size() == kPictures)
                recent.pop_back();
            Picture &p = recent.emplace_front();
            p.option = *bar;
            p.ratio = ratio;
            p.pixmap = QPixmap((QSizeF(option->rect.size()) * ratio).toSize());
            p.pixmap.setDevicePixelRatio(ratio);
            p.pixmap.fill(Qt::transparent);
            QPainter onPicture(&p.pixmap);
            onPicture.setRenderHints(painter->renderHints());
            onPicture.setFont(painter->font());
            onPicture.setPen(painter->pen());
            onPicture.setBrush(painter->brush());
            onPicture.translate(-option->rect.topLeft());
            DrawTiled(option, &onPicture, widget);
        }
        // In bands of rows, for the same reason as the tiles.
        const QPixmap &pixmap = recent.front().pixmap;
        const QRect r = option->rect;
        for (int top = 0; top < r.height(); top += kTile) {
            const int rows = std::min(kTile, r.height() - top);
            painter->drawPixmap(QRectF(r.left(), r.top() + top, r.width(), rows), pixmap,
                                QRectF(0, top * ratio, r.width() * ratio, rows * ratio));
        }
    }

  private:
    struct Picture {
        QStyleOptionSlider option;
        qreal ratio = 0;
        QPixmap pixmap;
        bool Shows(const QStyleOptionSlider &o, qreal r) const {
            return r == ratio && o.rect == option.rect && o.state == option.state &&
                   o.direction == option.direction &&
                   o.palette.cacheKey() == option.palette.cacheKey() &&
                   o.subControls == option.subControls &&
                   o.activeSubControls == option.activeSubControls &&
                   o.orientation == option.orientation && o.minimum == option.minimum &&
                   o.maximum == option.maximum && o.sliderPosition == option.sliderPosition &&
                   o.sliderValue == option.sliderValue && o.singleStep == option.singleStep &&
                   o.pageStep == option.pageStep && o.upsideDown == option.upsideDown;
        }
    };

    static constexpr int kTile = 64;
    static constexpr size_t kPictures = 4;

    void DrawTiled(const QStyleOptionComplex *option, QPainter *painter,
                   const QWidget *widget) const {
        const QRect r = option->rect;
        for (int top = r.top(); top <= r.bottom(); top += kTile)
            for (int left = r.left(); left <= r.right(); left += kTile) {
                painter->save();
                painter->setClipRect(QRect(left, top, kTile, kTile), Qt::IntersectClip);
                QProxyStyle::drawComplexControl(CC_ScrollBar, option, painter, widget);
                painter->restore();
            }
    }

    mutable std::map<const QWidget *, std::deque<Picture>> pictures_;
};

// One for every preview, made on the application's style; it lives as long
// as the process, as the application's style does.
QStyle *ScrollBarStyle() {
    static QStyle *const style = new ScrollBarPictureStyle(QApplication::style()->name());
    return style;
}

// A change of the document's height sets the view's scroll ranges, and the
// scroll area then lays out its scroll bars again and raises both, which
// repaints both and whatever lies under them, though neither moved. Where a
// new size leaves every bar shown or hidden as it was and its place within
// its range, only the ranges change: a bar whose range changed repaints
// itself, the other stays as it is. Any other new size takes the view's own
// way, which also lays the bars out.
void SetRangesOnlyWhereTheyChange(QTextEdit *view) {
    QObject *control = nullptr;
    for (QObject *child : view->children())
        if (child->inherits("QWidgetTextControl"))
            control = child;
    QAbstractTextDocumentLayout *layout = view->document()->documentLayout();
    if (!control || !QObject::disconnect(layout, &QAbstractTextDocumentLayout::documentSizeChanged,
                                         control, nullptr))
        return; // a toolkit that connects them otherwise keeps its own way
    QObject::connect(
        layout, &QAbstractTextDocumentLayout::documentSizeChanged, view,
        [view, control](const QSizeF &size) {
            QScrollBar *bars[2] = {view->horizontalScrollBar(), view->verticalScrollBar()};
            const Qt::ScrollBarPolicy policies[2] = {view->horizontalScrollBarPolicy(),
                                                     view->verticalScrollBarPolicy()};
            const QSize shown = view->viewport()->size();
            const QSize whole = size.toSize();
            const int maxima[2] = {whole.width() - shown.width(), whole.height() - shown.height()};
            const int steps[2] = {shown.width(), shown.height()};
            bool still = !view->isRightToLeft();
            for (int i = 0; i < 2 && still; ++i) {
                const int max = std::max(0, maxima[i]);
                still = policies[i] == Qt::ScrollBarAsNeeded && bars[i]->minimum() == 0 &&
                        (bars[i]->maximum() > 0) == (max > 0) && bars[i]->value() <= max &&
                        bars[i]->pageStep() == steps[i];
            }
            if (!still) {
                QMetaObject::invokeMethod(control, "documentSizeChanged", Qt::DirectConnection,
                                          Q_ARG(QSizeF, size));
                return;
            }
            for (int i = 0; i < 2; ++i) {
                const QSignalBlocker quiet(bars[i]);
                bars[i]->setRange(0, std::max(0, maxima[i]));
            }
        });
}

// Whether the style covers every pixel of a scroll bar: then nothing under a
// bar needs painting when the bar alone repaints (the window's, the tab page's
// and the view's frame's backgrounds), and the bar says so. Asked once, of a
// bar of each direction drawn onto a clear picture. (A bar that draws
// every pixel is opaque whatever its state: its colours come from the
// palette, its shape from the style.)
bool ScrollBarsAreOpaque() {
    static const bool opaque = [] {
        for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
            QScrollBar bar(orientation);
            bar.setStyle(ScrollBarStyle());
            bar.setRange(0, 100);
            bar.resize(orientation == Qt::Vertical ? QSize(16, 200) : QSize(200, 16));
            // At the screen's scale, where an edge may fall between pixels.
            const qreal ratio = qApp->devicePixelRatio();
            QImage picture((QSizeF(bar.size()) * ratio).toSize(),
                           QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            bar.render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
            for (int y = 0; y < picture.height(); ++y) {
                const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
                for (int x = 0; x < picture.width(); ++x)
                    if (qAlpha(row[x]) != 255)
                        return false;
            }
        }
        return true;
    }();
    return opaque;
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

QList<LineHunk> DiffLines(const QStringList &before, const QStringList &after) {
    const int n = int(before.size());
    const int m = int(after.size());
    int p = 0;
    while (p < n && p < m && before[p] == after[p])
        ++p;
    int s = 0;
    while (s < n - p && s < m - p && before[n - 1 - s] == after[m - 1 - s])
        ++s;
    const int rows = n - p - s;
    const int columns = m - p - s;
    QList<LineHunk> hunks;
    if (rows == 0 && columns == 0)
        return hunks;
    // Between the common head and tail, the longest run of lines the two
    // share in order; a middle too large to compare is replaced whole.
    constexpr qint64 kMaxCells = 1 << 20;
    if (rows == 0 || columns == 0 || qint64(rows + 1) * (columns + 1) > kMaxCells) {
        hunks.append({p, rows, p, columns});
        return hunks;
    }
    std::vector<int> common(size_t(rows + 1) * size_t(columns + 1), 0);
    const auto at = [&](int i, int j) -> int & {
        return common[size_t(i) * size_t(columns + 1) + size_t(j)];
    };
    for (int i = rows - 1; i >= 0; --i)
        for (int j = columns - 1; j >= 0; --j)
            at(i, j) = before[p + i] == after[p + j] ? at(i + 1, j + 1) + 1
                                                     : std::max(at(i + 1, j), at(i, j + 1));
    LineHunk open;
    bool inHunk = false;
    const auto start = [&](int i, int j) {
        if (!inHunk)
            open = {p + i, 0, p + j, 0};
        inHunk = true;
    };
    int i = 0;
    int j = 0;
    while (i < rows || j < columns) {
        if (i < rows && j < columns && before[p + i] == after[p + j]) {
            if (inHunk)
                hunks.append(open);
            inHunk = false;
            ++i;
            ++j;
        } else if (j < columns && (i == rows || at(i, j + 1) >= at(i + 1, j))) {
            start(i, j);
            ++open.newCount;
            ++j;
        } else {
            start(i, j);
            ++open.oldCount;
            ++i;
        }
    }
    if (inHunk)
        hunks.append(open);
    return hunks;
}

PreviewWindow::PreviewWindow(QWidget *owner) : QDialog(owner) {
    setModal(false);
    // No size grip: the window's frame resizes it, and the grip would be an
    // object a screen reader can only call "unknown".
    setSizeGripEnabled(false);
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("Generated Source"));
    setAccessibleName(QStringLiteral("Generated Source"));

    Tabs = new platform::NamedTabWidget(QStringLiteral("Generated source"),
                                        QStringLiteral("Source form"), this);
    Tabs->setObjectName(QStringLiteral("PreviewTabs"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Source text in a fixed font has no ligatures or kerning to apply, so its
    // lines are laid out without the shaping pass, which is most of what a
    // changed line costs.
    fixed.setStyleStrategy(QFont::StyleStrategy(fixed.styleStrategy() | QFont::PreferNoShaping));
    const char *captions[kTabCount] = {"&Engine Call", "&Standard Call", "&VBScript", "S&hell",
                                       "Basic &Module"};
    const char *names[kTabCount] = {"Engine call source", "Standard call source", "VBScript source",
                                    "Shell command", "Quorvel Basic module"};
    for (int tab = 0; tab < kTabCount; ++tab) {
        auto *view = new platform::TextView(Tabs);
        view->setObjectName(QStringLiteral("SourceView(%1)").arg(tab));
        view->setAccessibleName(QString::fromLatin1(names[tab]));
        view->setReadOnly(true);
        view->setAcceptRichText(false);
        view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        view->setLineWrapMode(QTextEdit::NoWrap);
        view->setFont(fixed);
        // Visual Basic's editor puts a tab stop every four characters.
        view->setTabStopDistance(QFontMetricsF(fixed).horizontalAdvance(QLatin1Char(' ')) * 4);
        view->document()->setUndoRedoEnabled(false);
        if (!colours_) {
            // The colours of the Visual Basic forms, for the background the
            // views share. They go into the text as its own formats, so a
            // copy of a selection as rich text keeps them.
            colours_ = new VbHighlighter(nullptr, view->palette().color(QPalette::Base));
            colours_->setParent(this);
        }
        view->verticalScrollBar()->setStyle(ScrollBarStyle());
        view->horizontalScrollBar()->setStyle(ScrollBarStyle());
        if (ScrollBarsAreOpaque()) {
            view->verticalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent);
            view->horizontalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent);
        }
        SetRangesOnlyWhereTheyChange(view);
        SourceView[tab] = view;
        Tabs->addTab(view, QString::fromLatin1(captions[tab]));
    }

    // The tab not in view is brought up to date when it is chosen.
    connect(Tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab >= 0 && tab < kTabCount)
            Show(tab);
    });

    CopyButton = new QPushButton(QStringLiteral("&Copy"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setAutoDefault(false); // Enter never copies by itself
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
    SetSources(QStringList{engineCall, standardCall});
}

void PreviewWindow::SetSources(const QStringList &texts) {
    for (int tab = 0; tab < kTabCount && tab < texts.size(); ++tab) {
        sources_[tab] = texts[tab];
        made_[tab] = true;
    }
    const int current = Tabs->currentIndex();
    if (current >= 0 && current < texts.size())
        Show(current);
}

void PreviewWindow::SetSourceMaker(SourceMaker make) {
    make_ = std::move(make);
    std::fill(std::begin(made_), std::end(made_), false);
    if (const int current = Tabs->currentIndex(); current >= 0)
        Show(current);
}

void PreviewWindow::Show(int tab) {
    const QString text = Source(tab);
    if (!lines_[tab].isEmpty() && text == shown_[tab])
        return;
    shown_[tab] = text;
    ShowLines(tab, LinesOf(text));
}

namespace {

// Inserts lines (none ending in a line end) at the cursor, each piece in its
// colour. The colours go in with the text, as its own formats, rather than
// being laid over it afterwards: a colouring laid over a line counts the line
// end as changed too and so lays out the next line again.
void InsertLines(QTextCursor &cursor, const QStringList &lines, const VbHighlighter *colours) {
    const QTextCharFormat plain;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString &line = lines[n];
        if (n > 0)
            cursor.insertText(QStringLiteral("\n"), plain);
        int done = 0;
        if (colours) {
            for (const VbToken &t : ScanVbLine(line)) {
                if (t.start > done)
                    cursor.insertText(line.mid(done, t.start - done), plain);
                cursor.insertText(line.mid(t.start, t.length), colours->Format(t.kind));
                done = t.start + t.length;
            }
        }
        if (done < line.size())
            cursor.insertText(line.mid(done), plain);
    }
}

// Replaces `count` lines of the document from line `start` by `lines` (either
// may be none) in one edit, so that only the lines it touches are laid out
// again.
void ReplaceLines(QTextDocument *doc, int start, int count, const QStringList &lines,
                  const VbHighlighter *colours) {
    const int blocks = doc->blockCount();
    const QTextCharFormat plain;
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    if (count > 0) {
        cursor.setPosition(doc->findBlockByNumber(start).position());
        const QTextBlock last = doc->findBlockByNumber(start + count - 1);
        cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        if (!lines.isEmpty()) {
            cursor.removeSelectedText();
            InsertLines(cursor, lines, colours);
        } else if (start + count < blocks) { // with the line end after them
            cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else if (start > 0) { // the last lines, with the line end before them
            cursor.setPosition(doc->findBlockByNumber(start).position() - 1);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else {
            cursor.removeSelectedText();
        }
    } else if (!lines.isEmpty()) {
        if (start < blocks) {
            cursor.setPosition(doc->findBlockByNumber(start).position());
            InsertLines(cursor, lines, colours);
            cursor.insertText(QStringLiteral("\n"), plain);
        } else {
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QStringLiteral("\n"), plain);
            InsertLines(cursor, lines, colours);
        }
    }
    cursor.endEditBlock();
}

// Colours every line of the document, in one edit.
void ColourLines(QTextDocument *doc, const VbHighlighter *colours) {
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (const VbToken &t : ScanVbLine(b.text())) {
            cursor.setPosition(b.position() + t.start);
            cursor.setPosition(b.position() + t.start + t.length, QTextCursor::KeepAnchor);
            cursor.setCharFormat(colours->Format(t.kind));
        }
    cursor.endEditBlock();
}

} // namespace

void PreviewWindow::ShowLines(int tab, const QStringList &lines) {
    QTextEdit *view = SourceView[tab];
    QStringList &shown = lines_[tab];
    const VbHighlighter *colours = tab == ShellTab ? nullptr : colours_;
    if (shown.isEmpty()) {
        view->setPlainText(lines.join(u'\n'));
        if (colours)
            ColourLines(view->document(), colours);
    } else {
        // Each run replaced makes the document lay out all its lines' places
        // again; two runs one line apart are replaced as one, which costs that
        // line's layout instead.
        QList<LineHunk> hunks;
        for (const LineHunk &h : DiffLines(shown, lines)) {
            if (!hunks.isEmpty() &&
                h.oldStart - (hunks.back().oldStart + hunks.back().oldCount) <= 1) {
                LineHunk &last = hunks.back();
                last.oldCount = h.oldStart + h.oldCount - last.oldStart;
                last.newCount = h.newStart + h.newCount - last.newStart;
            } else {
                hunks.append(h);
            }
        }
        // Last to first, so that the line numbers of the runs before stay true.
        for (auto h = hunks.crbegin(); h != hunks.crend(); ++h)
            ReplaceLines(view->document(), h->oldStart, h->oldCount,
                         lines.mid(h->newStart, h->newCount), colours);
    }
    shown = lines;
}

QString PreviewWindow::Source(int tab) const {
    if (!made_[tab] && make_) {
        sources_[tab] = make_(tab);
        made_[tab] = true;
    }
    return sources_[tab];
}

void PreviewWindow::Copy() {
    platform::SetClipboardText(Source(Tabs->currentIndex()));
}

bool PreviewWindow::PlacePending() const {
    return placeTimer_->isActive();
}

void PreviewWindow::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void PreviewWindow::closeEvent(QCloseEvent *e) {
    QDialog::closeEvent(e);
    if (e->isAccepted()) {
        placeTimer_->stop();
        emit Closed();
    }
}

void PreviewWindow::moveEvent(QMoveEvent *e) {
    QDialog::moveEvent(e);
    if (isVisible())
        placeTimer_->start();
}

void PreviewWindow::resizeEvent(QResizeEvent *e) {
    QDialog::resizeEvent(e);
    if (isVisible())
        placeTimer_->start();
}
