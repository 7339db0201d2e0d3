#pragma once
// Splitting a path into its folder and its file name. Paths from the original
// platform use "\", ours use "/"; both count as a separator, so a saved icon
// path from either platform splits the same way.

#include <QString>

// The folder part up to and including the last separator; "" when there is none.
QString DirectoryOf(const QString &path);
// The part after the last separator; the whole path when there is none.
QString FileNameOf(const QString &path);
