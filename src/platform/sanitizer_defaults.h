#pragma once
// Defaults for LeakSanitizer in a sanitizer build. The sanitizer reads them
// before main runs, whoever starts the program.
//
// Include this header in exactly one source file of each executable (the file
// with main): it defines the hooks the sanitizer runtime looks for.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char *__lsan_default_suppressions() {
    // Allocations that Qt, its platform plugins, fontconfig and the X and D-Bus
    // libraries keep for the whole run; they are not leaks of this program.
    return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Core\nleak:libQt6Widgets\n"
           "leak:libQt6XcbQpa\nleak:libQt6DBus\nleak:libxcb\nleak:libX11\nleak:libdbus\n"
           "leak:libglib\nleak:libEGL\nleak:libGLX\nleak:libfreetype\n";
}
#endif
