#pragma once
// Font names of the original platform mapped to what this platform has.
#include <QFont>
#include <QString>

namespace platform {

// "MS Sans Serif" (and "Helv") -> the platform's sans-serif family, "FixedSys"
// (and "Courier", "Terminal") -> its monospace family; any other name unchanged.
// Letter case of the known names is ignored, blanks around them too.
QString SubstituteFontName(const QString &name);

// A font for a name (substituted), size in points (fractions kept: 9.75 stays),
// bold and italic. A size of 0 or less keeps the default size.
QFont MakeFont(const QString &name, double pointSize, bool bold = false, bool italic = false);

} // namespace platform
