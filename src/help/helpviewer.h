#pragma once
// The help viewer: one top-level window per help file, a search dialog with
// the keyword index, and a small frameless window for pop-up topics.
//
// Help has to stay usable while a modal message or dialog is open. Qt blocks
// input to every window outside the family of an application-modal window, so
// the viewer makes the active modal window its transient parent for as long
// as that window is shown (see FollowModal), and lets go when it closes.

#include "help/helpfile.h"

#include <QDialog>
#include <QFrame>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QWindow;

namespace help {

class HelpSearchDialog;

class HelpViewer : public QWidget {
    Q_OBJECT
  public:
    // key: the name under which WinHelp finds this window again.
    HelpViewer(const QString &key, const QString &path, HelpFile file);
    ~HelpViewer() override;

    const QString &Key() const { return key_; }
    const QString &Path() const { return path_; }
    const HelpFile &File() const { return file_; }
    // Replaces the file (read again after it changed on disk).
    void SetFile(HelpFile file);

    // The topic on show: its index (-1 for the error page), title, context.
    int CurrentTopic() const { return current_; }
    QString CurrentTitle() const;
    bool CurrentHasContext() const;
    std::uint32_t CurrentContext() const;
    // The note above the topic ("topic not found" and the like), or empty.
    const QString &CurrentNote() const { return note_; }

    void ShowTopic(int index, const QString &note = QString());
    void ShowContents(const QString &note = QString());
    bool GoBack();
    void BrowseBy(int step); // previous (-1) or next (+1) topic of the file

    // The contents topic: the file's own unless HELP_SETINDEX chose another.
    int ContentsTopic() const;
    void SetContentsTopic(int index) { contentsOverride_ = index; }

    // Opens (or raises) the search dialog with the given partial key.
    HelpSearchDialog *OpenSearch(const QString &partialKey);
    HelpSearchDialog *SearchDialog() const { return search_; }
    QTextBrowser *Browser() const { return browser_; }

    // True once the window was closed; it is deleted soon after.
    bool Closing() const { return closing_; }

    // Shows the window in front, usable even under an open modal window.
    void Present();
    // Takes the active modal window (if any) as transient parent so the
    // viewer and its search dialog are not blocked by it.
    void FollowModal();

  protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void Render();
    void OpenLink(const QUrl &url);
    void UpdateButtons();

    QString key_;
    QString path_;
    HelpFile file_;
    int current_ = -1;
    QString note_;
    int contentsOverride_ = -1;
    bool closing_ = false;
    QList<int> history_;
    QTextBrowser *browser_ = nullptr;
    QPushButton *contentsButton_ = nullptr;
    QPushButton *searchButton_ = nullptr;
    QPushButton *backButton_ = nullptr;
    QPushButton *prevButton_ = nullptr;
    QPushButton *nextButton_ = nullptr;
    QPointer<HelpSearchDialog> search_;
    QPointer<QWindow> followed_;
};

// Keyword index with a partial-key filter, like an index card box: typing
// narrows the list, the lower list shows the topics of the chosen keyword.
class HelpSearchDialog : public QDialog {
    Q_OBJECT
  public:
    explicit HelpSearchDialog(HelpViewer *viewer);

    QLineEdit *SearchBox() const { return searchBox_; }
    QListWidget *KeywordList() const { return keywords_; }
    QListWidget *TopicList() const { return topics_; }
    void SetPartialKey(const QString &text);
    void Reindex(); // after the viewer's file changed
    // Shows the chosen topic in the viewer; false when nothing is chosen.
    bool GoToSelected();

  protected:
    bool event(QEvent *e) override;

  private:
    void Filter();
    void ListTopics();

    HelpViewer *viewer_;
    QStringList index_;
    QLineEdit *searchBox_ = nullptr;
    QListWidget *keywords_ = nullptr;
    QListWidget *topics_ = nullptr;
    QPushButton *goButton_ = nullptr;
};

// A topic in a small frameless window; any click or Esc closes it.
class HelpPopup : public QFrame {
    Q_OBJECT
  public:
    HelpPopup(const HelpFile &file, int topic, const QString &note);
    int Topic() const { return topic_; }
    QString Text() const;
    void ShowNearPointer();

  protected:
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

  private:
    int topic_;
    QLabel *text_ = nullptr;
};

// The built-in topics on using help, in the help-file format.
const HelpFile &HelpOnHelpFile();

} // namespace help
