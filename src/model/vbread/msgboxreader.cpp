/*
 * Finds message box calls in Visual Basic source and works out their arguments, without running
 * anything, as a design or an error with its place. Run takes one statement at a time from the
 * lexer; Statement sorts it by its first word, and Assignment and ScanForCalls look for calls
 * inside it. StandardCall and EngineCall read the arguments through Expression and Operand, which
 * throw on what they cannot work out. Calls wait in pending_ until EndStatement knows where their
 * statement ends, and vars_ carries the values assigned earlier to the calls that use them.
 */
#include "model/vbread/msgboxreader.h"

#include "model/vbread/typebits.h"
#include "model/vbread/wizardvariables.h"

#include <QHash>
#include <cmath>

namespace vbread {

namespace {

// A value the reader computed: a text or a number.
struct Value {
    // Tells which of the two fields below counts; the other keeps its default. Readers must test
    // it first, since a number's text is simply empty.
    bool isText = false;
    QString text;
    double number = 0;
};

Value Text(QString s) {
    return {true, std::move(s), 0};
}
Value Number(double d) {
    return {false, {}, d};
}

struct TextConstant {
    const char *name;
    const char16_t *text;
};

// vbNewLine is CR LF, as Visual Basic on Windows makes it.
const TextConstant kTextConstants[] = {
    {"vbCrLf", u"\r\n"}, {"vbCr", u"\r"},   {"vbLf", u"\n"},       {"vbNewLine", u"\r\n"},
    {"vbTab", u"\t"},    {"vbBack", u"\b"}, {"vbNullString", u""},
};

std::optional<QString> TextConstantValue(QStringView name) {
    for (const TextConstant &c : kTextConstants)
        if (Is(name, c.name))
            return QString::fromUtf16(c.text);
    return std::nullopt;
}

// What a token is, for an error line.
QString Describe(const Lexer &lex, const Token &t) {
    switch (t.kind) {
    case TokenKind::End:
        return QStringLiteral("the end of the text");
    case TokenKind::LineEnd:
        return QStringLiteral("the end of the line");
    case TokenKind::Comment:
        return QStringLiteral("a comment");
    case TokenKind::BadString:
        return QStringLiteral("an unterminated string");
    // The token's source text is shown as it stands, with no quotes added here. Above 24
    // characters only the first 20 are kept, followed by three dots, so a long message cannot
    // swell an error line.
    case TokenKind::String: {
        QStringView text = lex.TextOf(t);
        return QStringLiteral("the string ") +
               (text.size() > 24 ? text.left(20).toString() + QStringLiteral("...")
                                 : text.toString());
    }
    default:
        break;
    }
    const QStringView text = lex.TextOf(t);
    return QStringLiteral("\"") + (text.size() > 24 ? text.left(20) : text).toString() +
           (text.size() > 24 ? QStringLiteral("...\"") : QStringLiteral("\""));
}

bool IsSymbol(const Lexer &lex, const Token &t, const char *symbol) {
    return t.kind == TokenKind::Symbol && lex.TextOf(t) == QLatin1String(symbol);
}

// The token's kind is tested as well as its text, so a string literal that holds the word Else or
// MsgBox neither ends a statement nor starts a call.
bool IsWord(const Lexer &lex, const Token &t, const char *word) {
    return t.kind == TokenKind::Identifier && Is(lex.TextOf(t), word);
}

// A number token's value: decimal, &H and &O (16-bit unless it ends in &).
std::optional<double> NumberValue(QStringView text) {
    if (text.size() > 2 && text[0] == u'&') {
        // The suffix decides the width. &HFFFF has none, fits 16 bits and becomes -1, as a VB
        // Integer does; &HFFFF& is a Long and stays 65535. Without a suffix, &H10000 is too big
        // for 16 bits and is read as the 32-bit value 65536.
        const bool isLong = text.back() == u'&';
        QStringView digits =
            text.mid(2, text.size() - 2 - ((isLong || text.back() == u'%') ? 1 : 0));
        const int base = (text[1] == u'h' || text[1] == u'H') ? 16 : 8;
        if (digits.size() > 8)
            return std::nullopt;
        bool ok = false;
        const qulonglong v = digits.toULongLong(&ok, base);
        if (!ok || v > 0xFFFFFFFFull)
            return std::nullopt;
        if (!isLong && v <= 0xFFFF)
            return double(qint16(quint16(v)));
        return double(qint32(quint32(v)));
    }
    QString s = text.toString();
    if (!s.isEmpty() && QStringLiteral("%&!#@").contains(s.back()))
        s.chop(1);
    s.replace(u'd', u'E').replace(u'D', u'E');
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

class Reader {
  public:
    Reader(QStringView text, bool firstOnly) : lex_(text), firstOnly_(firstOnly) {}

    std::vector<CallSite> Run();

  private:
    // ---- Errors --------------------------------------------------------------
    struct Failure {
        // Thrown from any depth of the value reader. It is caught in StandardCall, EngineCall and
        // TrackedAssignment, which between them enclose every call of Fail, so one unreadable
        // argument costs that call or variable and the reading goes on.
        ReadError error;
    };
    [[noreturn]] void Fail(SourcePos pos, QString found) {
        throw Failure{ReadError{pos, std::move(found)}};
    }

    // ---- Statements ------------------------------------------------------------
    bool AtStatementEnd(const Token &t) const {
        // Else counts as an end so that the statement between Then and Else of a one-line If stops
        // in front of it; ScanForCalls then finds the Else waiting. The test itself takes no
        // token.
        return t.kind == TokenKind::End || t.kind == TokenKind::LineEnd ||
               t.kind == TokenKind::Comment || IsSymbol(lex_, t, ":") || IsWord(lex_, t, "Else");
    }
    void Statement(Token first, int nesting);
    void SkipStatement();
    void ScanForCalls(const Token &first, int nesting);
    void Assignment(const Token &first, int nesting);
    void TrackedAssignment(const Token &name);
    void EndStatement();

    // ---- Calls ---------------------------------------------------------------
    void StandardCall(const Token &msgBox, CallSite site, bool parenthesised);
    void EngineCall(const Token &name, CallSite site, bool parenthesised);
    CallSite NewSite(const Token &at, CallSite::Form form, int nesting) const;
    void Finish(CallSite site);

    // ---- Values ----------------------------------------------------------------
    Value Expression(const QString &what, int depth, std::vector<TypeTerm> *terms = nullptr);
    Value Operand(const QString &what, int depth, std::vector<TypeTerm> *terms);
    QString TextExpression(const QString &what);
    double NumberExpression(const QString &what, std::vector<TypeTerm> *terms);
    // Expression and Operand call each other for a parenthesis, a unary minus and a Chr argument,
    // each one level deeper. This limit keeps hostile or broken nesting from using up the stack;
    // joined operands on one level do not count towards it.
    void CheckDepth(const Token &at, int depth) {
        if (depth > kMaxDepth)
            Fail(at.pos, QStringLiteral("parentheses nested deeper than %1").arg(kMaxDepth));
    }

    Lexer lex_;
    bool firstOnly_;
    // True from a line end until the line's first statement has ended or a colon was met. A line
    // number, a label and the start of the line are recognised only while it is true.
    bool lineFresh_ = true;
    // Goes up at each procedure heading and is left alone by End Sub, so 0 marks calls before the
    // first heading and equal numbers mean no heading lies between two calls.
    int procedure_ = 0;
    WizardVariables vars_;
    std::vector<CallSite> sites_;
    std::vector<CallSite> pending_; // the calls of the statement being read
    // These are offsets into the source text. Statement moves the first on for each statement,
    // including those inside a one-line If; Run moves the second only for the first statement of a
    // line. NewSite copies both, so they must be right before a site is made.
    qsizetype statementBegin_ = 0;
    qsizetype lineBegin_ = 0;
    qsizetype knownLineEnd_ = -1; // a cache: the line end found last
};

// Fills in what is known when a call is met. The call reader adds callEnd and the design or error,
// and EndStatement adds the ends of the statement and the line, so a site is not complete until it
// has passed through both.
CallSite Reader::NewSite(const Token &at, CallSite::Form form, int nesting) const {
    CallSite site;
    site.form = form;
    site.pos = at.pos;
    site.lineBegin = lineBegin_;
    site.statementBegin = statementBegin_;
    site.callBegin = at.begin;
    site.firstOnLine = nesting == 0 && site.firstOnLine;
    site.nested = nesting > 0;
    site.procedure = procedure_;
    return site;
}

void Reader::Finish(CallSite site) {
    // A callEnd of 0 counts as not set. The two call readers set it themselves; the site that
    // ScanForCalls makes for Ifs nested too deeply does not, and takes the lexer's position
    // instead.
    site.callEnd = site.callEnd ? site.callEnd : lex_.Save().at;
    pending_.push_back(std::move(site));
}

std::vector<CallSite> Reader::Run() {
    for (;;) {
        // sites_ grows only in EndStatement, so the reader stops after the whole statement that
        // holds the first call, not in its middle. That statement may add several sites; the
        // caller takes the front one.
        if (firstOnly_ && !sites_.empty())
            break;
        const Token t = lex_.Next();
        if (t.kind == TokenKind::End)
            break;
        if (t.kind == TokenKind::LineEnd) {
            lineFresh_ = true;
            continue;
        }
        // Neither can start a statement. Skipping them leaves lineFresh_ as it was.
        if (t.kind == TokenKind::Comment || t.kind == TokenKind::BadString)
            continue;
        if (IsSymbol(lex_, t, ":")) {
            lineFresh_ = false;
            continue;
        }
        if (lineFresh_)
            lineBegin_ = t.begin - (t.pos.column - 1);
        Statement(t, 0);
    }
    return std::move(sites_);
}

void Reader::EndStatement() {
    // The token that ends the statement is not taken: the main loop sees it.
    const qsizetype end = lex_.Save().at;
    const Token next = lex_.Peek();
    const qsizetype rest = next.begin;
    if (!pending_.empty()) {
        const QStringView text = lex_.Text();
        // Statements are finished in source order, so a line end found earlier that is not before
        // this position is still the next one. Many calls on one long line then share a single
        // scan instead of each running to the end of the line.
        if (knownLineEnd_ < rest) {
            qsizetype k = rest;
            while (k < text.size() && text[k] != u'\r' && text[k] != u'\n')
                ++k;
            knownLineEnd_ = k;
        }
        for (CallSite &site : pending_) {
            site.statementEnd = end;
            site.restBegin = rest;
            site.lineEnd = knownLineEnd_;
            sites_.push_back(std::move(site));
        }
        pending_.clear();
    }
    lineFresh_ = false;
}

// Stops in front of the ending token and looks for no calls on the way. It is used where the
// statement is already read or holds nothing of interest, and also to get past the remains of a
// call that failed.
void Reader::SkipStatement() {
    while (!AtStatementEnd(lex_.Peek()))
        lex_.Next();
}

// Sorts one statement by its first word and hands on to the reader that fits; whichever path it
// takes, EndStatement runs before it returns. A nesting above 0 means the statement follows Then
// or Else of a one-line If, where line numbers and labels are not looked for.
void Reader::Statement(Token first, int nesting) {
    statementBegin_ = first.begin;
    const bool fresh = lineFresh_ && nesting == 0;
    // A line number or a label before the statement.
    if (fresh && first.kind == TokenKind::Number) {
        first = lex_.Next();
        if (AtStatementEnd(first)) {
            EndStatement();
            return;
        }
    } else if (fresh && first.kind == TokenKind::Identifier && IsSymbol(lex_, lex_.Peek(), ":") &&
               !IsWord(lex_, first, "Else")) {
        lex_.Next(); // the colon: a new statement follows on the line
        first = lex_.Next();
        if (AtStatementEnd(first)) {
            EndStatement();
            return;
        }
    }
    // Set a second time because a line number or label may have been passed: in 10 MsgBox "a" the
    // statement begins at MsgBox, three characters after the 10.
    statementBegin_ = first.begin;
    const QStringView word =
        first.kind == TokenKind::Identifier ? lex_.TextOf(first) : QStringView();
    const auto isProcedureWord = [](QStringView w) {
        return Is(w, "Sub") || Is(w, "Function") || Is(w, "Property");
    };
    if (first.kind == TokenKind::Identifier) {
        if (isProcedureWord(word) || ((Is(word, "Public") || Is(word, "Private") ||
                                       Is(word, "Friend") || Is(word, "Static")) &&
                                      isProcedureWord(lex_.TextOf(lex_.Peek())))) {
            // Values assigned in one procedure must not reach the calls of another, so vars_ is
            // cleared here and once more at the End of the procedure.
            ++procedure_;
            vars_.Clear();
            SkipStatement();
            EndStatement();
            return;
        }
        if (Is(word, "End") && isProcedureWord(lex_.TextOf(lex_.Peek()))) {
            vars_.Clear();
            SkipStatement();
            EndStatement();
            return;
        }
        // Statements that begin with these words are passed over without a search for calls. The
        // skip stops at a colon, so in Dim a: MsgBox "x" the call is still found as the next
        // statement.
        static const char *const kSkipped[] = {"Dim",       "ReDim",   "Const",  "Global",
                                               "Option",    "Declare", "Type",   "Enum",
                                               "Attribute", "DefInt",  "DefStr", "Implements"};
        for (const char *s : kSkipped)
            if (Is(word, s)) {
                SkipStatement();
                EndStatement();
                return;
            }
        if (Is(word, "QRV_Globals_Save")) {
            vars_.ClearSettings();
            SkipStatement();
            EndStatement();
            return;
        }
        if (Is(word, "Call") && IsWord(lex_, lex_.Peek(), "MsgBox")) {
            // The site is made from the Call token, so callBegin takes in the keyword and not just
            // MsgBox. The form is Statement even though the arguments stand in parentheses, and
            // the design therefore gets functionForm false.
            CallSite site = NewSite(first, CallSite::Form::Statement, nesting);
            site.firstOnLine = fresh;
            StandardCall(lex_.Next(), std::move(site), true);
            SkipStatement();
            EndStatement();
            return;
        }
        if (Is(word, "MsgBox")) {
            CallSite site = NewSite(first, CallSite::Form::Statement, nesting);
            site.firstOnLine = fresh;
            // False even when a parenthesis follows, because MsgBox ("a"), 4 and MsgBox ("a", 4)
            // look alike at this point; StandardCall finds out which one it is.
            StandardCall(first, std::move(site), false);
            SkipStatement();
            EndStatement();
            return;
        }
        if (Is(word, "QuorvelSub")) {
            CallSite site = NewSite(first, CallSite::Form::Statement, nesting);
            site.firstOnLine = fresh;
            EngineCall(first, std::move(site), false);
            SkipStatement();
            EndStatement();
            return;
        }
        // statementBegin_ stays on Let or Set, while the target starts at the word after it: Let a
        // = MsgBox("x") is recorded with the target a.
        if (Is(word, "Let") || Is(word, "Set")) {
            first = lex_.Next();
            if (first.kind != TokenKind::Identifier) {
                SkipStatement();
                EndStatement();
                return;
            }
        }
        // A statement starting with one of these is searched for calls as a whole. Anything else
        // goes to Assignment, which also copes with calls to the program's own procedures. Call is
        // listed for targets other than MsgBox, which was dealt with above.
        static const char *const kKeywords[] = {
            "If",    "ElseIf",     "Select", "Case",   "Do",     "Loop",    "While",
            "Wend",  "For",        "Next",   "With",   "End",    "Exit",    "Print",
            "GoTo",  "GoSub",      "On",     "Return", "Resume", "Stop",    "Erase",
            "Open",  "Close",      "Input",  "Line",   "Debug",  "Until",   "Error",
            "Event", "RaiseEvent", "Unload", "Load",   "Call",   "Private", "Public"};
        bool keyword = false;
        for (const char *k : kKeywords)
            keyword = keyword || Is(lex_.TextOf(first), k);
        if (!keyword) {
            Assignment(first, nesting);
            return;
        }
    }
    ScanForCalls(first, nesting);
}

// Reads the statement's tokens for calls inside it: If MsgBox(...) = vbYes Then,
// Select Case MsgBox(...), Print MsgBox(...). After Then or Else of a one-line
// If a statement of its own follows.
void Reader::ScanForCalls(const Token &first, int nesting) {
    const QString keyword =
        first.kind == TokenKind::Identifier ? lex_.TextOf(first).toString() : QString();
    const bool isIf = Is(keyword, "If") || Is(keyword, "ElseIf");
    int depth = 0;
    Token t = first;
    for (;;) {
        if (t.kind == TokenKind::Identifier && IsSymbol(lex_, lex_.Peek(), "(") &&
            (Is(lex_.TextOf(t), "MsgBox") || Is(lex_.TextOf(t), "QuorvelFun"))) {
            CallSite site = NewSite(t, CallSite::Form::Expression, nesting);
            site.leadingKeyword = keyword;
            site.firstOnLine = site.firstOnLine && lineFresh_;
            // In If MsgBox("a") = 6 Then the call is not nested at the outer level; in Print
            // MsgBox("a") or an ElseIf it is. A call inside a one-line If's branch is nested
            // whatever its keyword.
            site.nested = site.nested || !(Is(keyword, "If") || Is(keyword, "Select"));
            if (Is(lex_.TextOf(t), "MsgBox"))
                StandardCall(t, std::move(site), true);
            else
                EngineCall(t, std::move(site), true);
        } else if (IsSymbol(lex_, t, "(")) {
            ++depth;
        } else if (IsSymbol(lex_, t, ")")) {
            --depth;
        } else if (isIf && depth <= 0 && IsWord(lex_, t, "Then")) {
            const Token next = lex_.Peek();
            if (AtStatementEnd(next) && !IsWord(lex_, next, "Else"))
                break; // a block If: its statements follow on the next lines
            // The condition's calls are finished before the branch is read. Otherwise they would
            // stay in pending_ and be given the end of the inner statement: If MsgBox("a", 4) = 6
            // Then MsgBox "b" has to give two sites with ends of their own.
            EndStatement();
            if (nesting < kMaxDepth) {
                Statement(lex_.Next(), nesting + 1);
            } else {
                // Deeper than any real code: what it holds is not read.
                CallSite site = NewSite(first, CallSite::Form::Statement, nesting);
                site.error = {lex_.Peek().pos,
                              QStringLiteral("one-line Ifs nested deeper than %1").arg(kMaxDepth)};
                Finish(std::move(site));
                SkipStatement();
                EndStatement();
            }
            // Else and what follows it belong to the same one-line If.
            while (IsWord(lex_, lex_.Peek(), "Else")) {
                // The innermost If takes the Else, since its loop runs before control returns to
                // the outer one: in If a Then If b Then x Else y, the statement y belongs to If b.
                lex_.Next();
                const Token after = lex_.Next();
                if (AtStatementEnd(after) || nesting >= kMaxDepth) {
                    SkipStatement();
                    break;
                }
                Statement(after, nesting + 1);
            }
            return;
        }
        if (AtStatementEnd(lex_.Peek()))
            break;
        t = lex_.Next();
    }
    EndStatement();
}

// target = value: the wizard's own variables take the value, a call as the
// whole right-hand side is an assignment call, any other call is inside an
// expression.
void Reader::Assignment(const Token &first, int nesting) {
    // Only a tracked name directly followed by = is taken here, and before any search for calls,
    // so the value is stored in vars_ and no site is made.
    if (IsSymbol(lex_, lex_.Peek(), "=") && vars_.IsTracked(lex_.TextOf(first))) {
        TrackedAssignment(first);
        SkipStatement();
        EndStatement();
        return;
    }
    // The target: everything up to the first = outside parentheses.
    int depth = 0;
    Token t = first;
    Token equals;
    bool found = false;
    while (!AtStatementEnd(lex_.Peek())) {
        // The parentheses of the token already taken are counted before looking at the next one,
        // so in a(i = 1) = 2 the first = is inside and the second ends the target.
        if (IsSymbol(lex_, t, "("))
            ++depth;
        else if (IsSymbol(lex_, t, ")"))
            --depth;
        const Token next = lex_.Peek();
        if (depth <= 0 && IsSymbol(lex_, next, "=")) {
            equals = lex_.Next();
            found = true;
            break;
        }
        if (next.kind == TokenKind::Identifier && Is(lex_.TextOf(next), "MsgBox"))
            break; // a call statement of the program's own: Show MsgBox("a")
        t = lex_.Next();
    }
    if (!found) {
        if (AtStatementEnd(lex_.Peek())) {
            EndStatement();
            return;
        }
        ScanForCalls(lex_.Next(), nesting);
        return;
    }
    const Token value = lex_.Peek();
    const bool isMsgBox = IsWord(lex_, value, "MsgBox");
    const bool isFun = IsWord(lex_, value, "QuorvelFun");
    if (isMsgBox || isFun) {
        // The call is first read as if it were the whole right-hand side. For a = MsgBox("x") + 1
        // that proves wrong at the +, so the site just added is dropped again, the lexer goes back
        // to this state, and the loop below reads the same call as part of an expression.
        const Lexer::State before = lex_.Save();
        const Token name = lex_.Next();
        if (IsSymbol(lex_, lex_.Peek(), "(")) {
            // Whether the call is the whole right-hand side shows after it.
            const size_t count = pending_.size();
            CallSite site = NewSite(first, CallSite::Form::Assignment, nesting);
            site.firstOnLine = site.firstOnLine && lineFresh_;
            // NewSite was given the target's first token, which supplies the error position; the
            // call itself begins later, at its own name.
            site.callBegin = name.begin;
            site.target =
                lex_.Text().mid(first.begin, equals.begin - first.begin).trimmed().toString();
            if (isMsgBox)
                StandardCall(name, std::move(site), true);
            else
                EngineCall(name, std::move(site), true);
            if (AtStatementEnd(lex_.Peek())) {
                EndStatement();
                return;
            }
            // More follows the call: it is part of an expression.
            pending_.resize(count);
            lex_.Restore(before);
        } else {
            lex_.Restore(before);
        }
    }
    if (AtStatementEnd(lex_.Peek())) {
        EndStatement();
        return;
    }
    // The value holds a call somewhere inside: scanned as an expression with
    // the assignment as its statement.
    Token v = lex_.Next();
    int d = 0;
    for (;;) {
        if (v.kind == TokenKind::Identifier && IsSymbol(lex_, lex_.Peek(), "(") &&
            (Is(lex_.TextOf(v), "MsgBox") || Is(lex_.TextOf(v), "QuorvelFun"))) {
            CallSite site = NewSite(v, CallSite::Form::Expression, nesting);
            site.firstOnLine = site.firstOnLine && lineFresh_;
            // Stands in the place of a keyword such as If or Print, so a call buried in an
            // assigned value can be told from those.
            site.leadingKeyword = QStringLiteral("=");
            if (Is(lex_.TextOf(v), "MsgBox"))
                StandardCall(v, std::move(site), true);
            else
                EngineCall(v, std::move(site), true);
        } else if (IsSymbol(lex_, v, "(")) {
            ++d;
        } else if (IsSymbol(lex_, v, ")")) {
            --d;
        }
        if (AtStatementEnd(lex_.Peek()))
            break;
        v = lex_.Next();
    }
    EndStatement();
}

// Works out the value at once and stores it, or stores the error in its place. An unreadable value
// is not reported here, because it matters only if a later call uses the variable; Operand then
// fails with the stored error and its position.
void Reader::TrackedAssignment(const Token &name) {
    lex_.Next(); // =
    const QString key = lex_.TextOf(name).toString();
    const Token start = lex_.Peek();
    try {
        Value v = Expression(vars_.What(key), 0);
        const Token after = lex_.Peek();
        // Expression stops at an operator it does not know. Without this test a = 2 * 3 would be
        // stored as 2; instead the entry holds an error naming the "*".
        if (!AtStatementEnd(after))
            Fail(after.pos, Describe(lex_, after) + QStringLiteral(" after the value of ") + key);
        vars_.Assign(key, WizardVariables::Entry{v.isText, v.text, v.number, start.pos, {}});
    } catch (const Failure &f) {
        vars_.Assign(key, WizardVariables::Entry{false, {}, 0, start.pos, f.error});
    }
}

// ---- Calls -----------------------------------------------------------------------

void Reader::StandardCall(const Token &msgBox, CallSite site, bool parenthesised) {
    site.kind = CallSite::Kind::Standard;
    const bool statement = site.form == CallSite::Form::Statement;
    // Prompt, Buttons, Title; HelpFile and Context are read only to be refused.
    struct Slot {
        bool given = false;
        Value value;
        std::vector<TypeTerm> terms;
        SourcePos pos;
    } args[3];
    const auto readArguments = [&](bool inParentheses) {
        // The slots are emptied because a statement that starts with a parenthesis may be read
        // twice, and the first attempt may have filled some of them.
        for (Slot &s : args)
            s = Slot{};
        int index = 0;
        for (;;) {
            Token t = lex_.Peek();
            if (inParentheses && IsSymbol(lex_, t, ")") && index == 0)
                break; // MsgBox(): the missing prompt is said below
            // The position counts commas and a name overrides it: in MsgBox Title:="T",
            // Prompt:="a" the slots are 2 and then 0, although index goes 0, 1.
            int slot = index;
            if (t.kind == TokenKind::Identifier) {
                // A name is known to be an argument name only by the := after it, so two tokens
                // are tried and put back when the first turns out to start a value.
                const Lexer::State before = lex_.Save();
                lex_.Next();
                if (IsSymbol(lex_, lex_.Peek(), ":=")) {
                    lex_.Next();
                    const QStringView name = lex_.TextOf(t);
                    if (Is(name, "Prompt"))
                        slot = 0;
                    else if (Is(name, "Buttons"))
                        slot = 1;
                    else if (Is(name, "Title"))
                        slot = 2;
                    else if (Is(name, "HelpFile"))
                        slot = 3;
                    else if (Is(name, "Context"))
                        slot = 4;
                    else
                        Fail(t.pos, QStringLiteral("the argument name ") + name.toString() +
                                        QStringLiteral(":=, which MsgBox does not have"));
                } else {
                    lex_.Restore(before);
                }
            }
            t = lex_.Peek();
            // A missing argument is allowed and still counts as a place: MsgBox "a", , "T" leaves
            // the buttons not given and puts "T" in slot 2. An empty help file or context is let
            // through in the same way.
            const bool empty = IsSymbol(lex_, t, ",") ||
                               (inParentheses && IsSymbol(lex_, t, ")")) ||
                               (!inParentheses && AtStatementEnd(t));
            if (slot >= 3 && !empty)
                Fail(t.pos,
                     slot == 3
                         ? QStringLiteral("a help file argument: a design has no help file")
                         : QStringLiteral("a help context argument: a design has no help context"));
            if (!empty && slot < 3) {
                Slot &s = args[slot];
                s.given = true;
                s.pos = t.pos;
                static const QString kWhat[] = {QStringLiteral("the prompt"),
                                                QStringLiteral("the buttons"),
                                                QStringLiteral("the title")};
                if (slot == 1)
                    s.value = Number(NumberExpression(kWhat[1], &s.terms));
                else
                    s.value = Text(TextExpression(kWhat[slot]));
            }
            t = lex_.Peek();
            if (IsSymbol(lex_, t, ",")) {
                lex_.Next();
                ++index;
                continue;
            }
            if (inParentheses) {
                if (!IsSymbol(lex_, t, ")"))
                    Fail(t.pos, Describe(lex_, t) + QStringLiteral(" where , or ) was expected"));
                lex_.Next();
            } else if (!AtStatementEnd(t)) {
                Fail(t.pos, Describe(lex_, t) + QStringLiteral(" after an argument of MsgBox"));
            }
            break;
        }
    };
    try {
        Token open = lex_.Peek();
        if (parenthesised) {
            if (!IsSymbol(lex_, open, "("))
                Fail(open.pos,
                     Describe(lex_, open) + QStringLiteral(" where MsgBox's ( was expected"));
            lex_.Next();
            readArguments(true);
        } else if (IsSymbol(lex_, open, "(")) {
            // MsgBox ("a", 4) as the whole statement, or MsgBox ("a") & "b", 4.
            const Lexer::State before = lex_.Save();
            bool whole = false;
            try {
                lex_.Next();
                readArguments(true);
                whole = AtStatementEnd(lex_.Peek());
            } catch (const Failure &f) {
                // Other failures are dropped here because the second reading decides what is
                // wrong. Nesting that is too deep would fail again, so it is passed on at once.
                // The test compares the wording CheckDepth uses, so the two must be changed
                // together.
                if (f.error.found.startsWith(QStringLiteral("parentheses nested")))
                    throw;
            }
            if (!whole) {
                lex_.Restore(before);
                readArguments(false);
            }
        } else {
            readArguments(false);
        }
        site.callEnd = lex_.Save().at;
        if (!args[0].given)
            Fail(msgBox.pos, QStringLiteral("a MsgBox call without its prompt"));
        MsgBoxDesign design;
        design.message = args[0].value.text;
        design.title = args[2].value.text;
        // Without a buttons argument the options stay as a new design has them. With one,
        // DecodeTypeCode gets the sum as well as the single terms behind it, so that an error can
        // point at the term at fault.
        if (args[1].given) {
            const std::optional<TypeError> bad =
                DecodeTypeCode(args[1].value.number, args[1].terms, design.options);
            // A line of 0 means that no single term is to blame; the error is then placed at the
            // start of the buttons argument.
            if (bad)
                Fail(bad->pos.line ? bad->pos : args[1].pos, bad->found);
        }
        design.options.functionForm = !statement;
        site.design = std::move(design);
    } catch (const Failure &f) {
        // The site is kept with its error and no design, so the caller learns of a call that could
        // not be read. Its end is wherever the reading stopped.
        site.error = f.error;
        site.callEnd = lex_.Save().at;
    }
    Finish(std::move(site));
}

// Reads exactly three arguments in fixed order: message, type and title. Unlike MsgBox, none may
// be left out or named. The design also carries the engine settings in force at this point of the
// source.
void Reader::EngineCall(const Token &name, CallSite site, bool parenthesised) {
    site.kind = CallSite::Kind::Engine;
    try {
        if (parenthesised) {
            const Token open = lex_.Next();
            if (!IsSymbol(lex_, open, "("))
                Fail(open.pos, Describe(lex_, open) + QStringLiteral(" where ( was expected"));
        }
        MsgBoxDesign design;
        std::vector<TypeTerm> terms;
        SourcePos typePos;
        double type = 0;
        for (int i = 0; i < 3; ++i) {
            const Token t = lex_.Peek();
            if (i == 0)
                design.message = TextExpression(QStringLiteral("the message"));
            if (i == 1) {
                typePos = t.pos;
                type = NumberExpression(QStringLiteral("the type"), &terms);
            }
            if (i == 2)
                design.title = TextExpression(QStringLiteral("the title"));
            const Token after = lex_.Peek();
            if (i < 2) {
                if (!IsSymbol(lex_, after, ","))
                    Fail(after.pos,
                         Describe(lex_, after) + QStringLiteral(" where , was expected"));
                lex_.Next();
            }
        }
        const Token close = lex_.Peek();
        if (parenthesised) {
            if (!IsSymbol(lex_, close, ")"))
                Fail(close.pos, Describe(lex_, close) + QStringLiteral(" where ) was expected"));
            lex_.Next();
        } else if (!AtStatementEnd(close)) {
            Fail(close.pos, Describe(lex_, close) + QStringLiteral(" after the engine call"));
        }
        site.callEnd = lex_.Save().at;
        if (const std::optional<TypeError> bad = DecodeTypeCode(type, terms, design.options))
            Fail(bad->pos.line ? bad->pos : typePos, bad->found);
        design.options.functionForm = site.form != CallSite::Form::Statement;
        // The settings come from the assignments read so far, so those further down do not count.
        // If ApplySettings reports an error, the call is refused at the position it gives, which
        // need not lie in the call itself.
        QuorvelSettings settings;
        if (const std::optional<ReadError> bad = vars_.ApplySettings(settings))
            Fail(bad->pos, bad->found);
        design.engine = settings;
        site.design = std::move(design);
    } catch (const Failure &f) {
        site.error = f.error;
        site.callEnd = lex_.Save().at;
    }
    (void)name;
    Finish(std::move(site));
}

// ---- Values --------------------------------------------------------------------

QString Reader::TextExpression(const QString &what) {
    // Noted before reading, so the error points at the start of the argument: MsgBox 5 is refused
    // at the 5, as a number where a text was expected. Numbers are not turned into text.
    const Token at = lex_.Peek();
    const Value v = Expression(what, 0);
    if (!v.isText)
        Fail(at.pos, QStringLiteral("a number in %1, where a text was expected").arg(what));
    return v.text;
}

double Reader::NumberExpression(const QString &what, std::vector<TypeTerm> *terms) {
    const Token at = lex_.Peek();
    const Value v = Expression(what, 0, terms);
    if (v.isText)
        Fail(at.pos, QStringLiteral("a text in %1, where a number was expected").arg(what));
    return v.number;
}

// Operands joined by &, +, - and Or, left to right; a loop, so a million
// continued "& ..." lines cost no depth.
Value Reader::Expression(const QString &what, int depth, std::vector<TypeTerm> *terms) {
    // The result gathers in v as each operand is read: 4 + 32 Or 256 gives 36 and then 292. The
    // terms list, when there is one, receives the separate numbers along the way.
    Value v = Operand(what, depth, terms);
    for (;;) {
        const Token op = lex_.Peek();
        const bool join = IsSymbol(lex_, op, "&");
        const bool plus = IsSymbol(lex_, op, "+");
        const bool minus = IsSymbol(lex_, op, "-");
        const bool bitOr = IsWord(lex_, op, "Or");
        if (!join && !plus && !minus && !bitOr)
            return v;
        lex_.Next();
        const Token rightAt = lex_.Peek();
        Value r = Operand(what, depth, terms);
        // A plus joins only when both sides are texts, whereas & insists on it. For "a" & 5 the
        // error points at the 5, for 5 & "a" at the &.
        if (join || (plus && v.isText && r.isText)) {
            if (!v.isText || !r.isText)
                Fail(v.isText ? rightAt.pos : op.pos,
                     QStringLiteral("a number joined to a text in %1").arg(what));
            v.text += r.text;
            continue;
        }
        if (v.isText || r.isText)
            Fail(op.pos, QStringLiteral("%1 between a text and a number in %2")
                             .arg(lex_.TextOf(op).toString(), what));
        // Or works on whole numbers, so any fraction is cut off first. Unlike a plus it does not
        // count a shared bit twice: 4 Or 4 stays 4, where 4 + 4 is 8.
        if (plus)
            v.number += r.number;
        else if (minus)
            v.number -= r.number;
        else
            v.number = double(qint64(v.number) | qint64(r.number));
    }
}

// Reads one value: a literal, a parenthesis, a negated operand, a Chr call, a named constant or a
// tracked variable. Anything else fails with its position, since its value cannot be known from
// the source. Numbers that may be part of a type code are also added to terms.
Value Reader::Operand(const QString &what, int depth, std::vector<TypeTerm> *terms) {
    const Token t = lex_.Next();
    const QString in = QStringLiteral(" in ") + what;
    switch (t.kind) {
    case TokenKind::String:
        return Text(StringValue(lex_.TextOf(t)));
    case TokenKind::BadString:
        // Fail does not return, so control cannot run on into the next case.
        Fail(t.pos, QStringLiteral("an unterminated string"));
    case TokenKind::Number: {
        const std::optional<double> v = NumberValue(lex_.TextOf(t));
        if (!v)
            Fail(t.pos, QStringLiteral("the number ") + lex_.TextOf(t).toString() +
                            QStringLiteral(", which is out of range"));
        if (terms)
            terms->push_back({t.pos, *v, {}});
        return Number(*v);
    }
    case TokenKind::Symbol:
        if (IsSymbol(lex_, t, "(")) {
            CheckDepth(t, depth + 1);
            Value v = Expression(what, depth + 1, terms);
            const Token close = lex_.Next();
            if (!IsSymbol(lex_, close, ")"))
                Fail(close.pos, Describe(lex_, close) + QStringLiteral(" where ) was expected"));
            return v;
        }
        if (IsSymbol(lex_, t, "-")) {
            // A row of minus signs recurses just as parentheses do, so it counts towards the same
            // limit.
            CheckDepth(t, depth + 1);
            const Token at = lex_.Peek();
            const size_t count = terms ? terms->size() : 0;
            Value v = Operand(what, depth + 1, terms);
            if (v.isText)
                Fail(at.pos, QStringLiteral("a minus sign before a text") + in);
            v.number = -v.number;
            // When the operand added a single term, that term gets the sign too: -4 is listed as
            // -4. A parenthesis that added several keeps them as they were, and only its total is
            // negated.
            if (terms && terms->size() == count + 1)
                terms->back().value = v.number;
            return v;
        }
        break;
    case TokenKind::Identifier: {
        const QStringView name = lex_.TextOf(t);
        if (Is(name, "Chr") || Is(name, "Chr$") || Is(name, "ChrW") || Is(name, "ChrW$")) {
            const Token open = lex_.Next();
            if (!IsSymbol(lex_, open, "("))
                Fail(open.pos, Describe(lex_, open) + QStringLiteral(" where ( was expected"));
            CheckDepth(open, depth + 1);
            const Token at = lex_.Peek();
            // No terms are passed on, because a character code is not part of a type code.
            const Value code = Expression(what, depth + 1, nullptr);
            const Token close = lex_.Next();
            if (!IsSymbol(lex_, close, ")"))
                Fail(close.pos, Describe(lex_, close) + QStringLiteral(" where ) was expected"));
            // The code must be a whole number from 0 to 65535: Chr(13) gives a carriage return,
            // while -1 and 13.5 are refused. The test comes before the cast to char16_t, which
            // would otherwise alter such values.
            if (code.isText || code.number < 0 || code.number > 0xFFFF ||
                code.number != std::floor(code.number))
                Fail(at.pos, name.toString() +
                                 QStringLiteral(" of something that is not a character code") + in);
            return Text(QString(QChar(char16_t(code.number))));
        }
        if (const std::optional<QString> text = TextConstantValue(name))
            return Text(*text);
        if (const std::optional<double> number = NamedTypeValue(name)) {
            if (terms)
                terms->push_back({t.pos, *number, name.toString()});
            return Number(*number);
        }
        if (vars_.IsTracked(name)) {
            const WizardVariables::Entry e = vars_.Lookup(name);
            // The variable's assignment failed earlier; the call that now uses it is refused with
            // that error, placed at the assignment.
            if (e.error)
                Fail(e.error->pos, e.error->found);
            if (terms && !e.isText)
                terms->push_back({e.pos.line ? e.pos : t.pos, e.number, {}});
            return e.isText ? Text(e.text) : Number(e.number);
        }
        // A name that is none of the above is refused either way; the parenthesis only decides
        // whether the error speaks of a function call or a variable.
        if (IsSymbol(lex_, lex_.Peek(), "("))
            Fail(t.pos, QStringLiteral("a function call ") + name.toString() +
                            QStringLiteral("(...)") + in);
        Fail(t.pos, QStringLiteral("the variable ") + name.toString() + in);
    }
    default:
        break;
    }
    Fail(t.pos,
         Describe(lex_, t) + QStringLiteral(" where ") + what + QStringLiteral(" was expected"));
}

} // namespace

QString ErrorLine(const ReadError &error) {
    // Gives lines such as 12:5: the variable x in the title. The found text is filled in last
    // because it may quote the source, and a %1 in it would otherwise be taken for a place to
    // fill.
    return QStringLiteral("%1:%2: %3").arg(error.pos.line).arg(error.pos.column).arg(error.found);
}

FirstCall ReadFirstMsgBoxCall(QStringView source) {
    Reader reader(source, true);
    std::vector<CallSite> sites = reader.Run();
    FirstCall result;
    if (sites.empty()) {
        // A second lexer runs through the whole text just to learn the position of its end, where
        // the missing call is reported. noCall tells this case from a first call that was found
        // but could not be read.
        Lexer end(source);
        while (end.Next().kind != TokenKind::End) {
        }
        result.error = {end.Here(),
                        QStringLiteral("the end of the text, and no MsgBox call before it")};
        result.noCall = true;
        return result;
    }
    result.design = std::move(sites.front().design);
    result.error = sites.front().error;
    return result;
}

// Reads to the end of the text. Calls that could not be read are in the result too, with their
// error in place of a design.
std::vector<CallSite> FindMsgBoxCalls(QStringView source) {
    Reader reader(source, false);
    return reader.Run();
}

} // namespace vbread
