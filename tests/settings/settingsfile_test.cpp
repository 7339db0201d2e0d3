// The settings file as the program uses it: the skeleton, the startup reads,
// the full save, the What's New key and the exit writes.
#include "settings/converters.h"
#include "settings/settingsfile.h"
#include "settings/startup.h"
#include "settings_fixture.h"

#include <QDate>
#include <functional>

using testutil::U8;

namespace {

// Held without brackets because ReadIniValue takes a bare section name. A test that writes a
// header line adds the brackets itself, unlike the bracketed constants further down.
const QString kNames = "Saved Command Button Names";

// Plain values are read with their blanks trimmed.
QString TrimSpaces(const QString &text) {
    // b and e bound a half-open range. Only the blank character is dropped, so tabs, CR and LF at
    // the ends survive, as a caption such as "\r\nmiddle\r\n" needs. For "   padded text   " (17
    // characters) b stops at 3 and e at 14, giving the 11 characters between.
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    // Stopping at b rather than at 0 keeps a text of blanks alone from running past the first
    // loop: both ends meet and the result is empty.
    while (e > b && text[e - 1] == ' ')
        --e;
    return text.mid(b, e - b);
}
const QString kMsgTitle = "Saved Message and Title";

// ---- Skeleton and preferences ---------------------------------------------------------

class SettingsFileTest : public SettingsTest {};

TEST_F(SettingsFileTest, SkeletonHasItsThirteenLines) {
    // The date is passed in so that the created line can be compared exactly, whatever day the
    // test runs.
    ASSERT_TRUE(CreateSettingsFile(file, QDate(2031, 4, 7)));
    const QByteArray bytes = Bytes();
    EXPECT_EQ(bytes.count("\r\n"), 13);
    // Equal counts of CR LF and of LF mean that no line ends in a bare LF.
    EXPECT_EQ(bytes.count('\n'), 13);
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], "; Wendrel.Ini - Wendrel Initialization File");
    // This line is checked only for its parts, a comment mark, a name and the four-digit year, so
    // the rest of its wording is free to change.
    EXPECT_TRUE(lines[1].startsWith("; ") && lines[1].contains("Quillfen") &&
                lines[1].contains("2031"));
    EXPECT_EQ(
        lines.mid(2, 4),
        QStringList({"; 94/11/19 Window settings added this date.",
                     "; 95/01/30 VGA Size setting added this date, removed 95/03/16, redundant.",
                     "; 95/03/06 Use Ctl3D added this date, removed 95/03/16, redundant.",
                     "; 95/03/16 Save options settings added this date."}));
    // The date 2031-04-07 is written with a two-digit year as 31/04/07. Only one of the two
    // preferences is in the skeleton, and a blank line ends the file.
    EXPECT_EQ(lines.mid(6), QStringList({"; 31/04/07 Created this date.", "", "[Window]", "",
                                         "[Preferences]", "Output to Clipboard=True", ""}));
}

TEST_F(SettingsFileTest, SkeletonNeverReplacesAFile) {
    WriteLines({"[Mine]", "k=1"});
    // An existing file counts as success, so a caller can ask for the file at each start without
    // first looking whether it is there.
    EXPECT_TRUE(CreateSettingsFile(file));
    EXPECT_EQ(Lines(), QStringList({"[Mine]", "k=1"}));
}

TEST_F(SettingsFileTest, FirstStartCreatesSkeletonWithBothPreferencesOn) {
    // The two marks start out different so that the result shows what the read did: saving on exit
    // has no key in the skeleton, yet it must turn from false to true.
    WizardState state;
    state.outputToClipboard = true;
    state.saveSettingsOnExit = false;
    // Reading the preferences is what creates the missing file here; the test itself makes no call
    // to CreateSettingsFile.
    ReadPreferences(file, state);
    EXPECT_EQ(Lines().size(), 13);
    EXPECT_TRUE(state.outputToClipboard);
    EXPECT_TRUE(state.saveSettingsOnExit);
}

struct PreferenceCase {
    // Becomes part of the test's name through the lambda of the instantiation, so it may hold only
    // letters, digits and underscores and must be unique in its list.
    const char *name;
    // The lines that follow the [Preferences] header; an empty list leaves a section without keys.
    QStringList preferenceLines;
    bool outputToClipboard, saveSettingsOnExit;
};

class Preferences : public SettingsTest, public ::testing::WithParamInterface<PreferenceCase> {};

TEST_P(Preferences, ReadAsTheMenuMarks) {
    const PreferenceCase &c = GetParam();
    // The file exists before the read, so no skeleton is made and the section holds just the lines
    // of the case.
    WriteLines(QStringList({"[Preferences]"}) + c.preferenceLines);
    WizardState state; // both marks start as designed (checked)
    ReadPreferences(file, state);
    EXPECT_EQ(state.outputToClipboard, c.outputToClipboard);
    EXPECT_EQ(state.saveSettingsOnExit, c.saveSettingsOnExit);
}

// Keys and the word True match in any case. A missing or empty value gives true for both marks,
// while any other text tried here, such as Yes or 1, gives false rather than the default.
INSTANTIATE_TEST_SUITE_P(
    SettingsFile, Preferences,
    ::testing::Values(
        PreferenceCase{"BothMissing", {}, true, true},
        PreferenceCase{
            "BothFalse", {"Output to Clipboard=False", "Save Session Options=False"}, false, false},
        PreferenceCase{
            "AnyCaseTrue", {"output to clipboard=TRUE", "SAVE SESSION OPTIONS=true"}, true, true},
        PreferenceCase{
            "EmptyKeepsOrDefaults", {"Output to Clipboard=", "Save Session Options="}, true, true},
        PreferenceCase{"OtherTextIsFalse",
                       {"Output to Clipboard=Yes", "Save Session Options=1"},
                       false,
                       false}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SettingsFileTest, WindowPlacementTakesOnlyWholeNumbers) {
    WriteLines(
        {"[Window]", "Left=abc", "Top= 1230.5 ", "Screen Width=1.5e4", "Screen Height=12px"});
    WizardState state;
    // Four different start values, in the order left, top, screen width, screen height, so that a
    // key that is ignored can be told from one that is read into the wrong field.
    state.placement = {7, 8, 9, 10};
    ReadPreferences(file, state);
    EXPECT_EQ(state.placement.left, 7); // not numeric: ignored
    // The value is written with a blank on each side, which must not stop it from being read, and
    // the fraction is kept.
    EXPECT_EQ(state.placement.top, 1230.5f);
    // Exponents count as numbers: 1.5e4 is 15000.
    EXPECT_EQ(state.placement.screenWidth, 15000);
    // Trailing letters spoil the whole value. Taking the leading digits would give 12, but the 10
    // from before the read has to stay.
    EXPECT_EQ(state.placement.screenHeight, 10);
}

// ---- Loading the saved design -----------------------------------------------------------------

struct LoadCase {
    const char *name;
    // The whole content of the file, section headers included, so one case can span several
    // sections.
    QStringList lines;
    std::function<void()> before; // settings as they stood before the file was read
    // Choices, texts and the help stash are checked through the state passed in; the engine
    // settings are globals, so the checks read those directly.
    std::function<void(const WizardState &)> check;
};

class LoadEdge : public SettingsTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadEdge, ReadsAsTheKeyTablesSay) {
    const LoadCase &c = GetParam();
    // The file is written in full for each case, and the fixture has already put the engine
    // settings back to factory values, so only the lines and the optional preparation decide the
    // result.
    WriteLines(c.lines);
    // Most cases leave this empty, and calling an empty std::function throws, so it has to be
    // tested first.
    if (c.before)
        c.before();
    WizardState state;
    // The load reports true because the file exists, however many keys it lacks or holds with
    // unusable values.
    EXPECT_TRUE(LoadAllSettings(file, state));
    c.check(state);
}

