#pragma once
// The standard message box of Visual Basic: MsgBox prompt, type, title.
//
// The type code is read the way VB reads it: buttons in the low nibble (0..5),
// icon 16/32/48/64, default button 0/256/512, 4096 system modal. Which buttons a
// code shows, which one is the default and what Esc answers is decided by the
// pure DecodeVbMsgBoxType so that the rules are testable without a window; the
// widget only applies the result.

#include <QList>
#include <QString>

class QMessageBox;
class QWidget;

namespace platform {

// Return codes of the standard box (IDOK .. IDNO).
enum VbMsgBoxResult : int {
    VbOK = 1,
    VbCancel = 2,
    VbAbort = 3,
    VbRetry = 4,
    VbIgnore = 5,
    VbYes = 6,
    VbNo = 7,
};

// What a type code asks for, as plain values.
struct VbMsgBoxPlan {
    QList<int> buttons;   // return codes, left to right
    int defaultIndex = 0; // index into buttons of the default button
    int escapeCode = 0;   // code that Esc (and the close box) answers; 0: Esc does nothing
    int icon = 0;         // 0 none, 16 stop, 32 question, 48 exclamation, 64 information
    bool systemModal = false;
};

// Decodes a type code. Button values 6 and 7 (and the rest of the nibble) are
// not button sets: the box shows OK alone, as VB's box does. An icon value other
// than the four shows no icon; a default beyond the set's count is the first.
VbMsgBoxPlan DecodeVbMsgBoxType(int type);

// The caption VB's box puts on a button, with its access key: "OK", "Cancel",
// "&Abort", "&Retry", "&Ignore", "&Yes", "&No".
QString VbButtonCaption(int code);

// What the icon of a type code is called where it is read out (its accessible
// name): "Stop", "Question", "Exclamation", "Information" for 16, 32, 48, 64;
// empty for any other value.
QString VbIconName(int icon);

// The title an empty title shows: the application's display name, else the
// executable's base name.
QString VbDefaultTitle();

// Builds (but does not show) the box for a prompt, type code and title; used by
// VbMsgBox and by screenshot tests. The buttons carry their return code in the
// dynamic property "vbCode". A screen reader reads the box as Qt's message
// box: the title as its name, the prompt, named buttons with their access
// keys, the default button, and the icon by its VbIconName.
QMessageBox *CreateVbMsgBox(const QString &prompt, int type, const QString &title,
                            QWidget *parent = nullptr);

// Function form: shows the box modally and returns the pressed button's code (1..7).
int VbMsgBox(const QString &prompt, int type = 0, const QString &title = QString());
// Statement form: the same, the result ignored.
void VbMsgBoxStatement(const QString &prompt, int type = 0, const QString &title = QString());

} // namespace platform

// The names callers use where the source calls MsgBox directly.
using platform::VbMsgBox;
using platform::VbMsgBoxStatement;
