#pragma once
// The pictures a message box shows on every start, drawn at build time from
// their SVG by the icons' own routine (iconraster.h): the four standard icons
// at the size of a 96 DPI screen and the engine's window icon at its five
// sizes. A box that shows one of them needs neither the SVG parser nor the
// path renderer, which are most of what an icon costs a short-lived process.

#include <QImage>
#include <QString>
#include <QtGlobal>

struct PrerenderedIcon {
    const char *resourcePath; // ":/icons/stop.svg"
    int sizePx;
    const quint32 *pixels; // sizePx rows of sizePx premultiplied ARGB pixels
};

// Made by the build (prerender_icons).
extern const PrerenderedIcon kPrerenderedIcons[];
extern const int kPrerenderedIconCount;

// The picture drawn in advance for that resource at that size (its pixels are
// not copied); null when there is none.
QImage PrerenderedIconImage(const QString &resourcePath, int sizePx);
