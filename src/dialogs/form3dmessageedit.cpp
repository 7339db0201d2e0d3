#include "dialogs/form3dmessageedit.h"

#include "util/handover.h"

#include <QPlainTextEdit>

QRect MessageEditorRect(int left, int bottom, int width, int height) {
    return QRect(left + 50, bottom + 690 - height, width + 50, height);
}

QRect KeepInsideScreen(const QRect &window, const QRect &screen) {
    Q_UNUSED(screen);
    return window;
}

Form3DMessageEdit::Form3DMessageEdit(QWidget *parent) : QDialog(parent) {
    Text1 = new QPlainTextEdit(this);
    Text1->setPlainText(MessageEditText);
}

void Form3DMessageEdit::Command1Click(int index) {
    if (index == 2) {
        MessageEditText = Text1->toPlainText();
        accept();
    } else if (index == 3) {
        reject();
    }
}

bool RunMessageEditor(QWidget *owner) {
    Form3DMessageEdit editor(owner);
    return editor.exec() == QDialog::Accepted;
}
