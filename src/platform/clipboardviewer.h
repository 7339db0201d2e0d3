#pragma once
// The small clipboard viewer that stands in for the platform's "Clipbrd".
class QWidget;

namespace platform {

// Shows (creating on first use) the one window titled "Clipboard Viewer", which
// shows the clipboard's text and follows it as it changes; raises it when open.
// Minimized: shown minimised and without taking the focus, as the wizard starts
// the clipboard program ("Start Clipboard Viewer").
void ShowClipboardViewer(bool minimized = false);
// The viewer window if it exists (for tests and for closing at exit), else nullptr.
QWidget *ClipboardViewerWindow();

} // namespace platform
