/*
 * Turns a command line into engine settings, one modal message and an exit code. RunQuorvelCommand
 * keeps the arguments in two parallel lists, as text and as file names, and hands them to an
 * OptionParser. Its Parse builds a table of options and runs the handler of each one it meets;
 * most handlers write straight into the program-wide QRV_ settings, the others into the parser's
 * own fields. Only after a parse without error or help request is the GUI application opened and
 * QuorvelFun called, which reads those settings. The window must be unloaded before the
 * application object goes.
 */
#include "engine/quorvel_command.h"

#include "engine/quorvel.h"
#include "platform/application.h"
#include "platform/boundedfile.h"
#include "platform/vbnum.h"

#include <QMap>
#include <QTextStream>
#include <functional>
#include <optional>

// `wendrel --quorvel [options] MESSAGE`: sets the engine's settings from the
// options, shows one message and exits with the return code, so a shell
// script can ask a question the same way a Visual Basic program does.

namespace {

// Lies outside the button codes 0 to 7, so a script can tell a mistyped option from an answer.
constexpr int kUsageError = 64;

// The return-code names a script sees with --print. The generator has the same
// table, but the engine library must not depend on the generator.
QString ReturnCodeNameLocal(int code) {
    // Ordered by return code, starting at 1: code 6 reads names[5], "IDYes".
    static const char *const names[] = {"IDOK",     "IDCancel", "IDAbort", "IDRetry",
                                        "IDIgnore", "IDYes",    "IDNo"};
    // Code 0, a box closed without a button's code, has no name; the empty result makes --print
    // write the bare number.
    if (code < 1 || code > 7)
        return {};
    return QString::fromLatin1(names[code - 1]);
}

// This text is separate from the table in Define. A new option, a changed range or another icon
// name has to be entered here by hand as well.
const char *const kUsage =
    "Usage: wendrel --quorvel [OPTION]... MESSAGE\n"
    "Shows MESSAGE in a Quorvel message box and exits with the code of the\n"
    "button that closed it: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes,\n"
    "7 No (0 when the box was closed without a code). A bad option exits with 64,\n"
    "and 69 means that no display could be opened.\n"
    "Every option also takes the form --option=VALUE; -- ends the options.\n"
    "\n"
    "Message and buttons:\n"
    "  --type N             type code: buttons 0 OK, 1 OKCancel, 2 AbortRetryIgnore,\n"
    "                       3 YesNoCancel, 4 YesNo, 5 RetryCancel; plus icon 16 Stop,\n"
    "                       32 Question, 48 Exclamation, 64 Information; plus default\n"
    "                       button 256 second, 512 third; plus 4096 system modal\n"
    "  --title TEXT         title of the box\n"
    "  --ok, --cancel, --abort, --retry, --ignore, --yes, --no CAPTION\n"
    "                       caption of that button (\"&\" marks the access key)\n"
    "  --no-buttons         show no buttons: Enter or a click closes the box with\n"
    "                       the default button's code\n"
    "  --no-title           no caption bar; the box is moved by dragging its body\n"
    "  --splash MS          close a box without buttons after MS milliseconds\n"
    "\n"
    "Message text:\n"
    "  --font NAME          font of the message\n"
    "  --font-size PT       its size in points (0 < PT <= 144)\n"
    "  --not-bold           message not bold\n"
    "  --italic             message italic\n"
    "  --align left|right|center\n"
    "                       alignment of the message\n"
    "  --font3d 0..4        3D text style of the message: 0 none, 1 raised light,\n"
    "                       2 raised heavy, 3 inset light, 4 inset heavy\n"
    "  --message-frame      a sunken frame around the message\n"
    "  --vga                size the message for a 640-pixel-wide screen\n"
    "\n"
    "Buttons' look:\n"
    "  --buttons-font NAME, --buttons-font-size PT\n"
    "                       font of all buttons\n"
    "  --buttons-font3d 0..4\n"
    "                       3D text style of the buttons (0 keeps 2, raised heavy)\n"
    "  --buttons-no3d       plain button text\n"
    "  --bevel-width 0..10  bevel of the buttons\n"
    "  --no-separator       no line between message and buttons\n"
    "\n"
    "Icon (instead of the type code's icon):\n"
    "  --icon N|NAME        alternate icon 1..24 or its name (Clip, Notice, Help,\n"
    "                       Exit, Bulb, Lightning, Check, Fire, Diskettes, Floppy,\n"
    "                       Harddisk, Printer, Snoopy, Smiley, Eyes, Tweety,\n"
    "                       Envelope, Envelopes, Indecia, Clipboard, Find, Folders,\n"
    "                       Projector, Balloon); 0 none\n"
    "  --icon-file PATH     an icon or picture file\n"
    "\n"
    "Help button (shown when --help-command is not 0; F1 presses it):\n"
    "  --help-file PATH     help file\n"
    "  --help-command N     help command: 1 topic by context number, 3 contents,\n"
    "                       4 help on help, 257 keyword, 261 search by keyword\n"
    "  --help-data DATA     context number or keyword\n"
    "  --help-caption TEXT  caption of the help button\n"
    "\n"
    "Placement:\n"
    "  --zone L,T,W,H       centre the box in this screen rectangle, in twips\n"
    "  --zone-left L, --zone-top T, --zone-width W, --zone-height H\n"
    "                       the same, one edge at a time\n"
    "\n"
    "Other:\n"
    "  --print              also print the code and its name (\"6 IDYes\") on stdout\n"
    "  --help               show this text and exit\n";

struct ParseError {
    QString text;
};

// Takes a whole decimal number with blanks around it allowed; both bounds are inclusive. Text such
// as "12abc", an empty string or a number too big for long long fails in the conversion. On
// failure out keeps its old value, so callers assign their setting only after a true result.
bool ParseInt(const QString &text, long long low, long long high, long long &out) {
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    if (!ok || v < low || v > high)
        return false;
    out = v;
    return true;
}

// Meant for one Parse per object: haveMessage and the other results are not reset between runs.
// Handlers stored in options_ hold this pointer, so the object must stay where it is once Define
// has run. The public fields are of use when Parse has returned no error.
class OptionParser {
  public:
    // The same arguments twice: as text, and as file names that keep bytes
    // which are not UTF-8 (for the options naming files).
    OptionParser(QStringList args, QStringList pathArgs)
        : args_(std::move(args)), pathArgs_(std::move(pathArgs)) {}

