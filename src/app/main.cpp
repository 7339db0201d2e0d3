// The program's entry: the wizard window, or one of its command-line forms.
#include "app/program.h"
#include "help/winhelp.h"
#include "platform/sanitizer_defaults.h"

int main(int argc, char **argv) {
    help::UseHelpViewer(); // WinHelp (the engine's help button) opens our viewer
    return app::RunProgram(argc, argv);
}
