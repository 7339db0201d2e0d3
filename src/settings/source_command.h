#pragma once
// `wendrel --source standard|engine [--settings FILE]`: prints the source text
// the wizard would put on the clipboard for the design saved in a settings file.
#include <QStringList>

// Returns the exit status: 0 on success, non-zero after a one-line message on
// standard error.
int RunSourceCommand(const QStringList &arguments);