// These three carry their brackets because the cases use them directly as lines of the file.
const QString kWendrel = "[Saved Wendrel Settings]";
const QString kMisc = "[Saved Miscellaneous Information]";
const QString kFont = "[Saved Message Font Information]";

// The cases fix three rules that differ by kind of key: a choice falls back to a set value when it
// is missing or unknown, an engine setting stays as it was when its key is missing, and a number
// that is too large stops at the limit of its type.
INSTANTIATE_TEST_SUITE_P(
    SettingsFile, LoadEdge,
    ::testing::Values(
        LoadCase{"DefaultButton2",
                 {kWendrel, "WDL_Default=MB_DefButton2"},
                 {},
                 [](const WizardState &s) { EXPECT_EQ(s.options.defaultButton, 256); }},
        LoadCase{"ButtonSetInLowerCaseFallsBack",
                 {kWendrel, "WDL_Button=mb_ok"},
                 {},
                 [](const WizardState &s) { EXPECT_EQ(s.options.buttons, 3); }},
        LoadCase{"MissingChoicesTakeFallbacks",
                 {kWendrel, "WDL_Button=MB_OK"},
                 {},
                 [](const WizardState &s) {
                     // MB_OK is 0, so this also shows that a choice of zero is a real value and is
                     // not mistaken for a missing key, which would give 3.
                     EXPECT_EQ(s.options.buttons, 0);
                     // The remaining keys are absent and take the fallbacks: icon 64, default
                     // button 512 (the third button), modality 0 and the function form.
                     EXPECT_EQ(s.options.icon, 64);
                     EXPECT_EQ(s.options.defaultButton, 512);
                     EXPECT_EQ(s.options.modality, 0);
                     EXPECT_TRUE(s.options.functionForm);
                 }},
        LoadCase{"AllChoices",
                 {kWendrel, "WDL_Button=MB_RetryCancel", "WDL_Default=MB_DefButton1",
                  "WDL_Icon=MB_IconStop", "WDL_Modal=MB_SystemModal", "WDL_SubFun=Subroutine"},
                 {},
                 [](const WizardState &s) {
                     // Each value here differs from the fallback for its key, so a choice that was
                     // not read would show up.
                     EXPECT_EQ(s.options.buttons, 5);
                     EXPECT_EQ(s.options.defaultButton, 0);
                     EXPECT_EQ(s.options.icon, 16);
                     EXPECT_EQ(s.options.modality, 4096);
                     EXPECT_FALSE(s.options.functionForm);
                 }},
        LoadCase{"NoTitleInCapitals",
                 {kMisc, "QRV_NoTitle=TRUE", "QRV_NoSeparator=Yes", "QRV_UseCtl3D=1"},
                 [] { QRV_NoSeparator = VbTrue, QRV_UseCtl3D = VbTrue; },
                 [](const WizardState &) {
                     // Flags follow the rule of the preferences: True in any case is true, and Yes
                     // or 1 is false. The two flags expected to be false are first set to true, so
                     // the file must have changed them.
                     EXPECT_EQ(QRV_NoTitle, VbTrue);
                     EXPECT_EQ(QRV_NoSeparator, VbFalse);
                     EXPECT_EQ(QRV_UseCtl3D, VbFalse);
                 }},
        LoadCase{"MissingAlignmentUnchanged",
                 {kFont, "QRV_FontName=Arial"},
                 [] { QRV_Alignment = 1; },
                 [](const WizardState &) { EXPECT_EQ(QRV_Alignment, 1); }},
        LoadCase{"UnknownAlignmentIsCenter",
                 {kFont, "QRV_Alignment=Justify"},
                 [] { QRV_Alignment = 1; },
                 [](const WizardState &) { EXPECT_EQ(QRV_Alignment, 2); }},
        LoadCase{"FontSettings",
                 {kFont, "QRV_Alignment=Left_Justify", "QRV_FontName=Times New Roman",
                  "QRV_FontSize=9.75", "QRV_FontNotBold=True", "QRV_FontItalic=true",
                  "QRV_Font3D=SS_Font3D_Inset_Heavy"},
                 [] { QRV_Alignment = 2; },
                 [](const WizardState &) {
                     // Left is 0, right is 1 and center is 2. Starting from 2 shows that the zero
                     // came from the file.
                     EXPECT_EQ(QRV_Alignment, 0);
                     EXPECT_EQ(QRV_FontName, "Times New Roman");
                     // 9.75 has an exact binary form, so comparing floats for equality holds here;
                     // a size such as 9.1 would depend on how it was rounded.
                     EXPECT_EQ(QRV_FontSize, 9.75f);
                     EXPECT_EQ(QRV_FontNotBold, VbTrue);
                     EXPECT_EQ(QRV_FontItalic, VbTrue);
                     EXPECT_EQ(QRV_Font3D, 4);
                 }},
        LoadCase{
            "BalloonIcon",
            {kMisc, "QRV_Icon_Which=QRV_Icon_Balloon", "QRV_Splash=2.5", "QRV_BevelWidth=99999"},
            {},
            [](const WizardState &) {
                EXPECT_EQ(QRV_Icon_Which, 24);
                // A half does not round up: 2.5 gives 2, just as 12.5 gives 12 for the zone below.
                EXPECT_EQ(QRV_Splash, 2);
                // This setting has the range of a signed 16-bit number. Wrapping 99999 would give
                // -31073; the clamp gives the largest value instead.
                EXPECT_EQ(QRV_BevelWidth, 32767); // clamped, never wrapped
            }},
        LoadCase{"EmptyCaptionKeepsTheOldOne",
                 {"[" + kNames + "]", "QRV_UD_OK=", "QRV_UD_No=  &Non  "},
                 [] { QRV_UD_OK = "&Before"; },
                 [](const WizardState &) {
                     // An empty value counts as absent for a caption, so a load cannot clear a
                     // caption that is already set.
                     EXPECT_EQ(QRV_UD_OK, "&Before");
                     // The blanks around the value go, while the ampersand that marks the access
                     // key stays part of the text.
                     EXPECT_EQ(QRV_UD_No, "&Non");
                 }},
        LoadCase{"NonNumericZoneIsZero",
                 {"[Window]", "Left=abc", "[Saved Zone Information]", "QRV_ZoneLeft=abc",
                  "QRV_ZoneTop=12.5", "QRV_ZoneWidth=1e12"},
                 [] { QRV_ZoneLeft = 500; },
                 [](const WizardState &) {
                     // Text that is no number sets a zone value to 0 and so replaces the 500,
                     // whereas the window position in the same file would keep its old value.
                     EXPECT_EQ(QRV_ZoneLeft, 0);
                     EXPECT_EQ(QRV_ZoneTop, 12);
                     // Zone values have a 32-bit range, so 1e12 stops at 2147483647 and not at the
                     // 16-bit limit of the bevel width.
                     EXPECT_EQ(QRV_ZoneWidth, 2147483647);
                 }},
        LoadCase{"HelpIntoSettingAndStash",
                 {"[Saved Help Information]", "QRV_HelpCommand=1", "QRV_HelpFile=C:\\APP\\APP.HLP",
                  "QRV_HelpData=1066", "QRV_HelpCaption=&Aide"},
                 {},
                 [](const WizardState &s) {
                     EXPECT_EQ(QRV_HelpCommand, 1);
                     EXPECT_EQ(QRV_HelpFile, "C:\\APP\\APP.HLP");
                     // Help data stays text even when it is all digits. Code that needs a number
                     // has to convert it, and comparisons after a round trip have to be made on
                     // the text.
                     EXPECT_EQ(QRV_HelpData.typeId(), QMetaType::QString);
                     EXPECT_EQ(QRV_HelpData.toString(), "1066");
                     EXPECT_EQ(QRV_HelpCaption, "&Aide");
                     // The same four values must also reach the stash, so a change to how help
                     // settings are loaded has to keep both copies in step.
                     EXPECT_EQ(s.helpStash.command, 1);
                     EXPECT_EQ(s.helpStash.file, "C:\\APP\\APP.HLP");
                     EXPECT_EQ(s.helpStash.data.toString(), "1066");
                     EXPECT_EQ(s.helpStash.caption, "&Aide");
                 }},
        LoadCase{
            "MessageMarksBecomeBreaks",
            {"[" + kMsgTitle + "]", "QRV_Message=+++a||b\\\\c||\\\\d+++", "QRV_Title=+++ T||x +++"},
            {},
            [](const WizardState &s) {
                // The +++ wrapper is stripped, then two bars become CR and two backslashes become
                // LF. The C++ literal doubles each backslash, so the file holds a||b\\c||\\d,
                // which gives a CR b LF c CR LF d.
                EXPECT_EQ(U8(s.message), "a\rb\nc\r\nd");
                EXPECT_EQ(U8(s.title), " T||x "); // the title keeps its marks as text
            }},
        LoadCase{"MessageWithoutWrapper",
                 {"[" + kMsgTitle + "]", "QRV_Message=  plain  ", "QRV_Title=plain title"},
                 {},
                 [](const WizardState &s) {
                     // Without the wrapper the text is taken as a plain value, so its outer blanks
                     // are trimmed; with the wrapper they would be kept.
                     EXPECT_EQ(U8(s.message), "plain");
                     EXPECT_EQ(U8(s.title), "plain title");
                 }}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SettingsFileTest, MissingFileLeavesSettingsAndGivesFallbackChoices) {
    QRV_UD_OK = "&Kept";
    WizardState state;
    state.message = "kept";
    // The order is buttons, icon, default button, modality, function form. The values differ from
    // the fallbacks, so the reset of the choices can be seen.
    state.options = {0, 0, 0, 4096, false};
    // False tells the caller that there was no file, but the state is not untouched: texts and
    // engine settings stay, while the choices are set to the same fallbacks as for missing keys.
    EXPECT_FALSE(LoadAllSettings(file, state));
    EXPECT_EQ(QRV_UD_OK, "&Kept");
    EXPECT_EQ(state.message, "kept");
    EXPECT_EQ(state.options.buttons, 3);
    EXPECT_EQ(state.options.modality, 0);
    EXPECT_FALSE(QFile::exists(file)); // loading never writes
}

// ---- Saving ------------------------------------------------------------------------------

TEST_F(SettingsFileTest, MessageWithBlankAndLineBreakIsStoredWithMarks) {
    WizardState state;
    // The leading blank needs the wrapper and the break needs the marks; without them the blank
    // would be trimmed and the text would spill onto a second line of the file.
    state.message = " Line1\r\nLine2";
    state.title = "T";
    ASSERT_TRUE(SaveAllSettings(file, state));
    QString stored;
    // ReadIniValue hands back the text as stored, wrapper and marks included; decoding happens in
    // LoadAllSettings.
    ASSERT_TRUE(ReadIniValue(kMsgTitle, "QRV_Message", file, stored));
    EXPECT_EQ(U8(stored), "+++ Line1||\\\\Line2+++");
    WizardState back;
    LoadAllSettings(file, back);
    EXPECT_EQ(U8(back.message), " Line1\r\nLine2");
}

TEST_F(SettingsFileTest, FirstFullSaveAppendsTheSectionsInOrder) {
    CreateSettingsFile(file);
    // Planted so that the save has an obsolete key to remove.
    WriteIniValue("Preferences", "Display Message for 640 by 480 Resolution [VGA]", "True", file);
    // A new state has zero choices, so the save writes MB_OK and Subroutine. These are not the
    // fallbacks that a load gives for missing keys, 3 and the function form.
    WizardState state;
    ASSERT_TRUE(SaveAllSettings(file, state));
    QStringList sections;
    for (const QString &line : Lines())
        if (line.startsWith('['))
            sections << line;
    // The two sections of the skeleton keep their place at the top, and the eight saved sections
    // follow in a fixed order.
    EXPECT_EQ(sections,
              QStringList({"[Window]", "[Preferences]", "[Saved Command Button Names]",
                           "[Saved Message Font Information]",
                           "[Saved Command Button Font Information]", "[Saved Help Information]",
                           "[Saved Message and Title]", "[Saved Zone Information]",
                           "[Saved Miscellaneous Information]", "[Saved Wendrel Settings]"}));
    const QByteArray bytes = Bytes();
    EXPECT_FALSE(bytes.contains("640 by 480"));
    // This key was not in the file beforehand, so the save must not bring it in either.
    EXPECT_FALSE(bytes.contains("Register Form3DMsgBox"));
    // Empty values are written too, with the table's encodings.
    for (const char *line :
         {"QRV_UD_OK=\r\n", "QRV_Alignment=Left_Justify\r\n", "QRV_FontSize=0\r\n",
          "QRV_Font3D=SS_Font3D_None\r\n", "QRV_Icon_Which=QRV_Icon_\r\n", "QRV_HelpData=\r\n",
          "QRV_Message=++++++\r\n", "WDL_Button=MB_OK\r\n", "WDL_SubFun=Subroutine\r\n"})
        EXPECT_TRUE(bytes.contains(line)) << line;
}

TEST_F(SettingsFileTest, ObsoleteKeysAreGoneAfterAFullSaveEvenWhenRepeated) {
    // Both keys appear twice and one of them also in lower case. Removing just the first match, or
    // matching case exactly, would leave a line that a later read could find.
    WriteLines({"[Preferences]", "Display Message for 640 by 480 Resolution [VGA]=True",
                "register form3dmsgbox with ctl3d.dll=True", "Output to Clipboard=True",
                "Display Message for 640 by 480 Resolution [VGA]=False",
                "Register Form3DMsgBox with CTL3D.DLL=False"});
    ASSERT_TRUE(SaveAllSettings(file, WizardState()));
    QString v;
    EXPECT_FALSE(
        ReadIniValue("Preferences", "Display Message for 640 by 480 Resolution [VGA]", file, v));
    EXPECT_FALSE(ReadIniValue("Preferences", "Register Form3DMsgBox with CTL3D.DLL", file, v));
    // The lines are taken out whole, leaving no blank lines behind, and the neighbouring key is
    // kept.
    EXPECT_EQ(Lines().mid(0, 2), QStringList({"[Preferences]", "Output to Clipboard=True"}));
}

TEST_F(SettingsFileTest, EverySavedSettingComesBack) {
    // Every engine setting away from its start value, with the texts and
    // numbers that are hardest to keep: line breaks, a huge zone, a negative bevel.
    QuorvelSettings design = testutil::DistinctSettings();
    design.UD_OK = "&D'accord";
    design.UD_Cancel = QString::fromUtf8("&Annulé");
    // A caption is stored without the +++ wrapper, yet its line break must still fit on one line
    // of the file and come back.
    design.UD_Abort = "Abort\r\nNow";
    design.Icon_Which = 13;
    design.HelpData = "keyword\nwith break";
    design.ZoneLeft = -120;
    design.ZoneHeight = 123456789;
    design.BevelWidth = -3;
    // Apply copies the struct into the engine's globals, which is where the save takes its values
    // from; changing the struct after this has no effect on the file.
    design.Apply();
    QList<QVariant> saved;
    // The reference copy is taken after Apply and before the factory values return, as the globals
    // are overwritten below.
    QRV_Globals_Save(saved);

    WizardState state;
    state.message = "m";
    // Buttons 2, icon 48, default button 256, modality 4096 and no function form: none equals its
    // load fallback of 3, 64, 512, 0 and true.
    state.options = {2, 48, 256, 4096, false};
    ASSERT_TRUE(SaveAllSettings(file, state));
    // Clears the saved settings from memory, so that the values compared below can have come only
    // from the file.
    QRV_Globals_Restore(FactorySnapshot);
    WizardState back;
    ASSERT_TRUE(LoadAllSettings(file, back));
    // The comparison is made on text because a value may return with another type, as help data
    // comes back as a string. The index runs over the saved settings alone, which leaves out the
    // two switches.
    for (int i = 0; i < QRV_SavedSettingCount; ++i)
        EXPECT_EQ(U8(QRV_GetSetting(i).toString()), U8(saved[i].toString()))
            << U8(QRV_SettingName(i));
    // The two switches are not design settings: a load leaves them as they are.
    EXPECT_EQ(QRV_UnloadAfterDisplay, design.UnloadAfterDisplay);
    // The factory restore above also lies between Apply and this check, so the switches have to
    // outlast both that restore and the load.
    EXPECT_EQ(QRV_MessageFrame, design.MessageFrame);
    EXPECT_EQ(back.options.buttons, 2);
    EXPECT_EQ(back.options.icon, 48);
    EXPECT_EQ(back.options.defaultButton, 256);
    EXPECT_EQ(back.options.modality, 4096);
    EXPECT_FALSE(back.options.functionForm);
}

TEST_F(SettingsFileTest, NumericHelpDataIsWrittenInDecimal) {
    QRV_HelpData = 1066;
    ASSERT_TRUE(SaveAllSettings(file, WizardState()));
    // The line breaks on both sides make the match cover a whole line, so a longer number or key
    // cannot pass.
    EXPECT_TRUE(Bytes().contains("\r\nQRV_HelpData=1066\r\n"));
    // Help data is a variant and may hold a whole number, a fraction or text. The second save also
    // has to replace the line of the first.
    QRV_HelpData = 2.5;
    ASSERT_TRUE(SaveAllSettings(file, WizardState()));
    EXPECT_TRUE(Bytes().contains("\r\nQRV_HelpData=2.5\r\n"));
}

struct TextCase {
    const char *name;
    // Used for the message, the title and two captions at once, so it must suit both the wrapped
    // and the plain form of storage.
    QString text;
};

class TextRoundTrip : public SettingsTest, public ::testing::WithParamInterface<TextCase> {};

// Messages and titles come back identical and never add a line, section or key.
TEST_P(TextRoundTrip, MessageTitleAndCaptionComeBackIdentical) {
    const QString text = GetParam().text;
    WizardState state;
    // A save with empty texts puts each key in the file, so the second save has no reason to add a
    // line. The count taken here is what the texts must not change.
    ASSERT_TRUE(SaveAllSettings(file, state));
    const qsizetype plainLines = Lines().size();

    state.message = text;
    state.title = text;
    QRV_UD_Cancel = text;
    QRV_HelpCaption = text;
    ASSERT_TRUE(SaveAllSettings(file, state));
    EXPECT_EQ(Lines().size(), plainLines);
    // Counting raw line ends as well as parsed lines catches a break that slipped into a value
    // unencoded.
    EXPECT_EQ(Bytes().count("\r\n"), plainLines);

    // The captions are still in the globals from the save, and without this reset a load that read
    // nothing would seem to succeed.
    QRV_Globals_Restore(FactorySnapshot);
    WizardState back;
    ASSERT_TRUE(LoadAllSettings(file, back));
    EXPECT_EQ(U8(back.message), U8(text));
    EXPECT_EQ(U8(back.title), U8(text));
    // Captions are read with blanks trimmed, as every plain value is.
    EXPECT_EQ(U8(QRV_UD_Cancel), U8(TrimSpaces(text)));
    // The two captions live in different sections but must be encoded and trimmed alike.
    EXPECT_EQ(U8(QRV_HelpCaption), U8(QRV_UD_Cancel));
}

// The cases go for what could break the format: breaks of each kind, outer blanks, text that looks
// like a section header or like the wrapper, and an escape mark followed by a literal backslash
// and r that must not turn into a break. The long text has 600 times 18, or 10800, characters. The
// last case ends in a surrogate pair for U+1FFFF, a code point that is valid to encode though it
// is no character.
INSTANTIATE_TEST_SUITE_P(
    SettingsFile, TextRoundTrip,
    ::testing::Values(
        TextCase{"Quotes", "He said \"hi\" and \"\"bye\""}, TextCase{"Cr", "one\rtwo"},
        TextCase{"Lf", "one\ntwo"}, TextCase{"CrLf", "one\r\ntwo\r\n"},
        TextCase{"LfCr", "one\n\rtwo"}, TextCase{"BlanksBothEnds", "   padded text   "},
        TextCase{"BreaksAtBothEnds", "\r\nmiddle\r\n"},
        TextCase{"French", QString::fromUtf8("&Annuler l'opération, s'il vous plaît é")},
        TextCase{"Symbols", QString::fromUtf8("€ ™ „quotes“ 😀 日本")},
        TextCase{"LooksLikeLayout", "x\r\n[Saved Wendrel Settings]\r\nWDL_Button=MB_OK"},
        TextCase{"WrapperInside", "+++inner+++"}, TextCase{"EqualsAndSemicolon", "a=b; c"},
        TextCase{"ControlCharacters", QString::fromUtf8("tab\there\x01\x7F")},
        TextCase{"EscapeMark", QString(QChar(0x241B)) + "\\r not a break"}, TextCase{"Empty", ""},
        TextCase{"LongerThanTheOldProfileBuffer", QString("long message line ").repeated(600)},
        TextCase{"Noncharacters", QString::fromUtf8("é \uFFFE \uFFFF \uFDD0 ") + QChar(0xD83F) +
                                      QChar(0xDFFF) + " \u00E9"}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SettingsFileTest, MarksInsideAMessageReadAsBreaks) {
    WizardState state;
    // Two bars and two backslashes typed as text are stored unchanged, which makes them equal to
    // the marks for breaks, so the load returns CR and LF. A message cannot hold these pairs
    // literally.
    state.message = "a||b\\\\c";
    ASSERT_TRUE(SaveAllSettings(file, state));
    WizardState back;
    LoadAllSettings(file, back);
    EXPECT_EQ(U8(back.message), "a\rb\nc");
}

TEST_F(SettingsFileTest, BarOrBackslashNextToABreakIsTheMarksLimit) {
    // The marks cannot tell a bar before a CR from the mark itself.
    WizardState state;
    // The CR becomes two bars, so the file holds a|||b. Reading from the left takes the first two
    // bars as the break and leaves the third as text, which moves the bar behind the CR.
    state.message = "a|\rb";
    ASSERT_TRUE(SaveAllSettings(file, state));
    WizardState back;
    LoadAllSettings(file, back);
    EXPECT_EQ(U8(back.message), "a\r|b");
}

// ---- The whole file, byte for byte -------------------------------------------------------------

// Every saved setting away from its start value, each written in its own form.
void SetDistinctDesign(WizardState &state) {
    // The engine part of the design goes into globals and the rest into the state, so a caller
    // that wants to compare later has to copy the globals before resetting them.
    QRV_UD_OK = "&D'accord";
    QRV_UD_Cancel = QString::fromUtf8("&Annulé");
    QRV_UD_Abort = "Ab&ort";
    QRV_UD_Retry = "&Encore";
    QRV_UD_Ignore = "I&gnore";
    QRV_UD_Yes = "&Ja";
    QRV_UD_No = "&Nein";
    // Settings with named values are set by number here and appear by name in the file: alignment
    // 1 is written as Right_Justify, and the 3D styles 3 and 2 as Inset_Light and Raised_Heavy.
    QRV_Alignment = 1;
    QRV_FontName = "Courier New";
    // The fractions used for sizes and for the window top have exact binary forms, so they are
    // written as short decimals such as 9.75.
    QRV_FontSize = 9.75f;
    QRV_FontNotBold = VbTrue;
    QRV_FontItalic = VbFalse;
    QRV_Font3D = 3;
    QRV_Commands_FontName = "Arial";
    QRV_Commands_FontSize = 8.25f;
    QRV_Commands_FontNotBold = VbFalse;
    QRV_Commands_FontItalic = VbTrue;
    QRV_Commands_Font3D = 2;
    QRV_Commands_No3D = VbTrue;
    QRV_HelpCommand = 1;
    QRV_HelpFile = "C:\\APP\\APP.HLP";
    // Set as a number, though a load brings it back as the text 1066; tests that compare the two
    // convert both to text.
    QRV_HelpData = 1066;
    QRV_HelpCaption = "&Hilfe";
    // The negative values, here and for the bevel width, check that the sign is written and read.
    QRV_ZoneLeft = -120;
    QRV_ZoneTop = 345;
    QRV_ZoneWidth = 6795;
    QRV_ZoneHeight = 4500;
    QRV_Splash = 1500;
    QRV_NoButtons = VbTrue;
    QRV_Icon_Which = 2;
    QRV_Icon_FileName = "C:\\ICONS\\BULB.ICO";
    QRV_VGA_Messages = VbTrue;
    QRV_NoTitle = VbFalse;
    QRV_UseCtl3D = VbTrue;
    QRV_NoSeparator = VbTrue;
    QRV_BevelWidth = -1;
    state.message = " Line1\r\nLine2";
    state.title = "\"T\"";
    // Written as MB_YesNo, MB_IconQuestion, MB_DefButton2, MB_SystemModal and Subroutine. The icon
    // comes before the default button here, while the file has the default button first.
    state.options = {4, 32, 256, 4096, false};
    state.saveSettingsOnExit = true;
    // Left, top, screen width, screen height, the same order as the keys of the [Window] section.
    state.placement = {1230, 945.5f, 15360, 11520};
}

// The file after the first start and an exit with saving, as the key tables lay it out:
// the skeleton, then the eight sections in their order, each key in its table's order.
const QStringList kWholeFile = {
    "; Wendrel.Ini - Wendrel Initialization File",
    "MAKER",
    "; 94/11/19 Window settings added this date.",
    "; 95/01/30 VGA Size setting added this date, removed 95/03/16, redundant.",
    "; 95/03/06 Use Ctl3D added this date, removed 95/03/16, redundant.",
    "; 95/03/16 Save options settings added this date.",
    "; 31/04/07 Created this date.",
    "",
    "[Window]",
    "Left=1230",
    "Top=945.5",
    "Screen Width=15360",
    "Screen Height=11520",
    "",
    "[Preferences]",
    "Output to Clipboard=True",
    "Save Session Options=True",
    "",
    "[Saved Command Button Names]",
    "QRV_UD_OK=&D'accord",
    QString::fromUtf8("QRV_UD_Cancel=&Annulé"),
    "QRV_UD_Abort=Ab&ort",
    "QRV_UD_Retry=&Encore",
    "QRV_UD_Ignore=I&gnore",
    "QRV_UD_Yes=&Ja",
    "QRV_UD_No=&Nein",
    "",
    "[Saved Message Font Information]",
    "QRV_Alignment=Right_Justify",
    "QRV_FontName=Courier New",
    "QRV_FontSize=9.75",
    "QRV_FontNotBold=True",
    "QRV_FontItalic=False",
    "QRV_Font3D=SS_Font3D_Inset_Light",
    "",
    "[Saved Command Button Font Information]",
    "QRV_Commands_FontName=Arial",
    "QRV_Commands_FontSize=8.25",
    "QRV_Commands_FontNotBold=False",
    "QRV_Commands_FontItalic=True",
    "QRV_Commands_Font3D=SS_Font3D_Raised_Heavy",
    "QRV_Commands_No3D=True",
    "",
    "[Saved Help Information]",
    "QRV_HelpCommand=1",
    "QRV_HelpFile=C:\\APP\\APP.HLP",
    "QRV_HelpData=1066",
    "QRV_HelpCaption=&Hilfe",
    "",
    "[Saved Message and Title]",
    "QRV_Message=+++ Line1||\\\\Line2+++",
    "QRV_Title=+++\"T\"+++",
    "",
    "[Saved Zone Information]",
    "QRV_ZoneLeft=-120",
    "QRV_ZoneTop=345",
    "QRV_ZoneWidth=6795",
    "QRV_ZoneHeight=4500",
    "",
    "[Saved Miscellaneous Information]",
    "QRV_Splash=1500",
    "QRV_NoButtons=True",
    "QRV_Icon_Which=QRV_Icon_Notice",
    "QRV_Icon_FileName=C:\\ICONS\\BULB.ICO",
    "QRV_VGA_Messages=True",
    "QRV_NoTitle=False",
    "QRV_UseCtl3D=True",
    "QRV_NoSeparator=True",
    "QRV_BevelWidth=-1",
    "",
    "[Saved Wendrel Settings]",
    "WDL_Button=MB_YesNo",
    "WDL_Default=MB_DefButton2",
    "WDL_Icon=MB_IconQuestion",
    "WDL_Modal=MB_SystemModal",
    "WDL_SubFun=Subroutine",
};

TEST_F(SettingsFileTest, ExitAfterFirstStartWritesTheWholeFileInTableOrder) {
    ASSERT_TRUE(CreateSettingsFile(file, QDate(2031, 4, 7)));
    // The obsolete keys of an earlier version go with the first full save.
    WriteIniValue("Preferences", "Display Message for 640 by 480 Resolution [VGA]", "True", file);
    // The two planted keys have different values, since removal must not depend on what an
    // obsolete key says.
    WriteIniValue("Preferences", "Register Form3DMsgBox with CTL3D.DLL", "False", file);
    WizardState state;
    SetDistinctDesign(state);
    ASSERT_TRUE(SaveSettingsAtExit(file, state));
    QStringList lines = Lines();
    // Stops the test before the index below if the file came out almost empty.
    ASSERT_GT(lines.size(), 1);
    // The second comment line is replaced by the placeholder that the expected list holds, so its
    // wording is not compared here.
    lines[1] = "MAKER";
    // Joined into one text, the comparison covers order, blank lines and the number of lines at
    // once. The line ends themselves are not seen, as Lines() has already split the file.
    EXPECT_EQ(U8(lines.join("\n")), U8(kWholeFile.join("\n")));
}

TEST_F(SettingsFileTest, TheWholeFileLoadsIntoEverySettingAndChoice) {
    WizardState expected;
    // Sets the globals as well as the state, so the order below matters: copy the globals, reset
    // them, and only then load.
    SetDistinctDesign(expected);
    QList<QVariant> want;
    QRV_Globals_Save(want);
    QRV_Globals_Restore(FactorySnapshot);

    // The placeholder line goes into the file as it is. It is neither a comment nor a key and
    // stands before the first section, so the reads have to pass over it.
    WriteLines(kWholeFile);
    WizardState state;
    // Placement and preferences come from this call and the design from the next one; both are
    // needed to fill what is compared below.
    ReadPreferences(file, state);
    ASSERT_TRUE(LoadAllSettings(file, state));
    // Compared as text because the help data was set as a number and returns as a string.
    for (int i = 0; i < QRV_SavedSettingCount; ++i)
        EXPECT_EQ(U8(QRV_GetSetting(i).toString()), U8(want[i].toString()))
            << U8(QRV_SettingName(i));
    EXPECT_EQ(U8(state.message), U8(expected.message));
    EXPECT_EQ(U8(state.title), U8(expected.title));
    EXPECT_EQ(state.options.buttons, expected.options.buttons);
    EXPECT_EQ(state.options.icon, expected.options.icon);
    EXPECT_EQ(state.options.defaultButton, expected.options.defaultButton);
    EXPECT_EQ(state.options.modality, expected.options.modality);
    EXPECT_EQ(state.options.functionForm, expected.options.functionForm);
    EXPECT_EQ(state.placement.left, expected.placement.left);
    EXPECT_EQ(state.placement.top, expected.placement.top);
    EXPECT_EQ(state.placement.screenWidth, expected.placement.screenWidth);
    EXPECT_EQ(state.placement.screenHeight, expected.placement.screenHeight);
    // Checked against literal values because SetDistinctDesign sets the help globals but does not
    // fill the stash of the expected state.
    EXPECT_EQ(state.helpStash.command, 1);
    EXPECT_EQ(state.helpStash.file, "C:\\APP\\APP.HLP");
    EXPECT_EQ(state.helpStash.data.toString(), "1066");
    EXPECT_EQ(state.helpStash.caption, "&Hilfe");
}

// ---- Encodings through a full load and save -------------------------------------------------

// Everything a load sets, as text: the engine settings, message, title and choices.
QStringList LoadedDesign(const QString &file, WizardState &state) {
    // Both the globals and the state are reset first, so that the result depends on the file alone
    // and two calls can be compared with each other.
    QRV_Globals_Restore(FactorySnapshot);
    state = WizardState();
    LoadAllSettings(file, state);
    QStringList out;
    // Each entry carries the setting's name, so a failed comparison of two lists shows which
    // setting differs.
    for (int i = 0; i < QRV_SavedSettingCount; ++i)
        out << QRV_SettingName(i) + "=" + QRV_GetSetting(i).toString();
    const OptionState &o = state.options;
    // Window placement and the two preferences are left out, since ReadPreferences is not called
    // here.
    out << "message=" + state.message << "title=" + state.title
        << QString("choices=%1 %2 %3 %4 %5")
               .arg(o.buttons)
               .arg(o.defaultButton)
               .arg(o.icon)
               .arg(o.modality)
               .arg(o.functionForm);
    return out;
}

TEST_F(SettingsFileTest, AStrayByteChangesOnlyItsOwnLineAndASaveKeepsEveryValue) {
    // A comment typed in an old editor next to lines the program wrote in UTF-8.
    const QByteArray comment = "; r\xE9sum\xE9 \xFF by hand\r\n";
    // A lone E9 byte is not valid UTF-8, although other lines of the same file are. The encoding
    // therefore has to be judged line by line: this one reads as é, while C3 A9 in the title gives
    // é as well.
    const QByteArray cancel = "QRV_UD_Cancel=&Annul\xE9\r\n";
    // The last literal is split after \x99 because a hex escape in C++ takes in all hex digits
    // that follow, and the first letters of accord are such digits. The final line ends in a bare
    // LF on purpose.
    WriteBytes(comment +
               "[Saved Message and Title]\r\nQRV_Title=+++caf\xC3\xA9 \xE2\x82\xAC+++\r\n"
               "[Saved Command Button Names]\r\n" +
               cancel +
               "QRV_UD_OK=&D\xE2\x80\x99"
               "accord\n");
    WizardState state;
    // Kept as the reference for the loads after the save, which must give the same list.
    const QStringList design = LoadedDesign(file, state);
    EXPECT_EQ(U8(state.title), "café €");
    EXPECT_EQ(U8(QRV_UD_Cancel), "&Annulé");
    EXPECT_EQ(U8(QRV_UD_OK), "&D’accord");

    // A save that changes no value: every value reads back as the same text, and
    // the lines it had nothing new to write keep their bytes.
    ASSERT_TRUE(SaveAllSettings(file, state));
    const QByteArray saved = Bytes();
    // The comment cannot be read as UTF-8, so it has to be carried through as raw bytes; decoding
    // and encoding it again would change it.
    EXPECT_TRUE(saved.startsWith(comment));
    // The value is unchanged, so the line keeps its single E9 byte instead of being rewritten as
    // UTF-8.
    EXPECT_TRUE(saved.contains("\r\n" + cancel));
    // The text of this line is kept too, but its bare LF has become CR LF.
    EXPECT_TRUE(saved.contains("\r\nQRV_UD_OK=&D\xE2\x80\x99"
                               "accord\r\n"));
    WizardState back;
    EXPECT_EQ(LoadedDesign(file, back), design);
    // And again: the file has settled.
    ASSERT_TRUE(SaveAllSettings(file, back));
    // A second save must find nothing to do; otherwise the file would change a little at each
    // exit.
    EXPECT_EQ(Bytes(), saved);
}

TEST_F(SettingsFileTest, Utf16FileIsReadAndSavedAsUtf8) {
    const QString text = QString::fromUtf8("[Saved Message and Title]\r\n"
                                           "QRV_Title=+++Café € 😀+++\r\n"
                                           "; a note\r\n"
                                           "[Saved Command Button Names]\r\n"
                                           "QRV_UD_OK=&D'accord\r\n");
    // The same text is tried in both byte orders, and the byte order mark is what tells them
    // apart.
    for (const bool bigEndian : {false, true}) {
        // What a Windows editor's "Unicode" (and "Unicode big endian") saves.
        QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        // Iterating a QString yields UTF-16 units, so the emoji arrives as two surrogates and each
        // is written as its own pair of bytes, as UTF-16 requires.
        for (const QChar c : text) {
            // For é, U+00E9, the high byte is 00 and the low byte E9, stored as E9 00 in little
            // endian and as 00 E9 in big endian.
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
            bytes += bigEndian ? hi : lo;
            bytes += bigEndian ? lo : hi;
        }
        WriteBytes(bytes);
        WizardState state;
        const QStringList design = LoadedDesign(file, state);
        EXPECT_EQ(U8(state.title), "Café € 😀") << bigEndian;
        EXPECT_EQ(U8(QRV_UD_OK), "&D'accord");

        ASSERT_TRUE(SaveAllSettings(file, state));
        const QByteArray saved = Bytes();
        // Starting with the very text means that the byte order mark is gone. The check stops at
        // the note because the save adds the keys that are missing, so the rest of the file is not
        // the same as before.
        EXPECT_TRUE(saved.startsWith(text.toUtf8().first(text.toUtf8().indexOf("; a note"))));
        EXPECT_TRUE(saved.contains("\r\n; a note\r\n"));
        // A zero byte would be a sign of UTF-16 left over, since this text has none in UTF-8.
        EXPECT_FALSE(saved.contains('\0'));
        WizardState back;
        EXPECT_EQ(LoadedDesign(file, back), design);
    }
}

// ---- What's New --------------------------------------------------------------------------------

TEST_F(SettingsFileTest, WhatsNewPreference) {
    // The message is held back when the value has both 3.04 and False, in either order. The key
    // matches in any case but the word does not: a lower-case false leaves the message on, and so
    // does a False stored with 2.80.
    const struct {
        const char *line;
        bool wanted;
    } cases[] = {{"Display What's New Message=3.04 False", false},
                 {"Display What's New Message=3.04 false", true},
                 {"Display What's New Message=2.80 False", true},
                 {"Display What's New Message=3.04 True", true},
                 {"display what's new message=False 3.04", false},
                 {"Other=1", true}};
    for (const auto &c : cases) {
        WriteLines({"[Preferences]", c.line});
        EXPECT_EQ(WhatsNewWanted(file), c.wanted) << c.line;
    }
    QFile::remove(file);
    // Without a file the message is wanted, as it is when the key is missing.
    EXPECT_TRUE(WhatsNewWanted(file));
    // Saving the choice creates the file by itself, with only this section and key and not the
    // skeleton.
    EXPECT_TRUE(SaveWhatsNewChoice(file, false));
    EXPECT_FALSE(WhatsNewWanted(file));
    EXPECT_TRUE(SaveWhatsNewChoice(file, true));
    // The second choice replaced the first on the same line, and the version is written in front
    // of the answer.
    EXPECT_EQ(Lines(), QStringList({"[Preferences]", "Display What's New Message=3.04 True"}));
}

// ---- Exit ------------------------------------------------------------------------------------

TEST_F(SettingsFileTest, ExitWithoutSavingWritesOnlyPreferenceAndPlacement) {
    CreateSettingsFile(file);
    WizardState state;
    state.saveSettingsOnExit = false;
    state.placement = {1230, 945.5f, 15360, 11520};
    ASSERT_TRUE(SaveSettingsAtExit(file, state));
    const QStringList lines = Lines();
    // The first eight lines of the skeleton, seven comments and a blank, are skipped. New keys go
    // into the sections that exist, ahead of the blank line that closes each one, and no saved
    // section is added.
    EXPECT_EQ(lines.mid(8),
              QStringList({"[Window]", "Left=1230", "Top=945.5", "Screen Width=15360",
                           "Screen Height=11520", "", "[Preferences]", "Output to Clipboard=True",
                           "Save Session Options=False", ""}));
}

TEST_F(SettingsFileTest, ExitWithSavingAlsoSavesTheDesign) {
    CreateSettingsFile(file);
    WizardState state;
    state.message = "exit message";
    ASSERT_TRUE(SaveSettingsAtExit(file, state));
    WizardState back;
    // The preference and the message are read by different calls, so both are needed to see that
    // one exit wrote both.
    ReadPreferences(file, back);
    LoadAllSettings(file, back);
    EXPECT_TRUE(back.saveSettingsOnExit);
    EXPECT_EQ(back.message, "exit message");
    // Switching saving off freezes the saved sections.
    state.saveSettingsOnExit = false;
    state.message = "not saved";
    ASSERT_TRUE(SaveSettingsAtExit(file, state));
    // Loads into the same state as before; the message has to match what the earlier exit wrote.
    LoadAllSettings(file, back);
    EXPECT_EQ(back.message, "exit message");
}

// ---- Two wizards on one folder ------------------------------------------------------------------

// A run of the wizard as far as the file sees it: startup's reads, the
// design loaded and remembered, then changes and the exit.
struct WizardRun {
    // Each run has its own state, but the engine settings are globals that two runs in one process
    // share. Changes that tell the runs apart therefore have to be made in the state.
    WizardState state;
    void Start(const QString &file) {
        // The order matters. The samples are filled in after the load so that they only take the
        // place of missing texts, and the design is remembered last so that a sample counts as
        // loaded and not as a change made by the run.
        ReadPreferences(file, state);
        LoadAllSettings(file, state);
        FillSampleTexts(state);
        RememberDesignAsLoaded(state);
    }
};

struct TwoRunsCase {
    // Used as the test's name, so letters, digits and underscores only.
    const char *name;
    bool freshFile;                         // the first start makes the skeleton
    std::function<void(WizardRun &)> first; // the change of the run that exits first
    std::function<void(WizardRun &)> second;
    // For a fresh file the message given here is not used; the test expects the sample text
    // instead.
    QString title, message; // what the file holds in the end
    bool secondWrites;      // whether the second exit writes at all
};

const auto kNoChange = [](WizardRun &) {};

// The saved message has a break, which the file holds as marks.
const QString kSavedMessage = QStringLiteral("saved\r\nmessage");

// Together the cases say that a change is judged by comparing values at exit, not by whether
// something was edited. Where both runs changed the same key, the exit that comes last wins; a key
// that the second run did not change keeps what the first one wrote.
const TwoRunsCase kTwoRuns[] = {
    {"the_second_changed_nothing", false, [](WizardRun &r) { r.state.title = "first"; }, kNoChange,
     "first", kSavedMessage, false},
    {"the_second_changed_nothing_on_a_fresh_file", true,
     [](WizardRun &r) { r.state.title = "first"; }, kNoChange, "first", "", false},
    {"each_changed_another_key", false, [](WizardRun &r) { r.state.title = "first"; },
     [](WizardRun &r) { r.state.message = "second"; }, "first", "second", true},
    {"both_changed_the_same_key", false, [](WizardRun &r) { r.state.title = "first"; },
     [](WizardRun &r) { r.state.title = "second"; }, "second", kSavedMessage, true},
    {"the_second_changed_it_back", false, [](WizardRun &r) { r.state.title = "first"; },
     [](WizardRun &r) {
         // The title moves away and returns to the loaded text, so at exit there is no difference
         // to write and the first run's title stays.
         r.state.title = "other";
         r.state.title = "saved title";
     },
     "first", kSavedMessage, false},
    {"both_changed_the_message", false, [](WizardRun &r) { r.state.message = "first"; },
     [](WizardRun &r) { r.state.message = "second"; }, "saved title", "second", true},
    {"the_second_changed_the_message_back", false, [](WizardRun &r) { r.state.message = "first"; },
     [](WizardRun &r) {
         r.state.message = "other";
         // The text is put together from two pieces, so it equals the loaded message in content
         // without being the same string object.
         r.state.message = QStringLiteral("saved\r\n") + QStringLiteral("message");
     },
     "saved title", "first", false},
    // Marks typed for the breaks they stand for give the value the file has:
    // to the file that is no change.
    {"the_second_typed_marks_for_the_same_breaks", false,
     [](WizardRun &r) { r.state.message = "first"; },
     [](WizardRun &r) { r.state.message = "saved||\\\\message"; }, "saved title", "first", false},
    {"the_second_typed_marks_for_other_breaks", false,
     [](WizardRun &r) { r.state.message = "first"; },
     [](WizardRun &r) { r.state.message = "saved\\\\||message"; }, "saved title",
     "saved\n\rmessage", true},
};

class TwoRuns : public SettingsTest, public ::testing::WithParamInterface<TwoRunsCase> {};

TEST_P(TwoRuns, EachExitWritesOnlyWhatItsOwnRunChanged) {
    const TwoRunsCase &c = GetParam();
    // Gives both runs a full file to start from. Without it, the first start creates the skeleton.
    if (!c.freshFile) {
        CreateSettingsFile(file);
        WizardState saved;
        saved.title = "saved title";
        saved.message = kSavedMessage;
        ASSERT_TRUE(SaveSettingsAtExit(file, saved));
    }
    WizardRun a, b;
    // Both runs start before either one exits, so the second holds texts that are out of date by
    // the time it saves.
    a.Start(file);
    b.Start(file);
    c.first(a);
    c.second(b);
    ASSERT_TRUE(SaveSettingsAtExit(file, a.state));
    // Taken between the two exits, as the second exit is judged by whether it alters these bytes.
    const QByteArray afterFirst = Bytes();
    ASSERT_TRUE(SaveSettingsAtExit(file, b.state));
    EXPECT_EQ(Bytes() != afterFirst, c.secondWrites);

    WizardState back;
    LoadAllSettings(file, back);
    EXPECT_EQ(back.title, c.title);
    // On a fresh file neither run touched the message, but the key was missing, so the sample
    // filled in at the start is what the load finds.
    EXPECT_EQ(back.message, c.freshFile ? SampleMessageText() : c.message);
}

INSTANTIATE_TEST_SUITE_P(OneFolder, TwoRuns, ::testing::ValuesIn(kTwoRuns),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// A run that changed nothing leaves the file alone, even where its own
// spelling of a value differs from the file's.
TEST_F(SettingsFileTest, AnExitThatChangedNothingWritesNothing) {
    // The values are spelled TRUE and true, while the program writes True. A comparison of texts
    // instead of meanings would rewrite both lines.
    WriteLines({"[Preferences]", "Save Session Options=TRUE", "[Saved Miscellaneous Information]",
                "QRV_NoTitle=true", "[Saved Message and Title]", "QRV_Title=+++kept+++"});
    const QByteArray before = Bytes();
    WizardRun run;
    run.Start(file);
    // This first exit does write, because most keys are missing from the file. The test is that
    // the lines already there stay as they are.
    ASSERT_TRUE(SaveSettingsAtExit(file, run.state));
    QString title;
    ReadIniValue(kMsgTitle, "QRV_Title", file, title);
    EXPECT_EQ(title, "+++kept+++");
    // The keys the file lacks are added, the others keep their bytes.
    EXPECT_TRUE(Bytes().contains("Save Session Options=TRUE\r\n"));
    EXPECT_TRUE(Bytes().contains("QRV_NoTitle=true\r\n"));
    const QByteArray full = Bytes();
    WizardRun again;
    again.Start(file);
    ASSERT_TRUE(SaveSettingsAtExit(file, again.state));
    // Now that all keys are present, a run without changes leaves the file byte for byte the same.
    EXPECT_EQ(Bytes(), full);
    // Confirms that the first exit really added something, so the comparison above is made on the
    // completed file.
    EXPECT_NE(full, before);
}

// ---- Factory state -----------------------------------------------------------------------------

TEST_F(SettingsFileTest, FactoryChoicesAreTheFilesFallbacks) {
    WizardState empty;
    // There is no file at this point, so each choice in the state is a load fallback. The factory
    // choices are obtained separately, and a change to one of the two has to be made in the other
    // as well.
    LoadAllSettings(file, empty);
    const OptionState f = FactoryOptionState();
    EXPECT_EQ(f.buttons, empty.options.buttons);
    EXPECT_EQ(f.defaultButton, empty.options.defaultButton);
    EXPECT_EQ(f.icon, empty.options.icon);
    EXPECT_EQ(f.modality, empty.options.modality);
    EXPECT_EQ(f.functionForm, empty.options.functionForm);
}

TEST_F(SettingsFileTest, StartupLoadFillsSamplesAndNo3D) {
    CreateSettingsFile(file);
    WizardState state;
    // The skeleton is enough for a true result, even though it holds none of the saved sections.
    EXPECT_TRUE(LoadDesignAsAtStartup(file, state));
    EXPECT_EQ(state.message, SampleMessageText());
    EXPECT_EQ(state.title, SampleTitleText());
    // With the key missing, the startup load turns this setting on.
    EXPECT_EQ(QRV_Commands_No3D, VbTrue);

    // Replaces the whole file, and the title is left out on purpose.
    WriteLines({"[Saved Command Button Font Information]", "QRV_Commands_No3D=False",
                "[Saved Message and Title]", "QRV_Message=+++Kept+++"});
    WizardState saved;
    LoadDesignAsAtStartup(file, saved);
    EXPECT_EQ(saved.message, "Kept");
    // The samples are filled in separately: a saved message does not stop a missing title from
    // getting its sample.
    EXPECT_EQ(saved.title, SampleTitleText());
    // The setting was still on from the first load, so the False in the file must have been
    // applied and must win over the startup default.
    EXPECT_EQ(QRV_Commands_No3D, VbFalse);
}

} // namespace

namespace {

// The sample design shipped with the program is a file as the program writes it:
// loading it and writing it back at exit changes no byte.
TEST_F(SettingsFileTest, ShippedSampleIsAsTheProgramWritesIt) {
    // The environment variable has to name the source folder; when it is unset the path starts at
    // /resources and the open below fails the test.
    QFile sample(qEnvironmentVariable("WENDREL_SOURCE_DIR") + "/resources/sample/Wendrel.ini");
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray bytes = sample.readAll();
    // The program works on a copy in the scratch folder, so the exit cannot alter the shipped
    // file.
    WriteBytes(bytes);
    WizardState state;
    ReadPreferences(file, state);
    ASSERT_TRUE(LoadDesignAsAtStartup(file, state));
    EXPECT_EQ(state.options.buttons, MB_YesNoCancel);
    // Together with the next check this makes sure that the sample shows an icon and a message of
    // more than one line.
    EXPECT_NE(state.options.icon, 0);
    EXPECT_TRUE(state.message.contains("\r\n"));
    ASSERT_TRUE(SaveSettingsAtExit(file, state));
    // Compared as raw bytes, so encoding, line ends and key order all count. A new saved setting
    // would be added at exit, which means that the sample has to be updated along with the
    // settings table.
    EXPECT_EQ(Bytes(), bytes);
}

} // namespace
