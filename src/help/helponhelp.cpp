// The built-in topics on using help, shown by HELP_HELPONHELP, F1 and the
// viewer's Help on Help button.
#include "help/helpviewer.h"

namespace help {

// The text is parsed once, on the first call, and every caller gets a reference to that same
// object, which lives until the program ends. Callers that need their own file copy it.
const HelpFile &HelpOnHelpFile() {
    // The raw string opens right before the format line, so no newline precedes it, and it ends at
    // the first parenthesis followed by a quote, which the help text therefore can't contain. The
    // number in a link such as [[3|Searching for a topic]] is the one after "==", so renumbering a
    // topic means changing its links too. The button names in bold repeat the labels set in the
    // viewer and its search dialog and have to change with them.
    static const HelpFile file = ParseHelpText(QByteArrayLiteral(R"(WENDREL-HELP 1
title: How to Use Help
contents: 1

== 1 How to Use Help
keywords: help; using help; contents

Help shows short pages called **topics**. Each help file has a contents topic that lists what the file explains; the other topics are reached from it, from the search dialog, or from the program that asked for help.

- [[2|Moving between topics]]
- [[3|Searching for a topic]]
- [[4|Pop-up topics]]
- [[5|Help and open messages]]

Press F1 in the help window to come back here.

== 2 Moving between topics
keywords: moving; back; contents; browse; links

Underlined words are links: click one to go to the topic it names. The buttons at the top of the window do the rest:

- **Contents** goes to the contents topic of the file.
- **Search...** opens the search dialog.
- **Back** returns to the topic shown before, one step at a time (Backspace does the same).
- **<<** and **>>** go to the previous and the next topic of the file, in the order the file lists them.

The help window stays open until you close it or the program that opened it ends.

== 3 Searching for a topic
keywords: search; keywords; index; find

The search dialog lists every keyword of the help file. Type the start of a word: the list keeps only the keywords that begin with what you typed. Select a keyword to see the topics it belongs to in the lower list, then choose **Go To** (or press Enter, or double-click) to show the topic.

== 4 Pop-up topics
keywords: pop-up; popup; definition

Some links and some programs show a topic in a small pop-up window instead of the help window. Click anywhere or press Esc to close it.

== 5 Help and open messages
keywords: modal; message; dialog

Help can be opened while a message or a dialog of the program waits for an answer. The help window can then still be scrolled and searched, and it stays open after the message is answered.
)"));
    return file;
}

} // namespace help
