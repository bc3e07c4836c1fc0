#include "platform/TImage.h"

#include "platform/TWinControl.h"
#include "platform/qt/ImageWidget.h"

TImage::TImage(TWinControl& parent) : TControl(new ImageWidget(parent.Widget()), false) {
    image_ = static_cast<ImageWidget*>(Widget());
    image_->Picture = &picture_;
    image_->OnClick = [this] {
        if (onClick_) {
            onClick_(this);
        }
    };
    picture_.OnChange = [this](TPicture*) { PictureChanged(); };
}

TImage::~TImage() {
    if (Widget()) {
        image_->Picture = nullptr;
    }
}

void TImage::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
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
    const int width = picture_.Width();
    const int height = picture_.Height();
    if (autoSize_ && width > 0 && height > 0) {
        SetBounds(Left(), Top(), width, height);
    }
    bool opaque = false;
    if (graphic) {
        // May come back here through the graphic's change signal; then nothing differs.
        graphic->SetTransparent(transparent_);
        opaque = !graphic->Transparent() && width >= Width() && height >= Height();
    }
    image_->PictureChanged(graphic, opaque);
}
