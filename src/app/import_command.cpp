/*
 * Turns the first MsgBox call of a Visual Basic source into settings-file text. Run parses the
 * arguments, reads and decodes the module, passes its text to ImportDesign and writes the result
 * to standard output; RunImportCommand wraps it to catch exhausted memory. Messages go to standard
 * error, so redirected output holds design text only.
 */
#include "app/import_command.h"

#include "settings/settingsfile.h"
#include "util/moduletext.h"

#include <cstdio>
#include <new>

namespace {

const char *const kUsage = "usage: wendrel --import [FILE|-]";

// The newline is joined on first, so the whole line goes out in one fwrite.
void WriteLine(std::FILE *to, const QByteArray &line) {
    const QByteArray out = line + "\n";
    std::fwrite(out.constData(), 1, size_t(out.size()), to);
    std::fflush(to);
}

// Run leaves --import in the list it parses, so the parser must know it as an option; its setter
// has nothing to store and just accepts.
QList<app::CommandOption> Options() {
    return {{"import",
             {},
             "read the first MsgBox call of FILE (or of standard input)",
             {},
             [](const QString &) { return true; }}};
}

int Run(const QStringList &arguments) {
    const QStringList args = arguments.mid(1);
    app::ParsedCommandLine parsed;
    if (const auto error = app::ParseCommandLine(Options(), args, args, parsed)) {
        WriteLine(stderr, "wendrel: " + error->text.toUtf8() + "; " + kUsage);
        return kImportUsage;
    }
    if (parsed.operands.size() > 1) {
        WriteLine(stderr, QByteArray("wendrel: one file at a time; ") + kUsage);
        return kImportUsage;
    }
    // No operand reads as "-", so both spellings of standard input take the same path from here
    // on.
    const QString file = parsed.operands.value(0, QStringLiteral("-"));
    const platform::BoundedRead read = util::ReadModuleFile(file);
    if (!read.Ok()) {
        WriteLine(stderr, "wendrel: cannot read " + platform::NativePath(file) + ": " +
                              platform::ReadErrorText(read.error, util::kMaxModuleBytes).toUtf8());
        return kImportFileError;
    }
    const util::ModuleText module = util::DecodeModule(read.bytes);
    const ImportResult result = ImportDesign(module.text);
    // This test comes before the first write to standard output, so a rejected call leaves that
    // output empty.
    if (result.error) {
        WriteLine(stderr, vbread::ErrorLine(*result.error).toUtf8());
        return kImportDataError;
    }
    const QByteArray &bytes = result.settingsText;
    // Buffered bytes may fail only when they are flushed, so both the count and the flush must
    // succeed before success is returned.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0) {
        WriteLine(stderr, "wendrel: cannot write to standard output");
        return kImportFileError;
    }
    return kImportOk;
}

} // namespace

ImportResult ImportDesign(QStringView source) {
    const vbread::FirstCall call = vbread::ReadFirstMsgBoxCall(source);
    if (!call.design)
        return {{}, call.error};
    WizardState state;
    state.message = call.design->message;
    state.title = call.design->title;
    state.options = call.design->options;
    // Points into call, which must therefore live until DesignSettingsText returns; null when the
    // call carried no engine settings.
    const QuorvelSettings *engine = call.design->engine ? &*call.design->engine : nullptr;
    return {DesignSettingsText(state, engine), std::nullopt};
}

int RunImportCommand(const QStringList &arguments) {
    try {
        return Run(arguments);
    } catch (const std::bad_alloc &) {
        // A fixed string needs no QByteArray, so reporting the failure does not build another one.
        std::fputs("wendrel: out of memory\n", stderr);
        return kImportDataError;
    }
}

// Uses the same Options() table that Run parses with, so the described options and the accepted
// ones cannot drift apart.
app::CommandForm ImportCommandForm() {
    return app::CommandForm{
        QStringLiteral("--import"),
        QStringLiteral("wendrel --import [FILE|-]"),
        QStringLiteral("Reads the first MsgBox call of a Visual Basic source (a standard MsgBox\n"
                       "statement or function, or the engine call the wizard writes) and prints\n"
                       "the design as a settings file: `wendrel --source standard --settings`\n"
                       "that file writes the call again. Without FILE, or with -, standard\n"
                       "input is read."),
        Options(),
        {{QString::number(kImportOk), "the design was printed"},
         {QString::number(kImportUsage), "a bad option, or more than one file"},
         {QString::number(kImportDataError),
          "no call, or one that cannot be a design: LINE:COL: and what\nwas found, on standard "
          "error"},
         {QString::number(kImportFileError), "the file cannot be read"}}};
}
