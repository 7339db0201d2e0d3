/*
 * Paints a check box and keeps its Click signal uniform: user clicks arrive through SSButton's
 * connection, while program assignments raise it in SetValue.
 */
#include "platform/sscheck.h"

#include "platform/threedpaint.h"

#include <QPainter>

namespace platform {

SSCheck::SSCheck(QWidget *parent) : SSButton(parent) {
    setCheckable(true);
}

void SSCheck::SetValue(bool value) {
    if (value == isChecked())
        return;
    // setChecked() never emits clicked(), so Click is raised by hand below.
    setChecked(value);
    emit Click();
}

QRect SSCheck::CaptionRect() const {
    return threed::MarkCaptionRect(rect(), threed::MarkSize(this));
}

void SSCheck::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setFont(font());
    threed::DrawMarkControl(p, rect(), threed::MarkKind::Check, isChecked(), isEnabled(),
                            hasFocus(), DisplayCaption(), Font3D(), BackColor(), ForeColor());
}

} // namespace platform
