#pragma once
// What the benchmarks that start the wizard share: Qt's offscreen platform
// unless another is chosen, the platform's warnings kept out of the printed
// figures, the help viewer as the help program, and a settings file in a
// folder of its own that starts without the What's New prompt.
#include "help/winhelp.h"
#include "settings/settingsfile.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

// Call before the application object is made.
inline void UseQuietOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns at every raise and size hint.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtWarningMsg && type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
}

// The path of Wendrel.ini in `folder`, written so that the wizard starts
// without the What's New prompt.
inline QString SettingsWithoutWhatsNewPrompt(const QTemporaryDir &folder) {
    const QString settings = QDir(folder.path()).filePath("Wendrel.ini");
    SaveWhatsNewChoice(settings, false);
    return settings;
}
