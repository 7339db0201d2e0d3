// The routines that place windows: the zone set from a window, and centring a
// window in it. The arithmetic is engine::CenterInZone; this is the shell that
// reads the settings and the window and moves it.
#include "engine/layout.h"
#include "engine/quorvel.h"
#include "engine/quorvel_settings.h"
#include "platform/twips.h"

#include <QWidget>

void QRV_Zone(const QWidget *frm) {
    if (!frm)
        return;
    const QRect r = platform::WindowRectTwips(frm);
    QRV_ZoneLeft = r.x();
    QRV_ZoneTop = r.y();
    QRV_ZoneWidth = r.width();
    QRV_ZoneHeight = r.height();
}

void QRV_Zone_FullScreen() {
    QRV_ZoneWidth = 0;
    QRV_ZoneHeight = 0;
}

namespace {

// No window is larger than the screen it is placed on: whatever its content
// asks for (a hand-edited font size of 32767 points, a message of thousands
// of lines), it is cut to the screen, frame included, so that its caption
// and its edges stay reachable. A window of fixed size keeps it fixed at the
// new size.
void FitOnScreen(QWidget *frm) {
    const QRect frame = frm->frameGeometry();
    const QRect inner = frm->geometry();
    const QSize room(platform::TwipsToPixelsX(platform::ScreenWidthTwips()) -
                         (frame.width() - inner.width()),
                     platform::TwipsToPixelsY(platform::ScreenHeightTwips()) -
                         (frame.height() - inner.height()));
    if (inner.width() <= room.width() && inner.height() <= room.height())
        return;
    const QSize fitted = inner.size().boundedTo(room).expandedTo(QSize(1, 1));
    frm->setMinimumSize(frm->minimumSize().boundedTo(fitted));
    frm->setMaximumSize(frm->maximumSize().boundedTo(fitted));
    frm->resize(fitted);
}

} // namespace

void QRV_CenterInZone(QWidget *frm, int dx, int dy) {
    if (!frm)
        return;
    if (!frm->isMinimized() && !frm->isMaximized())
        FitOnScreen(frm);
    engine::CenterInput in = engine::CenterInputFor(QuorvelSettings::Capture());
    in.screenWidth = platform::ScreenWidthTwips();
    in.screenHeight = platform::ScreenHeightTwips();
    in.window = platform::WindowRectTwips(frm);
    in.minimised = frm->isMinimized();
    in.maximised = frm->isMaximized();
    in.dx = dx;
    in.dy = dy;
    if (const auto pos = engine::CenterInZone(in))
        frm->move(platform::TwipsToPixelsX(pos->x()), platform::TwipsToPixelsY(pos->y()));
}
