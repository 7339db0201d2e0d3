#pragma once
// The text of a HELP_COMMAND call: macros such as `JumpContext(1023)` or
// `JumpContents(); Search()`, joined with ';' or ':'. Only their form is read
// here; which macros exist, and what they do, is the help program's table.

#include <QList>
#include <QString>
#include <QVariant>

namespace help {

struct Macro {
    QString name;         // lower case
    QList<QVariant> args; // a QString for "text", an unsigned number for a number
};

// The macros of text, in order; false for an empty or malformed text.
bool ParseMacros(const QString &text, QList<Macro> &out);

} // namespace help
