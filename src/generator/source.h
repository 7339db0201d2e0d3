#pragma once
// The two source generators: Visual Basic text that rebuilds the designed
// message box through the Quorvel engine or through the standard MsgBox.
// Both are pure functions of the request, which carries the engine settings
// as a value (QuorvelSettings::Capture() for the program's own), and return
// the text; PutSourceOnClipboard is the one step that touches the clipboard.

#include "engine/quorvel_settings.h"
#include "generator/settinglines.h"
#include "generator/typecode.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

struct SourceRequest {
    QString message; // already translated toward breaks
    QString title;
    OptionState options;
    QuorvelSettings settings;           // the engine settings the engine call sets
    QString exeName;                    // e.g. "WENDREL"
    QString versionText;                // "3.04"
    QDateTime moment;                   // for the stamp line
    QLocale locale = QLocale::system(); // whose date and time formats the stamp uses
};

// The engine call, with a line for every engine setting of the request that is set.
QString GenerateEngineCall(const SourceRequest &request);
// The standard MsgBox call; never looks at the engine settings.
QString GenerateStandardCall(const SourceRequest &request);

// The header and one empty If block per return code of the button set; empty for MB_OK.
QString BuildReturnCodeSkeleton(const QString &variable, const QString &lineEnd, const QString &tab,
                                int buttonSet);
// n tab characters (none for n <= 0).
QString Tabs(int n);
// The locale's short date, one blank, its time with seconds (the long time
// format without its time zone), e.g. "6/21/95 10:30:15 AM" in en_US; in
// ASCII digits and without direction marks in every locale ("21/6/1995
// 10:30:15 ص" in ar_EG).
QString StampText(const QDateTime &moment, const QLocale &locale = QLocale::system());

// Replaces the clipboard's text (platform::SetClipboardText) only when checked;
// returns whether it wrote.
bool PutSourceOnClipboard(bool outputToClipboardChecked, const QString &text);
// The same for the source that `generate` makes of the request, which is
// kept instead of the text and generated whenever the clipboard is read (the
// text of a long message is several times the message's size). Every read
// gives the same bytes: the request holds the moment of its stamp.
bool PutSourceOnClipboard(bool outputToClipboardChecked, SourceRequest request,
                          QString (*generate)(const SourceRequest &));
