#pragma once
// The line marks by which a one-line text (a settings-file value) holds the
// line breaks of a message.

#include <QString>
#include <QStringView>

// Line marks: "||" stands for a carriage return, "\\" for a line feed.
// towardBreaks turns marks into break characters; otherwise breaks into marks.
// One left-to-right pass without overlap ("|||" gives CR and one bar). A text
// without anything to translate comes back shared; toward breaks, a text
// handed over (moved) is translated in place.
QString TranslateLineMarks(QString text, bool towardBreaks);

// The character a break's mark is made of (written twice): '|' for a carriage
// return, '\\' for a line feed; a null character for anything else.
inline QChar LineMarkOf(QChar c) {
    return c == QChar(13) ? QLatin1Char('|') : c == QChar(10) ? QLatin1Char('\\') : QChar();
}
// How long `text` is with its breaks written as marks.
qsizetype MarkedLength(QStringView text);
// Appends `text` to `out` with its breaks written as marks, in one buffer.
void AppendWithLineMarks(QString &out, QStringView text);
