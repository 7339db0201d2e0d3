#pragma once
// How each kind of value is written into the settings file and read back.
//
// Every value in the file is text; these routines are the only place where a
// setting becomes text or text becomes a setting. Each enumeration has one
// converter over its name table (engine/setting_names.h): called with a value
// it gives the name to write (a value outside its table gives the fallback
// name); called with a name it gives the value (a name outside the table,
// compared with letter case, or the empty text, gives the fallback value).

#include "engine/quorvel.h"
#include "engine/quorvel_settings.h"

#include <QString>

// Boolean: "True" / "False"; reading is true exactly for "True" in any letter case.
QString BoolToText(bool value);
bool TextToBool(const QString &text);

// Integer: plain decimal digits. Reading takes the longest leading number and
// rounds it half to even; values beyond the 16-bit range are clamped to it.
QString IntegerToText(int value);
VbInteger TextToInteger(const QString &text);
// Real: at most seven significant digits, a point as the decimal separator.
QString RealToText(double value);
VbSingle TextToReal(const QString &text);
// A real key read into a 32-bit whole number (the zone): rounded half to even, clamped.
VbLong TextToLong(const QString &text);
// A whole number written as a real, exactly (the zone).
QString LongToText(VbLong value);

// Wrapped text: "+++", the text, "+++"; reading removes one leading and one
// trailing "+++" when present, in place when the text is not shared.
QString WrapText(const QString &text);
QString UnwrapText(QString text);
// WrapText of the text with its breaks as line marks ("||" for CR, "\\\\" for
// LF), made in one buffer: a long message's file form is not made twice.
QString WrapWithLineMarks(const QString &text);

// The eight converters: value to name, and name to value.
QString ConvertAlignment(int value);
int ConvertAlignment(const QString &name);
QString ConvertFont3D(int value);
int ConvertFont3D(const QString &name);
QString ConvertIconWhich(int value);
int ConvertIconWhich(const QString &name);
QString ConvertButtonSet(int value);
int ConvertButtonSet(const QString &name);
QString ConvertDefaultButton(int value);
int ConvertDefaultButton(const QString &name);
QString ConvertIconType(int value);
int ConvertIconType(const QString &name);
QString ConvertModality(int value);
int ConvertModality(const QString &name);
QString ConvertSubFun(int value);
int ConvertSubFun(const QString &name);

// A setting's text in the settings file, by its descriptor's file form, and
// the value that text reads into (the other settings of the value unchanged).
QString SettingToFileText(const engine::SettingDescriptor &setting,
                          const QuorvelSettings &settings);
void SettingFromFileText(const engine::SettingDescriptor &setting, const QString &text,
                         QuorvelSettings &settings);
