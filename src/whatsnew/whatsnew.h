#pragma once
// What's New: the pages of every version from 2.00 to 3.00 as one table, the
// one routine that walks a version's pages, and the startup prompt's answer.
//
// Each page is a Quorvel message that shows the feature it describes. A page
// row says which engine settings it changes (they stay in force for the
// pages after it), its icon, type code, captions, help and where each return
// code leads; the texts are built when the page is shown, from the settings
// then in force.

#include "engine/quorvel.h"
#include "engine/quorvel_settings.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

// ---- The startup prompt's answer ---------------------------------------------

// Set by the prompt's "&Yes"; nothing clears it during a run.
extern bool WhatsNewAccepted;
// Set by the prompt's "E&xit": startup ends the program at once. Read once:
// the call clears it.
bool TakeWhatsNewExitRequest();
void RequestWhatsNewExit();

// True while "All Versions" plays the sequences one after the other.
extern bool ShowingAllVersions;

// ---- The page table -----------------------------------------------------------

// One assignment to an engine setting, by the setting's name.
struct WhatsNewSetting {
    const engine::SettingDescriptor *setting;
    QVariant value;
};
// Looks the setting up by its name ("QRV_FontName"); the table is built from these.
WhatsNewSetting SetTo(const char *name, const QVariant &value);
void ApplyWhatsNewSettings(const std::vector<WhatsNewSetting> &settings);

enum class WhatsNewTopic {
    MessageAlignmentAndFonts,
    CommandCaptionsAndFonts,
    SplashScreens,
    AlternateIcons,
    GlobalSaveAndRestore,
    GenerateVBCode,
    HelpButtons,
    NoButtons,
    HideOrUnload,
    Now24StandardIcons,
    DisplayMessagesInAZone,
    MouseSnapsToDefaultButton,
    MiscellaneousEnhancements250,
    VGASizedMessages,
    NoTitles,
    RegisterWithCtl3D,
    GermanCaptions,
    SettingsSaved,
    MiscellaneousEnhancements280,
    ConversionUtility,
    NewCleanerLook,
    OtherEnhancements,
    OtherEnhancementsContinued,
};

// How a page's help button is set up.
enum class WhatsNewHelp {
    Context,          // command 1, the program's help file, the row's context
    None,             // command 0: no help button
    CompanionContents // the companion's help file: contents when it exists, else none
};

// Where a page's return code leads.
enum class WhatsNewTest {
    None,    // the last page, shown without a result
    LeaveIf, // the code `code` leaves the sequence, any other goes on
    BackIf6  // 6 shows the first page again, any other leaves
};

// The captions: "&Next Page", "&Previous", "E&xit New".
extern const QString kWhatsNewNext;
extern const QString kWhatsNewPrevious;
extern const QString kWhatsNewExit;

struct WhatsNewPage {
    int icon = 0;     // QRV_Icon_Which
    int typeCode = 0; // as QuorvelFun takes it
    std::vector<WhatsNewSetting> captions;
    WhatsNewHelp help = WhatsNewHelp::Context;
    int helpContext = 0;
    WhatsNewTest test = WhatsNewTest::None;
    int code = 0; // for LeaveIf
    std::vector<WhatsNewSetting> settings;
    std::vector<WhatsNewSetting> after; // put in force once the page has closed
    WhatsNewTopic topic{};
};

struct WhatsNewVersion {
    QString number;                      // "2.40"
    QString month;                       // "October 1994"
    std::vector<WhatsNewSetting> before; // once, before the first page
    bool notesCompanionHelp = false;     // whether "ossifer.hlp" is there matters
    std::vector<WhatsNewPage> pages;
};

// The ten versions in menu order (index 0 is 2.00, index 9 is 3.00).
const std::vector<WhatsNewVersion> &WhatsNewVersions();
// "What's new in Quorvel, Version 2.40, October 1994".
QString WhatsNewTitle(const WhatsNewVersion &version);
// What PrepareWhatsNewPage puts over the factory settings.
const std::vector<WhatsNewSetting> &WhatsNewBaseSettings();

// ---- Page texts -----------------------------------------------------------------

// What a page text needs beyond the engine settings in force.
struct WhatsNewTextFacts {
    bool companionHelpExists = false;
    int ctl3dV2Version = 0; // 0: not found
    int ctl3dVersion = 0;
};
// Lines joined by a single CR, paragraphs by an empty line.
QString WhatsNewPageText(WhatsNewTopic topic, const WhatsNewTextFacts &facts);
// The sentence of the Ctl3D page for the libraries found.
QString Ctl3DStatusSentence(int v2Version, int v1Version);

// ---- The walk -------------------------------------------------------------------

// What a sequence needs from the program around it. Every member has a
// working default in WizardShowWhatsNew; tests give their own.
struct WhatsNewHost {
    std::function<void()> hideMain;
    std::function<void()> showMain;
    std::function<void()> zoneToMain;
    // Shows one page; `withResult` is false for a last page without a test
    // (QuorvelSub). Returns the button code (0 without a result).
    std::function<VbInteger(const QString &text, VbInteger type, const QString &title,
                            bool withResult)>
        showPage;
    QString programDirectory;                 // ends with "/"
    std::function<WhatsNewTextFacts()> ctl3d; // the versions of both libraries
};

// How WizardShowWhatsNew shows a page: the engine unless a test installs its
// own. Returns the one it replaces.
using WhatsNewPageShower = std::function<VbInteger(const QString &text, VbInteger type,
                                                   const QString &title, bool withResult)>;
WhatsNewPageShower SetWhatsNewPageShower(WhatsNewPageShower shower);

// The program's help file and the companion's, in the program directory.
QString WhatsNewProgramHelpFile(const QString &programDirectory);
QString WhatsNewCompanionHelpFile(const QString &programDirectory);
bool WhatsNewCompanionHelpExists(const QString &programDirectory);

// The first step of every sequence: hourglass, main window hidden, factory
// settings and the pages' own look.
void PrepareWhatsNewPage(const WhatsNewHost &host);
// One version's pages, from the user's settings saved to their restoring.
void RunWhatsNewSequence(const WhatsNewVersion &version, const WhatsNewHost &host);
// The menu's command: 0..9 one version, 11 all of them, 10 nothing. Outside
// startup (`loading` false) the prompt is asked for again next time.
void ShowWhatsNew(int index, const WhatsNewHost &host, bool loading, const QString &settingsFile);
