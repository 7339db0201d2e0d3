#pragma once
// The manual page and the bash completion of `wendrel`, made from the same
// command forms (option tables, descriptions, exit statuses) as --help. The
// build runs src/app/docgen to write them; `cmake --install` installs them.

#include "app/commandline.h"

#include <QList>
#include <QString>

namespace app {

// One menu of the wizard's menu bar as it is built: its title and its items
// (captions without their "&" marks, and the shortcut or an empty text).
struct MenuText {
    QString title;
    QList<std::pair<QString, QString>> items;
    QString note = {}; // when the menu is not always there
};

// Rows of a two-column section: a name (a file, a variable, a key, a status)
// and what it means, in lines.
using ManPageRows = QList<std::pair<QString, QString>>;

struct ManPageText {
    QString program;     // "wendrel"
    QString version;     // "3.04"
    QString summary;     // the NAME line after the dash
    QString synopsis;    // the bare program's synopsis line
    QString description; // the bare program's description (lines, blank = new paragraph)
    QList<CommandForm> forms;
    ManPageRows keys;      // the wizard window's keys
    QList<MenuText> menus; // the wizard window's menus
    ManPageRows files;     // where the program reads and writes
    ManPageRows environment;
    ManPageRows exitStatus; // the statuses every form shares
    QStringList seeAlso;    // "yad(1)"
};

// The page in man(7) markup.
QString RenderManPage(const ManPageText &page);
// A bash completion script for the program: the selectors of the forms, then
// each form's options and the values of those that have choices or name files.
QString RenderBashCompletion(const QString &program, const QList<CommandForm> &forms);

// The program's own page and completion, from every command form it has.
// WendrelManPageText holds no menus (it needs no application object); the
// page adds them from the wizard's menu bar as the window builds it, which
// needs a QApplication.
ManPageText WendrelManPageText();
QList<MenuText> WizardMenus();
QString WendrelManPage();
QString WendrelBashCompletion();

} // namespace app
