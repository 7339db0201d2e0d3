#pragma once
// Form3DMessageEdit: a larger editor for the message text, opened below the
// main window's message field. OK hands the text back in MessageEditText;
// Cancel (or Esc) leaves it. The placement and the button row are plain
// functions in twips; the form only applies them.

#include "util/dialogoutcome.h"

#include <QDialog>
#include <QFont>
#include <QRect>
#include <array>

class QPlainTextEdit;
namespace platform {
class SSPanel;
class SSCommand;
} // namespace platform

// The editor's help topic.
inline constexpr int kMessageEditHelpContext = 1011;
// The button row's panel height and the design size of its buttons, twips.
inline constexpr int kMessageEditButtonPanelHeight = 495;
inline constexpr int kMessageEditButtonWidth = 855;
inline constexpr int kMessageEditButtonHeight = 330;

// Where the editor goes, in twips, from the hand-over values: 50 right of the
// field and 50 wider, its bottom edge 690 below the field's bottom.
QRect MessageEditorRect(int left, int bottom, int width, int height);
// The window moved into the screen's rectangle; a window larger than the
// screen is cut to it. A window already inside is left as it is.
QRect KeepInsideScreen(const QRect &window, const QRect &screen);

// The buttons' rectangles inside the button panel, by index (0 Clear, 1 Undo,
// 2 OK, 3 Cancel, 4 Help), all of the OK button's size w x h, centred on OK
// with 150 twips between them; the row reads Clear, Undo, OK, Cancel, Help.
std::array<QRect, 5> MessageEditButtonRow(int panelWidth, int panelHeight, int w, int h);

// The text box's font: the engine's message font over the design font, where
// an empty name or a size of 0 keeps the design's. No 3D style, no alignment.
QFont MessageEditorFont(const QFont &design, const QString &name, double size, bool notBold,
                        bool italic);

// The text box's text as handed back: its line breaks (LF inside the box) in
// the form the original text used, CR LF when it had none, so that OK without
// an edit hands back exactly the text that came in.
QString EditedMessageText(const QString &boxText, const QString &original);

class Form3DMessageEdit : public QDialog {
    Q_OBJECT
  public:
    // Loads: reads the hand-over values, places itself and takes the engine's
    // message font for the text.
    explicit Form3DMessageEdit(QWidget *parent = nullptr);

    // The buttons by index: 0 Clear, 1 Undo, 2 OK, 3 Cancel, 4 Help.
    void Command1Click(int index);

    QPlainTextEdit *Text1 = nullptr;
    platform::SSPanel *Panel3D1 = nullptr;
    platform::SSPanel *Panel3D2 = nullptr;
    std::array<platform::SSCommand *, 5> Command1{};

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void ArrangeControls();
    QString original_;
    QRect placement_; // twips, the window's frame
};

// Runs the editor modally over owner from the hand-over values; on Ok
// MessageEditText holds the edited text.
DialogOutcome RunMessageEditor(QWidget *owner);
