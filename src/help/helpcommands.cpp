#include "help/helpcommands.h"

#include "engine/about.h"
#include "engine/quorvel.h"
#include "engine/quorvel_settings.h"
#include "model/factory.h"
#include "platform/clipboardviewer.h"
#include "platform/pathlookup.h"
#include "platform/programs.h"
#include "platform/services.h"
#include "platform/winhelp.h"

#include <QFileInfo>
#include <QShortcut>
#include <QWidget>

namespace help {

namespace {

const char *const kAboutIconName = "Quorvel.ico";
const char *const kOssiferName = "ossifer.exe";

// A file of that name in the program's folder (letter case ignored where no
// exact match exists, as names from the original platform are often upper-cased).
QString InProgramFolder(const QString &name) {
    const QString exact = platform::ProgramDirectory() + name;
    if (QFileInfo(exact).isFile())
        return exact;
    return platform::FindIgnoringCase(platform::ProgramDirectory(), name,
                                      platform::EntryKind::RegularFile);
}

bool ShowOurClipboardViewer() {
    platform::ShowClipboardViewer(true);
    return platform::ClipboardViewerWindow() != nullptr;
}

ClipboardViewerStart &ViewerStart() {
    static ClipboardViewerStart start;
    return start;
}

} // namespace

void InstallHelpKey(QWidget *window, long context) {
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, window,
                     [context] { platform::ShowHelp(platform::HELP_CONTEXT, context); });
}

void ApplyAboutSettings(bool splash, int timeMs, const QString &iconFile) {
    if (splash) {
        QRV_Splash = static_cast<VbInteger>(timeMs);
        QRV_NoButtons = VbTrue;
        QRV_NoTitle = VbTrue;
    } else {
        QRV_NoSeparator = VbTrue;
    }
    QRV_Alignment = 2;
    QRV_Commands_No3D = VbTrue;
    if (!iconFile.isEmpty())
        QRV_Icon_FileName = iconFile;
}

void ShowAbout(bool splash, int timeMs, QWidget *owner) {
    const FactoryLook look;
    // Built with the factory settings in force, before the splash switches
    // the title off: the text is that of a message with a title either way.
    const engine::AboutText about = engine::BuildAboutText(QuorvelSettings::Capture());
    ApplyAboutSettings(splash, timeMs, InProgramFolder(QString::fromLatin1(kAboutIconName)));
    if (owner)
        QRV_Zone(owner);
    else
        QRV_Zone_FullScreen();
    QuorvelSub(about.text, 64, about.title);
}

QString AboutIconFile() {
    return platform::ProgramDirectory() + QString::fromLatin1(kAboutIconName);
}

QString OssiferFile() {
    return platform::ProgramDirectory() + QString::fromLatin1(kOssiferName);
}

bool OssiferExists() {
    return !InProgramFolder(QString::fromLatin1(kOssiferName)).isEmpty();
}

void StartOssifer() {
    // Only the program folder's copy: StartProgram looks there first, and a
    // missing file is no error worth a word.
    if (OssiferExists())
        platform::StartProgram(QString::fromLatin1(kOssiferName), {},
                               platform::ProgramWindowNormal);
}

ClipboardViewerStart SetClipboardViewerStart(ClipboardViewerStart start) {
    ClipboardViewerStart old = ViewerStart();
    ViewerStart() = std::move(start);
    return old;
}

bool StartClipboardViewer() {
    const ClipboardViewerStart start = ViewerStart();
    const bool started = start ? start() : ShowOurClipboardViewer();
    if (!started)
        platform::Beep();
    return started;
}

} // namespace help
