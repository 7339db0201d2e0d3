// The pure rules of the per-message options: width in characters, the box's
// place on a screen, the clipboard text and the countdown.
#include "engine/run_options.h"
#include "engine/layout.h"

#include "platform/threedpaint.h"
#include "platform/vbnum.h"

#include <algorithm>
#include <limits>

namespace engine {

int AverageCharWidth(int sampleWidthTwips) {
    constexpr int kLetters = 52;
    return std::max(1, int(vb::Round(double(sampleWidthTwips) / kLetters)));
}

int MessageWidthForChars(int chars, int averageCharWidth) {
    const long long wanted =
        static_cast<long long>(std::max(1, chars)) * std::max(1, averageCharWidth);
    return int(std::min<long long>(wanted, std::numeric_limits<int>::max()));
}

namespace {

// x, y kept so that the box lies on the screen; its left and top edges win
// when it is larger than the screen.
QPoint KeepOnScreen(QPoint at, const QSize &box, const QRect &screen) {
    int x = std::min(at.x(), screen.x() + screen.width() - box.width());
    int y = std::min(at.y(), screen.y() + screen.height() - box.height());
    x = std::max(x, screen.x());
    y = std::max(y, screen.y());
    return QPoint(x, y);
}

} // namespace

QPoint PlaceBox(const PlaceInput &in) {
    const QSize box = in.window.size();
    if (in.position)
        return KeepOnScreen(in.screen.topLeft() + *in.position, box, in.screen);
    if (in.mouse) {
        const QPoint centred(in.mouse->x() - box.width() / 2, in.mouse->y() - box.height() / 2);
        return KeepOnScreen(centred, box, in.screen);
    }
    // The engine's centring works from a screen whose top left is 0, 0.
    CenterInput c;
    c.zoneLeft = in.zoneLeft;
    c.zoneTop = in.zoneTop;
    c.zoneWidth = in.zoneWidth;
    c.zoneHeight = in.zoneHeight;
    c.screenWidth = in.screen.width();
    c.screenHeight = in.screen.height();
    c.window = in.window.translated(-in.screen.topLeft());
    const std::optional<QPoint> at = CenterInZone(c);
    return (at ? *at : c.window.topLeft()) + in.screen.topLeft();
}

QString MessageCopyText(const QString &title, const QString &message, const QStringList &captions) {
    const QString rule(27, u'-');
    QString text = rule + u'\n' + title + u'\n' + rule + u'\n';
    QString body = message;
    body.replace(QChar(13), QChar(10));
    text += body + u'\n' + rule + u'\n';
    if (!captions.isEmpty()) {
        QStringList shown;
        for (const QString &c : captions)
            shown << platform::threed::StripMnemonic(c);
        text += shown.join(QStringLiteral("   ")) + u'\n' + rule + u'\n';
    }
    return text;
}

int DefaultAnswerCode(const DialogContext &ctx) {
    if (ctx.noButtons)
        return CloseWithDefaultCode(ctx).code;
    const int focus = FocusButton(ctx.count, ctx.defaults);
    return focus >= 0 && focus < ctx.count ? ctx.codes[size_t(focus)] : ctx.codes[0];
}

QString CountdownText(int msLeft) {
    const int seconds = msLeft <= 0 ? 0 : (msLeft + 999) / 1000;
    return QStringLiteral("%1 s").arg(seconds);
}

} // namespace engine
