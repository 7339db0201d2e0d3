#pragma once
// The label that shows a message. A message of ordinary length is a plain
// word-wrapped QLabel. A very long one (a log piped in) would be laid out in
// full at every size query and every paint, seconds for a megabyte: it is
// measured paragraph by paragraph once, and a paint lays out only the
// paragraphs that reach into the part on the screen.
#include <QLabel>

namespace engine {

class MessageLabel : public QLabel {
  public:
    explicit MessageLabel(QWidget *parent) : QLabel(parent) {}

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    bool Long() const;
};

} // namespace engine
