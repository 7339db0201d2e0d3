#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

void SetClipboardText(const QString &text) {
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(text, QClipboard::Clipboard);
}

QString ClipboardText() {
    QClipboard *c = QGuiApplication::clipboard();
    return c ? c->text(QClipboard::Clipboard) : QString();
}

} // namespace platform
