#pragma once
// The developer's version files: in developer mode the program keeps
// "MsgVer.Txt" (the version text) and "MsgVerDt.Txt" (the release date) in
// its folder up to date, for the build scripts of the original developer.
// Outside developer mode neither file is read or written.

#include <QString>

// Each file, in this order: its first line read; when the file is missing or
// that line differs, the file is replaced (atomically) by the value as its
// only line. A name taken by something other than a plain file of its own (a
// symbolic link, even one to a regular file, a folder, a pipe) is left alone. `folder` ends with
// "/".
void RecordVersionFiles(const QString &folder, bool developerMode);

// The first line of a one-line text file, without its line end; `found` says
// whether a plain file could be read.
QString ReadFirstLine(const QString &path, bool &found);
