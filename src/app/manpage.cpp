/*
 * Renders the program's manual page as roff and its bash completion as a shell script, both from
 * one ManPageText. WendrelManPageText gathers the fixed texts and asks every entry of CommandModes
 * for its form; WendrelManPage then adds the wizard's menus and hands the page to RenderManPage,
 * while WendrelBashCompletion passes only the program name and the forms to RenderBashCompletion.
 * The small helpers above the renderers each return a finished piece of markup or shell text, and
 * the renderers append these pieces in output order. Escaping happens in the helpers or at the
 * point of insertion, so the page data itself stays plain text.
 */
#include "app/manpage.h"

#include "app/exitstatus.h"
#include "app/program.h"
#include "wendrel_version.h"

#include <QRegularExpression>

namespace app {

namespace {

// Text for roff: backslashes and minus signs escaped, and a line that starts
// with a control character made plain text.
QString Roff(const QString &text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        // A raw backslash would start a roff escape, and a bare minus may be set as a hyphen,
        // which breaks an option name copied from the page. The text a\b-c becomes a\eb\-c.
        if (c == u'\\')
            out += QStringLiteral("\\e");
        else if (c == u'-')
            out += QStringLiteral("\\-");
        else
            out += c;
    }
    return out;
}

// For text that begins an output line; text placed after a request or other words needs only Roff.
QString RoffLine(const QString &line) {
    const QString escaped = Roff(line);
    // A leading dot or apostrophe would make roff read the line as a request. The zero-width \& in
    // front prevents that, so ".5" becomes "\&.5". It has to be added after Roff, which would
    // otherwise escape its backslash.
    if (escaped.startsWith(u'.') || escaped.startsWith(u'\''))
        return QStringLiteral("\\&") + escaped;
    return escaped;
}

// Lines as roff input: a blank line starts a new paragraph.
QString RoffParagraphs(const QString &text) {
    // "a\n\nb" gives the lines a, .PP and b. An empty text still gives one .PP, because split
    // returns a single empty piece, so callers with optional text test it first.
    QString out;
    for (const QString &line : text.split(u'\n'))
        out += line.trimmed().isEmpty() ? QStringLiteral(".PP\n") : RoffLine(line) + u'\n';
    return out;
}

// Drops one trailing colon after trimming, so " Buttons: " becomes "Buttons".
QString Heading(const QString &heading) {
    QString h = heading.trimmed();
    if (h.endsWith(u':'))
        h.chop(1);
    return h;
}

QString OptionRowsRoff(const QList<CommandOption> &options) {
    QString out;
    // Each pair is a half-open range of options that share one entry, first included and end not.
    // The heading and the help are taken from the first option of the range and the value name
    // from the last, so a range of a and b, where b has the value N, is tagged "--a, --b N".
    for (const auto &[first, end] : OptionRows(options)) {
        if (!options[first].heading.isEmpty())
            out += QStringLiteral(".SS \"%1\"\n").arg(Roff(Heading(options[first].heading)));
        QStringList names;
        for (qsizetype k = first; k < end; ++k)
            names << QStringLiteral("\\fB\\-\\-%1\\fR").arg(Roff(options[k].name));
        QString tag = names.join(QStringLiteral(", "));
        if (!options[end - 1].valueName.isEmpty())
            tag += QStringLiteral(" \\fI%1\\fR").arg(Roff(options[end - 1].valueName));
        // .TP takes the next line as the tag and the lines after it as the indented body, so the
        // tag must stay on one line.
        out += QStringLiteral(".TP\n") + tag + u'\n';
        for (const QString &line : options[first].help.split(u'\n'))
            out += RoffLine(line) + u'\n';
    }
    return out;
}

// Rows of names in bold and what they mean (statuses, files, variables, keys).
QString RowsRoff(const QList<std::pair<QString, QString>> &rows) {
    QString out;
    for (const auto &[name, meaning] : rows) {
        // The name follows ".B " and so never begins a line; Roff is enough for it, while the
        // lines of the meaning need RoffLine.
        out += QStringLiteral(".TP\n.B ") + Roff(name) + u'\n';
        for (const QString &line : meaning.split(u'\n'))
            out += RoffLine(line) + u'\n';
    }
    return out;
}

QString MenusRoff(const QList<MenuText> &menus) {
    QString out;
    for (const MenuText &menu : menus) {
        out += QStringLiteral(".SS \"%1 menu\"\n").arg(Roff(menu.title));
        if (!menu.note.isEmpty())
            out += RoffParagraphs(menu.note);
        // A menu without items keeps its heading and note. Leaving before .PD 0 is written keeps
        // the spacing requests in pairs, since the .PD after the items restores the normal
        // distance for what follows.
        if (menu.items.isEmpty())
            continue;
        // One item a line, the shortcut beside it: a list, not a table to read across.
        out += QStringLiteral(".PD 0\n");
        for (const auto &[caption, shortcut] : menu.items) {
            // The caption begins a line and the shortcut continues it, hence the two kinds of
            // escaping. "Copy" with "Ctrl+C" gives the line Copy (\fBCtrl+C\fR).
            out += QStringLiteral(".IP \\(bu 2\n") + RoffLine(caption);
            if (!shortcut.isEmpty())
                out += QStringLiteral(" (\\fB%1\\fR)").arg(Roff(shortcut));
            out += u'\n';
        }
        out += QStringLiteral(".PD\n");
    }
    return out;
}

// A word list for compgen -W, each word quoted for the shell.
QString ShellWords(const QStringList &words) {
    // The result is one single-quoted argument, 'a b' for the words a and b, which compgen splits
    // again at the spaces; a word must therefore hold no space of its own.
    QStringList quoted;
    for (const QString &w : words) {
        QString q = w;
        // Nothing can be escaped inside single quotes, so a quote is written by closing the
        // string, adding an escaped quote and opening it again.
        q.replace(u'\'', QStringLiteral("'\\''"));
        quoted << q;
    }
    return u'\'' + quoted.join(u' ') + u'\'';
}

// A shell function name part: the selector without its dashes.
QString FormName(const CommandForm &form) {
    // "--source" gives "source". Selectors that differ only in the removed characters would share
    // one function name, and the later definition would replace the earlier one in the script.
    QString n = form.selector;
    n.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
    return n;
}

} // namespace

