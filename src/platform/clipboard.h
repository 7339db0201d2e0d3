#pragma once
// The system clipboard's text.
#include <QString>
#include <functional>

namespace platform {

// Replaces the clipboard's text in one operation.
void SetClipboardText(const QString &text);
// Replaces the clipboard's content with a text that `make` returns each time
// a program asks for it (a paste, the clipboard viewer, ClipboardText) and that
// is not held meanwhile: for a text many times larger than what it is made
// from. `make` must hold everything it needs by value and give the same text
// every time; it can be called until the program ends, while the toolkit
// hands the clipboard over to a clipboard manager.
void OfferClipboardText(std::function<QString()> make);
QString ClipboardText();

} // namespace platform
