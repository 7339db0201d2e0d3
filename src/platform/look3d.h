#pragma once
// The 3D look's colours as a palette. The grey faces, bevels and 3D text are
// the design's own: a window drawn in that look keeps them, its text colours
// included, whatever palette the desktop's theme brings (a dark theme's light
// text on the grey face would all but vanish). Windows outside the look (the
// source preview, the help text, the file chooser) follow the desktop.

#include <QPalette>

class QWidget;

namespace platform {

// Face (192, 192, 192), black text, white boxes, the classic navy selection,
// grey disabled text; the same in every colour group.
QPalette Classic3DPalette();

// Gives `window` (a form of the 3D look) the classic palette; its children
// inherit it, so no label, box or scroll bar takes the theme's colours. Each
// time the window shows, a caption that runs over its control grows it
// (platform/captionfit.h).
void Use3DLook(QWidget *window);

} // namespace platform
