/*
 * Turns the MsgBox calls of a module into engine calls by collecting edits and applying them in
 * one pass. ConvertModule goes through the calls the reader found and reports those it must leave;
 * for the others BlockLines generates and trims the engine lines and Indented lays them out. Edit
 * positions refer to the original text, so nothing is changed until the last call has been seen.
 * Calls of one procedure share their declared names, so their order matters. ConvertFile adds
 * reading, decoding and encoding around this.
 */
#include "util/moduleconvert.h"

#include "generator/source.h"
#include "model/vbread/msgboxreader.h"
#include "platform/boundedfile.h"
#include "util/moduletext.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <map>

namespace util {

namespace {

using vbread::CallSite;

// Replaces [begin, end) of the original text by `text`: begin equal to end inserts, an empty text
// deletes.
struct Edit {
    qsizetype begin, end;
    QString text;
};

// The line end the module uses where the call stands: the one after its
// line, else the first of the file, else CR LF.
QString LineEndAt(const QString &text, qsizetype at) {
    // Empty only at the end of the text; any character but CR counts as LF, so `k` must stand on a
    // line end.
    const auto endAt = [&](qsizetype k) -> QString {
        if (k >= text.size())
            return {};
        if (text[k] == u'\r')
            return k + 1 < text.size() && text[k + 1] == u'\n' ? QStringLiteral("\r\n")
                                                               : QStringLiteral("\r");
        return QStringLiteral("\n");
    };
    QString e = endAt(at);
    if (e.isEmpty()) {
        // The call's line is the last and has no end of its own: with a call on the second of two
        // lines, the end after the first is taken.
        qsizetype first = 0;
        while (first < text.size() && text[first] != u'\r' && text[first] != u'\n')
            ++first;
        e = endAt(first);
    }
    return e.isEmpty() ? QStringLiteral("\r\n") : e;
}

// Why a call that was read stays as it is; empty when it can be converted.
QString Obstacle(const CallSite &site, const QString &text) {
    if (site.nested)
        return QStringLiteral("the call is part of a one-line If, a loop condition or another "
                              "statement; left as it is");
    if (!site.firstOnLine)
        return QStringLiteral("another statement stands before the call on its line");
    // The block goes above the whole line, so only statements that can have code put before them
    // qualify. Lines above an ElseIf, for instance, would fall into the branch before it.
    if (site.form == CallSite::Form::Expression && site.leadingKeyword != u"If" &&
        site.leadingKeyword != u"Select" && site.leadingKeyword != u"=")
        return QStringLiteral("the call is inside a statement that cannot take a block before it");
    const QString rest = text.mid(site.restBegin, site.lineEnd - site.restBegin).trimmed();
    if (rest.endsWith(u'_'))
        return QStringLiteral("the line goes on after the call in a continued line");
    return {};
}

// Names the blocks of one procedure have declared so far; Visual Basic refuses a second Dim of a
// name in the same procedure.
struct Declared {
    QSet<QString> names;
};

// The engine call's lines for the design, shaped for where it goes.
QStringList BlockLines(const CallSite &site, const ConvertStamp &stamp, Declared &declared,
                       const QString &comment) {
    SourceRequest request;
    request.message = site.design->message;
    request.title = site.design->title;
    request.options = site.design->options;
    request.options.functionForm = site.form != CallSite::Form::Statement;
    request.exeName = stamp.exeName;
    request.versionText = stamp.versionText;
    request.moment = stamp.moment;
    request.locale = stamp.locale;
    QStringList lines = GenerateEngineCall(request).split(QStringLiteral("\r\n"));
    // Drops the empty piece that a closing CR LF leaves, so that `last` below means the block's
    // real final line.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    QStringList out;
    bool afterRestore = false;
    // Declared before this block: its type must be set even when it is 0.
    bool typeAssigned = !declared.names.contains(QStringLiteral("QRV_Type"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        const bool last = i == lines.size() - 1;
        if (afterRestore && !last)
            continue; // the return-code skeleton: the code after the call has its own
        if (line.startsWith(QStringLiteral("\tDim "))) {
            // Skips the five characters of the tab, "Dim" and the blank: "Dim QRV_Type As Integer"
            // gives "QRV_Type".
            const QString name = line.mid(5).section(u' ', 0, 0);
            if (site.form == CallSite::Form::Assignment && name == u"QRV_ReturnCode")
                continue; // the target takes the code
            if (declared.names.contains(name))
                continue;
            declared.names.insert(name);
        }
        // The tab and QRV_ReturnCode are 15 characters, so with the target `r` the line becomes "r
        // = QuorvelFun(" and its arguments, after the tab.
        if (line.startsWith(QStringLiteral("\tQRV_ReturnCode = QuorvelFun(")) &&
            site.form == CallSite::Form::Assignment)
            line = u'\t' + site.target + line.mid(15);
        if ((line.startsWith(QStringLiteral("\tQuorvelSub ")) ||
             line.contains(QStringLiteral(" = QuorvelFun("))) &&
            !comment.isEmpty())
            line += u' ' + comment;
        if (line.startsWith(QStringLiteral("\tQRV_Globals_Restore ")))
            afterRestore = true;
        // A block without type lines counts on a fresh QRV_Type of 0; after an
        // earlier block of the procedure it holds that block's type.
        if (line.startsWith(QStringLiteral("\t'QRV_Zone Me")) && !typeAssigned)
            out << QStringLiteral("\tQRV_Type = 0");
        typeAssigned = typeAssigned || line.startsWith(QStringLiteral("\tQRV_Type = "));
        out << line;
    }
    return out;
}

// The block indented as the call's line was, the label (line number) on its
// first line.
QString Indented(const QStringList &lines, const QString &indent, const QString &label,
                 const QString &lineEnd) {
    QString out;
    // Under a line number the block's lines stand where the statement stood.
    const QString lead = indent + QString(label.size(), u' ');
    // With four blanks of indent and the label "10 ", the first line gets both and the others
    // seven blanks. An empty line gets no blanks unless it carries the label.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const QString body = line.startsWith(u'\t') ? line.mid(1) : line;
        if (i == 0 && !label.isEmpty())
            out += indent + label + body;
        else if (!line.isEmpty())
            out += lead + body;
        out += lineEnd;
    }
    return out;
}

} // namespace

ConvertedModule ConvertModule(const QString &text, const ConvertStamp &stamp) {
    ConvertedModule result;
    const std::vector<CallSite> sites = vbread::FindMsgBoxCalls(text);
    std::map<int, Declared> declared; // by procedure
    std::vector<Edit> edits;
    for (size_t k = 0; k < sites.size(); ++k) {
        const CallSite &site = sites[k];
        if (site.kind != CallSite::Kind::Standard)
            continue; // already an engine call
        if (!site.design) {
            result.leftAlone.push_back({site.error.pos, site.error.found});
            continue;
        }
        // Looks only at the neighbours, which relies on the calls of one statement standing side
        // by side in `sites`. Each of them is refused, as in one expression their answers would
        // share the single QRV_ReturnCode.
        const bool shared =
            (k > 0 && sites[k - 1].statementBegin == site.statementBegin) ||
            (k + 1 < sites.size() && sites[k + 1].statementBegin == site.statementBegin);
        QString why = shared ? QStringLiteral("more than one MsgBox call in one statement")
                             : Obstacle(site, text);
        if (!why.isEmpty()) {
            result.leftAlone.push_back({site.pos, why});
            continue;
        }
        // For a line of a tab and "10 MsgBox x" the prefix ends before MsgBox, which gives the tab
        // as indent and "10 " as label.
        const QString prefix = text.mid(site.lineBegin, site.statementBegin - site.lineBegin);
        qsizetype blanks = 0;
        while (blanks < prefix.size() && (prefix[blanks] == u' ' || prefix[blanks] == u'\t'))
            ++blanks;
        const QString indent = prefix.left(blanks);
        const QString label = prefix.mid(blanks);
        const QString lineEnd = LineEndAt(text, site.lineEnd);
        const QString rest = text.mid(site.restBegin, site.lineEnd - site.restBegin).trimmed();
        Declared &names = declared[site.procedure];
        if (site.form == CallSite::Form::Expression) {
            // The block before the line, the code in the call's place.
            const QStringList lines = BlockLines(site, stamp, names, {});
            edits.push_back(
                {site.lineBegin, site.lineBegin, Indented(lines, indent, label, lineEnd)});
            // The block's first line now carries the label, and a line number may stand only once
            // in a procedure.
            if (!label.isEmpty())
                edits.push_back({site.lineBegin + blanks, site.statementBegin, QString()});
            edits.push_back({site.callBegin, site.callEnd, QStringLiteral("QRV_ReturnCode")});
        } else {
            // The edit replaces the whole line, so a trailing comment must move into the block or
            // it would be lost.
            const bool comment =
                rest.startsWith(u'\'') || rest.startsWith(u"Rem ", Qt::CaseInsensitive);
            QStringList lines = BlockLines(site, stamp, names, comment ? rest : QString());
            QString block = Indented(lines, indent, label, lineEnd);
            if (rest.startsWith(u':')) {
                // What followed on the line keeps its own line after the block.
                block += indent + QString(label.size(), u' ') + rest.mid(1).trimmed();
            } else {
                block.chop(lineEnd.size()); // the line's own end stays
            }
            edits.push_back({site.lineBegin, site.lineEnd, block});
        }
        ++result.converted;
    }
    // A block's insertion and the removal of a label in the first column begin at the same place.
    // The stable sort keeps the insertion first, as it was pushed; otherwise `at` would already be
    // past its begin.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit &a, const Edit &b) { return a.begin < b.begin; });
    qsizetype size = text.size();
    for (const Edit &e : edits)
        size += e.text.size() - (e.end - e.begin);
    result.text.reserve(size);
    // `at` is the end of the original text handled so far; what lies between two edits is copied
    // unchanged. This needs edits that are sorted and do not overlap.
    qsizetype at = 0;
    for (const Edit &e : edits) {
        result.text += QStringView(text).mid(at, e.begin - at);
        result.text += e.text;
        at = e.end;
    }
    result.text += QStringView(text).mid(at);
    return result;
}

FileConversion ConvertFile(const QString &path, const ConvertStamp &stamp) {
    FileConversion c;
    platform::BoundedRead read = ReadModuleFile(path);
    if (!read.Ok()) {
        c.readError = platform::ReadErrorText(read.error, kMaxModuleBytes);
        return c;
    }
    c.read = true;
    c.original = std::move(read.bytes);
    const ModuleText module = DecodeModule(c.original);
    c.module = ConvertModule(module.text, stamp);
    // With no conversion the original bytes are taken as they are, without a round through text.
    c.bytes = c.module.converted == 0 ? c.original : EncodeModule(c.module.text, module);
    return c;
}

bool ReplaceWithBackup(const QString &path, const FileConversion &conversion) {
    // True also for a file that could not be read, so the caller must look at `read` for that.
    if (!conversion.read || conversion.module.converted == 0)
        return true;
    // The backup goes first: if it fails, `&&` stops and the module itself is not touched.
    return platform::ReplaceFileAtomically(path + QStringLiteral(".bak"), conversion.original) &&
           platform::ReplaceFileAtomically(path, conversion.bytes);
}

} // namespace util
