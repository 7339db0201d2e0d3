#pragma once
// Visual Basic colouring for the source preview: keywords, string literals
// (a doubled quote stays inside), comments (an apostrophe outside a string,
// or Rem, to the end of the line) and numbers (decimal, &H hexadecimal, &O
// octal). Each line is read on its own: nothing in Visual Basic carries from
// one line to the next, so a change rehighlights only the lines it touched.

#include <QColor>
#include <QList>
#include <QString>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

enum class VbTokenKind { Keyword, String, Comment, Number };

struct VbToken {
    VbTokenKind kind;
    int start;
    int length;
    bool operator==(const VbToken &) const = default;
};

// The coloured pieces of one line, left to right.
QList<VbToken> ScanVbLine(const QString &line);

class VbHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
  public:
    // `background`: the colour the text is read on (a dark one gets light colours).
    explicit VbHighlighter(QTextDocument *document, const QColor &background = Qt::white);
    QTextCharFormat Format(VbTokenKind kind) const;

  protected:
    void highlightBlock(const QString &text) override;

  private:
    QTextCharFormat formats_[4];
};
