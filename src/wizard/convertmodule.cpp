// File > "Start Ossifer, the conversion utility..": the utility is the
// program's own module conversion (util/moduleconvert.h), run on a file the
// user picks.
#include "engine/quorvel.h"
#include "model/factory.h"
#include "platform/programs.h"
#include "settings/settingsfile.h"
#include "util/filechooser.h"
#include "util/moduleconvert.h"
#include "wizard/filenotices.h"
#include "wizard/form3dmsggenerate.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// How many left-alone calls the message lists before it says "and n more".
constexpr int kListed = 8;

// The fixed title marks each message of this command, failure or report, as coming from the same
// utility. The callers pass 48 for a failure and 64 for the closing report.
void Say(const QString &what, int type) {
    SayInFactoryLook(what, type, QStringLiteral("Ossifer, the conversion utility"));
}

} // namespace

// Runs in a fixed order: choose, convert, replace, report. A cancelled choice ends silently, since
// the user asked for nothing; a failed read or write is told in a message, and all three return
// -1. A result of 0 is different: the file was read, but no call in it was converted.
int Form3DMsgGenerate::ConvertModuleCommand() {
    FileChooserOptions options;
    options.title = QStringLiteral("Convert the MsgBox Calls of a Module");
    options.filters = {QStringLiteral("Visual Basic Source (*.bas *.frm *.cls *.vbs)"),
                       QStringLiteral("All Files (*)")};
    const QString file = ChooseFileToOpen(this, options);
    if (file.isEmpty())
        return -1;
    const QString name = QFileInfo(file).fileName();
    const util::FileConversion c = util::ConvertFile(
        file, {platform::ProgramExeName(), VersionText, QDateTime::currentDateTime()});
    // Nothing of the conversion is used before this check, so a file that could not be read never
    // reaches the replacing step.
    if (!c.read) {
        Say(name + QStringLiteral(": ") + c.readError, 48);
        return -1;
    }
    if (!util::ReplaceWithBackup(file, c)) {
        Say(QStringLiteral("%1 could not be written; it is as it was.").arg(name), 48);
        return -1;
    }
    // The count goes in before the name, so a percent sign in a file name is not taken for a place
    // marker. With 3 calls in a.bas, both %2 markers become a.bas and the text ends "kept as
    // a.bas.bak."
    QString text = c.module.converted == 0
                       ? QStringLiteral("%1 has no MsgBox call to convert.").arg(name)
                       : QStringLiteral("%1 MsgBox call(s) of %2 converted; the original is kept "
                                        "as %2.bak.")
                             .arg(c.module.converted)
                             .arg(name);
    const auto &left = c.module.leftAlone;
    if (!left.empty()) {
        text += QStringLiteral("\r\n\r\nLeft as they are:");
        for (size_t i = 0; i < left.size() && i < size_t(kListed); ++i)
            text += QStringLiteral("\r\n%1:%2: %3")
                        .arg(left[i].pos.line)
                        .arg(left[i].pos.column)
                        .arg(left[i].reason);
        // With 11 calls left alone the loop lists 8 and this adds "and 3 more."; with exactly 8 it
        // adds nothing.
        if (left.size() > size_t(kListed))
            text += QStringLiteral("\r\nand %1 more.").arg(left.size() - size_t(kListed));
    }
    Say(text, 64);
    return c.module.converted;
}
