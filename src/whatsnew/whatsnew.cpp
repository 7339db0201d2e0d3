// The walk through a version's pages, the menu command and the prompt's answer.
#include "whatsnew/whatsnew.h"

#include "engine/settingsborrow.h"
#include "model/factory.h"
#include "platform/pathlookup.h"
#include "platform/services.h"
#include "platform/termination.h"
#include "settings/settingsfile.h"

#include <QFileInfo>

bool WhatsNewAccepted = false;
// While true, RunWhatsNewSequence leaves the main window hidden, so it does not come up between
// versions; ShowWhatsNew shows it once at the end.
bool ShowingAllVersions = false;

namespace {

// Raised by RequestWhatsNewExit and lowered by TakeWhatsNewExitRequest, so a request is answered
// once.
bool exitRequested = false;

// A file of that name in the folder; the letter case is ignored where no
// exact match exists (names from the original platform come upper-cased).
bool ExistsInFolder(const QString &folder, const QString &name) {
    if (QFileInfo(folder + name).isFile())
        return true;
    return !platform::FindIgnoringCase(folder, name, platform::EntryKind::RegularFile).isEmpty();
}

void ApplyHelp(const WhatsNewPage &page, const WhatsNewHost &host, bool companionHelp) {
    switch (page.help) {
    case WhatsNewHelp::Context:
        QRV_HelpCommand = 1;
        QRV_HelpFile = WhatsNewProgramHelpFile(host.programDirectory);
        QRV_HelpData = page.helpContext;
        break;
    // Only the command is cleared; the help file and data keep their earlier values.
    case WhatsNewHelp::None:
        QRV_HelpCommand = 0;
        break;
    case WhatsNewHelp::CompanionContents:
        QRV_HelpFile = WhatsNewCompanionHelpFile(host.programDirectory);
        // Without the companion file the command is 0, although the file name is set.
        QRV_HelpCommand = companionHelp ? 3 : 0;
        break;
    }
}

} // namespace

bool TakeWhatsNewExitRequest() {
    const bool requested = exitRequested;
    exitRequested = false;
    return requested;
}

void RequestWhatsNewExit() {
    exitRequested = true;
}

QString WhatsNewProgramHelpFile(const QString &programDirectory) {
    return programDirectory + QStringLiteral("Quorvel") + QStringLiteral(".hlp");
}

QString WhatsNewCompanionHelpFile(const QString &programDirectory) {
    return programDirectory + QStringLiteral("ossifer.hlp");
}

bool WhatsNewCompanionHelpExists(const QString &programDirectory) {
    return ExistsInFolder(programDirectory, QStringLiteral("ossifer.hlp"));
}

// Overwrites the engine's globals: the factory values first, then the base settings on top. The
// caller must have put the user's design aside before.
void PrepareWhatsNewPage(const WhatsNewHost &host) {
    platform::SetHourglass(true);
    if (host.hideMain)
        host.hideMain();
    TakeFactorySnapshot();
    QRV_Globals_Restore(FactorySnapshot);
    ApplyWhatsNewSettings(WhatsNewBaseSettings());
}

void RunWhatsNewSequence(const WhatsNewVersion &version, const WhatsNewHost &host) {
    // The pages show in a look of their own; the user's design is kept aside.
    const engine::SettingsBorrow borrow;
    PrepareWhatsNewPage(host);
    ApplyWhatsNewSettings(version.before);
    const bool companionHelp =
        version.notesCompanionHelp && WhatsNewCompanionHelpExists(host.programDirectory);
    const QString title = WhatsNewTitle(version);

    // Each page's test picks the next step: None ends the walk, LeaveIf ends it on the page's own
    // code and otherwise goes on, BackIf6 starts again on Yes and ends on another answer. Going on
    // past the last page ends it too.
    std::size_t at = 0;
    while (at < version.pages.size() && !platform::ProgramEnding()) {
        const WhatsNewPage &page = version.pages[at];
        QRV_Icon_Which = static_cast<VbInteger>(page.icon);
        ApplyWhatsNewSettings(page.captions);
        ApplyHelp(page, host, companionHelp);
        // Comes after the captions and help, so where they set the same value the page's own
        // settings win.
        ApplyWhatsNewSettings(page.settings);
        if (host.zoneToMain)
            host.zoneToMain();
        WhatsNewTextFacts facts = host.ctl3d ? host.ctl3d() : WhatsNewTextFacts();
        // Set after ctl3d, whose answer replaces the whole struct.
        facts.companionHelpExists = companionHelp;
        const QString text = WhatsNewPageText(page.topic, facts);
        // showPage must be set; the other host calls here are optional.
        const bool withResult = page.test != WhatsNewTest::None;
        const VbInteger code =
            host.showPage(text, static_cast<VbInteger>(page.typeCode), title, withResult);
        // Applied even when the walk stops at this page, so it stands ahead of the exits below.
        ApplyWhatsNewSettings(page.after);
        if (page.test == WhatsNewTest::None || platform::ProgramEnding())
            break;
        if (page.test == WhatsNewTest::LeaveIf) {
            if (code == page.code)
                break;
            ++at;
        } else { // BackIf6
            if (code != IDYes)
                break;
            // The base settings and `version.before` are not applied again, so changes made by the
            // pages already shown stay in force.
            at = 0;
        }
    }

    // After a logout the window stays hidden: the program is ending.
    if (!ShowingAllVersions && host.showMain && !platform::ProgramEnding())
        host.showMain();
    platform::SetHourglass(false);
}

void ShowWhatsNew(int index, const WhatsNewHost &host, bool loading, const QString &settingsFile) {
    ShowingAllVersions = false;
    const auto &versions = WhatsNewVersions();
    // An index within the list shows one version, 11 shows all in turn. The range is tested first,
    // so 11 means all only while the list has at most 11 versions. Another index shows nothing,
    // but the choice is still saved unless `loading`.
    if (index >= 0 && index < static_cast<int>(versions.size())) {
        RunWhatsNewSequence(versions[static_cast<std::size_t>(index)], host);
    } else if (index == 11) {
        ShowingAllVersions = true;
        for (const WhatsNewVersion &v : versions)
            if (!platform::ProgramEnding())
                RunWhatsNewSequence(v, host);
        ShowingAllVersions = false;
        if (host.showMain && !platform::ProgramEnding())
            host.showMain();
    }
    if (!loading)
        SaveWhatsNewChoice(settingsFile, true);
}
