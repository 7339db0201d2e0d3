#include "app/quorvel_command.h"

#include "app/commandline.h"
#include "engine/quorvel.h"
#include "engine/quorvel_settings.h"
#include "generator/typecode.h"
#include "platform/application.h"
#include "platform/boundedfile.h"

#include <QTextStream>

// `wendrel --quorvel [options] MESSAGE`: sets the engine's settings from the
// options, shows one message and exits with the return code, so a shell
// script can ask a question the same way a Visual Basic program does.

namespace {

constexpr int kUsageError = 64;

const char *const kUsageHead =
    "Usage: wendrel --quorvel [OPTION]... MESSAGE\n"
    "Shows MESSAGE in a Quorvel message box and exits with the code of the\n"
    "button that closed it: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes,\n"
    "7 No (0 when the box was closed without a code). A bad option exits with 64,\n"
    "and 69 means that no display could be opened.\n"
    "Every option also takes the form --option=VALUE; -- ends the options.\n"
    "\n";

bool ParseInt(const QString &text, long long low, long long high, long long &out) {
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    if (!ok || v < low || v > high)
        return false;
    out = v;
    return true;
}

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

bool SetFontName(const QString &v, QString &target) {
    if (v.trimmed().isEmpty())
        return false;
    target = v.trimmed();
    return true;
}

bool SetAlignment(const QString &v, VbInteger &target) {
    const QString a = v.trimmed().toLower();
    if (a == "left")
        target = 0;
    else if (a == "right")
        target = 1;
    else if (a == "center" || a == "centre")
        target = 2;
    else
        return false;
    return true;
}

bool SetIcon(const QString &v, VbInteger &target) {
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

// What the options set: the engine's settings, and the message itself.
struct QuorvelRequest {
    QuorvelSettings settings = QuorvelSettings::Capture();
    VbInteger type = 0;
    QString title;
    bool print = false;
    bool wantHelp = false;
};

// Option values that are taken as they stand, and switches that turn a setting on.
std::function<bool(const QString &)> Text(QString &target) {
    return [&target](const QString &v) {
        target = v;
        return true;
    };
}

std::function<bool(const QString &)> Flag(VbBoolean &target) {
    return [&target](const QString &) {
        target = VbTrue;
        return true;
    };
}

app::CommandOption Caption(const char *name, QString &target, const char *help = "") {
    return app::CommandOption{name, "CAPTION", help, {}, Text(target)};
}

QList<app::CommandOption> MessageOptions(QuorvelRequest &r) {
    QuorvelSettings &s = r.settings;
    return {
        {"type", "N",
         "type code: buttons 0 OK, 1 OKCancel, 2 AbortRetryIgnore,\n"
         "3 YesNoCancel, 4 YesNo, 5 RetryCancel; plus icon 16 Stop,\n"
         "32 Question, 48 Exclamation, 64 Information; plus default\n"
         "button 256 second, 512 third; plus 4096 system modal",
         "Message and buttons:",
         [&r](const QString &v) { return SetWhole(v, -32768, 32767, r.type); }},
        {"title", "TEXT", "title of the box", {}, Text(r.title)},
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
        {"splash",
         "MS",
         "close a box without buttons after MS milliseconds",
         {},
         [&s](const QString &v) { return SetWhole(v, 0, 32767, s.Splash); }},
    };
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
         [&s](const QString &v) { return SetAlignment(v, s.Alignment); }},
        {"font3d",
         "0..4",
         "3D text style of the message: 0 none, 1 raised light,\n2 raised heavy, 3 inset light, 4 "
         "inset heavy",
         {},
         [&s](const QString &v) { return SetWhole(v, 0, 4, s.Font3D); }},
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
         [&s](const QString &v) { return SetWhole(v, 0, 4, s.Commands_Font3D); }},
        {"buttons-no3d", {}, "plain button text", {}, Flag(s.Commands_No3D)},
        {"bevel-width",
         "0..10",
         "bevel of the buttons",
         {},
         [&s](const QString &v) {
             long long n = 0;
             if (!ParseInt(v, 0, QRV_MaxBevelWidth, n))
                 return false;
             // 0 in the setting means the default 2; the option's 0 means no bevel.
             s.BevelWidth = n == 0 ? -1 : VbInteger(n);
             return true;
         }},
        {"no-separator", {}, "no line between message and buttons", {}, Flag(s.NoSeparator)},
    };
}

