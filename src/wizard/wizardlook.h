#pragma once
// The main window's colours and the text boxes' look, shared by its source files.

#include <QColor>
#include <QPalette>
#include <QPlainTextEdit>

inline const QColor kWizardDarkGray(64, 64, 64);

// The box's background and, in every state (a disabled title box too), its text colour.
inline void SetBoxColours(QPlainTextEdit *box, const QColor &back, const QColor &text) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, back);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, QPalette::Text, text);
    box->setPalette(pal);
}
