// Writes the manual page and the bash completion of `wendrel`, made from the
// option tables that also give --help. Run by the build:
//   wendrel_docgen MANPAGE COMPLETION
#include "app/manpage.h"

#include <QApplication>
#include <QFile>
#include <cstdio>

namespace {

bool Write(const char *path, const QString &text) {
    QFile file(QString::fromLocal8Bit(path));
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "wendrel_docgen: cannot write %s\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wendrel_docgen MANPAGE COMPLETION\n");
        return 2;
    }
    // The page lists the wizard's menus from the window as it is built, which
    // takes an application object; nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    const bool ok =
        Write(argv[1], app::WendrelManPage()) && Write(argv[2], app::WendrelBashCompletion());
    return ok ? 0 : 1;
}
