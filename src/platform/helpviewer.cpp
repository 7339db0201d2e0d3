/*
 * Shows help files in a top-level window, with a modeless keyword search dialog and small popups
 * for single topics. The viewer owns the parsed file, the current topic index and the Back
 * history; navigation changes these and then redraws through Render, which also refreshes the
 * buttons. The search dialog reads the viewer's file and sends the chosen topic back through
 * ShowTopic, so it has to be reindexed whenever the file is replaced. A popup builds its text once
 * and leaves the viewer's position alone. While a modal window is up, the viewer and its dialog
 * hang themselves under it as transient children, so that they stay usable.
 */
#include "platform/helpviewer.h"

#include "platform/winhelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace platform {

namespace {

// True when ancestor is window itself or one of its transient parents.
bool IsTransientAncestor(const QWindow *ancestor, QWindow *window) {
    for (QWindow *w = window; w; w = w->transientParent())
        if (w == ancestor)
            return true;
    return false;
}

// Setting the transient parent again makes Qt recompute whether the window
// is blocked by a modal one; a child window needs that after its parent moved
// into a modal window's family.
void Reparent(QWidget *child, QWindow *parent) {
    // A widget has no window handle until its native window exists. A dialog that was never shown
    // is therefore skipped here, and OpenSearch gives it its parent after showing it.
    if (child && child->windowHandle())
        child->windowHandle()->setTransientParent(parent);
}

} // namespace

// ---------------------------------------------------------------- viewer ---

HelpViewer::HelpViewer(const QString &key, const QString &path, help::HelpFile file)
    : QWidget(nullptr, Qt::Window), key_(key), path_(path), file_(std::move(file)) {
    // Closing the window deletes the object, so a viewer has to be created with new, and a plain
    // pointer to it dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // The help window never keeps the program alive after its main window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("HelpViewer"));

    auto *buttons = new QHBoxLayout;
    contentsButton_ = new QPushButton(tr("&Contents"));
    searchButton_ = new QPushButton(tr("&Search..."));
    backButton_ = new QPushButton(tr("&Back"));
    prevButton_ = new QPushButton(QStringLiteral("<<"));
    nextButton_ = new QPushButton(QStringLiteral(">>"));
    prevButton_->setToolTip(tr("Previous topic"));
    nextButton_->setToolTip(tr("Next topic"));
    auto *helpButton = new QPushButton(tr("&Help on Help"));
    for (QPushButton *b :
         {contentsButton_, searchButton_, backButton_, prevButton_, nextButton_, helpButton}) {
        b->setAutoDefault(false);
        // The buttons can be reached with Tab but take no focus on a click, so the topic text
        // keeps the keyboard for scrolling after a button is used.
        b->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(b);
    }
    buttons->addStretch();

    browser_ = new QTextBrowser;
    // Links are handled here: the browser must never load anything itself.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    browser_->setObjectName(QStringLiteral("HelpTopicText"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    connect(contentsButton_, &QPushButton::clicked, this, [this] { ShowContents(); });
    connect(searchButton_, &QPushButton::clicked, this, [this] { OpenSearch(QString()); });
    connect(backButton_, &QPushButton::clicked, this, [this] { GoBack(); });
    connect(prevButton_, &QPushButton::clicked, this, [this] { BrowseBy(-1); });
    connect(nextButton_, &QPushButton::clicked, this, [this] { BrowseBy(1); });
    connect(helpButton, &QPushButton::clicked, this,
            [this] { WinHelp(this, QString(), HELP_HELPONHELP, QString()); });
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::OpenLink);

    resize(560, 480);
    // Comes last because SetFile draws the first topic and updates the buttons, which must exist
    // by then. It gets a copy of the member, so moving the parameter back into file_ is harmless.
    SetFile(file_);
}

HelpViewer::~HelpViewer() {
    // The dialog is a child and would otherwise be deleted by the QWidget destructor, after this
    // class's own members are gone. Deleting it here lets it go while the viewer it points to is
    // still whole.
    if (search_)
        delete search_.data();
}

void HelpViewer::SetFile(help::HelpFile file) {
    // The new file is stored before anything else, since the steps below and the dialog's Reindex
    // read it from here. Old history entries are indexes into the previous topic list and mean
    // nothing in the new one, so they are dropped.
    file_ = std::move(file);
    history_.clear();
    note_.clear();
    // An override that points past the new topic list is dropped before ContentsTopic uses it.
    // With an override of 7 and a new file of 5 topics, the file's own contents topic applies
    // again.
    if (contentsOverride_ >= file_.topics.size())
        contentsOverride_ = -1;
    // Without a title in the file, the caption is the last part of the path, cut to the title
    // limit: "docs/guide.txt" gives "guide.txt".
    const QString name =
        file_.title.isEmpty() ? path_.section('/', -1).left(help::kMaxTitleChars) : file_.title;
    setWindowTitle(
        file_.ok()
            ? name
            : tr("Help - %1").arg(path_.section(QLatin1Char('/'), -1).left(help::kMaxTitleChars)));
    // -1 stands for no topic. The accessors, BrowseBy and UpdateButtons test for it before they
    // index the topic list.
    current_ = file_.ok() ? ContentsTopic() : -1;
    if (search_)
        search_->Reindex();
    Render();
}

