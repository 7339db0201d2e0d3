#pragma once
// The file-open chooser behind the option dialogs' Browse commands: a real
// chooser of this system's files (Qt's own, non-native form, so that it looks
// and behaves the same everywhere and tests can drive it).

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

// Flags of the original platform's file chooser that saved code speaks of.
// Qt's chooser has no "open as read-only" box, so it always looks as
// OFN_HIDEREADONLY asks.
inline constexpr unsigned OFN_HIDEREADONLY = 0x4;

// What the caller sets before the chooser is shown; filters are in the
// original platform's form "Description|pattern" (several patterns separated
// by ";"), offered in the order given.
struct FileChooserOptions {
    QString title;
    QString startFolder; // where the chooser opens; empty or not there: where it was last
    QString fileName;    // the name it proposes
    QStringList filters;
    unsigned flags = OFN_HIDEREADONLY;
    bool save = false; // a name to save under (a new file, or one to replace after asking)
};

// Where a Browse command opens the chooser for the name in its file box: the
// name's folder (without a trailing separator unless that leaves a root, "/"
// or "C:\\"), or the program's folder when the name has none; and the name's
// file part as the proposed name. Either separator counts.
struct BrowseStart {
    QString folder;
    QString fileName;
};
BrowseStart BrowseStartFor(const QString &currentName, const QString &programDirectory);

// The chooser made ready but not shown, for tests that drive it.
QFileDialog *MakeFileChooser(QWidget *owner, const FileChooserOptions &options);

// The same chooser asking for a name to save under (options.save set).
QString ChooseFileToSave(QWidget *owner, FileChooserOptions options);

// Shows the chooser modally between BeginDialog3D and EndDialog3D. Returns
// the chosen file's full path, or an empty string on Cancel (nothing chosen).
QString ChooseFileToOpen(QWidget *owner, const FileChooserOptions &options);