QString RenderManPage(const ManPageText &page) {
    const QString upper = page.program.toUpper();
    QString out;
    out +=
        QStringLiteral(".\\\" Made from the program's option tables; edit those, not this page.\n");
    // All values go into one arg() call, which fills the places in a single pass, so a "%1" inside
    // a value is not replaced again. The empty date field keeps the output free of the build day.
    out += QStringLiteral(".TH %1 1 \"\" \"%2 %3\" \"User Commands\"\n")
               .arg(Roff(upper), Roff(page.program), Roff(page.version));
    // No hyphenation and a ragged right edge: option names stay whole.
    out += QStringLiteral(".nh\n.ad l\n");
    out += QStringLiteral(".SH NAME\n%1 \\- %2\n").arg(Roff(page.program), Roff(page.summary));
    // .nf turns line filling off, so every synopsis keeps its own line; the .fi before DESCRIPTION
    // must turn it on again or the paragraphs would not be filled.
    out += QStringLiteral(".SH SYNOPSIS\n.nf\n");
    out += RoffLine(page.synopsis) + u'\n';
    for (const CommandForm &form : page.forms)
        out += RoffLine(form.synopsis) + u'\n';
    out += QStringLiteral(".fi\n.SH DESCRIPTION\n") + RoffParagraphs(page.description);
    // The section heading appears only if there is something to put under it; either list may be
    // empty by itself.
    if (!page.keys.isEmpty() || !page.menus.isEmpty()) {
        out += QStringLiteral(".SH \"THE WIZARD WINDOW\"\n");
        if (!page.keys.isEmpty())
            out += QStringLiteral(".SS Keys\n") + RowsRoff(page.keys);
        out += MenusRoff(page.menus);
    }
    for (const CommandForm &form : page.forms) {
        // For the program "wendrel" and the selector "--source" the heading reads WENDREL
        // --SOURCE. The quotes keep its words together as one argument of .SH.
        out += QStringLiteral(".SH \"%1\"\n")
                   .arg(Roff(page.program.toUpper() + u' ' + form.selector.toUpper()));
        out += RoffParagraphs(form.description);
        out += OptionRowsRoff(form.options);
        if (!form.exitStatus.isEmpty())
            out += QStringLiteral(".SS \"Exit status\"\n") + RowsRoff(form.exitStatus);
        if (!form.examples.isEmpty()) {
            out += QStringLiteral(".SS Examples\n.nf\n");
            for (const QString &example : form.examples)
                out += RoffLine(example) + u'\n';
            out += QStringLiteral(".fi\n");
        }
    }
    // Pointers avoid copying the rows; they refer to page, which outlives the loop. A section
    // without rows gets no heading.
    const std::pair<const char *, const ManPageRows *> sections[] = {
        {"EXIT STATUS", &page.exitStatus},
        {"ENVIRONMENT", &page.environment},
        {"FILES", &page.files},
    };
    for (const auto &[title, rows] : sections)
        if (!rows->isEmpty())
            out += QStringLiteral(".SH \"%1\"\n").arg(QLatin1String(title)) + RowsRoff(*rows);
    if (!page.seeAlso.isEmpty()) {
        QStringList refs;
        for (const QString &ref : page.seeAlso) {
            // "yad(1)" has its parenthesis at index 3 and becomes ".BR yad (1)", with the name in
            // bold and the section in roman. A reference without a parenthesis, or with one at the
            // very start, is set in bold as a whole.
            const qsizetype paren = ref.indexOf(u'(');
            refs << (paren > 0 ? QStringLiteral(".BR %1 %2")
                                     .arg(Roff(ref.left(paren)), Roff(ref.mid(paren)))
                               : QStringLiteral(".B ") + Roff(ref));
        }
        // The separator puts the comma on the request line as one more argument. .BR sets its
        // arguments without spaces between them, so the comma stands directly after "(1)".
        out += QStringLiteral(".SH \"SEE ALSO\"\n") + refs.join(QStringLiteral(" ,\n")) + u'\n';
    }
    return out;
}

