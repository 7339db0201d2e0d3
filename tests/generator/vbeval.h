#pragma once
// A tiny evaluator of the string assignments the generators write:
//   <tab>V = ""            <tab>V = V & "text" & Chr$(13)
//   <tab>V = V & Chr$(34)<tabs>'comment      <tab>V = "a""b" & Chr$(10) & ChrW$(8232)
// It accepts exactly what Visual Basic would compile for these statements and
// rejects anything else (a raw control character in a literal, a stray quote),
// so a test can both run the generated text and check that it is well formed.
#include <QHash>
#include <QString>
#include <QStringList>

namespace vbeval {

struct Result {
    bool ok = true;
    QString error;
    QHash<QString, QString> values;
};

// Where the line holds a character no source line may hold raw (a control
// character but the tab, a format or direction mark, a line or paragraph
// separator, a lone surrogate): "U+xxxx at n"; empty when it holds none.
QString UnprintableIn(QStringView line);

// Evaluates one string expression (terms joined by " & "); `self` is the value
// that a term naming `variable` stands for. Returns false with an error on bad syntax.
bool EvalExpression(QStringView expr, const QString &variable, const QString &self, QString &value,
                    QString &error, qsizetype *used = nullptr);

// Runs every line of `source` whose text starts with a tab and one of
// `variables` followed by " = "; other lines are ignored. Lines must be ended
// by CR LF, and no line may hold another CR or LF or any character that
// UnprintableIn finds.
Result Run(const QString &source, const QStringList &variables);

} // namespace vbeval
