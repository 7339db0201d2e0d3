/*
 * Turns the arguments after "--quorvel" into one message box and turns the box's answer into an
 * exit status. Option tables hold setters that write straight into a QuorvelInvocation; the same
 * tables also produce the help text. RunQuorvelCommand parses, reads the message, opens the
 * display, applies the settings and runs the box, in that order, so failures that need no display
 * come first. The answer normally leaves through EndWithAnswer, which ends the process from inside
 * the box's run; otherwise control returns and RunQuorvelCommand writes the answer itself. gEnding
 * carries the request's print and timeout choices to both ways out.
 */
#include "app/quorvel_command.h"

#include "app/commandline.h"
#include "app/message_input.h"
#include "engine/quorvel.h"
#include "engine/quorvel_settings.h"
#include "engine/run_options.h"
#include "engine/setting_names.h"
#include "generator/typecode.h"
#include "platform/application.h"
#include "platform/boundedfile.h"
#include "wendrel_version.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTextStream>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// `wendrel --quorvel [options] MESSAGE`: sets the engine's settings from the
// options, shows one message and exits with the return code, so a shell
// script can ask a question the same way a Visual Basic program does.

namespace {

// The EX_USAGE value of sysexits.h, well away from the button codes 1..7, so a script can tell a
// wrong call from an answer.
constexpr int kUsageError = 64;

const char *const kSynopsis = "wendrel --quorvel [OPTION]... MESSAGE";
// The size limit is spelled out as text here, while ReadMessage passes app::kMaxMessageBytes; a
// change to one has to be carried over to the other. There is no line break at the end, because
// QuorvelCommandUsage adds its own.
const char *const kDescription =
    "Shows MESSAGE in a Quorvel message box and exits with the code of the\n"
    "button that closed it. MESSAGE \"-\" reads the message from standard input,\n"
    "--text-file FILE from a file: UTF-8 (invalid bytes shown as U+FFFD), at\n"
    "most 1048576 bytes, the line breaks at its end dropped.\n"
    "Every option also takes the form --option=VALUE; -- ends the options.";

// Decimal only, with blanks around the number ignored: " 12 " gives 12, while "", "1.5" and "0x10"
// fail. A number too large for long long also fails, through ok. On failure out keeps its old
// value, which callers rely on to leave a setting untouched.
bool ParseInt(const QString &text, long long low, long long high, long long &out) {
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    if (!ok || v < low || v > high)
        return false;
    out = v;
    return true;
}

// The cast checks nothing, so low and high must lie within T's range; that is why the callers pass
// limits such as -32768..32767 for a VbInteger.
template <typename T> bool SetWhole(const QString &v, long long low, long long high, T &target) {
    long long n = 0;
    if (!ParseInt(v, low, high, n))
        return false;
    target = static_cast<T>(n);
    return true;
}

bool SetPoints(const QString &v, VbSingle &target) {
    bool ok = false;
    const double d = v.trimmed().toDouble(&ok);
    if (!ok || !(d > 0.0) || d > 144.0)
        return false;
    target = static_cast<VbSingle>(d);
    return true;
}

// A blank name is refused instead of being stored, so the font setting never becomes empty through
// an option.
bool SetFontName(const QString &v, QString &target) {
    if (v.trimmed().isEmpty())
        return false;
    target = v.trimmed();
    return true;
}

// The words of a setting's values ("left"), and the numbers as words ("0").
QStringList WordsOf(const engine::NameTable &names) {
    QStringList words;
    for (const engine::NamedValue &e : names.entries)
        words << e.Caption();
    return words;
}

QStringList NumbersOf(const engine::NameTable &names) {
    QStringList numbers;
    for (const engine::NamedValue &e : names.entries)
        numbers << QString::number(e.value);
    return numbers;
}

// Items (words, or a number with its name) as many to a line as fit the help
// column: "Clip, Notice, Help," ... "Balloon); 0 none".
QString WrapItems(const QStringList &items) {
    // The width counts characters per line, without the line break. With 50 already on the line,
    // an item of 6 still fits (50 + 1 + 6 = 57) and one of 7 starts a new line.
    constexpr qsizetype kHelpWidth = 57;
    QString out;
    qsizetype line = 0;
    for (const QString &item : items) {
        // The test for line > 0 keeps an item longer than the whole column on a line of its own,
        // unbroken, without an empty line before it at the start of the text.
        if (line > 0 && line + 1 + item.size() > kHelpWidth) {
            out += u'\n';
            line = 0;
        } else if (line > 0) {
            out += u' ';
            ++line;
        }
        out += item;
        line += item.size();
    }
    return out;
}

// Splits a phrase so that WrapItems may break between its words; an entry such as "16 Stop" is
// passed as one item instead, which keeps the number beside its name.
QStringList Words(const char *text) {
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

// Items joined with ", ", the last one followed by the end.
QStringList ListItems(const QStringList &words, const QString &end) {
    // With the words a, b, c and the end ";" the items are "a,", "b," and "c;". An empty list
    // gives no items, and the end is then dropped as well.
    QStringList items;
    for (qsizetype i = 0; i < words.size(); ++i)
        items << words[i] + (i + 1 < words.size() ? QStringLiteral(",") : end);
    return items;
}

bool SetAlignment(const QString &v, VbInteger &target) {
    // Only the input is lowercased; the captions are compared as they stand, so a caption
    // containing a capital letter could not be matched by any spelling.
    QString a = v.trimmed().toLower();
    if (a == QLatin1String("centre")) // either spelling
        a = QStringLiteral("center");
    for (const engine::NamedValue &e : engine::kAlignmentNames.entries)
        if (a == e.Caption()) {
            target = static_cast<VbInteger>(e.value);
            return true;
        }
    return false;
}

bool SetIcon(const QString &v, VbInteger &target) {
    // The number is tried first, which is the only way to ask for 0, no icon: in the lookup by
    // name below, 0 means that the name is unknown. A number above QRV_IconCount is not refused at
    // once but goes on to that lookup as if it were a name.
    if (SetWhole(v, 0, QRV_IconCount, target))
        return true;
    const int byName = QRV_IconNumber(v.trimmed());
    if (byName == 0)
        return false;
    target = static_cast<VbInteger>(byName);
    return true;
}

bool SetZone(const QString &v, QuorvelSettings &s) {
    const QStringList parts = v.split(',');
    if (parts.size() != 4)
        return false;
    // The four numbers are collected here first, so a bad third value does not leave the settings
    // with a new left and top but the old size. An empty part, as in "1,,2,3", still counts as a
    // part and then fails as a number.
    VbLong z[4];
    for (int i = 0; i < 4; ++i)
        if (!SetWhole(parts[i], -2147483648LL, 2147483647LL, z[i]))
            return false;
    s.ZoneLeft = z[0];
    s.ZoneTop = z[1];
    s.ZoneWidth = z[2];
    s.ZoneHeight = z[3];
    return true;
}

// Seconds with decimals ("0.5", "2", ".25"), more than 0 and at most 1000000,
// as whole milliseconds (at least 1).
bool SetSeconds(const QString &v, int &ms) {
    static const QRegularExpression number(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = v.trimmed();
    if (!number.match(t).hasMatch())
        return false;
    const double seconds = t.toDouble();
    if (!(seconds > 0.0) || seconds > 1000000.0)
        return false;
    // "0.5" becomes 500. "0.0004" would round to 0, which Contradiction reads as no timeout given,
    // so the result is raised to 1. The upper limit of 1000000 seconds gives 1000000000 ms, which
    // still fits a 32-bit int.
    ms = std::max(1, int(std::llround(seconds * 1000.0)));
    return true;
}

// "X,Y": two whole numbers of pixels, 0 to 100000.
bool SetPosition(const QString &v, std::optional<QPoint> &target) {
    // Both parts must be valid before target is set, so an engaged optional means a complete
    // position. Each part is trimmed by ParseInt, so "10, 20" works as well as "10,20".
    const QStringList parts = v.split(',');
    if (parts.size() != 2)
        return false;
    long long x = 0, y = 0;
    if (!ParseInt(parts[0], 0, 100000, x) || !ParseInt(parts[1], 0, 100000, y))
        return false;
    target = QPoint(int(x), int(y));
    return true;
}

// Option values that are taken as they stand, and switches that turn a setting on.
std::function<bool(const QString &)> Text(QString &target) {
    // The setter keeps a reference, not a copy, so target must outlive the option table. An empty
    // value is accepted here, unlike in SetFontName.
    return [&target](const QString &v) {
        target = v;
        return true;
    };
}

std::function<bool(const QString &)> Flag(VbBoolean &target) {
    // Switches share the setter signature of options with a value, so the argument is ignored.
    // This one writes the settings' VbBoolean; Switch does the same for a plain bool.
    return [&target](const QString &) {
        target = VbTrue;
        return true;
    };
}

std::function<bool(const QString &)> Switch(bool &target) {
    return [&target](const QString &) {
        target = true;
        return true;
    };
}

// The help text is optional so that a run of caption options can be explained once, on its first
// row, and the rest be listed bare.
app::CommandOption Caption(const char *name, QString &target, const char *help = "") {
    return app::CommandOption{name, "CAPTION", help, {}, Text(target)};
}

// "buttons 0 OK, 1 OKCancel, ...; plus icon 16 Stop, ..." from the type
// code's names without their "MB_" and "MB_Icon".
QString TypeHelp() {
    QStringList sets, icons;
    for (const engine::NamedValue &e : engine::kButtonSetNames.entries)
        sets << QString::number(e.value) + u' ' + e.Name().mid(3);
    // Entry 0 is left out because the type code is a sum: adding 0 picks no icon, so there is
    // nothing to list after "plus icon".
    for (const engine::NamedValue &e : engine::kIconTypeNames.entries)
        if (e.value != 0)
            icons << QString::number(e.value) + u' ' + e.Name().mid(7);
    return WrapItems(Words("type code: buttons") + ListItems(sets, QStringLiteral(";")) +
                     Words("plus icon") + ListItems(icons, QStringLiteral(";")) +
                     Words("plus default button 256 second, 512 third; plus 4096 system modal"));
}

// In this and the following tables a heading stands in the first row alone and opens that group in
// the help. The setters hold references into r, so r has to stay alive and in place as long as the
// returned list is used.
QList<app::CommandOption> MessageOptions(QuorvelInvocation &r) {
    QuorvelSettings &s = r.settings;
    return {
        {"type", "N", TypeHelp(), "Message and buttons:",
         [&r](const QString &v) { return SetWhole(v, -32768, 32767, r.type); }},
        {"title", "TEXT", "title of the box", {}, Text(r.title)},
        {"text-file",
         "FILE",
         "read the message from FILE instead of MESSAGE",
         {},
         [&r](const QString &v) {
             // An empty file name is refused while parsing, as a bad value, rather than later as a
             // message that could not be read.
             if (v.isEmpty())
                 return false;
             r.textFile = v;
             // A flag of its own tells Contradiction and ReadMessage where the message comes from,
             // without either having to judge the name.
             r.textFileGiven = true;
             return true;
         },
         true},
        Caption("ok", s.UD_OK, "caption of that button (\"&\" marks the access key)"),
        Caption("cancel", s.UD_Cancel),
        Caption("abort", s.UD_Abort),
        Caption("retry", s.UD_Retry),
        Caption("ignore", s.UD_Ignore),
        Caption("yes", s.UD_Yes),
        Caption("no", s.UD_No),
        {"no-buttons",
         {},
         "show no buttons: Enter or a click closes the box with\nthe default button's code",
         {},
         Flag(s.NoButtons)},
        {"no-title",
         {},
         "no caption bar; the box is moved by dragging its body",
         {},
         Flag(s.NoTitle)},
    };
}

// The timeout options go into the run options, while --splash is one of the engine's settings. Its
// limit of 32767 makes the longest splash a little under 33 seconds; --timeout has the wider
// range.
QList<app::CommandOption> ClosingOptions(QuorvelInvocation &r) {
    QuorvelSettings &s = r.settings;
    return {
        {"timeout", "SECONDS",
         "close the box after SECONDS (decimals allowed), buttons\n"
         "or not; the status is then 124, which no button returns",
         "Closing by itself:", [&r](const QString &v) { return SetSeconds(v, r.run.timeoutMs); }},
        {"timeout-default",
         {},
         "a timeout answers with the default button's code instead",
         {},
         Switch(r.run.timeoutDefault)},
        {"countdown",
         {},
         "show the seconds left in the caption bar (without a\ntitle bar: under the message)",
         {},
         Switch(r.run.countdown)},
        {"splash",
         "MS",
         "close a box without buttons (--no-buttons) after MS\n"
         "milliseconds; a box with buttons stays (see --timeout)",
         {},
         [&s](const QString &v) { return SetWhole(v, 0, 32767, s.Splash); }},
    };
}

// "0 none, 1 raised light, ..." from the styles' names.
QString Font3DHelp() {
    // The numbers and names come from the same table as the accepted values listed for --font3d,
    // but the "0..4" in the rows and the limits in their setters are written out, so a new style
    // has to be added there too.
    QStringList styles;
    for (const engine::NamedValue &e : engine::kFont3DNames.entries)
        styles << QString::number(e.value) + u' ' + e.Caption();
    return WrapItems(Words("3D text style of the message:") + ListItems(styles, {}));
}

QList<app::CommandOption> TextOptions(QuorvelSettings &s) {
    return {
        {"font", "NAME", "font of the message",
         "Message text:", [&s](const QString &v) { return SetFontName(v, s.FontName); }},
        {"font-size",
         "PT",
         "its size in points (0 < PT <= 144)",
         {},
         [&s](const QString &v) { return SetPoints(v, s.FontSize); }},
        {"not-bold", {}, "message not bold", {}, Flag(s.FontNotBold)},
        {"italic", {}, "message italic", {}, Flag(s.FontItalic)},
        {"align",
         "left|right|center",
         "alignment of the message",
         {},
         [&s](const QString &v) { return SetAlignment(v, s.Alignment); },
         false,
         WordsOf(engine::kAlignmentNames)},
        {"font3d",
         "0..4",
         Font3DHelp(),
         {},
         [&s](const QString &v) { return SetWhole(v, 0, 4, s.Font3D); },
         false,
         NumbersOf(engine::kFont3DNames)},
        {"message-frame", {}, "a sunken frame around the message", {}, Flag(s.MessageFrame)},
        {"vga", {}, "size the message for a 640-pixel-wide screen", {}, Flag(s.VGA_Messages)},
    };
}

QList<app::CommandOption> ButtonLookOptions(QuorvelSettings &s) {
    return {
        {"buttons-font", "NAME", "font of all buttons",
         "Buttons' look:", [&s](const QString &v) { return SetFontName(v, s.Commands_FontName); }},
        {"buttons-font-size",
         "PT",
         "its size in points",
         {},
         [&s](const QString &v) { return SetPoints(v, s.Commands_FontSize); }},
        {"buttons-font3d",
         "0..4",
         "3D text style of the buttons (0 keeps 2, raised heavy)",
         {},
         [&s](const QString &v) { return SetWhole(v, 0, 4, s.Commands_Font3D); },
         false,
         NumbersOf(engine::kFont3DNames)},
        {"buttons-not-bold", {}, "button text not bold", {}, Flag(s.Commands_FontNotBold)},
        {"buttons-italic", {}, "button text italic", {}, Flag(s.Commands_FontItalic)},
        {"buttons-no3d", {}, "plain button text", {}, Flag(s.Commands_No3D)},
        {"bevel-width",
         "0..10",
         "bevel of the buttons",
         {},
         [&s](const QString &v) {
             // Read into a local first because the number is translated before it is stored: "0"
             // is kept as -1, "2" as 2.
             long long n = 0;
             if (!ParseInt(v, 0, QRV_MaxBevelWidth, n))
                 return false;
             // 0 in the setting means the default 2; the option's 0 means no bevel.
             s.BevelWidth = n == 0 ? -1 : VbInteger(n);
             return true;
         }},
        {"no-separator", {}, "no line between message and buttons", {}, Flag(s.NoSeparator)},
        {"ctl3d", {}, "the thick frame of a dialog registered with Ctl3D", {}, Flag(s.UseCtl3D)},
    };
}

QList<app::CommandOption> IconOptions(QuorvelSettings &s) {
    const QStringList icons = WordsOf(engine::kIconNames);
    // The brackets are added to the items before wrapping, so they stay attached to the first and
    // last names wherever the lines break. items.first() needs kIconNames to have at least one
    // entry.
    QStringList items = ListItems(icons, QStringLiteral("); 0 none"));
    items.first().prepend(u'(');
    const QString help = WrapItems(Words("alternate icon") +
                                   QStringList{QStringLiteral("1..%1").arg(QRV_IconCount)} +
                                   Words("or its name") + items);
    return {
        {"icon", "N|NAME", help, "Icon (instead of the type code's icon):",
         [&s](const QString &v) { return SetIcon(v, s.Icon_Which); }, false, icons},
        {"icon-file",
         "PATH",
         "an icon or picture file",
         {},
         [&s](const QString &v) {
             if (v.isEmpty())
                 return false;
             s.Icon_FileName = v;
             return true;
         },
         true},
    };
}

QList<app::CommandOption> HelpButtonOptions(QuorvelSettings &s) {
    return {
        {"help-file", "PATH", "help file",
         "Help button (shown when --help-command is not 0; F1 presses it):", Text(s.HelpFile),
         true},
        {"help-command",
         "N",
         "help command: 1 topic by context number, 3 contents,\n4 help on help, 257 keyword, 261 "
         "search by keyword",
         {},
         [&s](const QString &v) { return SetWhole(v, -32768, 32767, s.HelpCommand); }},
        {"help-data",
         "DATA",
         "context number or keyword",
         {},
         [&s](const QString &v) {
             // A number is a context number, anything else a keyword, as the
             // setting holds it.
             long long n = 0;
             // Nothing is refused here. "12" is stored as a number and "printing" as text; so is
             // "99999999999", since it does not fit the 32-bit limits. A keyword is kept with its
             // blanks, as only ParseInt trims.
             if (ParseInt(v, -2147483648LL, 2147483647LL, n))
                 s.HelpData = QVariant(VbLong(n));
             else
                 s.HelpData = QVariant(v);
             return true;
         }},
        {"help-caption", "TEXT", "caption of the help button", {}, Text(s.HelpCaption)},
    };
}

// A zone edge; any zone option counts as placing the box by the zone.
std::function<bool(const QString &)> ZoneEdge(QuorvelInvocation &r, VbLong &edge) {
    return [&r, &edge](const QString &v) {
        // Contradiction looks at this flag and not at the edges, because 0 is a valid edge and
        // could not be told from an edge that was not given.
        r.zoneGiven = true;
        return SetWhole(v, -2147483648LL, 2147483647LL, edge);
    };
}

// An edge without an option of its own keeps the value the settings had when the request was made,
// so --zone-left can be given alone. The help for the single edges stands on the first of them
// only.
QList<app::CommandOption> PlacementOptions(QuorvelInvocation &r) {
    QuorvelSettings &s = r.settings;
    return {
        {"width", "N",
         "the message is N average characters of its font wide\n"
         "(1..1000; the box stays within the screen)",
         "Size and place:",
         [&r](const QString &v) { return SetWhole(v, 1, 1000, r.run.widthChars); }},
        {"position",
         "X,Y",
         "the box's top left corner at X,Y pixels (kept on the screen)",
         {},
         [&r](const QString &v) { return SetPosition(v, r.run.position); }},
        {"at-mouse", {}, "centre the box on the mouse pointer", {}, Switch(r.run.atMouse)},
        {"screen",
         "N",
         "the screen to show the box on, 0 the first; --zone and\n"
         "--position count from its top left corner",
         {},
         [&r](const QString &v) { return SetWhole(v, 0, 255, r.run.screen); }},
        {"zone",
         "L,T,W,H",
         "centre the box in this screen rectangle, in twips",
         {},
         [&r, &s](const QString &v) {
             r.zoneGiven = true;
             return SetZone(v, s);
         }},
        {"zone-left", "L", "the same, one edge at a time", {}, ZoneEdge(r, s.ZoneLeft)},
        {"zone-top", "T", {}, {}, ZoneEdge(r, s.ZoneTop)},
        {"zone-width", "W", {}, {}, ZoneEdge(r, s.ZoneWidth)},
        {"zone-height", "H", {}, {}, ZoneEdge(r, s.ZoneHeight)},
    };
}

QList<app::CommandOption> OtherOptions(QuorvelInvocation &r) {
    return {
        {"print",
         {},
         "also print the code and its name (\"6 IDYes\") on stdout",
         "Other:",
         [&r](const QString &) {
             r.print = true;
             return true;
         }},
        {"help",
         {},
         "show this text and exit",
         {},
         [&r](const QString &) {
             r.wantHelp = true;
             return true;
         }},
        {"version",
         {},
         "show the version (\"wendrel " WENDREL_VERSION_TEXT "\") and exit",
         {},
         Switch(r.wantVersion)},
    };
}

// The order of the groups here is their order in the help text. Parsing and help both start from
// this list, so an option added to one of the groups reaches both. The returned setters point into
// r.
QList<app::CommandOption> Options(QuorvelInvocation &r) {
    return MessageOptions(r) + ClosingOptions(r) + TextOptions(r.settings) +
           ButtonLookOptions(r.settings) + IconOptions(r.settings) + HelpButtonOptions(r.settings) +
           PlacementOptions(r) + OtherOptions(r);
}

// The command's own statuses are taken from their constants, so the help follows a changed number;
// the button codes 0 to 7 are written out.
const QList<std::pair<QString, QString>> &ExitStatuses() {
    static const QList<std::pair<QString, QString>> statuses = {
        {"1..7", "the button that closed the box: 1 OK, 2 Cancel, 3 Abort,\n"
                 "4 Retry, 5 Ignore, 6 Yes, 7 No"},
        {"0", "the box was closed without a code"},
        {QString::number(kExitTimeout), "--timeout closed the box (with --timeout-default the\n"
                                        "default button's code instead)"},
        {QString::number(kUsageError), "a bad option or value, or options that contradict\n"
                                       "each other (one line on standard error)"},
        {QString::number(kExitNoMessage), "the message could not be read: --text-file or standard\n"
                                          "input (missing, not a regular file, too large)"},
        {QString::number(platform::kExitNoDisplay), "no display could be opened"},
    };
    return statuses;
}

// Options that cannot go together, or need one another: the first such pair
// as the error line.
std::optional<QString> Contradiction(const QuorvelInvocation &r, const QStringList &operands) {
    // The checks run in order and the first hit is reported, so several mistakes still give one
    // line. timeoutMs == 0 stands for no --timeout, which works because SetSeconds never stores
    // less than 1.
    const engine::RunOptions &o = r.run;
    if (o.timeoutDefault && o.timeoutMs == 0)
        return QStringLiteral("--timeout-default needs --timeout");
    if (o.countdown && o.timeoutMs == 0)
        return QStringLiteral("--countdown needs --timeout");
    if (o.position && o.atMouse)
        return QStringLiteral("--position and --at-mouse both place the box; give one");
    if (o.position && r.zoneGiven)
        return QStringLiteral("--position and --zone both place the box; give one");
    if (o.atMouse && r.zoneGiven)
        return QStringLiteral("--at-mouse and --zone both place the box; give one");
    // Screen 0 is the first screen and counts as given, so the test is >= 0; a negative number
    // stands for no --screen.
    if (o.atMouse && o.screen >= 0)
        return QStringLiteral("--at-mouse shows the box on the mouse's screen; leave out --screen");
    if (r.textFileGiven && !operands.isEmpty())
        return QStringLiteral("both --text-file and a message (\"%1\") given; give one")
            .arg(operands.first());
    // Together with the next check this guarantees exactly one operand when there is no
    // --text-file. ParseQuorvelCommand takes operands.first() on the strength of it.
    if (!r.textFileGiven && operands.isEmpty())
        return QStringLiteral("no message given (see --help)");
    if (operands.size() > 1)
        return QStringLiteral("more than one message given (\"%1\"); quote the message")
            .arg(operands[1]);
    return std::nullopt;
}

// The message: the argument, standard input for "-", or the --text-file.
app::MessageRead ReadMessage(const QuorvelInvocation &r) {
    // --text-file is looked at first because message is left empty when it is given. In the
    // remaining case Contradiction has already made sure of one operand, which is either the text
    // itself or "-".
    if (r.textFileGiven)
        return app::ReadMessageFromFile(r.textFile, app::kMaxMessageBytes);
    if (!r.messageFromStdin)
        return app::MessageRead{r.message, {}};
    // Only a person at a terminal needs the hint; with a pipe or a file it would be noise. It goes
    // to standard error, so standard output carries nothing but the answer of --print.
    if (::isatty(STDIN_FILENO) == 1)
        QTextStream(stderr) << "wendrel --quorvel: reading the message from the terminal; "
                               "end it with Ctrl+D\n";
    return app::ReadMessageFromDescriptor(STDIN_FILENO, app::kMaxMessageBytes,
                                          QStringLiteral("standard input"));
}

// What the end of the box needs from the request.
struct Ending {
    // Kept at file level because the engine calls EndWithAnswer with the code and timedOut alone.
    // RunQuorvelCommand fills it before the box runs.
    bool print = false;
    bool timeoutDefault = false;
} gEnding;

int ExitStatusOf(VbInteger code, bool timedOut) {
    // With code 7 and timedOut set, the status is 124, or 7 under --timeout-default. Without a
    // timeout the code passes through unchanged.
    return timedOut && !gEnding.timeoutDefault ? kExitTimeout : int(code);
}

// The status on stdout with --print ("6 IDYes"), flushed with everything else
// the command wrote.
void WriteAnswer(int status) {
    if (gEnding.print) {
        // The stream lives in this block only: its destructor hands the text to stdout before the
        // fflush below. Declared further out, it would still hold the text at the flush.
        QTextStream out(stdout);
        out << status;
        const QString name =
            status == kExitTimeout ? QStringLiteral("Timeout") : ReturnCodeName(status);
        // A status without a name prints as the bare number, with no trailing blank.
        if (!name.isEmpty())
            out << ' ' << name;
        out << '\n';
    }
    // std::_Exit does not flush C streams, so output still buffered at that point would be lost,
    // most visibly when stdout is a pipe.
    std::fflush(stdout);
    std::fflush(stderr);
}

// Text this box put on the clipboard lives in this process until a clipboard
// manager takes it, which only the orderly end of the toolkit arranges.
bool HoldsClipboard() {
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // Both are asked because selected text and copied text are held separately on X11, and either
    // one disappears with its owner.
    return clipboard->ownsClipboard() || clipboard->ownsSelection();
}

// Called the moment the box has its answer, before it is even hidden. Once the
// answer is written, hiding the window, unwinding the modal show and tearing
// the toolkit down (every widget, font and the display connection, which
// takes the window with it) is time the script waits for and nobody needs.
// With a screen reader listening the box ends in order as well: the answer
// may be the reader's own press, whose reply has yet to go back over the bus
// (an end at once would leave the reader with "recipient disconnected").
void EndWithAnswer(VbInteger code, bool timedOut) {
    // Returning lets the box close normally and QuorvelRun come back; RunQuorvelCommand then works
    // out the same status and writes it. Nothing may be written before this test, or the answer
    // would appear twice.
    if (HoldsClipboard() || QAccessible::isActive())
        return;
    const int status = ExitStatusOf(code, timedOut);
    WriteAnswer(status);
    // Runs no destructors and no atexit handlers, so whatever has to happen before the process
    // ends must be done above this line.
    std::_Exit(status);
}

// Hands the status back so that a caller can report and leave in one statement, return Fail(...).
int Fail(int status, const QString &line) {
    QTextStream(stderr) << "wendrel --quorvel: " << line << "\n";
    return status;
}

} // namespace

app::CommandForm QuorvelCommandForm() {
    // The table's values go to a request of its own that nobody reads.
    static QuorvelInvocation unused;
    // The second example's type is 292 = 256 + 32 + 4: the second button as default, the question
    // icon, and Yes and No. The default is therefore No, which is why the timeout there answers 7.
    return app::CommandForm{
        QStringLiteral("--quorvel"),
        QString::fromLatin1(kSynopsis),
        QString::fromLatin1(kDescription),
        Options(unused),
        ExitStatuses(),
        {
            "wendrel --quorvel --type 35 --title \"Save changes\" \"Save the document?\"",
            "    # Yes 6, No 7, Cancel 2 (also Esc)",
            "wendrel --quorvel --type 292 --timeout 30 --countdown --timeout-default "
            "\"Restart now?\"",
            "    # No (7) when nobody answers within 30 seconds",
            "df -h | wendrel --quorvel --title Disks --width 80 -",
            "    # the message from standard input, 80 characters wide",
            "wendrel --quorvel --no-title --no-buttons --splash 2000 --type 64 \"Back soon\"",
            "    # closes by itself after two seconds",
        }};
}

QString QuorvelCommandUsage() {
    const app::CommandForm form = QuorvelCommandForm();
    QString examples = QStringLiteral("\nExamples:\n");
    for (const QString &line : form.examples)
        examples += QStringLiteral("  ") + line + u'\n';
    return "Usage: " + form.synopsis + u'\n' + form.description + QStringLiteral("\n\n") +
           app::OptionsHelp(form.options) + u'\n' + app::ExitStatusHelp(form.exitStatus) + examples;
}

QuorvelParse ParseQuorvelCommand(const QStringList &args, const QStringList &pathArgs) {
    QuorvelParse result;
    QuorvelInvocation r;
    app::ParsedCommandLine parsed;
    // The setters fill r while the parser runs, and what belongs to no option is left in
    // parsed.operands. On an error the result goes back without an invocation, which is how the
    // caller recognises failure.
    if (const auto wrong = app::ParseCommandLine(Options(r), args, pathArgs, parsed)) {
        result.error = wrong->text;
        return result;
    }
    // --help and --version skip these checks, since without a message they would otherwise be
    // turned down with "no message given".
    if (!r.wantHelp && !r.wantVersion) {
        if (const auto contradiction = Contradiction(r, parsed.operands)) {
            result.error = *contradiction;
            return result;
        }
        if (!r.textFileGiven) {
            r.message = parsed.operands.first();
            r.messageFromStdin = r.message == QLatin1String("-");
        }
        // Only a warning: the box can still be shown and answered, so the script gets its code.
        // The text is returned rather than printed, which leaves the parser free of output.
        if (r.settings.Splash > 0 && r.settings.NoButtons == VbFalse)
            result.warnings << QStringLiteral(
                "warning: --splash only closes a box without buttons (--no-buttons); this one "
                "stays until answered (see --timeout)");
    }
    // Copied only once the parsing is over, because the setters point at the local r and would not
    // reach the copy.
    result.invocation = r;
    return result;
}

int RunQuorvelCommand(int argc, char **argv) {
    // A --timeout counts from here: a message that takes long to read or lay
    // out does not make the script wait longer than it asked.
    const auto started = std::chrono::steady_clock::now();
    // The arguments are ours alone: they are parsed before the application
    // exists, which is made from the program's name only (a caption may spell
    // a Qt option), and --help or a bad option is answered without a display.
    QStringList args, pathArgs;
    // The two lists are built in step, so the same index means the same argument in both; they
    // must also be cut at the same place below.
    for (int k = 0; k < argc; ++k) {
        args << QString::fromLocal8Bit(argv[k]);
        pathArgs << platform::PathFromArgument(argv[k]);
    }
    // The program, then "--quorvel" somewhere before the command's own arguments.
    const qsizetype at = args.indexOf("--quorvel");
    // For wendrel --quorvel --title A hi, at is 1 and what remains is --title A hi. Without the
    // selector only the program's name is dropped. The first match counts, so a later "--quorvel"
    // stays in as an ordinary argument.
    args = at >= 0 ? args.mid(at + 1) : args.mid(1);
    pathArgs = at >= 0 ? pathArgs.mid(at + 1) : pathArgs.mid(1);

    const QuorvelParse parse = ParseQuorvelCommand(args, pathArgs);
    if (!parse.invocation)
        return Fail(kUsageError, parse.error);
    QuorvelInvocation request = *parse.invocation;
    if (request.wantHelp) {
        QTextStream(stdout) << QuorvelCommandUsage();
        return 0;
    }
    if (request.wantVersion) {
        QTextStream(stdout) << "wendrel " WENDREL_VERSION_TEXT "\n";
        return 0;
    }
    for (const QString &warning : parse.warnings)
        QTextStream(stderr) << "wendrel --quorvel: " << warning << "\n";
    // The message is read before the display is opened: a script learns of a
    // missing file without a window flashing up.
    const app::MessageRead message = ReadMessage(request);
    if (!message.Ok())
        return Fail(kExitNoMessage, message.error);

    // Held in a local until the function returns, since the screen list, the box and the clipboard
    // test all need a living application.
    const auto app = platform::OpenGuiApplication(argv[0]);
    if (!app)
        return platform::kExitNoDisplay;
    // This usage error can only be found now, as the number of screens is unknown before the
    // display is open. With two screens, --screen 2 gives "no screen 2: this display has 2 (0 to
    // 1)".
    if (const qsizetype screens = QGuiApplication::screens().size(); request.run.screen >= screens)
        return Fail(kUsageError, QStringLiteral("no screen %1: this display has %2 (0 to %3)")
                                     .arg(request.run.screen)
                                     .arg(screens)
                                     .arg(screens - 1));
    // QuorvelRun is handed the message, type, title and run options but not the settings, so they
    // have to be applied before the call.
    request.settings.Apply();
    request.run.timeoutStartedAt = started;
    // Must come before QuorvelRun: EndWithAnswer reads it during that call and may end the process
    // there.
    gEnding = {request.print, request.run.timeoutDefault};
    request.run.answered = EndWithAnswer;
    const engine::RunOutcome outcome =
        engine::QuorvelRun(message.text, request.type, request.title, request.run);
    // Here when the box put text on the clipboard (or ended without an answer).
    const int status = ExitStatusOf(outcome.code, outcome.timedOut);
    WriteAnswer(status);
    // A box that ended in order only for a screen reader has finished its reply by now and can
    // leave quickly. With text on the clipboard the function returns instead, so that the
    // application object is destroyed normally and the text can be handed over.
    if (!HoldsClipboard())
        std::_Exit(status);
    QRV_Unload();
    return status;
}
