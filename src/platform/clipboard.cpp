#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

namespace {

const QString kPlainText = QStringLiteral("text/plain");

// Plain text made on request: the toolkit asks retrieveData for it whenever a
// program wants the clipboard's text, and converts it to what that program
// asked for (UTF-8 for another X client).
class TextOnRequest : public QMimeData {
  public:
    explicit TextOnRequest(std::function<QString()> make) : make_(std::move(make)) {}

    QStringList formats() const override { return {kPlainText}; }
    bool hasFormat(const QString &mimeType) const override { return mimeType == kPlainText; }

  protected:
    QVariant retrieveData(const QString &mimeType, QMetaType) const override {
        if (mimeType != kPlainText || !make_)
            return {};
        return make_();
    }

  private:
    std::function<QString()> make_;
};

} // namespace

void SetClipboardText(const QString &text) {
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(text, QClipboard::Clipboard);
}

void OfferClipboardText(std::function<QString()> make) {
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setMimeData(new TextOnRequest(std::move(make)), QClipboard::Clipboard);
}

QString ClipboardText() {
    QClipboard *c = QGuiApplication::clipboard();
    return c ? c->text(QClipboard::Clipboard) : QString();
}

} // namespace platform
