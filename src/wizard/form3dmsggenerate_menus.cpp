// The main window's menus: every item with its caption, shortcut, check mark
// and command, in one table read in menu order.
#include "wizard/form3dmsggenerate.h"

#include "engine/quorvel.h"
#include "help/helpcommands.h"
#include "platform/winhelp.h"
#include "settings/settingsfile.h"
#include "util/developertest.h"
#include "wizard/wizarddialogs.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

// Gives the whole menu as data: a row names its menu, its item, caption, shortcut, check kind and
// command, and BuildMenus turns the rows into actions. The commands are lambdas that receive the
// window, so a row can call the window's private methods without holding a pointer to it. Item
// names are also the keys that Menu() is asked for elsewhere, such as "MenuFileOutputToClipboard"
// in ShowEngineSample and ExitApplication, so renaming one here means changing those strings too.
std::span<const Form3DMsgGenerate::MenuRow> Form3DMsgGenerate::MenuTable() {
    using W = Form3DMsgGenerate;
    // Static because the returned span only points at the rows. Separator rows stop after the "-"
    // caption and leave the remaining fields at their defaults. WHATS_NEW makes the item name and
    // the page from one number: WHATS_NEW(9, ...) yields "MenuWhatsNewWhich(9)" and opens page 9,
    // the page Load opens when its prompt is accepted. Number 10 belongs to the separator, which
    // is why "All Versions" is 11.
    static const MenuRow rows[] = {
        {"MenuFile", "MenuFileFonts", "&Message Fonts...", "Ctrl+O", MenuCheck::None,
         [](W &w, bool) { w.ShowSample(2); }},
        {"MenuFile", "MenuFileCaptions", "&Command Captions...", "Ctrl+C", MenuCheck::None,
         [](W &w, bool) { w.ShowSample(3); }},
        {"MenuFile", "MenuFileAlternateIcon", "&Select an Alternate Icon...", "Ctrl+S",
         MenuCheck::None, [](W &w, bool) { w.AlternateIconCommand(); }},
        {"MenuFile", "MenuFileSelectHelpFile", "Select a &Help File...", "Ctrl+H", MenuCheck::None,
         [](W &w, bool) { w.HelpFileCommand(); }},
        {"MenuFile", "MenuFileReadCall", "&Read a MsgBox Call...", "", MenuCheck::None,
         [](W &w, bool) { w.ReadCallCommand(); }},
        {"MenuFile", "MenuFileSep1", "-"},
        {"MenuFile", "MenuFileShowSource", "Show Generated &Source", "F5", MenuCheck::None,
         [](W &w, bool) { w.ShowPreview(); }},
        {"MenuFile", "MenuFileOutputToClipboard", "&Write Generated Code to the Clipboard",
         "Ctrl+W", MenuCheck::Checked,
         [](W &w, bool checked) {
             // Load sets this check mark from the preference it has just read while loading_ is
             // true; a command run by that must not write the value back.
             if (w.loading_)
                 return;
             // The samples read the check mark itself, not this field, and ExitApplication fills
             // the field from the check mark again before it saves.
             w.state_.outputToClipboard = checked;
             // Written when the choice is made, so it does not depend on a later save at exit.
             w.WritePreference(settings::kOutputToClipboardKey, checked);
         }},
        {"MenuFile", "MenuFileSaveOptionsToIni", "Save Selected Options in &Ini File", "Ctrl+I",
         MenuCheck::Checked,
         [](W &w, bool checked) {
             // Same guard as for the clipboard item: during Load the mark follows the file, not
             // the user.
             if (w.loading_)
                 return;
             // This choice also goes to the settings file at once instead of waiting for
             // ExitApplication.
             w.WritePreference(settings::kSaveSessionOptionsKey, checked);
             w.state_.saveSettingsOnExit = checked;
         }},
        {"MenuFile", "MenuFileResetOptions", "Reset all Options to &Factory Settings", "Ctrl+R",
         MenuCheck::None, [](W &w, bool) { w.ResetToFactorySettings(); }},
        {"MenuFile", "MenuFileStartClipboard", "Start Clipboard &Viewer", "Ctrl+V", MenuCheck::None,
         [](W &, bool) { help::StartClipboardViewer(); }},
        {"MenuFile", "MenuFileSep2", "-"},
        {"MenuFile", "MenuFileCenterMe", "C&enter Me", "F9", MenuCheck::None,
         [](W &w, bool) { w.CenterMe(); }},
        {"MenuFile", "MenuFileQuorvelUnload", "&Unload the Quorvel Form", "", MenuCheck::None,
         [](W &, bool) { QRV_Unload(); }},
        {"MenuFile", "MenuFileSep3", "-"},
        {"MenuFile", "MenuFileUseCtl3D", "&Register with Ctl3D", "", MenuCheck::Unchecked,
         [](W &w, bool checked) {
             // The engine's global is where this option lives; ApplyLoadedOptions sets the mark
             // from it during startup. Outside startup the flow runs the other way, from mark to
             // global.
             if (!w.loading_)
                 QRV_UseCtl3D = checked ? VbTrue : VbFalse;
         }},
        {"MenuFile", "MenuFileVGAMessage", "Maximum Size is VGA Messages [&640x480]", "",
         MenuCheck::Unchecked,
         [](W &w, bool checked) {
             // Takes effect through the global, so source generated later sees it when
             // CurrentSourceRequest captures the settings.
             if (!w.loading_)
                 QRV_VGA_Messages = checked ? VbTrue : VbFalse;
         }},
        {"MenuFile", "MenuFileSeparatorLine", "No Message Separator &Line", "",
         MenuCheck::Unchecked,
         [](W &w, bool checked) {
             // The sense is negative: a checked item sets QRV_NoSeparator to VbTrue, which means
             // no line. ApplyLoadedOptions uses the same sense, so both must change together.
             if (!w.loading_)
                 QRV_NoSeparator = checked ? VbTrue : VbFalse;
         }},
        {"MenuFile", "MenuFileSep4", "-"},
        {"MenuFile", "MenuFileStartOssifer", "Start Ossifer, the conversion utility..", "",
         MenuCheck::None, [](W &w, bool) { w.ConvertModuleCommand(); }},
        {"MenuFile", "MenuExit", "E&xit   ", "", MenuCheck::None,
         [](W &w, bool) {
             // Has to come first: ExitApplication saves state_ without measuring the window, so a
             // window moved since the last recording would otherwise be saved at its old place.
             // EndSession keeps the same order.
             w.RecordWindowPlacement();
             w.ExitApplication();
         }},

        {"MenuDoMessage", "MenuDoSampleMessage(0)", "&Standard VB MsgBox", "", MenuCheck::None,
         [](W &w, bool) { w.ShowSample(0); }},
        {"MenuDoMessage", "MenuDoSampleMessage(1)", "&Enhanced 3D MsgBox", "", MenuCheck::None,
         [](W &w, bool) { w.ShowSample(1); }},

#define WHATS_NEW(Index, Caption)                                                                  \
    {                                                                                              \
        "MenuWhatsNew", "MenuWhatsNewWhich(" #Index ")", Caption, "", MenuCheck::None,             \
            [](W &, bool) { WizardShowWhatsNew(Index); }                                           \
    }
        WHATS_NEW(0, "Version 2.&00"),
        WHATS_NEW(1, "Version 2.&10"),
        WHATS_NEW(2, "Version 2.&20"),
        WHATS_NEW(3, "Version 2.&30"),
        WHATS_NEW(4, "Version 2.&40"),
        WHATS_NEW(5, "Version 2.&50"),
        WHATS_NEW(6, "Version 2.&60"),
        WHATS_NEW(7, "Version 2.&70"),
        WHATS_NEW(8, "Version 2.&80"),
        WHATS_NEW(9, "Version &3.00"),
        {"MenuWhatsNew", "MenuWhatsNewWhich(10)", "-"},
        WHATS_NEW(11, "All Versions"),
#undef WHATS_NEW

        {"MenuHelp", "MenuHelpAction(0)", "For this &Program", "", MenuCheck::None,
         [](W &, bool) { platform::ShowHelp(platform::HELP_CONTEXT, 1023); }},
        {"MenuHelp", "MenuHelpAction(1)", "&Table of Contents", "", MenuCheck::None,
         [](W &, bool) { platform::ShowHelp(platform::HELP_INDEX, 0); }},
        {"MenuHelp", "MenuHelpAction(2)", "&Search for Help On...", "", MenuCheck::None,
         [](W &, bool) { platform::ShowHelp(platform::HELP_PARTIALKEY, 0); }},
        {"MenuHelp", "MenuHelpAction(3)", "-"},
        {"MenuHelp", "MenuHelpAction(4)", "&About [Normal]", "", MenuCheck::None,
         [](W &w, bool) { help::ShowAbout(false, 0, &w); }},
        {"MenuHelp", "MenuHelpAction(5)", "A&bout [Splash, No Title, No Buttons]", "",
         MenuCheck::None, [](W &w, bool) { help::ShowAbout(true, 2500, &w); }},
        {"MenuHelp", "MenuHelpSep1", "-"},
        {"MenuHelp", "MenuHelpSaveBasicModule", "Save the Quorvel Basic &Module...", "",
         MenuCheck::None, [](W &w, bool) { w.SaveBasicModuleCommand(); }},

        {nullptr, "MenuTest", "Te&st", "", MenuCheck::None,
         [](W &, bool) { DeveloperTestMessage(); }},
    };
    // The view stays valid after the return because the array lives until the program ends.
    return rows;
}

// Creates the menu bar from the titles and the table, then adds the F1 key. It has to run before
// anything that looks up an item through Menu(), which includes most of Load.
void Form3DMsgGenerate::BuildMenus() {
    // The first string of a title is the key that rows use as their menu name, so the two
    // spellings must match. MenuTest has a null menu name and so belongs to none of these titles;
    // Load shows it only in developer mode.
    static const MenuItems::Title<Form3DMsgGenerate> titles[] = {
        {"MenuFile", "&File"},
        {"MenuDoMessage", "&Display Sample Message"},
        {"MenuWhatsNew", "&What's New in..."},
        {"MenuHelp", "&Help"}};
    // The window is passed along with the table because the row commands take it as their first
    // argument.
    menus_.Build<Form3DMsgGenerate>(*this, menuBar(), titles, MenuTable());
    // F1 asks for the window's own topic, as "For this Program" does.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // Needs the action that Build has just made. Triggering that action, rather than calling the
    // help directly, keeps F1 and the menu item on one command.
    connect(f1, &QShortcut::activated, Menu(QStringLiteral("MenuHelpAction(0)")),
            &QAction::trigger);
}
