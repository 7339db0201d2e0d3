#pragma once
// The engine dialog's own caption bar: the title in the classic active-caption
// colours and the system-menu box at its left. The dialog is a frameless
// window, so the bar behaves the same under every window manager (or none).

#include <QString>
#include <QWidget>

class CaptionBar : public QWidget {
    Q_OBJECT
  public:
    explicit CaptionBar(QWidget *parent = nullptr);

    // Height of the bar in pixels at the screen's DPI.
    static int BarHeightPixels();

    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    // A short note at the bar's right end (a countdown); empty for none. It is
    // drawn only: the caption a screen reader reads stays the caption.
    QString Note() const { return note_; }
    void SetNote(const QString &note);

    // The system-menu box, in the bar's coordinates.
    QRect MenuBoxRect() const;

  signals:
    // The box was pressed; the menu opens below the box at globalPos.
    void MenuBoxPressed(const QPoint &globalPos);
    // Double click on the box: the classic shortcut for the menu's Close.
    void MenuBoxDoubleClicked();
    // The left button went down on the title: the window should follow the mouse.
    void DragRequested();

  protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void changeEvent(QEvent *e) override;

  private:
    QString caption_;
    QString note_;
};
