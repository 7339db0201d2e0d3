// The wizard's menus for the manual page, read from the menu bar the main
// window builds, so the page never lists a caption or shortcut the window
// does not have.
#include "app/manpage.h"
#include "wizard/form3dmsggenerate.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace app {

namespace {

// A caption as the menu shows it: the access-key marks gone ("&&" is an "&").
QString Shown(QString caption) {
    caption.replace(QLatin1String("&&"), QChar(0xE000));
    caption.remove(u'&');
    caption.replace(QChar(0xE000), u'&');
    return caption.trimmed();
}

} // namespace

QList<MenuText> WizardMenus() {
    // Only built, never loaded: the constructor reads no file and shows nothing.
    const Form3DMsgGenerate window{QString()};
    QList<MenuText> menus;
    for (QAction *top : window.menuBar()->actions()) {
        MenuText menu{Shown(top->text()), {}};
        if (QMenu *items = top->menu()) {
            for (QAction *item : items->actions())
                if (!item->isSeparator())
                    menu.items.append({Shown(item->text()),
                                       item->shortcut().toString(QKeySequence::PortableText)});
        } else {
            // A title that acts itself; only the developer's window has one.
            menu.note = QStringLiteral("A menu title without items, shown in developer mode "
                                       "(AUTHOR): choosing it shows the developer's test "
                                       "message.");
        }
        menus.append(menu);
    }
    return menus;
}

} // namespace app
