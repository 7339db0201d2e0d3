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

std::vector<const engine::SettingDescriptor *> MessageFontEditedSettings() {
    using engine::SettingOf;
    return {&SettingOf(&QuorvelSettings::Alignment),  &SettingOf(&QuorvelSettings::FontSize),
            &SettingOf(&QuorvelSettings::FontName),   &SettingOf(&QuorvelSettings::FontNotBold),
            &SettingOf(&QuorvelSettings::FontItalic), &SettingOf(&QuorvelSettings::Font3D)};
}

void SetFactoryMessageFont(QuorvelSettings &settings) {
    settings.Alignment = 0;
    settings.FontName = QStringLiteral("MS Sans Serif");
    settings.FontSize = 8.25f;
    // The flag is stored inverted, so VbFalse here means bold text.
    settings.FontNotBold = VbFalse;
    settings.FontItalic = VbFalse;
    settings.Font3D = 0;
}

QString FontsInstructionText() {
    return QStringLiteral("Click the Left, Center or Right option to change ") +
           QStringLiteral("the message text alignment.") + kCR + kCR +
           QStringLiteral("Click Raised, Inset, Light or Heavy to display a 3D font.") + kCR + kCR +
           QStringLiteral("Click the 'Select a Different Font...' command to change ") +
           QStringLiteral("the message's font properties.");
}

// Example: "MS Sans Serif", 8.25, bold, not italic, style 1 gives "MS Sans Serif, 8.25, Bold", a
// CR and "Raised Light".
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
    // The range test also guards the array index: 0 or a stored value outside 1..4 adds no third
    // part.
    if (font3D >= 1 && font3D <= 4)
        part3D = kCR + QString::fromLatin1(k3D[font3D]);
    // The size as a Single reads: at most 7 significant digits.
    const float single = static_cast<float>(size);
    // The leading blank stands where a minus sign would be, so a negative size gets none.
    const QString number =
        (single >= 0 ? QStringLiteral(" ") : QString()) + vb::FormatSingle(single);
    return name + QStringLiteral(",") + number + style + part3D;
}

// Example with centre 5000 and four widths of 855: OK 3970, Default 2765, Cancel 5175, Help 6380.
// The select-font width is 4 * 855 + 3 * 350 = 4470, from 2765 to Help's right edge at 7235. It is
// computed from OK's width alone, so it spans the row exactly when the four buttons are equally
// wide.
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

// Example: text from 100 with height 2000 ends at 2100, options at 1800. The window grows by 2100
// - 1950 + 200 = 350, and options that move down with it land at 2150, 50 below the text.
int ResizedFontsHeight(int windowHeight, int textTop, int textHeight, int optionTop) {
    const int a = textTop + textHeight;
    const int b = optionTop + 150;
    return windowHeight + a - b + 200;
}

double ShownFontSize(double size) {
    // NaN has to be caught before the clamp, whose comparisons are false for it and would let it
    // through. Otherwise 8.25 stays 8.25 and 72 becomes 15.
    if (size == 0 || std::isnan(size))
        return 0;
    return std::clamp(size, double(kFontsMinSize), double(kFontsMaxSize));
}

int KeptOnScreenTop(int top, int height, int screenHeight) {
    // Example: top 5000, height 4000, screen 8640 gives 4490. A bottom exactly on the screen's
    // edge does not move the window.
    if (top + height > screenHeight)
        return screenHeight - height - 150;
    return top;
}
