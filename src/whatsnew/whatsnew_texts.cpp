// The texts of the What's New pages. Each page: its heading, an empty line,
// a few short paragraphs, then the closing line (on most pages) and the page
// line. Lines are joined by a single CR, paragraphs by an empty line.
#include "whatsnew/whatsnew.h"

#include <QStringList>

namespace {

// Turns a page's topic into the finished text of its message. `WhatsNewPageText` picks the
// heading, paragraphs and last lines for the topic, and `Compose` joins them with carriage
// returns. Most texts are fixed, but two quote the engine's current font or captions and two
// depend on the facts passed in, so the page's settings must be in force before the call. Page
// counts and remarks about a page's own look are plain words: whoever changes a row in the page
// table has to change them here by hand.
const QChar kQ = QLatin1Char('"');
const QString kCr = QStringLiteral("\r");

// Quotes already inside the text are left as they are, neither doubled nor escaped.
QString Quoted(const QString &text) {
    return kQ + text + kQ;
}

// Gives a whole sentence with its full stop. The topic is only words to the reader; what the Help
// button opens comes from the `helpContext` of the page's row, so the two have to be kept in step.
QString SeeTopic(const QString &topic) {
    return QStringLiteral("See Help topic: ") + Quoted(topic) + QStringLiteral(" for details.");
}

const QString kClosing = QStringLiteral("This is a Quorvel message.");
// The later pages end their closing line with a blank.
const QString kClosingBlank = QStringLiteral("This is a Quorvel message. ");

// Heading, paragraphs (each a list of lines), then the closing line when
// there is one and the page line.
QString Compose(const QString &heading, const QList<QStringList> &paragraphs,
                const QString &closing, const QString &pageLine) {
    // With three paragraphs, as on the "No Titles" page, there are five blocks: heading, three
    // paragraphs and the last block, with four empty lines between them.
    QStringList blocks{heading};
    for (const QStringList &p : paragraphs)
        blocks << p.join(kCr);
    // Closing and page line share a block, so no empty line comes between them. Without a closing
    // the page line stands alone, with no stray line break in front.
    blocks << (closing.isEmpty() ? pageLine : closing + kCr + pageLine);
    return blocks.join(kCr + kCr);
}

// A version of Ctl3D as major + minor / 100, two decimals ("2.31").
QString Ctl3DVersionText(int version) {
    // The high byte is the major number and the low byte the minor. For 0x021F, which is 543, 543
    // / 256 gives 2 and 543 - 512 leaves 31, so the result is "2.31".
    const int major = version / 256;
    const int minor = version - 256 * major;
    // The minor number is taken as hundredths, which holds up to 99; 100 would carry into the
    // major number. `QString::number` ignores the user's locale, so the separator is a point
    // everywhere.
    return QString::number(major + minor / 100.0, 'f', 2);
}

} // namespace

// Takes the Ctl3DV2 version first, then the Ctl3D one, with 0 for a library not found. The order
// of the tests matters, as each later sentence relies on the earlier ones having failed. For
// example, 0 and 0x010A give the "old version" sentence with [1.10], while 0x021F and 0x010A name
// only Ctl3DV2.DLL [2.31].
QString Ctl3DStatusSentence(int v2, int v1) {
    // A missing library, 0, fails this test too, so the later `v1 != 0` is what tells an old one
    // from none.
    const bool v1Usable = v1 > 0x200;
    // Ends the two sentences in which no library is used.
    const QString noLook =
        QStringLiteral("This message will not be displayed with a 3D title and border.");
    if (v2 != 0 && v1Usable)
        return QStringLiteral("Both were found on your system.  Ctl3DV2.DLL [") +
               Ctl3DVersionText(v2) + QStringLiteral("] will be used.");
    // Here Ctl3D.DLL is either missing or too old; the sentence does not say which.
    if (v2 != 0)
        return QStringLiteral("Ctl3DV2.DLL [") + Ctl3DVersionText(v2) +
               QStringLiteral("] was found on your system and will be used.");
    // "Only" is true because Ctl3DV2.DLL has been ruled out by the two tests above.
    if (v1Usable)
        return QStringLiteral("Only Ctl3D.DLL [") + Ctl3DVersionText(v1) +
               QStringLiteral("] was found on your system and will be used.");
    if (v1 != 0)
        return QStringLiteral("An old version of Ctl3D.DLL [") + Ctl3DVersionText(v1) +
               QStringLiteral("] was found and will not be used.  ") + noLook;
    return QStringLiteral("Neither were found on your system.  ") + noLook;
}