QList<app::CommandOption> IconOptions(QuorvelSettings &s) {
    return {
        {"icon", "N|NAME",
         "alternate icon 1..24 or its name (Clip, Notice, Help,\n"
         "Exit, Bulb, Lightning, Check, Fire, Diskettes, Floppy,\n"
         "Harddisk, Printer, Snoopy, Smiley, Eyes, Tweety,\n"
         "Envelope, Envelopes, Indecia, Clipboard, Find, Folders,\n"
         "Projector, Balloon); 0 none",
         "Icon (instead of the type code's icon):",
         [&s](const QString &v) { return SetIcon(v, s.Icon_Which); }},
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
             if (ParseInt(v, -2147483648LL, 2147483647LL, n))
                 s.HelpData = QVariant(VbLong(n));
             else
                 s.HelpData = QVariant(v);
             return true;
         }},
        {"help-caption", "TEXT", "caption of the help button", {}, Text(s.HelpCaption)},
    };
}

QList<app::CommandOption> PlacementOptions(QuorvelSettings &s) {
    return {
        {"zone", "L,T,W,H", "centre the box in this screen rectangle, in twips",
         "Placement:", [&s](const QString &v) { return SetZone(v, s); }},
        {"zone-left",
         "L",
         "the same, one edge at a time",
         {},
         [&s](const QString &v) { return SetWhole(v, -2147483648LL, 2147483647LL, s.ZoneLeft); }},
        {"zone-top",
         "T",
         {},
         {},
         [&s](const QString &v) { return SetWhole(v, -2147483648LL, 2147483647LL, s.ZoneTop); }},
        {"zone-width",
         "W",
         {},
         {},
         [&s](const QString &v) { return SetWhole(v, -2147483648LL, 2147483647LL, s.ZoneWidth); }},
        {"zone-height",
         "H",
         {},
         {},
         [&s](const QString &v) { return SetWhole(v, -2147483648LL, 2147483647LL, s.ZoneHeight); }},
    };
}

QList<app::CommandOption> OtherOptions(QuorvelRequest &r) {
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
    };
}

QList<app::CommandOption> Options(QuorvelRequest &r) {
    return MessageOptions(r) + TextOptions(r.settings) + ButtonLookOptions(r.settings) +
           IconOptions(r.settings) + HelpButtonOptions(r.settings) + PlacementOptions(r.settings) +
           OtherOptions(r);
}

} // namespace

QString QuorvelCommandUsage() {
    QuorvelRequest request;
    return QString::fromLatin1(kUsageHead) + app::OptionsHelp(Options(request));
}

int RunQuorvelCommand(int argc, char **argv) {
    // The arguments are ours alone: they are parsed before the application
    // exists, which is made from the program's name only (a caption may spell
    // a Qt option), and --help or a bad option is answered without a display.
    QStringList args, pathArgs;
    for (int k = 0; k < argc; ++k) {
        args << QString::fromLocal8Bit(argv[k]);
        pathArgs << platform::PathFromArgument(argv[k]);
    }
    // The program, then "--quorvel" somewhere before the command's own arguments.
    const qsizetype at = args.indexOf("--quorvel");
    args = at >= 0 ? args.mid(at + 1) : args.mid(1);
    pathArgs = at >= 0 ? pathArgs.mid(at + 1) : pathArgs.mid(1);

    QuorvelRequest request;
    app::ParsedCommandLine parsed;
    std::optional<QString> error;
    if (const auto wrong = app::ParseCommandLine(Options(request), args, pathArgs, parsed))
        error = wrong->text;
    if (!error && !request.wantHelp) {
        if (parsed.operands.isEmpty())
            error = QStringLiteral("no message given (see --help)");
        else if (parsed.operands.size() > 1)
            error = QStringLiteral("more than one message given (\"%1\"); quote the message")
                        .arg(parsed.operands[1]);
    }
    if (error) {
        QTextStream(stderr) << "wendrel --quorvel: " << *error << "\n";
        return kUsageError;
    }
    if (request.wantHelp) {
        QTextStream(stdout) << QuorvelCommandUsage();
        return 0;
    }
    const auto app = platform::OpenGuiApplication(argv[0]);
    if (!app)
        return platform::kExitNoDisplay;
    request.settings.Apply();
    const int code = QuorvelFun(parsed.operands.first(), request.type, request.title);
    if (request.print) {
        QTextStream out(stdout);
        out << code;
        const QString name = ReturnCodeName(code);
        if (!name.isEmpty())
            out << ' ' << name;
        out << '\n';
    }
    QRV_Unload();
    return code;
}
