// The program's entry: the wizard window, or one of its command-line forms.
#include "app/convert_command.h"
#include "app/import_command.h"
#include "app/quorvel_command.h"
#include "app/source_command.h"
#include "help/winhelp.h"
#include "platform/application.h"
#include "platform/boundedfile.h"
#include "platform/sanitizer_defaults.h"
#include "wizard/wizard.h"

#include <QCoreApplication>
#include <cstring>

int main(int argc, char **argv) {
    help::UseHelpViewer(); // WinHelp (the engine's help button) opens our viewer
    for (int i = 1; i < argc; ++i) {
        // The generators need no display: a core application is enough.
        const bool import = std::strcmp(argv[i], "--import") == 0;
        const bool convert = std::strcmp(argv[i], "--convert") == 0;
        if (std::strcmp(argv[i], "--source") == 0 || std::strncmp(argv[i], "--source=", 9) == 0 ||
            import || convert) {
            // Qt gets the program's name only; the arguments keep file names
            // whose bytes are not UTF-8.
            const auto app = platform::OpenCoreApplication(argv[0]);
            QStringList arguments;
            for (int k = 0; k < argc; ++k)
                arguments << platform::PathFromArgument(argv[k]);
            if (import || convert)
                return import ? RunImportCommand(arguments) : RunConvertCommand(arguments);
            return RunSourceCommand(arguments);
        }
        if (std::strcmp(argv[i], "--quorvel") == 0)
            return RunQuorvelCommand(argc, argv);
    }
    // No command: the wizard. Qt gets the program's name only, so nothing on
    // the command line is taken as a Qt option.
    const auto app = platform::OpenGuiApplication(argv[0]);
    if (!app)
        return platform::kExitNoDisplay;
    return RunWizard(*app);
}
