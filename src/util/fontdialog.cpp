/*
 * Fills in the chooser's fixed options and leaves the size limits, the font and its styles as the
 * caller set them.
 */
#include "util/fontdialog.h"

#include "platform/winhelp.h"

void PrepareFontDialog(FontDialogOptions &dialog) {
    dialog.flags = CF_SCREENFONTS | CF_ANSIONLY | CF_FORCEFONTEXIST | CF_LIMITSIZE | CF_SHOWHELP;
    dialog.cancelError = true;
    dialog.helpFile = platform::ProgramHelpFile();
    dialog.helpCommand = platform::HELP_CONTEXT;
    dialog.helpContext = kFontDialogHelpContext;
}
