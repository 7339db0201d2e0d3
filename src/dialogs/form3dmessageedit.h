#pragma once
// Form3DMessageEdit: a larger editor for the message text, opened below the
// main window's message field. OK hands the text back in MessageEditText;
// Cancel (or Esc) leaves it.

#include <QDialog>
#include <QRect>
#include <array>

class QPlainTextEdit;
namespace platform {
class SSPanel;
class SSCommand;
} // namespace platform

// Where the editor goes, in twips, from the hand-over values: 50 right of the
// field and 50 wider, its bottom edge 690 below the field's bottom.
QRect MessageEditorRect(int left, int bottom, int width, int height);
// The same rectangle moved (not resized, unless it is larger) into the screen.
QRect KeepInsideScreen(const QRect &window, const QRect &screen);

class Form3DMessageEdit : public QDialog {
    Q_OBJECT
  public:
    // Reads the hand-over values and the engine's message font.
    explicit Form3DMessageEdit(QWidget *parent = nullptr);

    // The buttons by their index: 0 Clear, 1 Undo, 2 OK, 3 Cancel, 4 Help.
    void Command1Click(int index);

    QPlainTextEdit *Text1 = nullptr;
    platform::SSPanel *Panel3D1 = nullptr;
    platform::SSPanel *Panel3D2 = nullptr;
    std::array<platform::SSCommand *, 5> Command1{};
};

// Runs the editor modally over owner; true when it was closed with OK (then
// MessageEditText holds the edited text).
bool RunMessageEditor(QWidget *owner);
