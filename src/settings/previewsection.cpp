/*
 * Converts between the preview's INI keys and a PreviewPlacement. Reading takes the open flag
 * first, then accepts the frame only as a whole. Saving loads the current document, sets its keys
 * there and writes that document back, so it must stop if the load fails.
 */
#include "settings/previewsection.h"

#include "platform/vbnum.h"
#include "settings/converters.h"

#include <cmath>

namespace {

const QString kOpen = QStringLiteral("Open");
const char *const kFrameKeys[] = {"Left", "Top", "Width", "Height"};

} // namespace

PreviewPlacement ReadPreviewPlacement(const settings::IniDocument &document) {
    PreviewPlacement p;
    QString v;
    p.open = ReadIniValue(settings::kPreviewSection, kOpen, document, v) && TextToBool(v);
    int frame[4] = {};
    // An early return here keeps the open flag already read and leaves placed false.
    for (int k = 0; k < 4; ++k) {
        if (!ReadIniValue(settings::kPreviewSection, QString::fromLatin1(kFrameKeys[k]), document,
                          v) ||
            !vb::IsNumeric(v))
            return p;
        const double value = TextToReal(v);
        // The limit is tested before rounding so the value fits an int; NaN needs isfinite because
        // it compares false with 1e8.
        if (!std::isfinite(value) || std::abs(value) > 1e8)
            return p;
        frame[k] = int(std::lround(value));
    }
    // Tested after rounding: a width of 0.4 becomes 0 and is rejected, while negative left or top
    // values pass.
    if (frame[2] <= 0 || frame[3] <= 0)
        return p;
    p.placed = true;
    p.frame = QRect(frame[0], frame[1], frame[2], frame[3]);
    return p;
}

PreviewPlacement ReadPreviewPlacement(const QString &file) {
    settings::IniDocument doc;
    settings::LoadIniFile(file, doc);
    return ReadPreviewPlacement(doc);
}

bool SavePreviewPlacement(const QString &file, const PreviewPlacement &placement) {
    settings::IniDocument doc;
    platform::ReadError why = platform::ReadError::None;
    const settings::IniLoadResult loaded = settings::LoadIniFile(file, doc, &why);
    if (loaded == settings::IniLoadResult::Unreadable)
        return settings::RefuseUnreadableFile(file, why);
    doc.SetValue(settings::kPreviewSection, kOpen, BoolToText(placement.open));
    // Without a place, frame keys already in the file stay and can be read back later.
    if (placement.placed) {
        const int frame[4] = {placement.frame.left(), placement.frame.top(),
                              placement.frame.width(), placement.frame.height()};
        for (int k = 0; k < 4; ++k)
            doc.SetValue(settings::kPreviewSection, QString::fromLatin1(kFrameKeys[k]),
                         RealToText(frame[k]));
    }
    if (loaded == settings::IniLoadResult::Loaded && !doc.IsModified())
        return true;
    return settings::SaveIniFile(file, doc);
}
