#pragma once
// The source preview: a window beside the main window that shows, while the
// message is designed, the two texts the samples put on the clipboard (the
// engine call and the standard call, one tab each), coloured as Visual Basic,
// and the design's other forms: VBScript, the shell command and the Basic module.
// It is told the texts, or how to make them for the design; it never builds a
// design of its own. Its Copy button is the only way it touches the clipboard.

#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class VbHighlighter;

// Where the preview goes when no place is remembered (all in twips, frames):
// to the right of the main window, its top level with the main window's; where
// that leaves the screen, to its left; where neither side has room, the side
// with more room. The result always lies on the screen as far as it fits.
QRect PlacePreviewBeside(const QRect &mainFrame, const QSize &previewSize, const QRect &screen);
// A remembered place brought onto the screen: a window saved on a larger
// screen, or partly off it, is moved (and if need be shrunk) to lie on it.
QRect PlacePreviewOnScreen(const QRect &frame, const QRect &screen);

// How a view's lines become the new lines with the fewest lines touched: the
// runs of old lines to replace, first to last, each by a run of new lines
// (either run may be empty). Lines the two share in order stay.
struct LineHunk {
    int oldStart = 0;
    int oldCount = 0;
    int newStart = 0;
    int newCount = 0;
    bool operator==(const LineHunk &) const = default;
};
QList<LineHunk> DiffLines(const QStringList &before, const QStringList &after);

// A dialog that is never modal: the wizard is used as before while it is open,
// and a screen reader meets it as a dialog of the wizard.
class PreviewWindow : public QDialog {
    Q_OBJECT
  public:
    enum Tab { EngineTab = 0, StandardTab = 1, VbScriptTab = 2, ShellTab = 3, ModuleTab = 4 };
    static constexpr int kTabCount = 5;

    explicit PreviewWindow(QWidget *owner);
    ~PreviewWindow() override;

    // New texts (CR LF line ends, as generated). A text equal to the one held
    // changes nothing; otherwise only the lines that differ are replaced, so
    // that only they are coloured again and the view keeps its scroll place.
    // The tab not in view is brought up to date when it is chosen.
    void SetSources(const QString &engineCall, const QString &standardCall);
    // Every tab's text, in the order of Tab (LF line ends for the shell and the
    // module); a missing text leaves its tab as it is.
    void SetSources(const QStringList &texts);
    // The design changed: `make(tab)` makes a tab's text for it. Only the tab
    // in view is made at once; another is made when it is chosen or its text
    // is asked for, so that a change costs one text rather than every form's.
    using SourceMaker = std::function<QString(int tab)>;
    void SetSourceMaker(SourceMaker make);
    // The text a tab holds, exactly as generated.
    QString Source(int tab) const;
    // Puts the current tab's text on the clipboard.
    void Copy();
    // Whether a move or resize is still waiting to be reported.
    bool PlacePending() const;

    QTabWidget *Tabs;
    QTextEdit *SourceView[kTabCount];
    QPushButton *CopyButton;

  signals:
    // The user closed the window.
    void Closed();
    // The window was moved or resized (reported once the moving has paused).
    void PlaceChanged();

  protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override; // Esc closes the window
    void moveEvent(QMoveEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

  private:
    // Brings the tab's view up to its text.
    void Show(int tab);
    void ShowLines(int tab, const QStringList &lines);

    SourceMaker make_;
    mutable QString sources_[kTabCount];
    mutable bool made_[kTabCount] = {}; // sources_ holds the text for the design told last
    QString shown_[kTabCount];          // the text the view shows
    QStringList lines_[kTabCount];      // as the view shows them
    VbHighlighter *colours_ = nullptr;  // for every tab but the shell's
    QTimer *placeTimer_;
};