QString HelpViewer::CurrentTitle() const {
    return current_ >= 0 ? file_.topics[current_].title : QString();
}

bool HelpViewer::CurrentHasContext() const {
    return current_ >= 0 && file_.topics[current_].hasContext;
}

std::uint32_t HelpViewer::CurrentContext() const {
    // A result of 0 is ambiguous: it can be a real context number, a topic without one, or no
    // topic at all. CurrentHasContext tells these apart.
    return current_ >= 0 ? file_.topics[current_].context : 0;
}

int HelpViewer::ContentsTopic() const {
    return contentsOverride_ >= 0 ? contentsOverride_ : file_.contents;
}

void HelpViewer::ShowTopic(int index, const QString &note) {
    // An index out of range leaves the view, the note and the history untouched. A file that could
    // not be read has no topics, so nothing gets past this test for it.
    if (index < 0 || index >= file_.topics.size())
        return;
    // Showing the current topic again, perhaps with another note, adds no history entry; otherwise
    // Back would appear to do nothing. Going from topic 0 to 3 and then 5 leaves the history as 0,
    // 3.
    if (current_ >= 0 && current_ != index)
        history_.append(current_);
    current_ = index;
    note_ = note;
    Render();
}

void HelpViewer::ShowContents(const QString &note) {
    if (file_.ok())
        ShowTopic(ContentsTopic(), note);
}

bool HelpViewer::GoBack() {
    if (history_.isEmpty())
        return false;
    // The topic being left is not recorded, so there is no way forward again. With history 0, 3
    // and topic 5 shown, Back shows 3 and leaves just 0. The note belonged to the topic left
    // behind and is cleared.
    current_ = history_.takeLast();
    note_.clear();
    Render();
    return true;
}

void HelpViewer::BrowseBy(int step) {
    // Steps follow file order and stop at both ends instead of wrapping: in a file of 5 topics, a
    // step of 1 from index 4 gives 5 and is ignored. The move goes through ShowTopic, so Back can
    // undo it.
    const int target = current_ + step;
    if (current_ >= 0 && target >= 0 && target < file_.topics.size())
        ShowTopic(target);
}

void HelpViewer::Render() {
    if (!file_.ok()) {
        // The help program itself reports a file it cannot read.
        // The name is the caller's and may be of any length.
        QString html = QStringLiteral("<html><body><h2>") + tr("Cannot show help").toHtmlEscaped() +
                       QStringLiteral("</h2><p>") + help::PlainTextToHtml(path_, 4096) +
                       QStringLiteral("</p><p>") + help::PlainTextToHtml(file_.error, 4096) +
                       QStringLiteral("</p></body></html>");
        browser_->setHtml(html);
    } else {
        browser_->setHtml(help::TopicToHtml(file_, current_, true, note_));
    }
    UpdateButtons();
}

void HelpViewer::UpdateButtons() {
    const bool ok = file_.ok();
    contentsButton_->setEnabled(ok);
    searchButton_->setEnabled(ok);
    backButton_->setEnabled(!history_.isEmpty());
    // These two conditions mirror the bounds in BrowseBy, so a button is enabled just when its
    // step would lead to a topic.
    prevButton_->setEnabled(ok && current_ > 0);
    nextButton_->setEnabled(ok && current_ >= 0 && current_ + 1 < file_.topics.size());
}

void HelpViewer::OpenLink(const QUrl &url) {
    // Only the two link kinds the renderer writes are followed.
    const QString scheme = url.scheme();
    bool ok = false;
    // In "topic:3" the scheme is "topic" and the path is "3". Text that is not a number, or an
    // index outside the list, is ignored before the scheme is looked at.
    const int index = url.path().toInt(&ok);
    if (!ok || index < 0 || index >= file_.topics.size())
        return;
    if (scheme == QStringLiteral("topic")) {
        ShowTopic(index);
    } else if (scheme == QStringLiteral("popup")) {
        // The popup has no parent and deletes itself when closed. It changes neither the current
        // topic nor the history.
        auto *popup = new HelpPopup(file_, index, QString());
        popup->ShowNearPointer();
    }
}