    // Runs the parse; returns an error text, or nothing when the arguments were good.
    std::optional<QString> Parse();

    // Asking for help does not stop the parse; it merely lifts the demand for a message. A bad
    // option elsewhere on the line still ends in an error.
    bool wantHelp = false;
    bool print = false;
    // Kept apart from the text so that an empty message, given as "", still counts as a message.
    bool haveMessage = false;
    QString message;
    QString title;
    // The default 0 gives a single OK button and no icon.
    VbInteger type = 0;

  private:
    using Handler = std::function<bool(const QString &)>; // false: bad value
    // One entry of the option table. An option without a value has its handler called with an
    // empty string, which it ignores. The hint appears in the error texts for a missing or bad
    // value.
    struct Option {
        bool takesValue;
        Handler handler;
        QString valueHint;
        // When set, Parse takes the value from pathArgs_ instead of args_.
        bool namesFile = false;
    };
    void Define();
    QStringList args_;
    // Must have the same length and order as args_, since Parse uses one index for both.
    QStringList pathArgs_;
    QMap<QString, Option> options_;
};

// The styles run from 0 to 4, for the message and for the buttons alike; a refused value leaves
// the target unchanged.
bool SetFont3D(const QString &v, VbInteger &target) {
    long long n = 0;
    if (!ParseInt(v, 0, 4, n))
        return false;
    target = static_cast<VbInteger>(n);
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

bool SetLong(const QString &v, VbLong &target) {
    long long n = 0;
    // The bounds are those of a 32-bit integer, so the cast below cannot change the value.
    if (!ParseInt(v, -2147483648LL, 2147483647LL, n))
        return false;
    target = static_cast<VbLong>(n);
    return true;
}

// Fills the table that Parse looks options up in. Handlers act as soon as their option is read, so
// a repeated option overwrites the earlier value, and settings made before a later error stay
// made.
void OptionParser::Define() {
    // Makes an entry that stores any text, an empty one included. The reference is bound to the
    // setting passed in, a global that outlives the table.
    auto text = [](QString &target) {
        return Option{true,
                      [&target](const QString &v) {
                          target = v;
                          return true;
                      },
                      "TEXT"};
    };
    // Makes an entry that can only switch a setting on; there is no option form that switches it
    // off again.
    auto flag = [](VbBoolean &target) {
        return Option{false,
                      [&target](const QString &) {
                          target = VbTrue;
                          return true;
                      },
                      {}};
    };
    options_["--title"] = Option{true,
                                 [this](const QString &v) {
                                     title = v;
                                     return true;
                                 },
                                 "TEXT"};
    options_["--type"] = Option{true,
                                [this](const QString &v) {
                                    long long n = 0;
                                    // The full range of a 16-bit integer is let through without
                                    // checking the fields. For example 292 is 4 + 32 + 256: Yes
                                    // and No, the question icon, the second button as default.
                                    if (!ParseInt(v, -32768, 32767, n))
                                        return false;
                                    type = static_cast<VbInteger>(n);
                                    return true;
                                },
                                "N"};
    options_["--ok"] = text(QRV_UD_OK);
    options_["--cancel"] = text(QRV_UD_Cancel);
    options_["--abort"] = text(QRV_UD_Abort);
    options_["--retry"] = text(QRV_UD_Retry);
    options_["--ignore"] = text(QRV_UD_Ignore);
    options_["--yes"] = text(QRV_UD_Yes);
    options_["--no"] = text(QRV_UD_No);
    options_["--no-buttons"] = flag(QRV_NoButtons);
    options_["--no-title"] = flag(QRV_NoTitle);
    options_["--splash"] = Option{true,
                                  [](const QString &v) {
                                      long long n = 0;
                                      // 32767 is the most the 16-bit setting holds, so the longest
                                      // splash is a little under 33 seconds.
                                      if (!ParseInt(v, 0, 32767, n))
                                          return false;
                                      QRV_Splash = static_cast<VbInteger>(n);
                                      return true;
                                  },
                                  "MS"};
    options_["--font"] = Option{true,
                                [](const QString &v) {
                                    // A name of blanks alone is refused; otherwise the name is
                                    // stored without the blanks around it.
                                    if (v.trimmed().isEmpty())
                                        return false;
                                    QRV_FontName = v.trimmed();
                                    return true;
                                },
                                "NAME"};
    options_["--font-size"] =
        Option{true, [](const QString &v) { return SetPoints(v, QRV_FontSize); }, "PT"};
    options_["--not-bold"] = flag(QRV_FontNotBold);
    options_["--italic"] = flag(QRV_FontItalic);
    options_["--align"] = Option{true,
                                 [](const QString &v) {
                                     // Letter case and outer blanks do not matter, and both
                                     // spellings of centre are taken. The numbers are the
                                     // alignment codes of layout.h.
                                     const QString a = v.trimmed().toLower();
                                     if (a == "left")
                                         QRV_Alignment = 0;
                                     else if (a == "right")
                                         QRV_Alignment = 1;
                                     else if (a == "center" || a == "centre")
                                         QRV_Alignment = 2;
                                     else
                                         return false;
                                     return true;
                                 },
                                 "left|right|center"};
    options_["--font3d"] =
        Option{true, [](const QString &v) { return SetFont3D(v, QRV_Font3D); }, "0..4"};
    options_["--message-frame"] = flag(QRV_MessageFrame);
    options_["--vga"] = flag(QRV_VGA_Messages);
    options_["--buttons-font"] = Option{true,
                                        [](const QString &v) {
                                            if (v.trimmed().isEmpty())
                                                return false;
                                            QRV_Commands_FontName = v.trimmed();
                                            return true;
                                        },
                                        "NAME"};
    options_["--buttons-font-size"] =
        Option{true, [](const QString &v) { return SetPoints(v, QRV_Commands_FontSize); }, "PT"};
    // Storing 0 does not give plain text, because the button-font rule reads 0 as style 2. Plain
    // buttons need --buttons-no3d.
    options_["--buttons-font3d"] =
        Option{true, [](const QString &v) { return SetFont3D(v, QRV_Commands_Font3D); }, "0..4"};
    options_["--buttons-no3d"] = flag(QRV_Commands_No3D);
    options_["--bevel-width"] = Option{true,
                                       [](const QString &v) {
                                           long long n = 0;
                                           // A negative setting is what the bevel rule in layout.h
                                           // reads as width 0, so an option value of 0 is stored
                                           // as -1 while 3 is stored as 3.
                                           if (!ParseInt(v, 0, QRV_MaxBevelWidth, n))
                                               return false;
                                           // 0 in the setting means the default
                                           // 2; the option's 0 means no bevel.
                                           QRV_BevelWidth = n == 0 ? -1 : VbInteger(n);
                                           return true;
                                       },
                                       "0..10"};
    options_["--no-separator"] = flag(QRV_NoSeparator);
    options_["--icon"] = Option{true,
                                [](const QString &v) {
                                    long long n = 0;
                                    // The number is tried first because 0 is a valid choice here,
                                    // yet it is also what QRV_IconNumber returns for an unknown
                                    // name. A number out of range, such as 99, falls through to
                                    // the name lookup and is refused there.
                                    if (ParseInt(v, 0, QRV_IconCount, n)) {
                                        QRV_Icon_Which = static_cast<VbInteger>(n);
                                        return true;
                                    }
                                    const int byName = QRV_IconNumber(v.trimmed());
                                    if (byName == 0)
                                        return false;
                                    QRV_Icon_Which = static_cast<VbInteger>(byName);
                                    return true;
                                },
                                "N|NAME"};
    options_["--icon-file"] = Option{true,
                                     [](const QString &v) {
                                         // The path is kept exactly as given, blanks included,
                                         // since they can be part of a file name. The trailing
                                         // true in this entry marks it as naming a file.
                                         if (v.isEmpty())
                                             return false;
                                         QRV_Icon_FileName = v;
                                         return true;
                                     },
                                     "PATH", true};
    options_["--help-file"] = text(QRV_HelpFile);
    // text() made an ordinary text entry; these two lines alter the stored copy, so they have to
    // follow the assignment above.
    options_["--help-file"].valueHint = "PATH";
    options_["--help-file"].namesFile = true;
    options_["--help-command"] = Option{true,
                                        [](const QString &v) {
                                            long long n = 0;
                                            if (!ParseInt(v, -32768, 32767, n))
                                                return false;
                                            QRV_HelpCommand = static_cast<VbInteger>(n);
                                            return true;
                                        },
                                        "N"};
    options_["--help-data"] = Option{true,
                                     [](const QString &v) {
                                         // A number is a context number, anything
                                         // else a keyword, as the setting holds it.
                                         long long n = 0;
                                         // No value is refused: a number beyond 32 bits, such as
                                         // 3000000000, is simply kept as a keyword.
                                         if (ParseInt(v, -2147483648LL, 2147483647LL, n))
                                             QRV_HelpData = QVariant(VbLong(n));
                                         else
                                             QRV_HelpData = QVariant(v);
                                         return true;
                                     },
                                     "DATA"};
    options_["--help-caption"] = text(QRV_HelpCaption);
    options_["--zone"] = Option{true,
                                [](const QString &v) {
                                    const QStringList parts = v.split(',');
                                    if (parts.size() != 4)
                                        return false;
                                    // All four numbers are collected before a setting is touched,
                                    // so "0,0,9600,x" fails without leaving half a zone behind. An
                                    // empty part fails as well.
                                    VbLong z[4];
                                    for (int i = 0; i < 4; ++i)
                                        if (!SetLong(parts[i], z[i]))
                                            return false;
                                    QRV_ZoneLeft = z[0];
                                    QRV_ZoneTop = z[1];
                                    QRV_ZoneWidth = z[2];
                                    QRV_ZoneHeight = z[3];
                                    return true;
                                },
                                "L,T,W,H"};
    // Each of these four changes one edge and leaves the other three as they are, so --zone
    // followed by --zone-left moves just the left edge.
    options_["--zone-left"] =
        Option{true, [](const QString &v) { return SetLong(v, QRV_ZoneLeft); }, "L"};
    options_["--zone-top"] =
        Option{true, [](const QString &v) { return SetLong(v, QRV_ZoneTop); }, "T"};
    options_["--zone-width"] =
        Option{true, [](const QString &v) { return SetLong(v, QRV_ZoneWidth); }, "W"};
    options_["--zone-height"] =
        Option{true, [](const QString &v) { return SetLong(v, QRV_ZoneHeight); }, "H"};
    options_["--print"] = Option{false,
                                 [this](const QString &) {
                                     print = true;
                                     return true;
                                 },
                                 {}};
    options_["--help"] = Option{false,
                                [this](const QString &) {
                                    wantHelp = true;
                                    return true;
                                },
                                {}};
}

// Walks the arguments once from left to right and stops at the first error, whose text it returns.
std::optional<QString> OptionParser::Parse() {
    Define();
    bool optionsEnded = false;
    for (int i = 0; i < args_.size(); ++i) {
        const QString arg = args_[i];
        // Only the first "--" is swallowed. After it everything is message text, so "-- --yes"
        // shows "--yes".
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        // An argument with a single dash, such as "-5 degrees", is a message and not an option.
        if (optionsEnded || !arg.startsWith("--")) {
            if (haveMessage)
                return QString("more than one message given (\"%1\"); quote the message").arg(arg);
            haveMessage = true;
            message = arg;
            continue;
        }
        QString name = arg;
        std::optional<QString> inlineValue;
        // The first "=" splits the argument, so a value may contain more of them: "--title=a=b"
        // gives the title "a=b".
        const qsizetype eq = arg.indexOf('=');
        if (eq > 0)
            name = arg.left(eq);
        // Names must match in full and in letter case. Unlike operator[], constFind adds no entry
        // for an unknown name.
        const auto it = options_.constFind(name);
        if (it == options_.constEnd())
            return QString("unknown option %1 (see --help)").arg(name);
        const Option &opt = it.value();
        const QStringList &source = opt.namesFile ? pathArgs_ : args_;
        // The name is ASCII, so "=" sits at the same place in both forms.
        if (eq > 0)
            inlineValue = source[i].mid(eq + 1);
        QString value;
        if (opt.takesValue) {
            // An optional tells "--title=", an empty value, from "--title", which takes the next
            // argument.
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args_.size()) {
                // The increment makes the loop skip the value. The next argument is taken whatever
                // it looks like: "--title --yes" sets the title to "--yes", and a "--" in this
                // place does not end the options.
                value = source[++i];
            } else {
                return QString("option %1 needs a value (%2)").arg(name, opt.valueHint);
            }
        } else if (inlineValue) {
            // Without this check the value in "--print=1" would be dropped silently.
            return QString("option %1 takes no value").arg(name);
        }
        // The setting is written here, inside the handler; false means that the value was not
        // accepted.
        if (!opt.handler(value))
            return QString("bad value \"%1\" for %2 (expected %3)").arg(value, name, opt.valueHint);
    }
    if (!wantHelp && !haveMessage)
        return QString("no message given (see --help)");
    return std::nullopt;
}

} // namespace

