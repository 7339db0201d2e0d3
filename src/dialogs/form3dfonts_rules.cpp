// The message font dialog's rules over plain values: the settings it edits,
// its texts and its geometry in twips.
#include "dialogs/form3dfonts.h"

#include "platform/vbnum.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCommandGap = 7 * 50;
constexpr int kOptionGap = 200;
constexpr QChar kCR(13);

} // namespace

MessageFontSettings MessageFontSettings::Capture() {
    MessageFontSettings s;
    s.alignment = QRV_Alignment;
    s.fontName = QRV_FontName;
    s.fontSize = QRV_FontSize;
    s.notBold = QRV_FontNotBold != VbFalse;
    s.italic = QRV_FontItalic != VbFalse;
    s.font3D = QRV_Font3D;
    return s;
}

MessageFontSettings MessageFontSettings::Factory() {
    MessageFontSettings s;
    s.alignment = 0;
    s.fontName = QStringLiteral("MS Sans Serif");
    s.fontSize = 8.25f;
    s.notBold = false;
    s.italic = false;
    s.font3D = 0;
    return s;
}

bool WriteChangedMessageFont(const MessageFontSettings &working) {
    bool changed = false;
    auto write = [&changed](auto &setting, auto value) {
        if (setting != value) {
            setting = value;
            changed = true;
        }
    };
    write(QRV_Alignment, working.alignment);
    write(QRV_FontSize, working.fontSize);
    write(QRV_FontName, working.fontName);
    // A stored True is any non-zero value: only a different truth is a change.
    if ((QRV_FontNotBold != VbFalse) != working.notBold)
        write(QRV_FontNotBold, VbBool(working.notBold));
    if ((QRV_FontItalic != VbFalse) != working.italic)
        write(QRV_FontItalic, VbBool(working.italic));
    write(QRV_Font3D, working.font3D);
    return changed;
}

QString FontsInstructionText() {
    return QStringLiteral("Click the Left, Center or Right option to change ") +
           QStringLiteral("the message text alignment.") + kCR + kCR +
           QStringLiteral("Click Raised, Inset, Light or Heavy to display a 3D font.") + kCR + kCR +
           QStringLiteral("Click the 'Select a Different Font...' command to change ") +
           QStringLiteral("the message's font properties.");
}

QString FontDescriptionCaption(const QString &name, double size, bool bold, bool italic,
                               int font3D) {
    QString style;
    if (bold && italic)
        style = QStringLiteral(", Bold, Italic");
    else if (bold)
        style = QStringLiteral(", Bold");
    else if (italic)
        style = QStringLiteral(", Italic");
    else
        style = QStringLiteral(", Regular");
    static const char *const k3D[] = {"", "Raised Light", "Raised Heavy", "Inset Light",
                                      "Inset Heavy"};
    QString part3D;
    if (font3D >= 1 && font3D <= 4)
        part3D = kCR + QString::fromLatin1(k3D[font3D]);
    // The size as a Single reads: at most 7 significant digits.
    const float single = static_cast<float>(size);
    const QString number =
        (single >= 0 ? QStringLiteral(" ") : QString()) + vb::FormatSingle(single);
    return name + QStringLiteral(",") + number + style + part3D;
}

CommandRow FontsCommandRow(int centre, const std::array<int, 4> &widths, const QRect &selectFont) {
    CommandRow row;
    const int okLeft = vb::RoundToInt(centre - widths[1] - kCommandGap / 2.0);
    row.lefts[1] = okLeft;
    row.lefts[0] = okLeft - widths[0] - kCommandGap;
    row.lefts[2] = vb::RoundToInt(centre + kCommandGap / 2.0);
    row.lefts[3] = row.lefts[2] + widths[2] + kCommandGap;
    const int w = widths[1] * 4 + kCommandGap * 3;
    row.selectFont = QRect(centre - static_cast<int>(vb::IntDiv(w, 2)), selectFont.top() - 12, w,
                           selectFont.height());
    return row;
}

std::array<int, 3> AlignmentOptionLefts(int centre, int optionWidth) {
    const int center = vb::RoundToInt(centre - optionWidth / 2.0);
    return {center - optionWidth - kOptionGap, center + optionWidth + kOptionGap, center};
}

int ResizedFontsHeight(int windowHeight, int textTop, int textHeight, int optionTop) {
    const int a = textTop + textHeight;
    const int b = optionTop + 150;
    return windowHeight + a - b + 200;
}

double ShownFontSize(double size) {
    if (size == 0 || std::isnan(size))
        return 0;
    return std::clamp(size, double(kFontsMinSize), double(kFontsMaxSize));
}

int KeptOnScreenTop(int top, int height, int screenHeight) {
    if (top + height > screenHeight)
        return screenHeight - height - 150;
    return top;
}