// Writes one shell function for each form and then a dispatcher that picks among them by the
// selector already typed. The dispatcher passes the current and the previous word as arguments, so
// the form functions need not look at COMP_WORDS.
QString RenderBashCompletion(const QString &program, const QList<CommandForm> &forms) {
    QString fn = u'_' + program;
    // Only letters, digits and underscores are kept in the function name: "wendrel" gives
    // _wendrel, and "my-app" would give _my_app.
    fn.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    QString out;
    out += QStringLiteral("# bash completion for %1, made from its option tables.\n").arg(program);
    for (const CommandForm &form : forms) {
        QStringList names, files, plain;
        QString choiceCases;
        for (const CommandOption &o : form.options) {
            // Every option is offered by name, but only those with a value get a case arm. An
            // option that names a file completes as one even if it also has choices.
            names << QStringLiteral("--") + o.name;
            if (o.valueName.isEmpty())
                continue;
            if (o.namesFile)
                files << QStringLiteral("--") + o.name;
            else if (!o.choices.isEmpty())
                choiceCases +=
                    QStringLiteral("    --%1) COMPREPLY=($(compgen -W %2 -- \"$cur\")) ;;\n")
                        .arg(o.name, ShellWords(o.choices));
            else
                plain << QStringLiteral("--") + o.name;
        }
        out += QStringLiteral("\n%1_%2() {\n    local cur=$1 prev=$2\n    case $prev in\n")
                   .arg(fn, FormName(form));
        // The shell takes the first matching arm, so the arms for single options must precede the
        // catch-all "*)". Empty lists are skipped because an arm without a pattern is a shell
        // syntax error.
        out += choiceCases;
        if (!files.isEmpty())
            out += QStringLiteral("    %1)\n"
                                  "        compopt -o filenames 2>/dev/null\n"
                                  "        COMPREPLY=($(compgen -f -- \"$cur\")) ;;\n")
                       .arg(files.join(u'|'));
        if (!plain.isEmpty())
            out += QStringLiteral("    %1) COMPREPLY=() ;; # any text\n").arg(plain.join(u'|'));
        // Reached when the previous word is not an option waiting for a value. A word that starts
        // with a dash completes to option names, anything else to file names.
        out += QStringLiteral("    *)\n"
                              "        if [[ $cur == -* ]]; then\n"
                              "            COMPREPLY=($(compgen -W %1 -- \"$cur\"))\n"
                              "        else\n"
                              "            compopt -o filenames 2>/dev/null\n"
                              "            COMPREPLY=($(compgen -f -- \"$cur\"))\n"
                              "        fi ;;\n"
                              "    esac\n}\n")
                   .arg(ShellWords(names));
    }
    QStringList selectors;
    for (const CommandForm &form : forms)
        selectors << form.selector;
    out += QStringLiteral("\n%1() {\n").arg(fn);
    // For "--name=va" the words are --name, = and va: the previous word is "=", so the option is
    // found two places back. Directly after "--name=" the current word is "=" itself; it is
    // emptied so that every value matches. The loop then looks at COMP_CWORD-1 words from index 1,
    // which leaves out the program name and the word being typed.
    out +=
        QStringLiteral("    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
                       "    # --name=value: bash splits off the \"=\"; complete the value.\n"
                       "    if [[ $cur == = ]]; then\n"
                       "        cur=\n"
                       "    elif [[ $prev == = ]]; then\n"
                       "        prev=${COMP_WORDS[COMP_CWORD-2]}\n"
                       "    fi\n"
                       "    local w\n"
                       "    for w in \"${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do\n"
                       "        case $w in\n");
    // The first selector found wins, and its return keeps the dispatcher from overwriting
    // COMPREPLY with the list of selectors below.
    for (const CommandForm &form : forms)
        out += QStringLiteral("        %1) %2_%3 \"$cur\" \"$prev\"; return ;;\n")
                   .arg(form.selector, fn, FormName(form));
    out += QStringLiteral("        esac\n    done\n"
                          "    COMPREPLY=($(compgen -W %1 -- \"$cur\"))\n}\n"
                          "complete -F %2 %3\n")
               .arg(ShellWords(selectors), fn, program);
    return out;
}

