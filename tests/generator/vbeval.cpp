/*
 * Rebuilds the strings that generated assignments produce, or reports the first line that is
 * malformed. Run splits the source at CR LF, checks each line with UnprintableIn, then passes what
 * follows a tab, a variable and " = " to EvalExpression, which walks the terms left to right with
 * one index. The variable's value so far goes in as self and the new one goes back into the map,
 * so the order of the lines decides the result. The line check and the literal check share the one
 * rule in Unprintable.
 */
#include "vbeval.h"

namespace vbeval {

namespace {

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// What no source line may hold raw: control characters but the tab, format
// marks (direction marks among them), line and paragraph separators, which
// editors take for line ends, and surrogates that pair with nothing.
bool Unprintable(char32_t c) {
    if (c == 9)
        return false;
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
           category == QChar::Other_Surrogate;
}

} // namespace

QString UnprintableIn(QStringView line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        char32_t c = line[i].unicode();
        // A pair is judged as one code point. Taken singly, each half has the category
        // Other_Surrogate and would be refused.
        if (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(line[i], line[i + 1]);
            ++i;
        }
        if (Unprintable(c))
            return QStringLiteral("U+%1 at %2").arg(uint(c), 4, 16, QLatin1Char('0')).arg(i);
    }
    return {};
}

bool EvalExpression(QStringView expr, const QString &variable, const QString &self, QString &value,
                    QString &error, qsizetype *used) {
    // The output is emptied before the first term is read, so self must not refer to the same
    // string. Run passes a copy out of its map.
    value.clear();
    qsizetype i = 0;
    const qsizetype n = expr.size();
    for (;;) {
        if (i < n && expr[i] == QLatin1Char('"')) {
            ++i;
            for (;;) {
                if (i >= n) {
                    error = "unterminated literal";
                    return false;
                }
                const QChar c = expr[i];
                const bool pair = c.isHighSurrogate() && i + 1 < n && expr[i + 1].isLowSurrogate();
                if (Unprintable(pair ? QChar::surrogateToUcs4(c, expr[i + 1]) : c.unicode())) {
                    error = QString("raw character U+%1 in literal").arg(c.unicode(), 4, 16);
                    return false;
                }
                if (pair) {
                    value += c;
                    value += expr[i + 1];
                    i += 2;
                    continue;
                }
                if (c == QLatin1Char('"')) {
                    // A doubled quote stands for one quote and the literal goes on. In "a""b" the
                    // quote at index 2 has another at 3, so the value becomes a" and reading
                    // resumes at 4; the quote at 5 has none after it and closes the literal.
                    if (i + 1 < n && expr[i + 1] == QLatin1Char('"')) {
                        value += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += c;
                ++i;
            }
        } else if (expr.mid(i).startsWith(QLatin1String("Chr$(")) ||
                   expr.mid(i).startsWith(QLatin1String("ChrW$("))) {
            // Chr$ reads its code in the reader's code page, which agrees
            // with Unicode below 128 only; ChrW$ takes any 16-bit code unit.
            const bool wide = expr[i + 3] == QLatin1Char('W');
            i += wide ? 6 : 5;
            qsizetype start = i;
            while (i < n && IsDigit(expr[i]))
                ++i;
            // Five digits are enough for 65535 and keep toInt far from overflow. The test of i
            // against n must come before expr[i] is read.
            if (i == start || i - start > 5 || i >= n || expr[i] != QLatin1Char(')')) {
                error = "bad Chr$ term";
                return false;
            }
            const int code = expr.mid(start, i - start).toInt();
            if (code > (wide ? 65535 : 127)) {
                error = wide ? "ChrW$ beyond 65535" : "Chr$ beyond 127";
                return false;
            }
            // A character beyond 16 bits takes two ChrW$ terms, one for each surrogate.
            value += QChar(char16_t(code));
            ++i;
        } else if (!variable.isEmpty() && expr.mid(i).startsWith(variable) &&
                   (i + variable.size() == n || !expr[i + variable.size()].isLetterOrNumber())) {
            value += self;
            i += variable.size();
        } else {
            error = "term expected at " + expr.mid(i).toString();
            return false;
        }
        // Exactly one blank on each side joins terms. After it the loop demands another term, so a
        // trailing " & " ends in "term expected".
        if (expr.mid(i).startsWith(QLatin1String(" & "))) {
            i += 3;
            continue;
        }
        break;
    }
    // A caller that passes used judges the rest of the text itself; without it the expression must
    // reach the end.
    if (used)
        *used = i;
    else if (i != n) {
        error = "trailing text: " + expr.mid(i).toString();
        return false;
    }
    return true;
}

Result Run(const QString &source, const QStringList &variables) {
    Result result;
    auto fail = [&](const QString &line, const QString &why) {
        result.ok = false;
        result.error = why + " in line: " + line;
        return result;
    };
    if (!source.isEmpty() && !source.endsWith(QLatin1String("\r\n")))
        return fail(source.right(40), "text not ended by CR LF");
    QStringList lines = source.split(QLatin1String("\r\n"));
    // The text ends with CR LF, so the last piece is empty. Empty source splits into one empty
    // piece, which leaves no lines.
    lines.removeLast();
    for (const QString &line : lines) {
        if (line.contains(QChar(13)) || line.contains(QChar(10)))
            return fail(line, "stray break");
        if (const QString where = UnprintableIn(line); !where.isEmpty())
            return fail(line, "unprintable character " + where);
        for (const QString &v : variables) {
            const QString head = "\t" + v + " = ";
            if (!line.startsWith(head))
                continue;
            QStringView rest = QStringView(line).mid(head.size());
            QString value, error;
            qsizetype used = 0;
            // A variable not assigned yet reads as an empty string, so V = V & "x" gives x on its
            // first line.
            if (!EvalExpression(rest, v, result.values.value(v), value, error, &used))
                return fail(line, error);
            // After the expression only a comment may follow: tabs, an apostrophe, text.
            QStringView tail = rest.mid(used);
            if (!tail.isEmpty()) {
                qsizetype t = 0;
                while (t < tail.size() && tail[t] == QLatin1Char('\t'))
                    ++t;
                if (t == 0 || t >= tail.size() || tail[t] != QLatin1Char('\''))
                    return fail(line, "text after expression");
            }
            result.values.insert(v, value);
        }
    }
    return result;
}

} // namespace vbeval
