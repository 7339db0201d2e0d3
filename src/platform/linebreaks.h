#pragma once
// Line breaks as the platform's text widgets want them. Texts from Visual
// Basic end their lines with CR LF, a lone CR or a lone LF; Qt's labels and
// metrics break lines at LF only.

#include <QString>
#include <QStringList>

namespace platform {

// Every CR LF, lone CR and lone LF as one LF. A text without a CR comes back
// as it is, sharing its characters: a long message is not copied for nothing.
inline QString ToLineFeeds(QString text) {
    if (!text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The lines of a text, split at each line break of any kind.
inline QStringList SplitLines(const QString &text) {
    return ToLineFeeds(text).split(QLatin1Char('\n'));
}

} // namespace platform