ManPageText WendrelManPageText() {
    ManPageText page;
    page.program = QStringLiteral("wendrel");
    page.version = QStringLiteral(WENDREL_VERSION_TEXT);
    page.summary = QStringLiteral("the MsgBox Wizard, and Quorvel message boxes for shell scripts");
    page.synopsis = QStringLiteral("wendrel");
    // The same text is escaped for the manual page and printed as it stands by ProgramUsage, so it
    // must hold no markup, and its line breaks are those the user sees in --help.
    page.description = QStringLiteral(
        "Without arguments wendrel opens the MsgBox Wizard window: design a message box\n"
        "(text, title, buttons, icon, default button, fonts, captions, help button) for a\n"
        "Visual Basic program, see it shown, and get the source that reproduces it on\n"
        "the clipboard. Without a display it prints one line and exits with status 69.\n"
        "\n"
        "The command forms below need no wizard window: --quorvel shows one Quorvel\n"
        "message box from a shell script and exits with the code of its answer,\n"
        "--source prints the source for a saved design, --import reads a MsgBox call\n"
        "back into a design, and --convert turns the MsgBox calls of modules into\n"
        "Quorvel calls.\n"
        "\n"
        "The wizard takes no arguments: anything else on the command line is a\n"
        "one-line usage error with status 64, and nothing opens or is written.\n"
        "wendrel --help prints the usage, wendrel --version the version; both work\n"
        "after --quorvel and --source too, and none needs a display.");
    // The order of CommandModes becomes the order of the synopsis lines, the form sections and the
    // completion functions.
    for (const CommandMode &mode : CommandModes())
        page.forms.append(mode.form());
    page.keys = {
        {"Esc", "ends the wizard as File > Exit does, writing Wendrel.ini; in a text box\n"
                "it moves to the next control instead"},
        {"Enter", "in the title box: shows the Quorvel sample (\"3D MsgBox\"); in the\n"
                  "message box: moves to the next control"},
        {"any letter in the message box", "opens the message editor (\"Edit..\")"},
        {"Alt+letter", "the control or menu whose caption underlines that letter"},
        {"Ctrl+F12", "in developer mode (AUTHOR): the developer's test message"},
    };
    // These rows also appear in ProgramUsage, unlike the keys and the environment, which only the
    // manual page shows.
    page.files = {
        {"PROGRAM_FOLDER/Wendrel.ini",
         "the settings file: preferences, the window's place and, while\n"
         "\"Save Selected Options in Ini File\" is checked, the whole design. The\n"
         "program folder is the executable's (/usr/lib/wendrel when installed from\n"
         "the package). Read at start, written at the end."},
        {"$XDG_CONFIG_HOME/Wendrel/Wendrel.ini",
         "used instead when the program folder cannot be written (a system\n"
         "installation), starting as a copy of the program folder's file;\n"
         "~/.config/Wendrel/Wendrel.ini when XDG_CONFIG_HOME is not set.\n"
         "wendrel --source reads the same file and writes nothing."},
        {"PROGRAM_FOLDER/Quorvel.hlp",
         "the help file of the Help menu and of the engine's help button"},
        {"PROGRAM_FOLDER/MsgVer.Txt, MsgVerDt.Txt",
         "the version and its date, kept up to date in developer mode"},
    };
    page.environment = {
        {"QT_QPA_PLATFORM",
         "the display platform. Unset: X11, in a Wayland session through XWayland\n"
         "(the program places its windows itself); wayland for a native Wayland\n"
         "client; offscreen to run without showing anything."},
        {"QT_SCALE_FACTOR", "scales every window, text and icon (2 doubles them)"},
        {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
         "1: the windows answer over AT-SPI even when no screen reader has asked"},
        {"AUTHOR", "the developer's name turns on developer mode: the Test menu, Ctrl+F12 and\n"
                   "the version files"},
        {"XDG_CONFIG_HOME", "where the configuration folder Wendrel is (default ~/.config)"},
    };
    page.exitStatus = CommonExitStatuses();
    page.seeAlso = {QStringLiteral("yad(1)"), QStringLiteral("zenity(1)"),
                    QStringLiteral("kdialog(1)")};
    return page;
}

QString WendrelManPage() {
    ManPageText page = WendrelManPageText();
    // Filled in here and not in WendrelManPageText, so that --help and the completion can use that
    // text without an application object.
    page.menus = WizardMenus();
    return RenderManPage(page);
}

QString WendrelBashCompletion() {
    const ManPageText page = WendrelManPageText();
    return RenderBashCompletion(page.program, page.forms);
}

} // namespace app
