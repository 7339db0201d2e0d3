/*
 * Builds a Qt file dialog from the caller's options and runs it modally. ChooseFileToSave sets the
 * save flag and goes through ChooseFileToOpen, which gets its dialog from MakeFileChooser, so both
 * share one path. BrowseStartFor works apart from them, deriving a start folder and proposed name.
 */
#include "util/filechooser.h"

#include "platform/vbnum.h"
#include "util/dialog3d.h"
#include "util/paths.h"

#include <QDir>
#include <QFileDialog>

namespace {

// "Help Files [*.hlp]|*.hlp" → "Help Files [*.hlp] (*.hlp)", the form Qt reads.
QString QtFilter(const QString &filter) {
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    // Qt separates patterns by blanks: "Images|*.bmp;*.ico" becomes "Images (*.bmp *.ico)".
    QString patterns = filter.mid(bar + 1);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return QStringLiteral("%1 (%2)").arg(filter.left(bar), patterns);
}

} // namespace

BrowseStart BrowseStartFor(const QString &currentName, const QString &programDirectory) {
    const QString name = vb::Trim(currentName);
    BrowseStart start;
    start.folder = DirectoryOf(name);
    if (start.folder.isEmpty())
        start.folder = programDirectory;
    // Up to three characters stay whole, so "C:\" keeps its separator, while "/tmp/" becomes
    // "/tmp".
    if (start.folder.size() > 3 &&
        (start.folder.endsWith(QLatin1Char('/')) || start.folder.endsWith(QLatin1Char('\\'))))
        start.folder.chop(1);
    start.fileName = FileNameOf(name);
    return start;
}

QFileDialog *MakeFileChooser(QWidget *owner, const FileChooserOptions &options) {
    auto *dialog = new QFileDialog(owner, options.title);
    dialog->setObjectName(QStringLiteral("FileChooser"));
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setAcceptMode(options.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(options.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const QString &filter : options.filters)
        filters << QtFilter(filter);
    filters << QStringLiteral("All Files (*)");
    dialog->setNameFilters(filters);
    // A folder that does not exist is not passed on, which leaves the starting place to Qt.
    if (!options.startFolder.isEmpty() && QDir(options.startFolder).exists())
        dialog->setDirectory(options.startFolder);
    if (!options.fileName.isEmpty())
        dialog->selectFile(options.fileName);
    return dialog;
}

QString ChooseFileToOpen(QWidget *owner, const FileChooserOptions &options) {
    QFileDialog *dialog = MakeFileChooser(owner, options);
    BeginDialog3D();
    const bool chosen = dialog->exec() == QDialog::Accepted;
    EndDialog3D();
    // Read before the dialog is deleted. A cancelled dialog may still list a selection, so the
    // result depends on chosen as well.
    const QStringList files = dialog->selectedFiles();
    delete dialog;
    return chosen && !files.isEmpty() ? files.first() : QString();
}

QString ChooseFileToSave(QWidget *owner, FileChooserOptions options) {
    // The options are a copy, so the caller's save flag stays as it was.
    options.save = true;
    return ChooseFileToOpen(owner, options);
}
