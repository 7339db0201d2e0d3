// Form3DMsgGenerate's source preview: opened from the File menu or at the
// start, fed after every change of the design, its place kept in the
// settings file.
#include "generator/source.h"
#include "generator/targets.h"
#include "platform/twips.h"
#include "settings/previewsection.h"
#include "wizard/form3dmsggenerate.h"
#include "wizard/previewwindow.h"

namespace {

QRect ScreenTwips() {
    return QRect(0, 0, platform::ScreenWidthTwips(), platform::ScreenHeightTwips());
}

// Each form of the design, by the preview's tab. The request is taken when
// the design changes, so that a tab made later shows the same design (and the
// same time stamp) as the one in view. The Basic module is the same for every
// design: it is made once.
PreviewWindow::SourceMaker PreviewSources(const SourceRequest &request) {
    return [request](int tab) {
        switch (tab) {
        case PreviewWindow::EngineTab:
            return GenerateEngineCall(request);
        case PreviewWindow::StandardTab:
            return GenerateStandardCall(request);
        case PreviewWindow::VbScriptTab:
            return GenerateVbScriptCall(request);
        case PreviewWindow::ShellTab:
            return GenerateShellCall(request);
        default: {
            static const QString module = GenerateBasicModule();
            return module;
        }
        }
    };
}

} // namespace

PreviewWindow *Form3DMsgGenerate::Preview() const {
    return preview_.data();
}

void Form3DMsgGenerate::ShowPreview() {
    if (!previewPlaceRead_) {
        previewPlace_ = ReadPreviewPlacement(settingsFile_);
        previewPlaceRead_ = true;
    }
    PreviewWindow *preview = preview_;
    if (!preview) {
        preview_ = preview = new PreviewWindow(this);
        connect(preview, &PreviewWindow::Closed, this, [this] { SavePreviewPlace(false); });
        connect(preview, &PreviewWindow::PlaceChanged, this, [this] {
            if (const PreviewWindow *shown = preview_; shown && shown->isVisible())
                SavePreviewPlace(true);
        });
    }
    if (!preview->isVisible()) {
        preview_->SetSourceMaker(PreviewSources(CurrentSourceRequest()));
        // Shown first, so that the place counts the frame where the platform has one.
        preview_->show();
        QRect place;
        if (previewPlace_.placed) {
            place = PlacePreviewOnScreen(previewPlace_.frame, ScreenTwips());
        } else {
            // As tall as the main window, level with it.
            const QRect main = platform::WindowRectTwips(this);
            place = PlacePreviewBeside(
                main, QSize(platform::WindowRectTwips(preview_).width(), main.height()),
                ScreenTwips());
        }
        platform::SetWindowRectTwips(preview_, place);
        SavePreviewPlace(true);
    }
    preview_->raise();
    preview_->activateWindow();
}

void Form3DMsgGenerate::RestorePreview() {
    previewPlace_ = ReadPreviewPlacement(settingsFile_);
    previewPlaceRead_ = true;
    if (previewPlace_.open)
        ShowPreview();
}

void Form3DMsgGenerate::RefreshPreview() {
    if (const PreviewWindow *shown = preview_; !shown || !shown->isVisible())
        return;
    preview_->SetSourceMaker(PreviewSources(CurrentSourceRequest()));
}

void Form3DMsgGenerate::SavePreviewPlace(bool open) {
    previewPlace_.open = open;
    if (preview_) {
        previewPlace_.frame = platform::WindowRectTwips(preview_);
        previewPlace_.placed = previewPlace_.frame.width() > 0 && previewPlace_.frame.height() > 0;
    }
    SavePreviewPlacement(settingsFile_, previewPlace_);
}
