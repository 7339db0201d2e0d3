/*
 * Cuts a path just after its last separator, so the two parts joined give the path again:
 * "icons/a.ico" splits into "icons/" and "a.ico".
 */
#include "util/paths.h"

namespace {

qsizetype LastSeparator(const QString &path) {
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}

} // namespace

QString DirectoryOf(const QString &path) {
    const qsizetype last = LastSeparator(path);
    return last < 0 ? QString() : path.left(last + 1);
}

QString FileNameOf(const QString &path) {
    return path.mid(DirectoryOf(path).size());
}
