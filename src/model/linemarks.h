#pragma once
// The line marks by which a one-line text (a settings-file value) holds the
// line breaks of a message.

#include <QString>

// Line marks: "||" stands for a carriage return, "\\" for a line feed.
// towardBreaks turns marks into break characters; otherwise breaks into marks.
// One left-to-right pass without overlap ("|||" gives CR and one bar). A text
// without anything to translate comes back shared; toward breaks, a text
// handed over (moved) is translated in place.
QString TranslateLineMarks(QString text, bool towardBreaks);
