#pragma once
// Visual Basic's number rules, one helper each, so that every computed twip and
// every number written into source or read from the settings file agrees.

#include <QString>
#include <cstdint>

namespace vb {

// Round to the nearest whole number, halves to the even number (CInt, CLng).
std::int64_t Round(double value);
// The same, as an int: a position or size in twips, or a pixel.
inline int RoundToInt(double value) {
    return static_cast<int>(Round(value));
}
// a \ b: both operands rounded half-even, then divided with the remainder dropped.
// Division by zero yields 0 (the callers never divide by a zero they cannot see).
std::int64_t IntDiv(double a, double b);
// Val: the longest leading number of the text (blanks skipped, "&H" hex, "&O"
// octal, a decimal with optional fraction and exponent); 0 when none.
double Val(const QString &text);
// IsNumeric: the whole text (blanks around it allowed) is a number.
bool IsNumeric(const QString &text);
// Str$: a number with one leading blank for non-negative values, "-" otherwise.
QString Str(double value);
// A Single shown with at most 7 significant digits, shortest form, no blank
// ("9.75", "12", "0.1").
QString FormatSingle(float value);
// A whole number or double without a leading blank (the shortest decimal form).
QString FormatNumber(double value);
// Trim: blanks removed at both ends, and only blanks (a tab or a line break stays).
QString Trim(const QString &text);

} // namespace vb
