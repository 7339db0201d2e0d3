#pragma once
// The manual page and the bash completion of `wendrel`, made from the same
// command forms (option tables, descriptions, exit statuses) as --help. The
// build runs src/app/docgen to write them; `cmake --install` installs them.

#include "app/commandline.h"

#include <QList>
#include <QString>

namespace app {

struct ManPageText {
    QString program;     // "wendrel"
    QString version;     // "3.04"
    QString summary;     // the NAME line after the dash
    QString synopsis;    // the bare program's synopsis line
    QString description; // the bare program's description (lines, blank = new paragraph)
    QList<CommandForm> forms;
    QStringList seeAlso; // "yad(1)"
};

// The page in man(7) markup.
QString RenderManPage(const ManPageText &page);
// A bash completion script for the program: the selectors of the forms, then
// each form's options and the values of those that have choices or name files.
QString RenderBashCompletion(const QString &program, const QList<CommandForm> &forms);

// The program's own page and completion, from every command form it has.
ManPageText WendrelManPageText();
QString WendrelManPage();
QString WendrelBashCompletion();

} // namespace app
