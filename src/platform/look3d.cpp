/*
 * Puts a fixed set of colours on a window and lets its controls grow to fit their captions.
 * Use3DLook applies the palette from Classic3DPalette on every call, but installs a GrowOnShow
 * event filter only once per window, using a dynamic property on the window as the marker. From
 * then on the filter passes the window to GrowToCaptions at each show event.
 */
#include "platform/look3d.h"

#include "platform/captionfit.h"
#include "platform/threedpaint.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace platform {

QPalette Classic3DPalette() {
    using threed::kDark;
    using threed::kFace;
    using threed::kHighlight;
    using threed::kShadow;
    const QColor navy(0, 0, 128);
    QPalette pal;
    // Active and Inactive get equal colours, so a window looks the same when it loses focus;
    // Disabled differs only in its text, Base and Highlight.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = g == QPalette::Disabled;
        const QColor text = disabled ? kShadow : kDark;
        pal.setColor(g, QPalette::Window, kFace);
        pal.setColor(g, QPalette::Button, kFace);
        pal.setColor(g, QPalette::WindowText, text);
        pal.setColor(g, QPalette::ButtonText, text);
        pal.setColor(g, QPalette::Text, text);
        pal.setColor(g, QPalette::Base, disabled ? kFace : threed::kBox);
        pal.setColor(g, QPalette::AlternateBase, kFace);
        pal.setColor(g, QPalette::Light, kHighlight);
        pal.setColor(g, QPalette::Midlight, QColor(223, 223, 223));
        pal.setColor(g, QPalette::Mid, QColor(160, 160, 160));
        pal.setColor(g, QPalette::Dark, kShadow);
        pal.setColor(g, QPalette::Shadow, kDark);
        pal.setColor(g, QPalette::Highlight, disabled ? kShadow : navy);
        pal.setColor(g, QPalette::HighlightedText, kHighlight);
        pal.setColor(g, QPalette::BrightText, kHighlight);
        pal.setColor(g, QPalette::ToolTipBase, QColor(255, 255, 225));
        pal.setColor(g, QPalette::ToolTipText, kDark);
        pal.setColor(g, QPalette::PlaceholderText, kShadow);
        pal.setColor(g, QPalette::Link, navy);
        pal.setColor(g, QPalette::LinkVisited, QColor(128, 0, 128));
    }
    return pal;
}

namespace {

// Once a window is laid out and about to show, a caption that still runs
// over its control (another font than the design's) gets the room it needs.
class GrowOnShow : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            GrowToCaptions(static_cast<QWidget *>(watched));
        // False lets the show event travel on to the window's own handling.
        return false;
    }
};

} // namespace

void Use3DLook(QWidget *window) {
    window->setPalette(Classic3DPalette());
    static const char *const kGrowing = "wendrelGrowsToCaptions";
    // Without this check a second call would add another filter, and each show would run
    // GrowToCaptions twice.
    if (!window->property(kGrowing).toBool()) {
        window->setProperty(kGrowing, true);
        // The window is the filter's parent, so Qt deletes the filter along with it.
        window->installEventFilter(new GrowOnShow(window));
    }
}

} // namespace platform
