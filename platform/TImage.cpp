/*
 * Keeps the control's size, opacity and failure state in step with its picture, whose change
 * signal drives PictureChanged. The large picture is tied to the graphic it was set for and is
 * dropped once the picture holds another graphic. Both draw paths catch Exception: DrawPicture
 * reports once per graphic, and DrawLargePicture falls back to the picture.
 */
#include "platform/TImage.h"

#include "platform/HandlerGuard.h"
#include "platform/TCanvas.h"
#include "platform/TGraphic.h"

void TImage::Connect() {
    picture_.OnChange = [this](TPicture*) { PictureChanged(); };
    // An animation step of the large picture: its scaled copy is made anew.
    large_.SetOnMade([this](TPicture& large) {
        large.OnChange = [this](TPicture*) {
            large_.Retry();
            Redraw(true);
        };
    });
}

TImage::~TImage() = default;

void TImage::Click() {
    if (onClick_) {
        RunHandler([this] { onClick_(this); });
    }
}

void TImage::SetLargePicture(std::function<void(TPicture&)> Load) {
    // Drops first, so an empty Load just clears the large picture.
    DropLargePicture();
    if (!Load) {
        return;
    }
    large_.SetLoad(std::move(Load));
    // Remembered so that PictureChanged can tell when a different graphic replaces this one.
    largeFor_ = picture_.Graphic();
    Redraw(true);
}

void TImage::DropLargePicture() {
    large_.SetLoad(nullptr);
    largeFor_ = nullptr;
    Redraw(true);
}

void TImage::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    // No equality check, so setting the same value recomputes size and opacity again.
    PictureChanged();
}

void TImage::SetTransparent(bool transparent) {
    if (transparent == transparent_) {
        return;
    }
    transparent_ = transparent;
    PictureChanged();
}

void TImage::PictureChanged() {
    TGraphic* graphic = picture_.Graphic();
    // Only while large_ reports Wanted; for example, loading a new graphic into the picture drops
    // the large picture.
    if (large_.Wanted() && graphic != largeFor_) {
        DropLargePicture();
    }
    const int width = picture_.Width();
    const int height = picture_.Height();
    // An empty picture (zero size) leaves the bounds unchanged.
    if (autoSize_ && width > 0 && height > 0) {
        SetBounds(Left(), Top(), width, height);
    }
    bool opaque = false;
    if (graphic) {
        // May come back here through the graphic's change signal; then nothing differs.
        graphic->SetTransparent(transparent_);
        // Example: a 100x50 opaque picture on a 100x60 control is not opaque, because 50 < 60.
        opaque = !graphic->Transparent() && width >= Width() && height >= Height();
    }
    // A new graphic may report its failure to draw again.
    if (graphic != drawn_) {
        // failed_ resets only for a new graphic, so repeated failures of the same graphic are
        // reported once.
        drawn_ = graphic;
        failed_ = false;
    }
    opaque_ = opaque;
    Redraw(false);
}

// A picture that cannot be drawn must not end the program: the error is reported once and
// the control stops counting as opaque, so that what lies beneath shows instead.
void TImage::DrawPicture(TCanvas& Canvas) {
    TGraphic* graphic = picture_.Graphic();
    if (!graphic) {
        return;
    }
    try {
        Canvas.StretchDraw(TRect{0, 0, picture_.Width(), picture_.Height()}, graphic);
    } catch (const Exception& error) {
        if (!failed_) {
            failed_ = true;
            // Redraws before reporting, so the backend takes Opaque() as false and paints what
            // lies beneath.
            Redraw(false);
            ReportError(error);
        }
    }
}

TPicture* TImage::LargePictureToDraw() {
    if (!picture_.Graphic()) {
        return nullptr;
    }
    return large_.Get([this](const Exception& error) { ReportError(error); });
}

void TImage::LargePictureFailed(const Exception& Error) {
    large_.Fail();
    ReportError(Error);
}

void TImage::LargePictureUnusable() {
    large_.Fail();
}

bool TImage::DrawLargePicture(
    const std::function<std::unique_ptr<TCanvasPeer>(int Width, int Height)>& PeerFor) {
    TPicture* large = LargePictureToDraw();
    if (large == nullptr) {
        return false;
    }
    TGraphic* graphic = large->Graphic();
    const int width = large->Width();
    const int height = large->Height();
    std::unique_ptr<TCanvasPeer> peer;
    // Both pictures need a positive size before PeerFor is asked for a peer, which may be null.
    if (graphic != nullptr && width > 0 && height > 0 && picture_.Width() > 0 &&
        picture_.Height() > 0) {
        peer = PeerFor(width, height);
    }
    if (!peer) {
        LargePictureUnusable();
        return false;
    }
    TCanvas canvas(std::move(peer));
    try {
        canvas.StretchDraw(TRect{0, 0, width, height}, graphic);
    } catch (const Exception& error) {
        // Reported and marked failed; false tells the caller to draw the picture instead.
        LargePictureFailed(error);
        return false;
    }
    return true;
}
