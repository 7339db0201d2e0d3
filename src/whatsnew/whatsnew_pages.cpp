// The page table of What's New: every version, every page, every setting.
#include "whatsnew/whatsnew.h"

#include <stdexcept>

// Supplies the data of the What's New sequences: the button captions, the versions with their page
// rows, and the look laid under them all. Small helpers turn a setting's name and value into a
// resolved pair, and `BuildVersions` strings such pairs together into rows. A row lists changes,
// not a complete state, so its look depends on the base settings, the version's `before` list and
// the rows ahead of it. Moving or removing a row can therefore change the pages that follow. Both
// tables are built on first request and stay constant afterwards.
const QString kWhatsNewNext = QStringLiteral("&Next Page");
const QString kWhatsNewPrevious = QStringLiteral("&Previous");
const QString kWhatsNewExit = QStringLiteral("E&xit New");

// The name is resolved while a table is being built, so a misspelt setting in any row throws on
// the first request for that table, not when its page is reached.
WhatsNewSetting SetTo(const char *name, const QVariant &value) {
    const engine::SettingDescriptor *d = engine::FindSetting(QString::fromLatin1(name));
    if (!d)
        throw std::logic_error(std::string("no engine setting ") + name);
    return {d, value};
}

// Entries are written in list order, so the later of two entries for one setting wins. Old values
// are not kept here; a caller that wants them back must save them first.
void ApplyWhatsNewSettings(const std::vector<WhatsNewSetting> &settings) {
    for (const WhatsNewSetting &s : settings)
        s.setting->SetGlobal(s.value);
}

