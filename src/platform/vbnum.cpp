#include "platform/vbnum.h"

#include <cmath>
#include <limits>

namespace vb {

std::int64_t Round(double value) {
    if (!std::isfinite(value))
        return 0;
    // Half to even, as the default rounding of every sum does: adding 2^52 and
    // taking it away again leaves the nearest whole number (a double that large
    // is whole already). Not nearbyint(): its SSE4.1 version lies apart in the
    // maths library, on pages nothing else a message box runs would bring in.
    constexpr double kWhole = 4503599627370496.0; // 2^52
    double r = value;
    if (std::fabs(value) < kWhole) {
        const double shift = std::copysign(kWhole, value);
        r = (value + shift) - shift;
    }
    // Outside the 64-bit range the conversion would be undefined: saturate.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (r >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (r < -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

std::int64_t IntDiv(double a, double b) {
    std::int64_t ia = Round(a), ib = Round(b);
    if (ib == 0)
        return 0;
    if (ia == std::numeric_limits<std::int64_t>::min() && ib == -1)
        return std::numeric_limits<std::int64_t>::max(); // the one quotient that overflows
    return ia / ib;                                      // C++ truncates toward zero, as VB does
}

namespace {

// Parses the longest number at the start of text; returns how many characters
// it used (0 when there is none) and the value.
qsizetype ParseLeading(const QString &text, double &out) {
    out = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i + 1 < n && text[i] == '&') {
        QChar kind = text[i + 1].toUpper();
        int base = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
        if (base) {
            qsizetype j = i + 2;
            std::uint64_t v = 0;
            while (j < n) {
                int d = -1;
                QChar c = text[j].toUpper();
                if (c >= '0' && c <= '9')
                    d = c.unicode() - '0';
                else if (base == 16 && c >= 'A' && c <= 'F')
                    d = c.unicode() - 'A' + 10;
                if (d < 0 || d >= base)
                    break;
                v = v * base + d;
                if (v > 0xFFFFFFFFull)
                    v &= 0xFFFFFFFFull;
                ++j;
            }
            if (j == i + 2)
                return 0;
            // VB reads up to four hex digits as an Integer and more as a Long: both signed.
            if (v <= 0xFFFF && j - (i + 2) <= 4 && base == 16)
                out = static_cast<std::int16_t>(v);
            else
                out = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
            return j;
        }
    }
    qsizetype start = i;
    QString digits;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        digits += text[i++];
    qsizetype mantissa = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        digits += text[i++];
        ++mantissa;
    }
    if (i < n && text[i] == '.') {
        qsizetype j = i + 1;
        QString frac = ".";
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
            frac += text[j++];
            ++mantissa;
        }
        if (mantissa > 0) {
            digits += frac;
            i = j;
        }
    }
    if (mantissa == 0)
        return 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        qsizetype j = i + 1;
        QString exp = "e";
        if (j < n && (text[j] == '+' || text[j] == '-'))
            exp += text[j++];
        qsizetype expDigits = 0;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
            exp += text[j++];
            ++expDigits;
        }
        if (expDigits > 0) {
            digits += exp;
            i = j;
        }
    }
    bool ok = false;
    double v = digits.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        v = 0;
    out = v;
    return i > start ? i : 0;
}

} // namespace

double Val(const QString &text) {
    double v;
    ParseLeading(text, v);
    return v;
}

bool IsNumeric(const QString &text) {
    double v;
    qsizetype used = ParseLeading(text, v);
    if (used == 0)
        return false;
    for (qsizetype i = used; i < text.size(); ++i)
        if (text[i] != ' ' && text[i] != '\t')
            return false;
    return true;
}

QString FormatNumber(double value) {
    if (!std::isfinite(value))
        return "0";
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<std::int64_t>(value));
    return QString::number(value, 'g', 15);
}

QString Str(double value) {
    QString s = FormatNumber(value);
    // Str$ writes fractions without the leading zero (" .5", "-.5") and the
    // exponent with a capital E (" 1E+15").
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return value >= 0 ? " " + s : s;
}

QString FormatSingle(float value) {
    if (!std::isfinite(value))
        return "0";
    QString s = QString::number(static_cast<double>(value), 'g', 7);
    return s;
}

QString Trim(const QString &text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace vb
