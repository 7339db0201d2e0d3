// The help program: each WinHelp command has its handler, found in one table
// by the command's number; HELP_COMMAND's macros have a table of their own.
#include "help/winhelp.h"

#include "help/helpfile.h"
#include "help/helpmacros.h"
#include "help/helpstate.h"
#include "help/helpviewer.h"
#include "platform/vbnum.h"
#include "platform/winhelp.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace help {

using namespace platform; // the HELP_ command numbers
using namespace detail;

namespace {

// One call, as its handler sees it.
struct Request {
    const QString &helpFile; // as the caller wrote it
    const QVariant &data;
    QString key;      // under which the file's state is kept
    QString path;     // the file found
    FileState *state; // the file's state, read: for the commands that need the file
    const HelpFile *file;

    HelpViewer *Viewer() const { return ViewerOf(key, path, *state); }
};

// A context number from the data: a number, or a text that reads as one.
bool ContextFrom(const QVariant &data, std::uint32_t &context) {
    double value = 0;
    if (data.typeId() == QMetaType::QString) {
        const QString text = data.toString();
        if (!vb::IsNumeric(text))
            return false;
        value = vb::Val(text);
    } else {
        bool ok = false;
        value = data.toDouble(&ok);
        if (!ok)
            return false;
    }
    // A VB Long travels as the same 32 bits.
    context = static_cast<std::uint32_t>(static_cast<std::int32_t>(vb::Round(value)));
    return true;
}

void ShowPopup(const HelpFile &file, int topic, const QString &note) {
    if (Popup())
        Popup()->close();
    Popup() = new HelpPopup(file, topic, note);
    Popup()->ShowNearPointer();
}

// Brings the viewer to the front, at the contents unless it is already open.
void PresentAtContents(HelpViewer *viewer, const QString &note = QString()) {
    if (!viewer->isVisible())
        viewer->ShowContents(note);
    viewer->Present();
}

// Shows the topic in front; false for no topic (-1).
bool ShowTopicOf(HelpViewer *viewer, int topic) {
    if (topic < 0)
        return false;
    viewer->ShowTopic(topic);
    viewer->Present();
    return true;
}

// ---- The commands ----------------------------------------------------------

int HelpOnHelp(Request &) {
    FileState &state = Files()[kHelpOnHelpKey];
    if (!state.loaded) {
        state.file = HelpOnHelpFile();
        state.loaded = true;
    }
    HelpViewer *viewer = ViewerOf(kHelpOnHelpKey, QString(), state);
    viewer->ShowContents();
    viewer->Present();
    return 1;
}

int Quit(Request &r) {
    if (r.helpFile.trimmed().isEmpty()) {
        CloseAllHelpWindows();
        return 1;
    }
    // The file is closed: a contents topic chosen with HELP_SETINDEX lasts
    // only as long as it is open.
    auto it = Files().find(KeyOf(r.helpFile, ResolveHelpPath(r.helpFile)));
    if (it != Files().end()) {
        it->indexTopic = -1;
        if (it->viewer)
            it->viewer->close();
    }
    return 1;
}

int ShowContext(Request &r) {
    std::uint32_t context = 0;
    if (!ContextFrom(r.data, context))
        return 0;
    HelpViewer *viewer = r.Viewer();
    const int topic = FindTopicByContext(*r.file, context);
    if (ShowTopicOf(viewer, topic))
        return 1;
    viewer->ShowContents(
        QCoreApplication::translate(
            "WinHelp", "The topic %1 is not in this help file; the contents are shown instead.")
            .arg(context));
    viewer->Present();
    return 0;
}

int ShowContents(Request &r) {
    HelpViewer *viewer = r.Viewer();
    viewer->ShowContents();
    viewer->Present();
    return 1;
}

int SetIndex(Request &r) {
    std::uint32_t context = 0;
    if (!ContextFrom(r.data, context))
        return 0;
    const int topic = FindTopicByContext(*r.file, context);
    if (topic < 0)
        return 0;
    r.state->indexTopic = topic;
    if (HelpViewer *viewer = r.state->viewer)
        viewer->SetContentsTopic(topic);
    return 1;
}

int ShowContextPopup(Request &r) {
    std::uint32_t context = 0;
    if (!ContextFrom(r.data, context))
        return 0;
    const int topic = FindTopicByContext(*r.file, context);
    if (topic >= 0) {
        ShowPopup(*r.file, topic, QString());
        return 1;
    }
    ShowPopup(*r.file, -1,
              QCoreApplication::translate("WinHelp", "The topic %1 is not in this help file.")
                  .arg(context));
    return 0;
}

int ForceFile(Request &r) {
    const HelpViewer *current = r.state->viewer;
    const bool open = current && current->isVisible();
    HelpViewer *viewer = r.Viewer();
    if (!open)
        viewer->ShowContents();
    viewer->Present();
    return 1;
}

int ShowKeyword(Request &r) {
    const QString keyword = r.data.toString().trimmed();
    const QList<int> topics = FindTopicsByKeyword(*r.file, keyword);
    HelpViewer *viewer = r.Viewer();
    if (!topics.isEmpty() && ShowTopicOf(viewer, topics.first()))
        return 1;
    // Offer the index at the nearest keywords, as a reader would look next.
    PresentAtContents(
        viewer,
        QCoreApplication::translate("WinHelp", "No topic has the keyword \"%1\".").arg(keyword));
    viewer->OpenSearch(keyword);
    return 0;
}

int SearchPartialKey(Request &r) {
    const QString text =
        r.data.typeId() == QMetaType::QString ? r.data.toString().trimmed() : QString();
    HelpViewer *viewer = r.Viewer();
    const QList<int> topics = FindTopicsByKeyword(*r.file, text);
    if (topics.size() == 1 && ShowTopicOf(viewer, topics.first()))
        return 1;
    PresentAtContents(viewer);
    viewer->OpenSearch(text);
    return 1;
}

// ---- HELP_COMMAND macros ---------------------------------------------------
// Only a few navigation macros exist; a help file or caller can never make the
// help program run anything else.

enum class MacroArg { None, Number, Text };

struct MacroAction {
    const char *name; // lower case
    MacroArg arg;
    // Runs on the file's help window, which every macro but the closing ones
    // opens; false when the macro cannot be carried out.
    bool (*run)(Request &r, HelpViewer *viewer, const QVariant &arg);
    bool closes = false;
};

bool CloseWindow(Request &r, HelpViewer *, const QVariant &) {
    if (HelpViewer *open = OpenViewer(r.key))
        open->close();
    return true;
}

const MacroAction kMacros[] = {
    {"jumpcontents", MacroArg::None,
     [](Request &, HelpViewer *viewer, const QVariant &) {
         viewer->ShowContents();
         viewer->Present();
         return true;
     }},
    {"jumpcontext", MacroArg::Number,
     [](Request &r, HelpViewer *viewer, const QVariant &arg) {
         return ShowTopicOf(
             viewer, FindTopicByContext(*r.file, static_cast<std::uint32_t>(arg.toULongLong())));
     }},
    {"jumpkeyword", MacroArg::Text,
     [](Request &r, HelpViewer *viewer, const QVariant &arg) {
         const QList<int> topics = FindTopicsByKeyword(*r.file, arg.toString());
         return ShowTopicOf(viewer, topics.isEmpty() ? -1 : topics.first());
     }},
    {"search", MacroArg::None,
     [](Request &, HelpViewer *viewer, const QVariant &) {
         PresentAtContents(viewer);
         viewer->OpenSearch(QString());
         return true;
     }},
    {"back", MacroArg::None,
     [](Request &, HelpViewer *viewer, const QVariant &) {
         if (!viewer->GoBack())
             return false;
         viewer->Present();
         return true;
     }},
    {"helpon", MacroArg::None,
     [](Request &r, HelpViewer *, const QVariant &) { return HelpOnHelp(r) != 0; }},
    {"exit", MacroArg::None, CloseWindow, true},
    {"closewindow", MacroArg::None, CloseWindow, true},
};

const MacroAction *FindMacro(const Macro &m) {
    for (const MacroAction &action : kMacros) {
        if (m.name != QLatin1String(action.name))
            continue;
        const bool fits = action.arg == MacroArg::None
                              ? m.args.isEmpty()
                              : m.args.size() == 1 && (m.args[0].typeId() == QMetaType::QString) ==
                                                          (action.arg == MacroArg::Text);
        return fits ? &action : nullptr;
    }
    return nullptr;
}

int RunMacros(Request &r) {
    QList<Macro> macros;
    if (!ParseMacros(r.data.toString(), macros))
        return 0;
    // The whole text is checked first: one unknown macro refuses them all.
    QList<const MacroAction *> actions;
    for (const Macro &m : macros) {
        const MacroAction *action = FindMacro(m);
        if (!action)
            return 0;
        actions.append(action);
    }
    for (qsizetype k = 0; k < macros.size(); ++k) {
        HelpViewer *viewer = actions[k]->closes ? nullptr : r.Viewer();
        if (!actions[k]->run(r, viewer, macros[k].args.value(0)))
            return 0;
    }
    return 1;
}

// ---- The table -------------------------------------------------------------

struct Command {
    unsigned number;
    bool needsFile; // the file must be named and readable
    int (*handler)(Request &r);
};

const Command kCommands[] = {
    {HELP_CONTEXT, true, ShowContext},
    {HELP_QUIT, false, Quit},
    {HELP_CONTENTS, true, ShowContents}, // also HELP_INDEX
    {HELP_HELPONHELP, false, HelpOnHelp},
    {HELP_SETINDEX, true, SetIndex}, // also HELP_SETCONTENTS
    {HELP_CONTEXTPOPUP, true, ShowContextPopup},
    {HELP_FORCEFILE, true, ForceFile},
    {HELP_KEY, true, ShowKeyword},
    {HELP_COMMAND, true, RunMacros},
    {HELP_PARTIALKEY, true, SearchPartialKey},
};

} // namespace

void UseHelpViewer() {
    SetHelpProgram(&AnswerWinHelp);
}

int AnswerWinHelp(QWidget *owner, const QString &helpFile, unsigned command, const QVariant &data) {
    // The owner only says who asked; the help window belongs to no one, so
    // it survives the owner's modal loop and the owner itself.
    Q_UNUSED(owner);
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const Command &c) { return c.number == command; });
    if (found == std::end(kCommands))
        return 0;
    Request request{helpFile, data, QString(), QString(), nullptr, nullptr};
    if (found->needsFile) {
        if (helpFile.trimmed().isEmpty())
            return 0;
        request.path = ResolveHelpPath(helpFile);
        request.key = KeyOf(helpFile, request.path);
        request.state = &Load(request.key, request.path);
        if (!request.state->file.ok()) {
            // As the help program of the original platform did, say so in
            // the help window rather than failing without a word.
            if (command != HELP_SETINDEX)
                ViewerOf(request.key, request.key, *request.state)->Present();
            return 0;
        }
        request.file = &request.state->file;
    }
    return found->handler(request);
}

} // namespace help
