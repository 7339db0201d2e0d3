/*
 * Builds the About message's title and text, and computes its window layout in twips from the
 * height of the wrapped text.
 */
#include "engine/about.h"

#include "engine/quorvel.h"

#include <QDate>
#include <algorithm>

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

// Any NoTitle value other than VbFalse counts as title-less.
AboutText BuildAboutText(const QuorvelSettings &settings) {
    return BuildAboutText(settings.NoTitle != VbFalse, QDate::currentDate().year());
}

AboutLayout LayOutAbout(int textHeight) {
    // Shorter text never shrinks the window. A height of 2165 gives extra 200: window 3520, button
    // top 2562, separator 2387. The icon moves by half, to 1007, keeping its place relative to the
    // label's middle.
    const int extra = std::max(0, textHeight - kAboutLabelHeight);
    const int buttonTop = 2362 + extra;
    AboutLayout a;
    a.width = 5340;
    a.height = 3320 + extra;
    a.label = QRect(997, 180, kAboutLabelWidth, kAboutLabelHeight + extra);
    a.button = QRect(1997, buttonTop, 1200, 0);
    a.separatorTop = buttonTop - 175;
    a.icon = QPoint(250, 907 + extra / 2);
    return a;
}

} // namespace engine
