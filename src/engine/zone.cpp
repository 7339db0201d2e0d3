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

void QRV_CenterInZone(QWidget *frm, int dx, int dy) {
    if (!frm)
        return;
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
