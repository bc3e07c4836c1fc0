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
        image_->LargePicture = nullptr;
    }
}

void TImage::SetLargePicture(std::function<void(TPicture&)> Load) {
    DropLargePicture();
    if (!Load) {
        return;
    }
    loadLarge_ = std::move(Load);
    largeFor_ = picture_.Graphic();
    image_->LargePicture = [this] { return MakeLargePicture(); };
    image_->LargePictureChanged();
}

void TImage::DropLargePicture() {
    loadLarge_ = nullptr;
    largeFor_ = nullptr;
    image_->LargePicture = nullptr;
    image_->LargePictureChanged();
    large_.reset(); // after the widget let go of it
}

TPicture* TImage::MakeLargePicture() {
    if (!large_) {
        auto large = std::make_unique<TPicture>();
        loadLarge_(*large);
        large->OnChange = [this](TPicture*) { image_->LargePictureChanged(); };
        large_ = std::move(large);
    }
    return large_.get();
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
    if (loadLarge_ && graphic != largeFor_) {
        DropLargePicture();
    }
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
