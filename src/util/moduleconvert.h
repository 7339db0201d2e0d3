#pragma once
// Converting a whole Visual Basic module: every standard MsgBox call that can
// be read becomes the engine call the wizard writes for it, and everything
// else stays as it was, byte for byte.
//
// A statement (MsgBox ..., Call MsgBox(...)) becomes the statement form of the
// engine call; target = MsgBox(...) the function form assigning to the same
// target; a call inside If or Select Case gets the function form's block
// before its line and QRV_ReturnCode in its place. The declarations are
// written once per procedure. A call left alone is reported with its place
// and the reason.

#include "model/vbread/vbtokens.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <vector>

namespace util {

struct ConvertStamp {
    QString exeName;     // "WENDREL"
    QString versionText; // "3.04"
    QDateTime moment;    // for the generated stamp lines
    QLocale locale = QLocale::system();
};

struct LeftAlone {
    vbread::SourcePos pos;
    QString reason;
};

struct ConvertedModule {
    QString text;
    int converted = 0;
    std::vector<LeftAlone> leftAlone;
};

ConvertedModule ConvertModule(const QString &text, const ConvertStamp &stamp);

} // namespace util
