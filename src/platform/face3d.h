#pragma once
// The grey face of a 3D-look form: the area that holds its controls and
// carries its persistent drawing, the frame and separator lines. The lines are
// asked for at every paint, so covering and uncovering the form keeps them and
// a form whose lines change only has to repaint.

#include "platform/threedpaint.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace platform {

// How a line's ends, in twips, become pixels.
enum class FaceRounding {
    // Visual Basic's rounding of twips / twips per pixel, halves to even: the
    // rule the form's own drawing follows.
    HalfToEven,
    // As TwipsToPixelsX/Y place the controls, halves away from zero: for a
    // face whose frames hug controls placed that way. The two differ only
    // where a line falls on half a pixel, which needs an even twips per pixel.
    LikeControls,
};

// A line's ends in pixels, by the rounding rule and the twips per pixel.
QLineF FaceLineInPixels(const QLineF &twips, FaceRounding rounding, int twipsPerPixelX,
                        int twipsPerPixelY);

class Face3D : public QWidget {
  public:
    using Lines = std::function<QList<threed::FrameLine>()>;
    Face3D(QWidget *parent, Lines lines, FaceRounding rounding = FaceRounding::HalfToEven);

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    Lines lines_;
    FaceRounding rounding_;
};

} // namespace platform
