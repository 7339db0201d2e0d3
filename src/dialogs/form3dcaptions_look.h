#pragma once
// What the captions dialog's window and its handlers share: its colours, the
// design font, and how a caption box and a preview button are shown.

#include "platform/sscommand.h"
#include "platform/threedpaint.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>

namespace captionslook {

// The form's design font, which is also the engine's button font.
inline constexpr double kFactorySize = 8.25;
inline constexpr const char *kFactoryFont = "MS Sans Serif";

inline void SetBoxColour(QLineEdit *box, const QColor &colour) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, colour);
    box->setPalette(pal);
}

// A preview button shows its caption's access key but does not take it: the
// key belongs to the dialog's own commands and menus ("&Dejalo" must not
// take Alt+D from Default).
inline void ShowPreviewCaption(platform::SSCommand *button, const QString &caption) {
    button->SetCaption(caption);
    button->setShortcut(QKeySequence());
}

} // namespace captionslook