HelpSearchDialog *HelpViewer::OpenSearch(const QString &partialKey) {
    // A file that could not be read has nothing to search, so callers must be ready for a null
    // result.
    if (!file_.ok())
        return nullptr;
    // One dialog serves the viewer for repeated searches; a later call replaces the partial key
    // and brings the same window forward.
    if (!search_)
        search_ = new HelpSearchDialog(this);
    search_->SetPartialKey(partialKey);
    search_->show();
    search_->raise();
    search_->activateWindow();
    search_->SearchBox()->setFocus();
    // Done after show, because only then is the dialog sure to have a window handle. Setting the
    // parent again makes Qt check anew whether a modal window blocks the dialog.
    Reparent(search_, windowHandle());
    return search_;
}

void HelpViewer::Present() {
    // The transient parent is settled before the window appears, so a viewer opened while a modal
    // dialog waits can be used from the start.
    FollowModal();
    show();
    raise();
    activateWindow();
}

void HelpViewer::FollowModal() {
    // The transient parent is a property of the native window, so that window is created now if
    // the viewer has not been shown yet.
    if (!windowHandle())
        create();
    QWindow *self = windowHandle();
    QWindow *modal = QGuiApplication::modalWindow();
    // A modal window that descends from the viewer cannot be its parent.
    if (modal && IsTransientAncestor(self, modal))
        modal = nullptr;
    // The event filter moves along with the followed window, so the viewer watches one modal
    // window at a time. When none is left, the filter is removed and nothing is followed.
    if (followed_ != modal) {
        if (followed_)
            followed_->removeEventFilter(this);
        followed_ = modal;
        if (modal)
            modal->installEventFilter(this);
    }
    // Checked apart from the followed window, since the actual parent can differ even when that
    // has not changed. A null modal makes the viewer an independent window again.
    if (self->transientParent() != modal)
        self->setTransientParent(modal);
    Reparent(search_, self);
}

bool HelpViewer::event(QEvent *e) {
    // A modal window was shown after the viewer: join its family at once.
    if (e->type() == QEvent::WindowBlocked)
        FollowModal();
    return QWidget::event(e);
}

bool HelpViewer::eventFilter(QObject *watched, QEvent *e) {
    // The followed modal window closes: Qt updates its list of modal windows
    // around this event, so look again once it has settled.
    if (watched == followed_ && (e->type() == QEvent::Hide || e->type() == QEvent::Close))
        QTimer::singleShot(0, this, &HelpViewer::FollowModal);
    return QWidget::eventFilter(watched, e);
}

void HelpViewer::closeEvent(QCloseEvent *e) {
    closing_ = true;
    // The dialog is hidden at once, so it does not stay on screen without its viewer until the
    // deferred deletion happens.
    if (search_)
        search_->hide();
    QWidget::closeEvent(e);
}

void HelpViewer::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_F1) {
        WinHelp(this, QString(), HELP_HELPONHELP, QString());
        return;
    }
    // Backspace counts only without modifiers; combinations such as Shift+Backspace go on to the
    // default handling.
    if (e->key() == Qt::Key_Backspace && e->modifiers() == Qt::NoModifier) {
        GoBack();
        return;
    }
    QWidget::keyPressEvent(e);
}

// --------------------------------------------------------- search dialog ---

HelpSearchDialog::HelpSearchDialog(HelpViewer *viewer) : QDialog(viewer), viewer_(viewer) {
    setObjectName(QStringLiteral("HelpSearchDialog"));
    setWindowTitle(tr("Search"));
    // A modeless dialog lets the user read and scroll the topic in the viewer while the keyword
    // list stays open.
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
    // As the default button it answers Enter typed in the search box, so a search can be finished
    // from the keyboard.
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

    // This signal comes from typing only, not from setText, which is why SetPartialKey calls
    // Filter itself.
    connect(searchBox_, &QLineEdit::textEdited, this, &HelpSearchDialog::Filter);
    connect(keywords_, &QListWidget::currentRowChanged, this, &HelpSearchDialog::ListTopics);
    connect(keywords_, &QListWidget::itemActivated, this, [this] { GoToSelected(); });
    connect(topics_, &QListWidget::itemActivated, this, [this] { GoToSelected(); });
    connect(goButton_, &QPushButton::clicked, this, [this] { GoToSelected(); });
    // Close only hides the dialog, so its typed text and lists are still there until the next
    // OpenSearch sets a new key.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
    resize(380, 420);
    // Needs the widgets and connections above: filling the list selects a keyword, and that signal
    // fills the topic list.
    Reindex();
}

void HelpSearchDialog::Reindex() {
    // The keyword list is kept here so that typing filters it without collecting the keywords from
    // the topics again. The filter runs straight after, because the rows on display may hold topic
    // indexes of the previous file.
    index_ = help::KeywordIndex(viewer_->File());
    Filter();
}

void HelpSearchDialog::SetPartialKey(const QString &text) {
    searchBox_->setText(text);
    Filter();
}

