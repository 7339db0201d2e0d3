#pragma once
// The source preview's own section of the settings file, "Preview": whether
// the window was open and where its frame was (twips, as the "Window" section
// keeps the main window's). A file without the section, as every file of the
// original platform is, reads as a closed preview with no remembered place;
// writing the section touches no other line of the file.

#include "settings/inifile.h"

#include <QRect>
#include <QString>

namespace settings {
inline const QString kPreviewSection = QStringLiteral("Preview");
} // namespace settings

struct PreviewPlacement {
    bool open = false;
    // Whether a place was read (all four keys present and numeric as a whole);
    // without it the window goes beside the main window.
    bool placed = false;
    QRect frame; // left, top, width, height in twips
    bool operator==(const PreviewPlacement &) const = default;
};

PreviewPlacement ReadPreviewPlacement(const settings::IniDocument &document);
PreviewPlacement ReadPreviewPlacement(const QString &file);
// Writes the open state and, when `placed`, the frame. Returns whether the
// file now holds them; an unreadable file is never replaced.
bool SavePreviewPlacement(const QString &file, const PreviewPlacement &placement);
