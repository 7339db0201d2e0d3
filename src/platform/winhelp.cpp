#include "platform/winhelp.h"

#include "platform/boundedfile.h"
#include "platform/pathlookup.h"
#include "platform/programs.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdlib>

namespace platform {

namespace {

HelpProgram gHelpProgram = nullptr;

// The path with links and "." and ".." resolved; a name that cannot be
// resolved (a loop of links) stays as it is, for the reader to report.
QString CanonicalPath(const QString &path) {
    char *resolved = ::realpath(NativePath(path).constData(), nullptr);
    if (!resolved)
        return path;
    const QString out = PathFromArgument(resolved);
    std::free(resolved);
    return out;
}

} // namespace

HelpProgram SetHelpProgram(HelpProgram program) {
    const HelpProgram before = gHelpProgram;
    gHelpProgram = program;
    return before;
}

QString ResolveHelpPath(const QString &helpFile) {
    const QString name = helpFile.trimmed();
    if (name.isEmpty())
        return QString();
    QStringList candidates{name};
    if (name.contains('\\'))
        candidates.append(QString(name).replace('\\', '/'));
    QStringList bases{CurrentFolder()};
    if (QCoreApplication::instance())
        bases.append(QCoreApplication::applicationDirPath());
    // A regular file first, exact names anywhere before names that differ
    // in letter case. Only then a name that exists as something else (a
    // pipe, a folder, a loop of links), so that the reader can say what it
    // is instead of "does not exist".
    for (const EntryKind kind : {EntryKind::RegularFile, EntryKind::AnyName}) {
        for (const QString &candidate : candidates) {
            const bool absolute = candidate.startsWith('/');
            for (const QString &base : absolute ? QStringList{QString()} : bases) {
                const QString path = absolute ? candidate : JoinPath(base, candidate);
                if (IsEntryOf(path, kind))
                    return CanonicalPath(path);
            }
        }
        for (const QString &candidate : candidates) {
            const bool absolute = candidate.startsWith('/');
            for (const QString &base : absolute ? QStringList{QString()} : bases) {
                const QString path = FindIgnoringCase(base, candidate, kind);
                if (!path.isEmpty())
                    return CanonicalPath(path);
            }
        }
    }
    return QString();
}

QString ProgramHelpFile() {
    return ProgramDirectory() + QStringLiteral("Quorvel.hlp");
}

void ShowHelp(unsigned command, long data) {
    // No owner: the help window must stay open after the dialog that asked
    // for it has closed. The results are not examined; the help program
    // reports a missing file itself.
    if (command == HELP_PARTIALKEY) {
        WinHelp(nullptr, ProgramHelpFile(), HELP_INDEX, 0);
        WinHelp(nullptr, ProgramHelpFile(), HELP_PARTIALKEY, QString());
        return;
    }
    WinHelp(nullptr, ProgramHelpFile(), command, QVariant::fromValue<qlonglong>(data));
}

} // namespace platform

int WinHelp(QWidget *owner, const QString &helpFile, unsigned command, const QVariant &data) {
    return platform::gHelpProgram ? platform::gHelpProgram(owner, helpFile, command, data) : 0;
}
