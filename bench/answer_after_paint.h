#pragma once
// For the benchmarks that open modal windows one after another: each window
// is answered with Escape only after it has been painted, so that every
// measured show includes the drawing a user waits for.
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

// Answers the modal window with Escape once it has been painted: the paint
// of any of its widgets, then the flush of the whole window, then a posted
// timer of no delay.
class AnswerAfterPaint : public QObject {
  public:
    int painted = 0;
    int answered = 0;

    void Arm() { armed_ = true; }

  protected:
    bool eventFilter(QObject *object, QEvent *event) override {
        if (armed_ && event->type() == QEvent::Paint && object->isWidgetType()) {
            armed_ = false;
            ++painted;
            QTimer::singleShot(0, this, [this]() {
                if (QWidget *w = QApplication::activeModalWidget()) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
                    QApplication::sendEvent(w, &press);
                    ++answered;
                }
            });
        }
        return false;
    }

  private:
    bool armed_ = false;
};
