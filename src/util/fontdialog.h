#pragma once
// The options of the font chooser, as the option dialogs set them before they
// show it and read the choice back afterwards.

#include <QString>
#include <cstdint>

// Flags of the original platform's font chooser; saved code and the help file
// speak of these numbers.
inline constexpr std::uint32_t CF_SCREENFONTS = 0x1, CF_SHOWHELP = 0x4, CF_ANSIONLY = 0x400,
                               CF_LIMITSIZE = 0x2000, CF_FORCEFONTEXIST = 0x10000;
// The help topic of the chooser's Help button.
inline constexpr int kFontDialogHelpContext = 1066;

// What a font chooser is told and what it reports back. The caller sets the
// size limits and the initial font; PrepareFontDialog sets the rest.
struct FontDialogOptions {
    std::uint32_t flags = 0;
    bool cancelError = false; // Cancel is reported as an error, so nothing changes
    QString helpFile;
    unsigned helpCommand = 0;
    int helpContext = 0;
    int minSize = 0;
    int maxSize = 0;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
};

// Screen fonts only, existing fonts only, sizes within the limits, a Help
// button for the chooser's topic, and Cancel reported to the caller.
void PrepareFontDialog(FontDialogOptions &dialog);
