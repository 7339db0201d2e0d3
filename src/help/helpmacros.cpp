/*
 * Splits a text into named calls with typed arguments in one pass from left to right. ParseMacros
 * drives a MacroScanner whose methods share one position and move it only past what they accept,
 * so a name, its arguments and a separator have to be asked for in that order. The first thing
 * that doesn't fit ends the parse with false, and macros read before it stay in the output list.
 */
#include "help/helpmacros.h"

namespace help {

namespace {

class MacroScanner {
  public:
    explicit MacroScanner(const QString &text) : text_(text) {}

    bool AtEnd() const { return i_ >= text_.size(); }
    void SkipBlanks() {
        while (!AtEnd() && text_[i_].isSpace())
            ++i_;
    }
    bool Take(QChar c) {
        if (AtEnd() || text_[i_] != c)
            return false;
        ++i_;
        return true;
    }

    // A name of ASCII letters, lower-cased; empty when there is none.
    QString Name() {
        QString name;
        while (!AtEnd() && text_[i_].isLetter() && text_[i_].unicode() < 128)
            name += text_[i_++].toLower();
        return name;
    }

    // "(...)" after a name, if there is one: the arguments, quoted texts or
    // unsigned 32-bit numbers, separated by ','.
    bool Arguments(QList<QVariant> &args) {
        if (!Take('('))
            return true;
        SkipBlanks();
        if (Take(')'))
            return true;
        // A comma must be followed by another argument, so "(1,)" fails while "()" was accepted
        // above.
        while (true) {
            SkipBlanks();
            if (AtEnd() || !Argument(args))
                return false;
            SkipBlanks();
            if (Take(','))
                continue;
            return Take(')');
        }
    }

  private:
    bool Argument(QList<QVariant> &args) {
        if (Take('"')) {
            // There is no escape: the next quote ends the text, which may itself hold ',', ')' or
            // ';'.
            const qsizetype end = text_.indexOf('"', i_);
            if (end < 0)
                return false;
            args.append(text_.mid(i_, end - i_));
            i_ = end + 1;
            return true;
        }
        QString number;
        while (!AtEnd() && text_[i_].isDigit() && text_[i_].unicode() < 128)
            number += text_[i_++];
        bool ok = false;
        const qulonglong value = number.toULongLong(&ok);
        // An empty run of digits fails here too, which refuses "-1". 4294967295 passes and
        // 4294967296 does not.
        if (!ok || value > 0xFFFFFFFFull)
            return false;
        args.append(value);
        return true;
    }

    const QString &text_;
    qsizetype i_ = 0;
};

} // namespace

bool ParseMacros(const QString &text, QList<Macro> &out) {
    MacroScanner scan(text);
    while (true) {
        scan.SkipBlanks();
        // out must come in empty, or a blank text would count as a success.
        if (scan.AtEnd())
            return !out.isEmpty(); // a text of blanks, or one ending in a separator
        Macro macro;
        macro.name = scan.Name();
        if (macro.name.isEmpty())
            return false;
        scan.SkipBlanks();
        if (!scan.Arguments(macro.args))
            return false;
        out.append(macro);
        scan.SkipBlanks();
        if (scan.AtEnd())
            return true;
        if (!scan.Take(';') && !scan.Take(':'))
            return false;
    }
}

} // namespace help
