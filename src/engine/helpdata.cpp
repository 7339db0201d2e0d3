#include "engine/helpdata.h"

#include "platform/vbnum.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// vb::Val reads a decimal whose exponent overflows as 0, which would make
// "1e400" context 0. Visual Basic reports an overflow there, so such a text
// must count as too large, like "1e20". `text` is numeric (vb::IsNumeric).
bool DecimalOverflows(const QString &text) {
    QString number;
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if (c == QLatin1Char('&'))
            return false; // &H and &O literals wrap to 32 bits, never overflow
        number += (c == QLatin1Char('d') || c == QLatin1Char('D')) ? QLatin1Char('e') : c;
    }
    return std::isinf(number.toDouble());
}

HelpDataMeaning FromNumber(double value) {
    HelpDataMeaning m;
    if (!std::isfinite(value)) {
        m.kind = HelpDataMeaning::Kind::TooLarge;
        return m;
    }
    const double r = static_cast<double>(vb::Round(value));
    if (r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max()) {
        m.kind = HelpDataMeaning::Kind::TooLarge;
        return m;
    }
    m.context = static_cast<qint32>(r);
    return m;
}

} // namespace

bool IsNumberHelpData(const QVariant &data) {
    switch (data.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

HelpDataMeaning InterpretHelpData(const QVariant &data) {
    if (!data.isValid() || data.isNull())
        return {};
    if (data.typeId() == QMetaType::QString) {
        const QString text = data.toString();
        if (vb::IsNumeric(text)) {
            const double value = vb::Val(text);
            if (value == 0 && DecimalOverflows(text))
                return FromNumber(std::numeric_limits<double>::infinity());
            return FromNumber(value);
        }
        HelpDataMeaning m;
        m.kind = HelpDataMeaning::Kind::Keyword;
        m.keyword = vb::Trim(text);
        return m;
    }
    if (IsNumberHelpData(data))
        return FromNumber(data.toDouble());
    HelpDataMeaning m;
    m.kind = HelpDataMeaning::Kind::Keyword;
    m.keyword = vb::Trim(data.toString());
    return m;
}

} // namespace engine