// Returns the process's exit code: the button's code, 0 after help, kUsageError for bad arguments
// or kExitNoDisplay. It blocks while the box is on show.
int RunQuorvelCommand(int argc, char **argv) {
    // The arguments are ours alone: they are parsed before the application
    // exists, which is made from the program's name only (a caption may spell
    // a Qt option), and --help or a bad option is answered without a display.
    QStringList args, pathArgs;
    // Both lists start with the program's name and grow in step, so one index finds the same
    // argument in each.
    for (int k = 0; k < argc; ++k) {
        args << QString::fromLocal8Bit(argv[k]);
        pathArgs << platform::PathFromArgument(argv[k]);
    }
    // The program, then "--quorvel" somewhere before the command's own arguments.
    const qsizetype at = args.indexOf("--quorvel");
    // Both lists are cut at the same place, found before args changes. For wendrel --quorvel Hi,
    // at is 1 and mid(2) leaves "Hi"; without the word, just the program's name is dropped.
    args = at >= 0 ? args.mid(at + 1) : args.mid(1);
    pathArgs = at >= 0 ? pathArgs.mid(at + 1) : pathArgs.mid(1);

    OptionParser parser(args, pathArgs);
    // Errors go to stderr, which keeps stdout for the help text and the --print line.
    if (const auto error = parser.Parse()) {
        QTextStream(stderr) << "wendrel --quorvel: " << *error << "\n";
        return kUsageError;
    }
    if (parser.wantHelp) {
        QTextStream(stdout) << kUsage;
        return 0;
    }
    // Held in a local variable until the function returns, because the message window needs a
    // living application.
    const auto app = platform::OpenGuiApplication(argv[0]);
    if (!app)
        return platform::kExitNoDisplay;
    const int code = QuorvelFun(parser.message, parser.type, parser.title);
    if (parser.print) {
        // The stream's own block flushes the line before the window is unloaded. An answer of Yes
        // prints "6 IDYes".
        QTextStream out(stdout);
        out << code;
        const QString name = ReturnCodeNameLocal(code);
        if (!name.isEmpty())
            out << ' ' << name;
        out << '\n';
    }
    // The engine keeps its hidden window loaded after a message. It has to be destroyed here,
    // before app goes out of scope; if it is already unloaded, the call does nothing.
    QRV_Unload();
    return code;
}
