#pragma once
// The system clipboard's text.
#include <QString>

namespace platform {

// Replaces the clipboard's text in one operation.
void SetClipboardText(const QString &text);
QString ClipboardText();

} // namespace platform
