// The help window: one per help file, following the modal state so that it
// stays usable while a modal message or dialog is open.
#include "help/helpviewer.h"

#include "help/winhelp.h"
#include "platform/accessibletext.h"
#include "platform/winhelp.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace help {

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
    if (child && child->windowHandle())
        child->windowHandle()->setTransientParent(parent);
}

// The help window reads as a frame (a plain top-level widget reads as an
// unnamed "filler"), named after the topic on show.
QAccessibleInterface *ViewerAccessible(const QString &key, QObject *object) {
    if (key == QLatin1String("help::HelpViewer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

HelpViewer::HelpViewer(const QString &key, const QString &path, HelpFile file)
    : QWidget(nullptr, Qt::Window), key_(key), path_(path), file_(std::move(file)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The help window never keeps the program alive after its main window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("HelpViewer"));
    static const bool accessible = (QAccessible::installFactory(&ViewerAccessible), true);
    (void)accessible;

    auto *buttons = new QHBoxLayout;
    contentsButton_ = new QPushButton(tr("&Contents"));
    searchButton_ = new QPushButton(tr("&Search..."));
    backButton_ = new QPushButton(tr("&Back"));
    prevButton_ = new QPushButton(QStringLiteral("<<"));
    nextButton_ = new QPushButton(QStringLiteral(">>"));
    prevButton_->setToolTip(tr("Previous topic"));
    nextButton_->setToolTip(tr("Next topic"));
    // The arrows are what a sighted user reads; a screen reader says the words.
    prevButton_->setAccessibleName(tr("Previous topic"));
    nextButton_->setAccessibleName(tr("Next topic"));
    auto *helpButton = new QPushButton(tr("&Help on Help"));
    for (QPushButton *b :
         {contentsButton_, searchButton_, backButton_, prevButton_, nextButton_, helpButton}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(b);
    }
    buttons->addStretch();

    // The topic reads as text whose links a screen reader lists and follows.
    browser_ = new platform::LinkedTextView;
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
            [this] { AnswerWinHelp(this, QString(), platform::HELP_HELPONHELP, QString()); });
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::OpenLink);

    resize(560, 480);
    SetFile(file_);
}

HelpViewer::~HelpViewer() {
    if (search_)
        delete search_.data();
}

void HelpViewer::SetFile(HelpFile file) {
    file_ = std::move(file);
    history_.clear();
    note_.clear();
    if (contentsOverride_ >= file_.topics.size())
        contentsOverride_ = -1;
    const QString name =
        file_.title.isEmpty() ? path_.section('/', -1).left(kMaxTitleChars) : file_.title;
    setWindowTitle(
        file_.ok() ? name
                   : tr("Help - %1").arg(path_.section(QLatin1Char('/'), -1).left(kMaxTitleChars)));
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
    return current_ >= 0 ? file_.topics[current_].context : 0;
}

int HelpViewer::ContentsTopic() const {
    return contentsOverride_ >= 0 ? contentsOverride_ : file_.contents;
}

void HelpViewer::ShowTopic(int index, const QString &note) {
    if (index < 0 || index >= file_.topics.size())
        return;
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
    current_ = history_.takeLast();
    note_.clear();
    Render();
    return true;
}

void HelpViewer::BrowseBy(int step) {
    const int target = current_ + step;
    if (current_ >= 0 && target >= 0 && target < file_.topics.size())
        ShowTopic(target);
}

void HelpViewer::Render() {
    if (!file_.ok()) {
        // The help program itself reports a file it cannot read.
        // The name is the caller's and may be of any length.
        QString html = QStringLiteral("<html><body><h2>") + tr("Cannot show help").toHtmlEscaped() +
                       QStringLiteral("</h2><p>") + PlainTextToHtml(path_, 4096) +
                       QStringLiteral("</p><p>") + PlainTextToHtml(file_.error, 4096) +
                       QStringLiteral("</p></body></html>");
        browser_->setHtml(html);
    } else {
        browser_->setHtml(TopicToHtml(file_, current_, true, note_));
    }
    // The window reads by the topic, the text by the topic too, so that a
    // screen reader entering either says where the user is.
    const QString topic = current_ >= 0 ? file_.topics[current_].title : windowTitle();
    setAccessibleName(topic);
    browser_->setAccessibleName(topic);
    UpdateButtons();
}

void HelpViewer::UpdateButtons() {
    const bool ok = file_.ok();
    contentsButton_->setEnabled(ok);
    searchButton_->setEnabled(ok);
    backButton_->setEnabled(!history_.isEmpty());
    prevButton_->setEnabled(ok && current_ > 0);
    nextButton_->setEnabled(ok && current_ >= 0 && current_ + 1 < file_.topics.size());
    // A screen reader tells where each arrow goes (its name already says
    // "Previous topic", which the tool tip would only repeat).
    prevButton_->setAccessibleDescription(
        prevButton_->isEnabled() ? file_.topics[current_ - 1].title : QStringLiteral(" "));
    nextButton_->setAccessibleDescription(
        nextButton_->isEnabled() ? file_.topics[current_ + 1].title : QStringLiteral(" "));
}

void HelpViewer::OpenLink(const QUrl &url) {
    // Only the two link kinds the renderer writes are followed.
    const QString scheme = url.scheme();
    bool ok = false;
    const int index = url.path().toInt(&ok);
    if (!ok || index < 0 || index >= file_.topics.size())
        return;
    if (scheme == QStringLiteral("topic")) {
        ShowTopic(index);
    } else if (scheme == QStringLiteral("popup")) {
        auto *popup = new HelpPopup(file_, index, QString());
        popup->ShowNearPointer();
    }
}

HelpSearchDialog *HelpViewer::OpenSearch(const QString &partialKey) {
    if (!file_.ok())
        return nullptr;
    HelpSearchDialog *search = search_;
    if (!search)
        search_ = search = new HelpSearchDialog(this);
    search->SetPartialKey(partialKey);
    search->show();
    search->raise();
    search->activateWindow();
    search->SearchBox()->setFocus();
    Reparent(search, windowHandle());
    return search;
}

void HelpViewer::Present() {
    FollowModal();
    show();
    raise();
    activateWindow();
}

void HelpViewer::FollowModal() {
    if (!windowHandle())
        create();
    QWindow *self = windowHandle();
    QWindow *modal = QGuiApplication::modalWindow();
    // A modal window that descends from the viewer cannot be its parent.
    if (modal && IsTransientAncestor(self, modal))
        modal = nullptr;
    if (followed_ != modal) {
        if (followed_)
            followed_->removeEventFilter(this);
        followed_ = modal;
        if (modal)
            modal->installEventFilter(this);
    }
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
    if (search_)
        search_->hide();
    QWidget::closeEvent(e);
}

void HelpViewer::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_F1) {
        AnswerWinHelp(this, QString(), platform::HELP_HELPONHELP, QString());
        return;
    }
    if (e->key() == Qt::Key_Backspace && e->modifiers() == Qt::NoModifier) {
        GoBack();
        return;
    }
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace help
