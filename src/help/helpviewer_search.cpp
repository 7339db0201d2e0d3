// The viewer's search dialog and its pop-up topics.
#include "help/helpviewer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace help {

// The viewer is both the parent and the source of the data, and its destructor deletes this
// dialog, so viewer_ stays valid throughout.
HelpSearchDialog::HelpSearchDialog(HelpViewer *viewer) : QDialog(viewer), viewer_(viewer) {
    setObjectName(QStringLiteral("HelpSearchDialog"));
    setWindowTitle(tr("Search"));
    setModal(false);
    auto *prompt = new QLabel(tr("&Type a word, or select one from the list:"));
    searchBox_ = new QLineEdit;
    searchBox_->setObjectName(QStringLiteral("HelpSearchBox"));
    prompt->setBuddy(searchBox_);
    keywords_ = new QListWidget;
    auto *topicsLabel = new QLabel(tr("To&pics found:"));
    topics_ = new QListWidget;
    topicsLabel->setBuddy(topics_);
    goButton_ = new QPushButton(tr("&Go To"));
    // Enter in the search box presses this button, so typing a word and pressing Enter shows the
    // first topic found.
    goButton_->setDefault(true);
    auto *closeButton = new QPushButton(tr("Close"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(goButton_);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(searchBox_);
    layout->addWidget(keywords_, 2);
    layout->addWidget(topicsLabel);
    layout->addWidget(topics_, 1);
    layout->addLayout(buttons);

    // textEdited fires for typing but not for setText, which is why SetPartialKey calls Filter
    // itself.
    connect(searchBox_, &QLineEdit::textEdited, this, &HelpSearchDialog::Filter);
    connect(keywords_, &QListWidget::currentRowChanged, this, &HelpSearchDialog::ListTopics);
    connect(keywords_, &QListWidget::itemActivated, this, [this] { GoToSelected(); });
    connect(topics_, &QListWidget::itemActivated, this, [this] { GoToSelected(); });
    connect(goButton_, &QPushButton::clicked, this, [this] { GoToSelected(); });
    // Hiding keeps the dialog, and the viewer's OpenSearch shows the same one again.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
    resize(380, 420);
    // This comes last because filling the lists needs the widgets and the row signal connected
    // above.
    Reindex();
}

// index_ is a copy of the file's keywords, so the viewer must have its new file in place before
// calling this. The typed text is kept and applied to the new keywords.
void HelpSearchDialog::Reindex() {
    index_ = KeywordIndex(viewer_->File());
    Filter();
}

void HelpSearchDialog::SetPartialKey(const QString &text) {
    searchBox_->setText(text);
    Filter();
}

void HelpSearchDialog::Filter() {
    const QStringList shown = FilterKeywords(index_, searchBox_->text());
    keywords_->clear();
    keywords_->addItems(shown);
    // Selecting the first row makes ListTopics run through currentRowChanged. With no match there
    // is no row to select, so the old topics are cleared here and Go To finds nothing.
    if (!shown.isEmpty())
        keywords_->setCurrentRow(0);
    else
        topics_->clear();
}

void HelpSearchDialog::ListTopics() {
    topics_->clear();
    QListWidgetItem *item = keywords_->currentItem();
    if (!item)
        return;
    for (int t : FindTopicsByKeyword(viewer_->File(), item->text())) {
        auto *row = new QListWidgetItem(viewer_->File().topics[t].title, topics_);
        // The row keeps the topic's index in the file, since its position in the list differs and
        // titles may repeat. If a keyword belongs to topics 2 and 5, choosing the second row shows
        // topic 5.
        row->setData(Qt::UserRole, t);
    }
    if (topics_->count() > 0)
        topics_->setCurrentRow(0);
}

// The dialog stays open, so several topics can be tried in turn.
bool HelpSearchDialog::GoToSelected() {
    QListWidgetItem *row = topics_->currentItem();
    if (!row)
        return false;
    viewer_->ShowTopic(row->data(Qt::UserRole).toInt());
    viewer_->raise();
    return true;
}

bool HelpSearchDialog::event(QEvent *e) {
    // Blocked by a modal window: the viewer joins that window's family and
    // takes this dialog along.
    if (e->type() == QEvent::WindowBlocked)
        viewer_->FollowModal();
    return QDialog::event(e);
}

// ----------------------------------------------------------------- popup ---

HelpPopup::HelpPopup(const HelpFile &file, int topic, const QString &note)
    : QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint), topic_(topic) {
    // The popup has no parent to free it; closing it does, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("HelpPopup"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // Text and background are set together, or a dark theme could put light text on this pale
    // yellow.
    pal.setColor(QPalette::Window, QColor(255, 255, 224));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    text_ = new QLabel;
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    // Clicks go through to the popup, which closes on any of them.
    text_->setTextInteractionFlags(Qt::NoTextInteraction);
    text_->setText(TopicToHtml(file, topic, false, note, kPopupLimits));
    // A fixed width lets the wrapped text settle its height, which adjustSize needs in
    // ShowNearPointer.
    text_->setFixedWidth(360);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addWidget(text_);
}

// Gives the HTML set in the constructor, not plain text.
QString HelpPopup::Text() const {
    return text_->text();
}

void HelpPopup::ShowNearPointer() {
    // The size must be final before the clamping below uses width() and height().
    adjustSize();
    QPoint at = QCursor::pos() + QPoint(8, 8);
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect area = screen->availableGeometry();
        // With an area from 0 to 1919 and a popup 378 wide, a pointer at 1900 gives 1908, which is
        // pulled back to 1541. The inner max keeps the upper bound from falling below the lower
        // one, as std::clamp requires; a popup larger than the screen then starts at its left or
        // top edge.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(at);
    show();
}

// A Qt popup also receives presses made outside it, so those close it as well.
void HelpPopup::mousePressEvent(QMouseEvent *) {
    close();
}

void HelpPopup::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(e);
}

} // namespace help