QString WhatsNewPageText(WhatsNewTopic topic, const WhatsNewTextFacts &facts) {
    using T = WhatsNewTopic;
    // There is no `default`, so compilers that check switches over enums can warn when a new topic
    // has no case.
    switch (topic) {
    // Font size and name are read from the engine, and with the base settings this says 10 point
    // "MS Sans Serif". Going through `double` prints a whole size without decimals. "Centred",
    // "bold" and "without 3D" are fixed words that hold only while the base settings say the same.
    case T::MessageAlignmentAndFonts:
        return Compose(
            QStringLiteral("Message Alignment and Fonts"),
            {{QStringLiteral("The message text can be aligned left, right or centred, and shown "
                             "in any screen font and size, bold or plain, italic or upright, flat "
                             "or in one of four 3D styles.")},
             {QStringLiteral("This page is centred, in a bold, non-italic font without 3D: ") +
              QString::number(double(QRV_FontSize)) + QStringLiteral(" point ") +
              Quoted(QRV_FontName) + QStringLiteral(".")},
             {QStringLiteral("Click the ") + Quoted(QStringLiteral("Fonts")) +
              QStringLiteral(" command of the wizard to choose them for your own messages.")},
             {SeeTopic(QStringLiteral("Message Alignment and Fonts"))}},
            kClosing, QStringLiteral("Page 1 of 2"));
    // The captions are quoted as they stand in the engine, ampersands included: with this page's
    // row they are "&Previous" and "E&xit New". The topic sentence is written out because it runs
    // on after a semicolon, which `SeeTopic` cannot do.
    case T::CommandCaptionsAndFonts:
        return Compose(
            QStringLiteral("Command Captions and Fonts"),
            {{QStringLiteral("Every button caption and the buttons' font can be changed. Instead "
                             "of the standard captions \"&Yes\" and \"&No\" this page shows ") +
              Quoted(QRV_UD_Yes) + QStringLiteral(" and ") + Quoted(QRV_UD_No) +
              QStringLiteral(".")},
             {QStringLiteral("Captions in two languages, such as \"Ja (Yes)\", let one program "
                             "speak to users of both.")},
             {QStringLiteral("See Help topic: \"Command Captions and Fonts\" for details; click "
                             "the Help button or press F1 to read it now.")}},
            kClosing, QStringLiteral("Page 2 of 2"));
    // The apostrophe in the sample line starts a Visual Basic comment; it is not an unclosed
    // quote.
    case T::SplashScreens:
        return Compose(
            QStringLiteral("Spash Screens"),
            {{QStringLiteral("A message can close by itself after a set time, as a splash screen "
                             "does. The About message of this program shows how: Help, About "
                             "[Splash, No Title, No Buttons].")},
             {QStringLiteral("QRV_Splash=1000 'Display for 1 second")},
             {SeeTopic(QStringLiteral("Splash Screens"))}},
            kClosing, QStringLiteral("Page 1 of 1"));
    // The two assignments form one paragraph, so they appear as adjoining lines of code. The
    // doubled backslashes are C++ escapes and show as single ones.
    case T::AlternateIcons:
        return Compose(
            QStringLiteral("Alternate Icons"),
            {{QStringLiteral("Besides the four standard icons a message can show one of the "
                             "alternate icons that come with Quorvel, or an icon file of your "
                             "own:")},
             {QStringLiteral("QRV_Icon_Which = QRV_Icon_Notice"),
              QStringLiteral("QRV_Icon_FileName = ") +
                  Quoted(QStringLiteral("c:\\mydir\\myicon.ico"))},
             {QStringLiteral("In the wizard the menu item \"Select an Alternate Icon...\" shows "
                             "them all.")},
             {SeeTopic(QStringLiteral("Alternate Icons"))}},
            kClosing, QStringLiteral("Page 1 of 2"));
    // The remark on FixedSys describes the settings of this page's row, and the promise that the
    // user's settings return rests on the sequence restoring them at its end.
    case T::GlobalSaveAndRestore:
        return Compose(
            QStringLiteral("Global Save and Restore"),
            {{QStringLiteral("All settings can be saved into an array and put back from it, one "
                             "call each, so a routine can change them for one message and leave "
                             "them as it found them:")},
             {QStringLiteral("Dim SaveArray() as Variant"),
              QStringLiteral("QRV_Globals_Save SaveArray()"),
              QStringLiteral("...Build message then call Quorvel..."),
              QStringLiteral("QRV_Globals_Restore SaveArrary()")},
             {QStringLiteral("This page is shown in FixedSys, not bold; your own settings come "
                             "back when What's New ends.")},
             {SeeTopic(QStringLiteral("Global Save and Restore"))}},
            kClosing, QStringLiteral("Page 2 of 2"));
    // The help topic is named differently from the heading, so it has to be given separately and
    // cannot be taken from the heading.
    case T::GenerateVBCode:
        return Compose(
            QStringLiteral("Generate VB Code"),
            {{QStringLiteral("Each sample the wizard shows can also be written to the clipboard "
                             "as Visual Basic source, ready to paste into your program.")},
             {QStringLiteral("The menu item \"Write Generated Code to the Clipboard\" switches "
                             "it on and off, and the settings file keeps the choice.")},
             {SeeTopic(QStringLiteral("Generating Quorvel Source Code"))}},
            kClosing, QStringLiteral("Page 1 of 1"));
    // The last sentence needs a row that has a Help button with a context of its own.
    case T::HelpButtons:
        return Compose(
            QStringLiteral("Help Buttons"),
            {{QStringLiteral("A message can have a Help button that opens a help file at a "
                             "topic, at its contents or at a keyword; F1 does the same.")},
             {QStringLiteral("The menu item \"Select a Help File...\" chooses the file, the "
                             "command and the topic. The Help button of this page opens its own "
                             "topic.")}},
            kClosingBlank, QStringLiteral("Page 1 of 4"));
    // With no buttons there are no captions to guide the reader, so the text itself must name the
    // keys. Esc stops because the row leaves the sequence on code 2.
    case T::NoButtons:
        return Compose(
            QStringLiteral("No Buttons"),
            {{QStringLiteral("A message may have no buttons at all. It closes on Enter, Esc or a "
                             "click, or when its splash time runs out.")},
             {QStringLiteral("QRV_NoButtons=True")},
             {QStringLiteral("This page has none: press Enter for the next page, Esc to stop.")},
             {SeeTopic(QStringLiteral("No Buttons"))}},
            kClosingBlank, QStringLiteral("Page 2 of 4"));
    // The value "False" is written out, not read from the engine. If the program starts to use
    // another value, this sentence must change with it.
    case T::HideOrUnload:
        return Compose(
            QStringLiteral("Hide or Unload"),
            {{QStringLiteral("After a message Quorvel can hide its form and keep it loaded, so "
                             "that the next message appears at once, or unload it to free its "
                             "memory.")},
             {QStringLiteral("The setting \"QRV_UnloadAfterDisplay\" decides. Its default is "
                             "\"False\", which keeps the form loaded, and \"False\" is the value "
                             "this program uses.")}},
            kClosingBlank, QStringLiteral("Page 3 of 4"));
    // The icon named here and the number in the page's row are independent of each other, so
    // change both together.
    case T::Now24StandardIcons:
        return Compose(
            QStringLiteral("Now 24 Standard Icons"),
            {{QStringLiteral("Eight new pictures bring the icons that come with Quorvel to 24.")},
             {QStringLiteral("This page shows the balloon icon, QRV_Icon_Balloon.")}},
            kClosingBlank, QStringLiteral("Page 4 of 4"));
    // Nothing in this page's row sets the zone; the remark on the wizard's window depends on the
    // `zoneToMain` step of the host.
    case T::DisplayMessagesInAZone:
        return Compose(
            QStringLiteral("Display Messages in a Zone"),
            {{QStringLiteral("A message can be centred over the form that shows it instead of "
                             "the whole screen. Name the form before the message:")},
             {QStringLiteral("QRV_Zone Me")},
             {QStringLiteral("These pages are centred over the wizard's window that way, even "
                             "while it is hidden.")}},
            kClosingBlank, QStringLiteral("Page 1 of 3"));
    // The caption is named as a plain word, without its ampersand. The page's row lists no
    // captions, so the text relies on the "Next Page" caption being in force already.
    case T::MouseSnapsToDefaultButton:
        return Compose(
            QStringLiteral("Mouse Snaps to Default Button"),
            {{QStringLiteral("Some mouse drivers have a \"Snap-To\" feature that moves the "
                             "pointer onto the default button of a new dialog. They look for a "
                             "standard button, so Quorvel keeps an invisible one over its default "
                             "3D button.")},
             {QStringLiteral("With such a driver the pointer lands on \"Next Page\" here.")}},
            kClosingBlank, QStringLiteral("Page 2 of 3"));
    // The first line of each paragraph serves as its small heading. The 2.80 page has the same
    // heading but its own topic, because the contents differ.
    case T::MiscellaneousEnhancements250:
        return Compose(
            QStringLiteral("Miscellaneous Enhancements"),
            {{QStringLiteral("French Captions"),
              QStringLiteral("The French captions were brought up to date.")},
             {QStringLiteral("Wendrel Location Saved"),
              QStringLiteral("The settings file keeps the position of the wizard's window, which "
                             "opens where you left it.")}},
            kClosingBlank, QStringLiteral("Page 3 of 3"));
    // This closing line describes the page itself and is true because the row turns
    // `QRV_VGA_Messages` on.
    case T::VGASizedMessages:
        return Compose(
            QStringLiteral("VGA Sized Messages"),
            {{QStringLiteral("On a large screen a long message could grow very wide. VGA sizing "
                             "works the width out as if the screen were 640 by 480, so the lines "
                             "wrap alike on every screen:")},
             {QStringLiteral("QRV_VGA_Messages = True")},
             {SeeTopic(QStringLiteral("VGA Sized Messages"))}},
            QStringLiteral("This is a VGA Sized, Quorvel message."), QStringLiteral("Page 1 of 1"));
    case T::NoTitles:
        return Compose(
            QStringLiteral("No Titles"),
            {{QStringLiteral("A message can do without its title bar; it is moved by dragging it "
                             "with the mouse. Try it with this page.")},
             {QStringLiteral("QRV_NoTitle = True")},
             {SeeTopic(QStringLiteral("No Title"))}},
            QStringLiteral("This Quorvel message has no title."), QStringLiteral("Page 1 of 2"));
    // The middle paragraph reports the libraries found, Ctl3DV2 passed first. The closing line
    // keeps its "if", so it fits whichever of the five sentences appears.
    case T::RegisterWithCtl3D:
        return Compose(
            QStringLiteral("Register with Ctl3D.DLL"),
            {{QStringLiteral("Quorvel can register its form with Ctl3D.DLL or Ctl3DV2.DLL, which "
                             "give it the 3D title and border of the other dialogs.")},
             {Ctl3DStatusSentence(facts.ctl3dV2Version, facts.ctl3dVersion)},
             {SeeTopic(QStringLiteral("Register with Ctl3D.DLL"))}},
            QStringLiteral("This Quorvel message ") +
                QStringLiteral("is be displayed with a 3D title ") +
                QStringLiteral("if a usable DLL was found."),
            QStringLiteral("Page 2 of 2"));
    // The four captions are lines of one paragraph. An empty closing makes the page line follow
    // directly after the last paragraph's empty line, as on the other 2.80 and 3.00 pages.
    case T::GermanCaptions:
        return Compose(
            QStringLiteral("German Captions"),
            {{QStringLiteral("German captions are longer than English ones:")},
             {QStringLiteral("Abbrechen (Cancel)"), QStringLiteral("Wiederholen (Retry)"),
              QStringLiteral("Ja (Yes)"), QStringLiteral("Nein (No)")},
             {QStringLiteral("So that they fit, the minimum width of a button was raised from "
                             "1100 to 1250 twips.")},
             {SeeTopic(QStringLiteral("Command Captions and Fonts"))}},
            QString(), QStringLiteral("Page 1 of 3"));
    case T::SettingsSaved:
        return Compose(
            QStringLiteral("Wendrel Settings Saved"),
            {{QStringLiteral("The wizard keeps your design in its settings file, Wendrel.ini, "
                             "and brings it back at the next start.")},
             {QStringLiteral("The menu item \"Save Selected Options in Ini File\" decides whether "
                             "the design is saved at the end; \"Reset all Options to Factory "
                             "Settings\" starts afresh.")}},
            QString(), QStringLiteral("Page 2 of 3"));
    case T::MiscellaneousEnhancements280:
        return Compose(
            QStringLiteral("Miscellaneous Enhancements"),
            {{QStringLiteral("1. The What's New message at startup can be switched off.")},
             {QStringLiteral("2. The file structure type for OpenFile is named \"QRV_OfStruct\", "
                             "so it cannot clash with one of your own.")},
             {QStringLiteral("3. Only Ctl3D version 2.0 or newer is used.")},
             {QStringLiteral("4. The message creation routines clear \"QRV_Message\", "
                             "\"QRV_Title\" and \"QRV_Type\" when they are done.")}},
            QString(), QStringLiteral("Page 3 of 3"));
    // The sentence must agree with the row's `CompanionContents` help: without the file there is
    // no Help button, so the reader is pointed to the file by name instead of being told to click.
    case T::ConversionUtility:
        return Compose(
            QStringLiteral("MsgBox Conversion Utility - Ossifer.Exe"),
            {{QStringLiteral("Ossifer turns the MsgBox statements and functions of a Visual "
                             "Basic project into Quorvel calls.")},
             {QStringLiteral("When it is in the wizard's folder, the File menu can start it.")},
             {facts.companionHelpExists
                  ? QStringLiteral("Click the Help command or press F1 to view the Ossifer help "
                                   "file.")
                  : QStringLiteral("You will want to review the Ossifer.Hlp file for details.")}},
            QString(), QStringLiteral("Page 1 of 4"));
    // The width named here is the one the row sets for this page alone. Blanks at the end of the
    // heading and the small heading are kept, since `Compose` trims nothing.
    case T::NewCleanerLook:
        return Compose(
            QStringLiteral("New Cleaner Look "),
            {{QStringLiteral("No Separator Line"),
              QStringLiteral("The line between the message and its buttons can be left out.")},
             {QStringLiteral("Bevel Width "),
              QStringLiteral("The buttons' bevel can be made narrower, as on this page:")},
             {QStringLiteral("QRV_BevelWidth=1")}},
            QString(), QStringLiteral("Page 2 of 4"));
    // The numbers are part of the text and run on to the next page, which starts at 4. An item
    // added here means renumbering there.
    case T::OtherEnhancements:
        return Compose(
            QStringLiteral("Other Enhancements"),
            {{QStringLiteral("1. The wizard writes the source of a standard MsgBox call too.")},
             {QStringLiteral("2. No constants file is needed any more.")},
             {QStringLiteral("3. Another panel control may take the place of the 3D panel on the "
                             "Quorvel form.")}},
            QString(), QStringLiteral("Page 3 of 4"));
    case T::OtherEnhancementsContinued:
        return Compose(
            QStringLiteral("Other Enhancements - Continued"),
            {{QStringLiteral("4. The message editor has Undo.")},
             {QStringLiteral("5. The routine \"QRV_Zone_FullScreen\" centres messages on the "
                             "whole screen again.")},
             {QStringLiteral("6. A help file of its own documents the engine's routines.")},
             {QStringLiteral("7. A message form registered with Ctl3D is no longer outlined.")}},
            QString(), QStringLiteral("Page 4 of 4"));
    }
    // Reached only by a value outside the enum, as each topic returns from its own case; the
    // caller then gets an empty text.
    return {};
}