void HelpSearchDialog::Filter() {
    const QStringList shown = help::FilterKeywords(index_, searchBox_->text());
    // Clearing leaves no current row, so selecting row 0 below is a change and triggers ListTopics
    // even if the first keyword is the same as before. With no match there is no such selection,
    // and the topics are cleared directly.
    keywords_->clear();
    keywords_->addItems(shown);
    if (!shown.isEmpty())
        keywords_->setCurrentRow(0);
    else
        topics_->clear();
}

void HelpSearchDialog::ListTopics() {
    topics_->clear();
    QListWidgetItem *item = keywords_->currentItem();
    // There is no current item while the keyword list is being cleared; the topic list then simply
    // stays empty.
    if (!item)
        return;
    for (int t : help::FindTopicsByKeyword(viewer_->File(), item->text())) {
        auto *row = new QListWidgetItem(viewer_->File().topics[t].title, topics_);
        // The row carries the topic's index, since titles need not be unique and could not
        // identify the topic.
        row->setData(Qt::UserRole, t);
    }
    if (topics_->count() > 0)
        topics_->setCurrentRow(0);
}

bool HelpSearchDialog::GoToSelected() {
    QListWidgetItem *row = topics_->currentItem();
    if (!row)
        return false;
    // The dialog stays open after the jump, so further results can be tried; the viewer is raised
    // to bring the topic into sight.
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

HelpPopup::HelpPopup(const help::HelpFile &file, int topic, const QString &note)
    : QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint), topic_(topic) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("HelpPopup"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // Background and text colour are set together, so the text stays readable on pale yellow under
    // a dark theme as well. The background is painted because automatic filling is switched on
    // above.
    pal.setColor(QPalette::Window, QColor(255, 255, 224));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    text_ = new QLabel;
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    // Clicks go through to the popup, which closes on any of them.
    text_->setTextInteractionFlags(Qt::NoTextInteraction);
    // The file is needed only while the text is built here, so the popup may outlive it. Links are
    // rendered inactive because the label takes no clicks.
    text_->setText(help::TopicToHtml(file, topic, false, note, help::kPopupLimits));
    // A fixed width lets the wrapped text settle its height, which adjustSize needs before the
    // popup is placed.
    text_->setFixedWidth(360);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addWidget(text_);
}

QString HelpPopup::Text() const {
    return text_->text();
}

void HelpPopup::ShowNearPointer() {
    // The size must be final first, because the limits below are computed from width and height.
    adjustSize();
    QPoint at = QCursor::pos() + QPoint(8, 8);
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect area = screen->availableGeometry();
        // Keeps the popup inside the usable screen area. With the area from 0 to 1919, a popup 380
        // wide and the pointer at 1800, the wanted 1808 becomes 1539. The inner max keeps the
        // upper limit from falling below the lower one, which std::clamp requires; a popup wider
        // than the screen starts at the left edge.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(at);
    show();
}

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

// ---------------------------------------------------------- help on help ---

const help::HelpFile &HelpOnHelpFile() {
    // Parsed once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The numbers in the links and in the contents line are the context numbers from
    // the topic headers, not list positions: topic 3 sits at index 2. Renumbering a header means
    // changing the links to it too.
    static const help::HelpFile file = help::ParseHelpText(QByteArrayLiteral(R"(WENDREL-HELP 1
title: How to Use Help
contents: 1

== 1 How to Use Help
keywords: help; using help; contents

Help shows short pages called **topics**. Each help file has a contents topic that lists what the file explains; the other topics are reached from it, from the search dialog, or from the program that asked for help.

- [[2|Moving between topics]]
- [[3|Searching for a topic]]
- [[4|Pop-up topics]]
- [[5|Help and open messages]]

Press F1 in the help window to come back here.

== 2 Moving between topics
keywords: moving; back; contents; browse; links

Underlined words are links: click one to go to the topic it names. The buttons at the top of the window do the rest:

- **Contents** goes to the contents topic of the file.
- **Search...** opens the search dialog.
- **Back** returns to the topic shown before, one step at a time (Backspace does the same).
- **<<** and **>>** go to the previous and the next topic of the file, in the order the file lists them.

The help window stays open until you close it or the program that opened it ends.

== 3 Searching for a topic
keywords: search; keywords; index; find

The search dialog lists every keyword of the help file. Type the start of a word: the list keeps only the keywords that begin with what you typed. Select a keyword to see the topics it belongs to in the lower list, then choose **Go To** (or press Enter, or double-click) to show the topic.

== 4 Pop-up topics
keywords: pop-up; popup; definition

Some links and some programs show a topic in a small pop-up window instead of the help window. Click anywhere or press Esc to close it.

== 5 Help and open messages
keywords: modal; message; dialog

Help can be opened while a message or a dialog of the program waits for an answer. The help window can then still be scrolled and searched, and it stays open after the message is answered.
)"));
    return file;
}

} // namespace platform
