// The reader of message-box calls: every form real code writes them in, and
// every call that cannot become a design, with the line and column it stops at.
#include "model/vbread/msgboxreader.h"

#include <gtest/gtest.h>

#include <string>

using namespace vbread;

namespace {

// Feeds short Visual Basic sources to the reader and compares the design or the error that comes
// back. Two tables drive the parameterised tests over ReadFirstMsgBoxCall, one of calls that
// become a design and one of calls that are refused at a line and column. The tests after them
// write out whole blocks, for the settings of the engine call and, through FindMsgBoxCalls, for
// the places of several calls in one text. Strings are compared as UTF-8 std::string, so that a
// failure prints readable text.
std::string U8(const QString &s) {
    return s.toStdString();
}

// One source and the design expected from it. The four numbers are the parts of the type code,
// each at its full value, so they add up to the code: "4 + 32 + 256" is expected as buttons 4,
// icon 32, defaultButton 256 and modality 0.
struct Accepted {
    const char *name;
    const char *source;
    const char16_t *message;
    const char16_t *title;
    int buttons, icon, defaultButton, modality;
    // True where the source uses the result, as in an assignment, an If condition or a Select
    // Case. "Call MsgBox(...)" and a statement with parentheses round its arguments throw the
    // result away and count as false.
    bool functionForm;
};

class ReadsCall : public testing::TestWithParam<Accepted> {};

TEST_P(ReadsCall, IntoTheDesign) {
    const Accepted &c = GetParam();
    // The table holds characters beyond ASCII, as in the NonAscii case, so the bytes must be read
    // as UTF-8.
    const FirstCall call = ReadFirstMsgBoxCall(QString::fromUtf8(c.source));
    // Must be fatal, because the design is dereferenced below; on a refusal the message shows
    // where the reader stopped.
    ASSERT_TRUE(call.design) << U8(ErrorLine(call.error));
    EXPECT_EQ(U8(call.design->message), U8(QString::fromUtf16(c.message)));
    EXPECT_EQ(U8(call.design->title), U8(QString::fromUtf16(c.title)));
    EXPECT_EQ(call.design->options.buttons, c.buttons);
    EXPECT_EQ(call.design->options.icon, c.icon);
    EXPECT_EQ(call.design->options.defaultButton, c.defaultButton);
    EXPECT_EQ(call.design->options.modality, c.modality);
    EXPECT_EQ(call.design->options.functionForm, c.functionForm);
    // A plain MsgBox call carries no engine settings; the ReadsEngineCall tests cover the calls
    // that do.
    EXPECT_FALSE(call.design->engine);
}

// Some rows take a calculation. &H1044 is 4096 + 64 + 4, so modality 4096, icon 64 and buttons 4.
// WizardStandardBlock builds its arguments over several assignments: the message grows from empty
// to "a", a carriage return and a double quote, and the type goes from 4 to 4 + 256. In
// ParenthesisedPromptThenMore the parentheses belong to the prompt alone, since "& "b"" follows
// them, and the 1 after the comma is still the buttons.
const Accepted kAccepted[] = {
    {"Statement", "MsgBox \"Hello\", vbOKCancel, \"T\"", u"Hello", u"T", 1, 0, 0, 0, false},
    {"PromptOnly", "MsgBox \"Hello\"", u"Hello", u"", 0, 0, 0, 0, false},
    {"ParenthesisedStatement", "MsgBox(\"Hi\", 4, \"T\")", u"Hi", u"T", 4, 0, 0, 0, false},
    {"ParenthesisedPromptThenMore", "MsgBox (\"a\") & \"b\", 1", u"ab", u"", 1, 0, 0, 0, false},
    {"CallStatement", "Call MsgBox(\"Hi\", vbInformation)", u"Hi", u"", 0, 64, 0, 0, false},
    {"Assignment", "answer = MsgBox(\"Go?\", vbYesNo, \"Q\")", u"Go?", u"Q", 4, 0, 0, 0, true},
    {"AssignmentAnyTarget", "Me.result(2) = MsgBox(\"Go?\")", u"Go?", u"", 0, 0, 0, 0, true},
    {"IfCondition", "If MsgBox(\"Sure?\", vbYesNo) = vbYes Then", u"Sure?", u"", 4, 0, 0, 0, true},
    {"SelectCase", "Select Case MsgBox(\"x\", vbYesNoCancel)", u"x", u"", 3, 0, 0, 0, true},
    {"NamedArgumentsAnyOrder", "MsgBox Title:=\"T\", Buttons:=vbCritical, Prompt:=\"P\"", u"P",
     u"T", 0, 16, 0, 0, false},
    {"EmptyButtonsArgument", "MsgBox \"x\", , \"t\"", u"x", u"t", 0, 0, 0, 0, false},
    {"LineNumberBefore", "680 MsgBox \"Done\"", u"Done", u"", 0, 0, 0, 0, false},
    {"LabelBefore", "Again: MsgBox \"Done\"", u"Done", u"", 0, 0, 0, 0, false},
    {"EndAfter", "MsgBox \"Bye\": End", u"Bye", u"", 0, 0, 0, 0, false},
    {"CommentAfter", "MsgBox \"Bye\" ' says bye", u"Bye", u"", 0, 0, 0, 0, false},
    {"LowerCase", "msgbox \"x\", vbcritical + vbyesno", u"x", u"", 4, 16, 0, 0, false},
    {"ContinuedLinesStartingWithAmpersand",
     "MsgBox \"one\" _\r\n  & \"two\" _\r\n  & \"three\", _\r\n  vbOKOnly", u"onetwothree", u"", 0,
     0, 0, 0, false},
    {"PlusJoinsTexts", "MsgBox \"a\" + \"b\"", u"ab", u"", 0, 0, 0, 0, false},
    {"LoneDoubledQuote", "MsgBox \"\"\"\"", u"\"", u"", 0, 0, 0, 0, false},
    {"EmptyPrompt", "MsgBox \"\", , vbNullString", u"", u"", 0, 0, 0, 0, false},
    {"BlanksKept", "MsgBox \"  two  \", , \" t \"", u"  two  ", u" t ", 0, 0, 0, 0, false},
    {"PlainNumbers", "MsgBox \"x\", 4 + 32 + 256", u"x", u"", 4, 32, 256, 0, false},
    {"OrJoinsConstants", "MsgBox \"x\", vbRetryCancel Or vbExclamation Or vbSystemModal", u"x", u"",
     5, 48, 0, 4096, false},
    {"GeneratedNames", "MsgBox \"x\", MB_ABORTRETRYIGNORE + MB_ICONSTOP + MB_DEFBUTTON3", u"x", u"",
     2, 16, 512, 0, false},
    {"HexNumber", "MsgBox \"x\", &H1044", u"x", u"", 4, 64, 0, 4096, false},
    {"ChrForms", "MsgBox Chr(65) & Chr$(66) & ChrW(67) & ChrW$(&H44)", u"ABCD", u"", 0, 0, 0, 0,
     false},
    {"BreakConstants", "MsgBox \"a\" & vbCrLf & \"b\" & vbCr & vbLf & vbNewLine & vbTab",
     u"a\r\nb\r\n\r\n\t", u"", 0, 0, 0, 0, false},
    {"NonAscii", "MsgBox \"Grüße – ✓\", , \"Titel\"", u"Grüße – ✓", u"Titel", 0, 0, 0, 0, false},
    {"AfterOtherCode", "Sub A()\r\n  x = 1\r\n  Print \"no\"\r\n  MsgBox \"yes\"\r\nEnd Sub",
     u"yes", u"", 0, 0, 0, 0, false},
    {"AfterThenOfOneLineIf", "If x Then MsgBox \"a\" Else MsgBox \"b\"", u"a", u"", 0, 0, 0, 0,
     false},
    {"InsideRemIsComment", "Rem MsgBox \"no\"\r\nMsgBox \"yes\"", u"yes", u"", 0, 0, 0, 0, false},
    {"WizardStandardBlock",
     "\tMBVB_Msg = \"\"\r\n\tMBVB_Msg = MBVB_Msg & \"a\" & Chr$(13)\r\n\tMBVB_Msg = MBVB_Msg & "
     "Chr$(34)\t\t\t'Double quote\r\n\tMBVB_Title = \"\"\r\n\tMBVB_Title = MBVB_Title & \"t\"\r\n"
     "\tMBVB_Type =  4\t\t\t\t\t\t\t'MB_YesNo\r\n\tMBVB_Type = MBVB_Type +  256\t\t\t'MB_DefButton2"
     "\r\n\r\n\tMBVB_ReturnCode = MsgBox(MBVB_Msg, MBVB_Type, MBVB_Title)\r\n",
     u"a\r\"", u"t", 4, 0, 256, 0, true},
    {"UnassignedTypeIsZero", "\tMBVB_Msg = \"m\"\r\n\tMsgBox MBVB_Msg, MBVB_Type, MBVB_Title", u"m",
     u"", 0, 0, 0, 0, false},
};

// The name of the row becomes part of the test's name, so names must be unique within the table
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, ReadsCall, testing::ValuesIn(kAccepted),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// A source that must be refused. Line and column count from 1 and point at the start of the
// offending part: in MsgBox "Hello " & userName the variable begins at column 19.
struct Rejected {
    const char *name;
    const char *source;
    int line, column;
    const char *found; // a part of the error's text
};

class RefusesCall : public testing::TestWithParam<Rejected> {};

TEST_P(RefusesCall, AtItsPlace) {
    const Rejected &c = GetParam();
    const FirstCall call = ReadFirstMsgBoxCall(QString::fromUtf8(c.source));
    ASSERT_FALSE(call.design);
    EXPECT_EQ(call.error.pos.line, c.line) << U8(ErrorLine(call.error));
    EXPECT_EQ(call.error.pos.column, c.column) << U8(ErrorLine(call.error));
    // Looks for a part of the text, so a row can leave out the wording round it. Line and column
    // above are compared exactly.
    EXPECT_NE(U8(call.error.found).find(c.found), std::string::npos) << U8(ErrorLine(call.error));
}

// Where no single word is to blame the place follows from the kind of error. A missing prompt is
// reported at the MsgBox itself, a missing parenthesis one column past the end of the text (18
// after 17 characters), and a text without a call at the start of the line after its last break.
// In DeepParentheses the first parenthesis stands at column 8, so column 73 is the 66th. The plain
// variable style is refused, whereas the wizard's own MBVB_Type reads as 0 when unassigned.
const Rejected kRejected[] = {
    {"VariableInPrompt", "MsgBox \"Hello \" & userName", 1, 19,
     "the variable userName in the prompt"},
    {"FunctionCallInTitle", "MsgBox \"x\", , Format(Now)", 1, 15, "a function call Format"},
    {"VariableInButtons", "x = 1\r\nMsgBox \"x\", style", 2, 13, "the variable style"},
    {"DefaultButton4", "MsgBox \"x\", vbYesNo + vbDefaultButton4", 1, 23, "vbDefaultButton4"},
    {"HelpButton", "MsgBox \"x\", vbOKOnly Or vbMsgBoxHelpButton", 1, 25, "vbMsgBoxHelpButton"},
    {"SetForeground", "MsgBox \"x\", 65536", 1, 13, "vbMsgBoxSetForeground"},
    {"RightAligned", "MsgBox \"x\", vbMsgBoxRight", 1, 13, "vbMsgBoxRight"},
    {"RightToLeft", "MsgBox \"x\", 1048576 + 4", 1, 13, "vbMsgBoxRtlReading"},
    {"PlainDefault4", "MsgBox \"x\", 768", 1, 13, "vbDefaultButton4"},
    {"NoSuchButtonSet", "MsgBox \"x\", 6", 1, 13, "the button set 6"},
    {"FourthArgument", "MsgBox \"x\", 0, \"t\", \"help.hlp\", 10", 1, 21, "help file"},
    {"NamedHelpFile", "MsgBox \"x\", HelpFile:=\"a.hlp\"", 1, 23, "help file"},
    {"UnknownArgumentName", "MsgBox Text:=\"x\"", 1, 8, "Text:="},
    {"NoPrompt", "  MsgBox , vbYesNo", 1, 3, "without its prompt"},
    {"UnterminatedString", "MsgBox \"never ends", 1, 8, "an unterminated string"},
    {"UnterminatedOnContinuedLine", "MsgBox \"a\" & _\r\n   \"b", 2, 4, "an unterminated string"},
    {"MissingParenthesis", "x = MsgBox(\"a\", 1", 1, 18, "where , or ) was expected"},
    {"TextForButtons", "MsgBox \"x\", \"4\"", 1, 13, "a text in the buttons"},
    {"NumberForPrompt", "MsgBox 42", 1, 8, "a number in the prompt"},
    {"ChrOfText", "MsgBox Chr(\"a\")", 1, 12, "not a character code"},
    {"DeepParentheses",
     "MsgBox ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((\"x\")))))))))))))))"
     ")))))))))))))))))))))))))))))))))))))))))))))))))))",
     1, 73, "nested deeper than 64"},
    {"NoCallAtAll", "Sub A()\r\n  x = 1\r\nEnd Sub\r\n", 4, 1, "no MsgBox call"},
    {"CallInsidePrompt", "MsgBox MsgBox(\"a\")", 1, 8, "a function call MsgBox"},
};

INSTANTIATE_TEST_SUITE_P(Errors, RefusesCall, testing::ValuesIn(kRejected),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// The wizard's engine call: the QRV_ lines before QuorvelSub give every
// setting; a setting the block does not assign keeps its empty value.
TEST(ReadsEngineCall, TakesEverySettingLineOfTheBlock) {
    // Mixes what the wizard writes: a message built up from an empty start, a font name extended
    // on a second line, numbers in decimal, hexadecimal, negative and fractional form, and remarks
    // after the values. The remark behind QRV_BevelWidth has an apostrophe of its own, which must
    // not disturb the 3 before it.
    const char *source = "\tQRV_Globals_Save QRV_SaveArray()\r\n"
                         "\tQRV_Msg = \"\"\r\n"
                         "\tQRV_Msg = QRV_Msg & \"Hi\"\r\n"
                         "\tQRV_Title = \"\"\r\n"
                         "\tQRV_Title = QRV_Title & \"T\"\r\n"
                         "\tQRV_Type =  1\t\t\t\t\t\t\t'MB_OKCancel\r\n"
                         "\tQRV_UD_OK = \"Fine \"\"ok\"\"\"\r\n"
                         "\tQRV_FontName = \"Ari\" & Chr$(9) & \"al\"\r\n"
                         "\tQRV_FontName = QRV_FontName & \"x\"\r\n"
                         "\tQRV_FontSize = 9.75\r\n"
                         "\tQRV_FontItalic = True\r\n"
                         "\tQRV_Splash = -5\r\n"
                         "\tQRV_HelpCommand = &H101\t\t\t'Help_Key\r\n"
                         "\tQRV_HelpData = \"key\"\r\n"
                         "\t'QRV_NoTitle = False\t\t\t\t'Message has a title [Caption].\r\n"
                         "\tQRV_BevelWidth = 3\t\t\t'Command Button's BevelWidth\r\n"
                         "\r\n"
                         "\tQRV_ReturnCode = QuorvelFun(QRV_Msg, QRV_Type, QRV_Title)\r\n";
    const FirstCall call = ReadFirstMsgBoxCall(QString::fromLatin1(source));
    ASSERT_TRUE(call.design) << U8(ErrorLine(call.error));
    // A check of its own, because the next line dereferences the engine settings and a design can
    // come without them.
    ASSERT_TRUE(call.design->engine);
    const QuorvelSettings &s = *call.design->engine;
    EXPECT_EQ(U8(call.design->message), "Hi");
    EXPECT_EQ(U8(call.design->title), "T");
    EXPECT_EQ(call.design->options.buttons, 1);
    // QuorvelFun stands on the right of an assignment to QRV_ReturnCode, so its result counts as
    // used.
    EXPECT_TRUE(call.design->options.functionForm);
    EXPECT_EQ(U8(s.UD_OK), "Fine \"ok\"");
    // The first line gives "Ari", a tab from Chr$(9) and "al"; the second appends "x" to that
    // value instead of replacing it.
    EXPECT_EQ(U8(s.FontName), "Ari\talx");
    EXPECT_FLOAT_EQ(s.FontSize, 9.75f);
    EXPECT_EQ(s.FontItalic, VbTrue);
    EXPECT_EQ(s.Splash, -5);
    // &H101 is 256 + 1.
    EXPECT_EQ(s.HelpCommand, 257);
    EXPECT_EQ(U8(s.HelpData.toString()), "key");
    // Its line in the block starts with an apostrophe and is therefore a remark, so this is the
    // value of a setting nobody assigned.
    EXPECT_EQ(s.NoTitle, VbFalse);
    EXPECT_EQ(s.BevelWidth, 3);
    EXPECT_EQ(s.Commands_No3D, VbFalse); // not assigned: its empty value
}

TEST(ReadsEngineCall, ABadSettingLineStopsTheCallAtThatLine) {
    const char *source = "\tQRV_Msg = \"m\"\r\n"
                         "\tQRV_FontSize = \"big\"\r\n"
                         "\tQRV_UD_OK = caption\r\n"
                         "\tQuorvelSub QRV_Msg, QRV_Type, QRV_Title\r\n";
    const FirstCall call = ReadFirstMsgBoxCall(QString::fromLatin1(source));
    ASSERT_FALSE(call.design);
    EXPECT_EQ(U8(ErrorLine(call.error)), "2:17: a text for QRV_FontSize, which holds a number");
}

TEST(ReadsEngineCall, ASecondBlockStartsFromEmptySettings) {
    // Both blocks open with QRV_Globals_Save, as the wizard writes them, and only the first sets
    // QRV_Splash. The 100 must not carry over into the second call. The lines end in a bare line
    // feed here, where the other engine sources use carriage return and line feed.
    const char *source = "QRV_Globals_Save a()\nQRV_Splash = 100\nQuorvelSub \"a\", 0, \"\"\n"
                         "QRV_Globals_Save a()\nQuorvelSub \"b\", 0, \"\"\n";
    const std::vector<CallSite> sites = FindMsgBoxCalls(QString::fromLatin1(source));
    // Fatal, since the lines below index both entries.
    ASSERT_EQ(sites.size(), 2u);
    ASSERT_TRUE(sites[0].design && sites[1].design);
    EXPECT_EQ(sites[0].design->engine->Splash, 100);
    EXPECT_EQ(sites[1].design->engine->Splash, 0);
}

// Where each call stands, which the conversion needs to replace it.
TEST(FindsCalls, WithTheirFormsAndPlaces) {
    // Five calls in two procedures, each in another surrounding: before a remark, in an
    // assignment, in an If condition behind a line number, after Then, and before a colon with
    // another statement.
    const QString source = QStringLiteral("Sub A()\r\n"
                                          "    MsgBox \"a\" ' note\r\n"
                                          "    r = MsgBox(\"b\", vbYesNo)\r\n"
                                          "10  If MsgBox(\"c\") = vbOK Then Exit Sub\r\n"
                                          "    If ok Then MsgBox \"d\"\r\n"
                                          "End Sub\r\n"
                                          "Function B()\r\n"
                                          "    MsgBox \"e\": End\r\n"
                                          "End Function\r\n");
    const std::vector<CallSite> sites = FindMsgBoxCalls(source);
    ASSERT_EQ(sites.size(), 5u);
    // The places are offsets into the whole source with the end not included, whereas mid takes a
    // start and a length, hence the subtraction.
    const auto text = [&](qsizetype from, qsizetype to) { return U8(source.mid(from, to - from)); };
    EXPECT_EQ(sites[0].form, CallSite::Form::Statement);
    EXPECT_EQ(text(sites[0].callBegin, sites[0].callEnd), "MsgBox \"a\"");
    // The blank after the call belongs neither to the call nor to the rest, and lineEnd stops
    // before the line break.
    EXPECT_EQ(text(sites[0].restBegin, sites[0].lineEnd), "' note");
    EXPECT_EQ(text(sites[0].lineBegin, sites[0].statementBegin), "    ");
    EXPECT_EQ(sites[1].form, CallSite::Form::Assignment);
    EXPECT_EQ(U8(sites[1].target), "r");
    EXPECT_EQ(text(sites[1].callBegin, sites[1].callEnd), "MsgBox(\"b\", vbYesNo)");
    // The result goes into a comparison, so there is no target variable; the keyword that opens
    // the statement is kept instead.
    EXPECT_EQ(sites[2].form, CallSite::Form::Expression);
    EXPECT_EQ(U8(sites[2].leadingKeyword), "If");
    EXPECT_FALSE(sites[2].nested);
    // The line number and the blanks after it lie before the statement, so a replacement from
    // statementBegin on leaves them in place.
    EXPECT_EQ(text(sites[2].lineBegin, sites[2].statementBegin), "10  ");
    // This call stands behind Then on the same line, while the one above is in the condition of an
    // If that begins its own statement and is not nested.
    EXPECT_TRUE(sites[3].nested);
    EXPECT_EQ(sites[3].form, CallSite::Form::Statement);
    // The rest takes in the colon, so the End that follows the call is not lost.
    EXPECT_EQ(text(sites[4].restBegin, sites[4].lineEnd), ": End");
    // The first and the fourth call are both in Sub A, the fifth is in Function B. Only equality
    // is checked; the value itself has no meaning here.
    EXPECT_EQ(sites[0].procedure, sites[3].procedure);
    EXPECT_NE(sites[0].procedure, sites[4].procedure);
}

} // namespace
