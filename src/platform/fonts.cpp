#include "platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace platform {
namespace {

enum class Kind { None, Sans, Mono, Serif };

// Names of the original platform's screen fonts, which no font here carries.
Kind KindOf(const QString &name) {
    const QString n = name.trimmed().toLower();
    if (n == u"ms sans serif" || n == u"helv" || n == u"system" || n == u"ms shell dlg")
        return Kind::Sans;
    if (n == u"fixedsys" || n == u"terminal" || n == u"courier")
        return Kind::Mono;
    if (n == u"ms serif" || n == u"tms rmn")
        return Kind::Serif;
    return Kind::None;
}

// The family the font system actually gives for a generic request, so that the
// name shown or measured is a real installed family.
QString ResolvedFamily(QFont::StyleHint hint, const QString &generic) {
    QFont probe(generic);
    probe.setStyleHint(hint);
    const QString family = QFontInfo(probe).family();
    return family.isEmpty() ? generic : family;
}

// The windows were measured for the original screen fonts, whose widths are
// those of Arial and Courier New; the Liberation families carry exactly those
// widths, so captions sized for the design fit. Without them, the desktop's
// generic family stands in.
QString MetricFamily(const QString &preferred, QFont::StyleHint hint, const QString &generic) {
    if (QFontDatabase::hasFamily(preferred))
        return preferred;
    return ResolvedFamily(hint, generic);
}

} // namespace

QString SubstituteFontName(const QString &name) {
    switch (KindOf(name)) {
    case Kind::Sans: {
        static const QString family = MetricFamily(QStringLiteral("Liberation Sans"),
                                                   QFont::SansSerif, QStringLiteral("Sans Serif"));
        return family;
    }
    case Kind::Mono: {
        static const QString family = MetricFamily(QStringLiteral("Liberation Mono"),
                                                   QFont::Monospace, QStringLiteral("Monospace"));
        return family;
    }
    case Kind::Serif: {
        static const QString family =
            MetricFamily(QStringLiteral("Liberation Serif"), QFont::Serif, QStringLiteral("Serif"));
        return family;
    }
    case Kind::None:
        break;
    }
    return name;
}

QFont MakeFont(const QString &name, double pointSize, bool bold, bool italic) {
    QFont font;
    const QString family = SubstituteFontName(name);
    if (!family.trimmed().isEmpty())
        font.setFamilies(QStringList{family});
    switch (KindOf(name)) {
    case Kind::Sans:
        font.setStyleHint(QFont::SansSerif);
        break;
    case Kind::Mono:
        font.setStyleHint(QFont::Monospace);
        break;
    case Kind::Serif:
        font.setStyleHint(QFont::Serif);
        break;
    case Kind::None:
        break;
    }
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont ProgramFont() {
    return MakeFont(QStringLiteral("MS Sans Serif"), kProgramFontSize);
}

void UseProgramFont() {
    // A platform theme brings its own fonts (per class, too); every caption of
    // the program is measured for the design font, so none of them may stand.
    QApplication::setFont(ProgramFont());
}

} // namespace platform