namespace {

using T = WhatsNewTopic;
using Help = WhatsNewHelp;
using Test = WhatsNewTest;

// The caption sets the pages use.
std::vector<WhatsNewSetting> YesNextNoExit() {
    return {SetTo("QRV_UD_Yes", kWhatsNewNext), SetTo("QRV_UD_No", kWhatsNewExit)};
}
// Goes with `BackIf6`, which returns to the first page. The caption "&Previous" is true because
// the versions using it have two pages; on a third page it would skip one.
std::vector<WhatsNewSetting> YesPreviousNoExit() {
    return {SetTo("QRV_UD_Yes", kWhatsNewPrevious), SetTo("QRV_UD_No", kWhatsNewExit)};
}
std::vector<WhatsNewSetting> OkNextCancelExit() {
    return {SetTo("QRV_UD_OK", kWhatsNewNext), SetTo("QRV_UD_Cancel", kWhatsNewExit)};
}
std::vector<WhatsNewSetting> OkExit() {
    return {SetTo("QRV_UD_OK", kWhatsNewExit)};
}

WhatsNewSetting DefaultFont() {
    return SetTo("QRV_FontName", QString());
}
// The engine's setting is a negative one, so bold means storing `VbFalse`.
WhatsNewSetting Bold() {
    return SetTo("QRV_FontNotBold", VbFalse);
}
WhatsNewSetting On(const char *name) {
    return SetTo(name, VbTrue);
}
WhatsNewSetting Off(const char *name) {
    return SetTo(name, VbFalse);
}

// Arguments are positional, and their order differs from the struct's: `code` precedes `settings`,
// and `topic` comes before the optional `after`. For `Test::None` and `Test::BackIf6` the rows
// pass 0 as `code`.
WhatsNewPage Page(int icon, int type, std::vector<WhatsNewSetting> captions, Help help, int context,
                  Test test, int code, std::vector<WhatsNewSetting> settings, T topic,
                  std::vector<WhatsNewSetting> after = {}) {
    WhatsNewPage p;
    p.icon = icon;
    p.typeCode = type;
    p.captions = std::move(captions);
    p.help = help;
    p.helpContext = context;
    p.test = test;
    p.code = code;
    p.settings = std::move(settings);
    p.after = std::move(after);
    p.topic = topic;
    return p;
}

// The position in this list is the menu index. A version put in the middle shifts those behind it,
// and an eleventh at the end would get index 10, which `ShowWhatsNew` takes as "nothing".
std::vector<WhatsNewVersion> BuildVersions() {
    std::vector<WhatsNewVersion> v;
    // Neither row changes a setting, because the first page's text describes the base look:
    // centred, bold and without 3D.
    v.push_back({QStringLiteral("2.00"),
                 QStringLiteral("May 1994"),
                 {},
                 false,
                 {Page(14, 36, YesNextNoExit(), Help::Context, 1028, Test::LeaveIf, 7, {},
                       T::MessageAlignmentAndFonts),
                  Page(13, 292, YesPreviousNoExit(), Help::Context, 1029, Test::BackIf6, 0, {},
                       T::CommandCaptionsAndFonts)}});
    v.push_back(
        {QStringLiteral("2.10"),
         QStringLiteral("July 1994"),
         {},
         false,
         {Page(15, 32, OkExit(), Help::Context, 1069, Test::None, 0, {}, T::SplashScreens)}});
    // Code 6 on page 2 leads back to page 1, so page 1 states the font and weight itself;
    // otherwise it would come back in page 2's FixedSys.
    v.push_back({QStringLiteral("2.20"),
                 QStringLiteral("August 1994"),
                 {},
                 false,
                 {Page(2, 36, YesNextNoExit(), Help::Context, 1072, Test::LeaveIf, 7,
                       {DefaultFont(), Bold()}, T::AlternateIcons),
                  Page(1, 292, YesPreviousNoExit(), Help::Context, 1070, Test::BackIf6, 0,
                       {SetTo("QRV_FontName", QStringLiteral("FixedSys")), On("QRV_FontNotBold")},
                       T::GlobalSaveAndRestore)}});
    v.push_back(
        {QStringLiteral("2.30"),
         QStringLiteral("September 1994"),
         {},
         false,
         {Page(20, 32, OkExit(), Help::Context, 1081, Test::None, 0, {}, T::GenerateVBCode)}});
    // Page 2 switches the buttons off and page 3 must switch them on again, or its captions would
    // have no buttons to appear on. Page 2 gives no captions for the same reason.
    v.push_back({QStringLiteral("2.40"),
                 QStringLiteral("October 1994"),
                 {},
                 false,
                 {Page(3, 33, OkNextCancelExit(), Help::Context, 1083, Test::LeaveIf, 2,
                       {DefaultFont(), Bold()}, T::HelpButtons),
                  Page(0, 5, {}, Help::Context, 1084, Test::LeaveIf, 2,
                       {Bold(), On("QRV_NoButtons")}, T::NoButtons),
                  Page(23, 33, OkNextCancelExit(), Help::Context, 1085, Test::LeaveIf, 2,
                       {Bold(), Off("QRV_NoButtons")}, T::HideOrUnload),
                  Page(24, 0, OkExit(), Help::Context, 1072, Test::None, 0, {Bold()},
                       T::Now24StandardIcons)}});
    v.push_back({QStringLiteral("2.50"),
                 QStringLiteral("December 1994"),
                 {},
                 false,
                 {Page(3, 33, OkNextCancelExit(), Help::Context, 1103, Test::LeaveIf, 2,
                       {DefaultFont(), Bold()}, T::DisplayMessagesInAZone),
                  Page(8, 33, {}, Help::Context, 1104, Test::LeaveIf, 2, {Bold()},
                       T::MouseSnapsToDefaultButton),
                  Page(24, 0, OkExit(), Help::Context, 1106, Test::None, 0, {Bold()},
                       T::MiscellaneousEnhancements250)}});
    v.push_back({QStringLiteral("2.60"),
                 QStringLiteral("February 1995"),
                 {},
                 false,
                 {Page(23, 32, OkExit(), Help::Context, 1107, Test::None, 0,
                       {On("QRV_VGA_Messages")}, T::VGASizedMessages)}});
    v.push_back({QStringLiteral("2.70"),
                 QStringLiteral("March 1995"),
                 {On("QRV_Commands_No3D")},
                 false,
                 {Page(23, 36, YesNextNoExit(), Help::Context, 1113, Test::LeaveIf, 7,
                       {Off("QRV_UseCtl3D"), On("QRV_NoTitle")}, T::NoTitles),
                  Page(24, 292, YesPreviousNoExit(), Help::Context, 1115, Test::BackIf6, 0,
                       {On("QRV_UseCtl3D"), Off("QRV_NoTitle"), On("QRV_VGA_Messages")},
                       T::RegisterWithCtl3D)}});
    // The `before` list already sets font, weight and message sizing, which is why the first row
    // has no settings of its own.
    v.push_back({QStringLiteral("2.80"),
                 QStringLiteral("April 1995"),
                 {On("QRV_Commands_No3D"), Off("QRV_VGA_Messages"), On("QRV_UseCtl3D"),
                  DefaultFont(), Bold()},
                 false,
                 {Page(13, 33, OkNextCancelExit(), Help::Context, 1030, Test::LeaveIf, 2, {},
                       T::GermanCaptions),
                  Page(11, 33, {}, Help::None, 0, Test::LeaveIf, 2,
                       {Bold(), SetTo("QRV_HelpData", 1104)}, T::SettingsSaved),
                  Page(20, 0, OkExit(), Help::None, 0, Test::None, 0,
                       {SetTo("QRV_Alignment", 0), Bold(), SetTo("QRV_HelpData", 1106)},
                       T::MiscellaneousEnhancements280)}});
    // The first page's help and text both depend on the companion's help file, hence the `true`.
    // Page 2 narrows the bevel for itself alone: `after` puts 0 back when it closes. Its missing
    // title and separator last until page 3 turns them off.
    v.push_back(
        {QStringLiteral("3.00"),
         QStringLiteral("May 1995"),
         {On("QRV_Commands_No3D"), On("QRV_VGA_Messages")},
         true,
         {Page(11, 33, OkNextCancelExit(), Help::CompanionContents, 0, Test::LeaveIf, 2,
               {DefaultFont(), Bold()}, T::ConversionUtility),
          Page(16, 5, {SetTo("QRV_UD_Retry", kWhatsNewNext)}, Help::Context, 1124, Test::LeaveIf, 2,
               {Bold(), Off("QRV_NoButtons"), On("QRV_NoTitle"), On("QRV_NoSeparator"),
                SetTo("QRV_BevelWidth", 1)},
               T::NewCleanerLook, {SetTo("QRV_BevelWidth", 0)}),
          Page(23, 33, OkNextCancelExit(), Help::Context, 1085, Test::LeaveIf, 2,
               {Off("QRV_VGA_Messages"), SetTo("QRV_Alignment", 0), Bold(), On("QRV_UseCtl3D"),
                Off("QRV_NoTitle"), Off("QRV_NoSeparator")},
               T::OtherEnhancements),
          Page(24, 0, OkExit(), Help::Context, 1072, Test::None, 0, {Bold()},
               T::OtherEnhancementsContinued)}});
    return v;
}

} // namespace

