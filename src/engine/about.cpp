#include "engine/about.h"

#include "engine/quorvel.h"

#include <QDate>

namespace engine {
namespace {
const QChar CR(13);

// The maker's contact lines after its name; ours to choose.
const char *const kContactLines[] = {
    "Quillfen",
    "27 Tallow Row",
    "Brackwater, ME 04099",
    "Telephone (207) 555-0134",
    "Fax (207) 555-0135",
    "Mail: quorvel@quillfen.example",
    "Web: www.quillfen.example",
};
} // namespace

AboutText BuildAboutText(bool noTitle, int year) {
    AboutText about;
    about.title =
        QString("%1, Version %2, %3").arg(QRV_ProductName, QRV_VersionText, QRV_VersionDate);

    QString text;
    // Without a title bar the product line moves into the text.
    if (noTitle)
        text += QString(QRV_ProductName) + ", Version " + QRV_VersionText + CR + CR;
    else
        text = CR;
    for (const char *line : kContactLines)
        text += QString::fromLatin1(line) + CR;
    if (noTitle)
        text += CR;
    text += QString("Copyright (c) Quillfen, 1993-%1").arg(year, 4, 10, QChar('0')) + CR;
    about.text = text;
    return about;
}

AboutText BuildAboutText() {
    return BuildAboutText(QRV_NoTitle != VbFalse, QDate::currentDate().year());
}

} // namespace engine
