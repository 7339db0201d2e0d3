#pragma once
// What QRV_HelpData means to the help button: a context number, a number too
// large to be one, or a keyword. One rule, so that the help call and the
// generated source that rebuilds the setting always agree.

#include <QString>
#include <QVariant>

namespace engine {

struct HelpDataMeaning {
    enum class Kind {
        Context,  // `context` is the 32-bit context number passed to the help program
        TooLarge, // a number no 32-bit context number can hold: the call fails
        Keyword,  // `keyword` is the text with blanks trimmed
    };
    Kind kind = Kind::Context;
    qint32 context = 0;
    QString keyword;
};

// Empty data reads as context 0. A text that reads as a number (vb::IsNumeric)
// and any other value convertible to a number is a number, rounded half to
// even; one outside the 32-bit range, an infinity, NaN or a text whose
// exponent overflows a double ("1e400") is too large. Every other value is a
// keyword.
HelpDataMeaning InterpretHelpData(const QVariant &data);

// Whether the data holds a number itself (any integer or floating kind, or a
// Boolean, which is a number in Visual Basic) rather than a text.
bool IsNumberHelpData(const QVariant &data);

} // namespace engine
