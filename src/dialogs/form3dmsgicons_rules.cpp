// The icon chooser's geometry and rules, without a window.
#include "dialogs/form3dmsgicons.h"

#include "engine/icons.h"
#include "engine/quorvel.h"

namespace {

constexpr int kOptionWidth = 2200;
constexpr int kOptionHeight = 255;
constexpr int kPictureSize = 480;
constexpr int kRowPitch = 600;
constexpr int kOptionLefts[3] = {840, 3960, 7080};
constexpr int kPictureLefts[3] = {240, 3360, 6480};
constexpr int kIconsPerColumn = 8;

// The own icon's file box, and Browse beside the preview, at design.
constexpr QRect kFileBox(240, 5400, 2775, 235);
constexpr QRect kBrowseDesign(840, 5760, 2175, 375);

} // namespace

QRect MsgIconsOptionRect(int number) {
    if (number < 1 || number > QRV_IconCount)
        return {};
    const int column = (number - 1) / kIconsPerColumn;
    const int row = (number - 1) % kIconsPerColumn;
    return QRect(kOptionLefts[column], 240 + kRowPitch * row, kOptionWidth, kOptionHeight);
}

QRect MsgIconsPictureRect(int number) {
    if (number < 1 || number > QRV_IconCount)
        return {};
    const int column = (number - 1) / kIconsPerColumn;
    const int row = (number - 1) % kIconsPerColumn;
    return QRect(kPictureLefts[column], 120 + kRowPitch * row, kPictureSize, kPictureSize);
}

QRect MsgIconsBrowseRect(bool fileBoxEmpty) {
    if (fileBoxEmpty)
        return QRect(kFileBox.left(), kBrowseDesign.top(), kFileBox.width(),
                     kBrowseDesign.height());
    return kBrowseDesign;
}

std::array<QRect, 4> MsgIconsSeparatorRects() {
    return {QRect(3120, 5520, 6255, 15), QRect(6240, 0, 15, 5535), QRect(3120, 0, 15, 6300),
            QRect(0, 4920, 3135, 15)};
}

QStringList MsgIconsFileFilters() {
    return {QStringLiteral("Icons [*.ico]|*.ico"),
            QStringLiteral("Pictures [*.png;*.svg;*.xpm;*.bmp]|*.png;*.svg;*.xpm;*.bmp")};
}

AlternateIconSettings MsgIconsResult(int workingChoice, bool noneChosen, const QString &fileBox) {
    AlternateIconSettings s;
    s.which = workingChoice;
    if (noneChosen || workingChoice != 0)
        return s;
    // The name exactly as chosen or typed: file names here are case-sensitive,
    // and an upper-cased copy would name another file, or none.
    s.fileName = fileBox.trimmed();
    return s;
}

QPixmap LoadIconPreview(const QString &fileName, int fitPx) {
    // The engine's own loader, so that the preview accepts exactly what a
    // message will show, within the same limits. It reads the setting and
    // clears it on failure, which must not reach the user's design.
    const QString design = QRV_Icon_FileName;
    QRV_Icon_FileName = fileName;
    QPixmap picture;
    if (!LoadUserIcon(picture, fitPx))
        picture = QPixmap();
    QRV_Icon_FileName = design;
    return picture;
}
