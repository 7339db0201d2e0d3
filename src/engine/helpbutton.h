#pragma once
// The four settings of a message's Help button, which travel together: the
// help setup edits them, the main window stashes them while its "Include a
// Help Button" is unticked, and the settings file fills that stash.

#include "engine/quorvel_settings.h"

#include <QString>
#include <QVariant>

struct HelpButtonFields {
    QString file;          // QRV_HelpFile
    VbInteger command = 0; // QRV_HelpCommand; 0 means no help button
    QVariant data;         // QRV_HelpData: a context number or a keyword
    QString caption;       // QRV_HelpCaption; empty keeps "&Help"

    bool operator==(const HelpButtonFields &) const = default;

    // No help button: no file, command 0, data 0, no caption.
    static HelpButtonFields None() { return {QString(), 0, QVariant(0), QString()}; }
    static HelpButtonFields Of(const QuorvelSettings &s) {
        return {s.HelpFile, s.HelpCommand, s.HelpData, s.HelpCaption};
    }
    // The program-wide help settings now.
    static HelpButtonFields InForce() {
        return {QRV_HelpFile, QRV_HelpCommand, QRV_HelpData, QRV_HelpCaption};
    }
    void Into(QuorvelSettings &s) const {
        s.HelpFile = file;
        s.HelpCommand = command;
        s.HelpData = data;
        s.HelpCaption = caption;
    }
    // Puts these into the program-wide help settings.
    void Apply() const {
        QRV_HelpFile = file;
        QRV_HelpCommand = command;
        QRV_HelpData = data;
        QRV_HelpCaption = caption;
    }
};
