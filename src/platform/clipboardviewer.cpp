#include "platform/clipboardviewer.h"

#include "platform/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace platform {
namespace {

// A read-only view of the clipboard's text that refreshes on every change.
class ClipboardViewer : public QWidget {
  public:
    ClipboardViewer() {
        setObjectName(QStringLiteral("ClipboardViewer"));
        setWindowTitle(QStringLiteral("Clipboard Viewer"));
        setAttribute(Qt::WA_DeleteOnClose);
        // It stands for a program of its own: it never keeps the wizard
        // running once the wizard's last window has closed.
        setAttribute(Qt::WA_QuitOnClose, false);
        text_ = new QPlainTextEdit(this);
        text_->setObjectName(QStringLiteral("ClipboardViewerText"));
        text_->setReadOnly(true);
        text_->setLineWrapMode(QPlainTextEdit::NoWrap);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text_);
        resize(480, 320);
        if (QClipboard *c = QGuiApplication::clipboard())
            connect(c, &QClipboard::dataChanged, this, &ClipboardViewer::Refresh);
        Refresh();
    }

  private:
    void Refresh() { text_->setPlainText(ClipboardText()); }

    QPlainTextEdit *text_;
};

QPointer<ClipboardViewer> viewer;

} // namespace

void ShowClipboardViewer(bool minimized) {
    if (!viewer) {
        viewer = new ClipboardViewer();
        // Closed with the program, not left behind as a stray top-level window.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer.data(), &QWidget::close);
    }
    // Like starting the clipboard program minimised and without the focus: the
    // window appears but the wizard keeps the keyboard.
    viewer->setAttribute(Qt::WA_ShowWithoutActivating, minimized);
    if (minimized) {
        viewer->showMinimized();
    } else {
        viewer->showNormal();
        viewer->raise();
        viewer->activateWindow();
    }
}

QWidget *ClipboardViewerWindow() {
    return viewer.data();
}

} // namespace platform
