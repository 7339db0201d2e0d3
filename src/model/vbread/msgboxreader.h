#pragma once
// Reading Visual Basic message-box calls back into a design.
//
// A hand-written tokenizer and a recursive-descent reader with a fixed depth
// limit: the source is outside text, so every input ends in time linear in its
// length, and every call that cannot become a design gets the line and column
// of what stopped it. Two kinds of call are read:
//
//  - the standard MsgBox statement and function, in every form real code uses
//    (with or without parentheses, Call, named arguments, line numbers, a
//    comment or ": End" after it, If MsgBox(...) = ..., Select Case MsgBox(...));
//  - the engine call the wizard writes (QuorvelSub / QuorvelFun with the
//    QRV_Msg, QRV_Title, QRV_Type and setting lines before it), so that a
//    design survives a trip through source.
//
// The only variables a prompt, title or type may name are the ones the
// wizard's own source assigns (QRV_Msg, MBVB_Msg, ... and the QRV_ settings):
// any other variable, or a function call, is a value the reader cannot know.

#include "engine/quorvel_settings.h"
#include "model/options.h"
#include "model/vbread/vbtokens.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace vbread {

// Parentheses nest at most this deep inside one call.
inline constexpr int kMaxDepth = 64;

// Everything a call says about the message it shows.
struct MsgBoxDesign {
    QString message;
    QString title;
    OptionState options;
    // Set for the wizard's engine call: every engine setting, those the
    // source does not assign at their empty values.
    std::optional<QuorvelSettings> engine;
};

// "LINE:COL: what was found".
QString ErrorLine(const ReadError &error);

// One message-box call found in the source, with where it stands.
struct CallSite {
    enum class Kind { Standard, Engine };
    enum class Form {
        Statement,  // MsgBox ..., Call MsgBox(...)
        Assignment, // target = MsgBox(...), the call the whole right-hand side
        Expression, // the call inside a longer statement: If MsgBox(...) = vbYes Then
    };
    Kind kind = Kind::Standard;
    Form form = Form::Statement;
    SourcePos pos;           // of the call's first token (Call, MsgBox, the target)
    qsizetype lineBegin = 0; // offset of the physical line the statement starts in
    qsizetype statementBegin = 0;
    qsizetype callBegin = 0; // the call's text: "MsgBox(...)", "MsgBox ..."
    qsizetype callEnd = 0;
    qsizetype statementEnd = 0; // after the statement's last token
    qsizetype restBegin = 0;    // what follows on the line: ": End", a comment, nothing
    qsizetype lineEnd = 0;      // offset of the line end after the statement (or the text's end)
    bool firstOnLine = true;    // only blanks, a line number or a label before the statement
    bool nested = false;        // after Then or Else of a one-line If, or in ElseIf, Case, Do...
    QString leadingKeyword;     // "If", "Select", ... for an Expression call; empty otherwise
    int procedure = 0;          // counts Sub / Function / Property headers before the call
    QString target;             // Assignment: the text assigned to
    std::optional<MsgBoxDesign> design;
    ReadError error; // when design is empty
};

// The first message-box call of the source, read into a design; or the error
// that stopped it (also "no MsgBox call" at the text's end).
struct FirstCall {
    std::optional<MsgBoxDesign> design;
    ReadError error;
    bool noCall = false; // the error is that the text holds no call at all
};
FirstCall ReadFirstMsgBoxCall(QStringView source);

// Every message-box call of the source in order, each read or with its error.
std::vector<CallSite> FindMsgBoxCalls(QStringView source);

} // namespace vbread