// The local static is built once, on the first call, and the reference stays valid for later
// calls. If building throws, the next call tries again.
const std::vector<WhatsNewVersion> &WhatsNewVersions() {
    static const std::vector<WhatsNewVersion> versions = BuildVersions();
    return versions;
}

QString WhatsNewTitle(const WhatsNewVersion &version) {
    return QStringLiteral("What's new in ") + QString::fromLatin1(QRV_ProductName) +
           QStringLiteral(", Version ") + version.number + QStringLiteral(", ") + version.month;
}

// Settings that rows switch but this list omits, such as `QRV_NoTitle` and `QRV_VGA_Messages`,
// start from their factory values.
const std::vector<WhatsNewSetting> &WhatsNewBaseSettings() {
    static const std::vector<WhatsNewSetting> base = {
        SetTo("QRV_Alignment", 2),
        SetTo("QRV_FontName", QStringLiteral("MS Sans Serif")),
        SetTo("QRV_FontSize", 10),
        Off("QRV_FontNotBold"),
        Off("QRV_FontItalic"),
        SetTo("QRV_Font3D", 0),
        SetTo("QRV_Commands_FontName", QString()),
        SetTo("QRV_Commands_FontSize", 0),
        Off("QRV_Commands_FontNotBold"),
        Off("QRV_Commands_FontItalic"),
        SetTo("QRV_Commands_Font3D", 0),
        Off("QRV_Commands_No3D"),
        SetTo("QRV_Icon_FileName", QString()),
        SetTo("QRV_HelpCommand", 0)};
    return base;
}
