#pragma once
// Font names of the original platform mapped to what this platform has.
#include <QFont>
#include <QString>

namespace platform {

// "MS Sans Serif" (and "Helv") -> a sans-serif family with the design font's
// widths (Liberation Sans, else the platform's sans-serif family), "FixedSys"
// (and "Courier", "Terminal") -> Liberation Mono or the platform's monospace
// family; any other name unchanged.
// Letter case of the known names is ignored, blanks around them too.
QString SubstituteFontName(const QString &name);

// A font for a name (substituted), size in points (fractions kept: 9.75 stays),
// bold and italic. A size of 0 or less keeps the default size.
QFont MakeFont(const QString &name, double pointSize, bool bold = false, bool italic = false);

// The font every window of the program draws its captions in, unless a control
// sets its own: the design font "MS Sans Serif" 8.25 (drawn with its substitute).
inline constexpr double kProgramFontSize = 8.25;
QFont ProgramFont();
// Makes ProgramFont the application's font for every widget class, over what
// the platform theme chose. Call once the application exists.
void UseProgramFont();

} // namespace platform
