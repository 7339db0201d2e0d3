/*
 * Turns the results of file writing and of the settings search into sentences and shows them as
 * engine messages. Building a text is kept apart from showing it, so the wording can be had
 * without opening a message. Each message goes through SayInFactoryLook, with 48 for a failed save
 * and 64 for the settings note. Failures during the run arrive through the handler that
 * InstallWriteFailureMessages sets, while the exit calls its own function, because the advice to
 * the user differs.
 */
#include "wizard/filenotices.h"

#include "engine/quorvel.h"
#include "model/factory.h"

#include <QDir>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString Shown(const QString &path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

void SayInFactoryLook(const QString &text, int type, const QString &title) {
    // The object needs a name: it then lives until the function returns and so spans the engine
    // call. An unnamed temporary would be gone before the message shows.
    const FactoryLook look;
    QuorvelSub(text, VbInteger(type), title);
}

QString WriteFailureText(const platform::WriteResult &failure, bool atExit) {
    QString text = QStringLiteral("The file") + kCrLf + Shown(failure.path) + kCrLf +
                   QStringLiteral("could not be saved: ") + failure.reason + u'.' + kCrLf + kCrLf +
                   QStringLiteral("It still holds what it held before.");
    // The exit text starts a new line and asks for another try; the other continues the same line,
    // hence its leading space.
    if (atExit)
        text += kCrLf + QStringLiteral("Your design is still here: make room (or fix the file) ") +
                QStringLiteral("and exit again to save it. If that fails too, the wizard ends ") +
                QStringLiteral("and the file stays as it is.");
    else
        text += QStringLiteral(" Your design is kept while the wizard runs, and the exit ") +
                QStringLiteral("tries again.");
    return text;
}

QString SettingsElsewhereText(const SettingsLocation &where) {
    // The reason lands between "because" and a comma, so it must be a clause without a full stop.
    return QStringLiteral("The settings file") + kCrLf + Shown(where.bypassed) + kCrLf +
           QStringLiteral("is not used, because ") + where.reason + QStringLiteral(", and it is ") +
           QStringLiteral("left as it is.") + kCrLf + kCrLf +
           QStringLiteral("The wizard reads and saves its settings in") + kCrLf +
           Shown(where.file) + QStringLiteral(" instead.");
}

platform::WriteFailureHandler InstallWriteFailureMessages() {
    return platform::SetWriteFailureHandler([](const platform::WriteResult &failure) {
        SayInFactoryLook(WriteFailureText(failure, false), 48);
    });
}

void ShowExitSaveFailure(const platform::WriteResult &failure) {
    SayInFactoryLook(WriteFailureText(failure, true), 48);
}

void ShowSettingsElsewhere(const SettingsLocation &where) {
    if (where.bypassed.isEmpty())
        return;
    SayInFactoryLook(SettingsElsewhereText(where), 64);
}
