#include "platform/TImage.h"

#include "platform/ImageWidget.h"
#include "platform/TWinControl.h"

TImage::TImage(TWinControl& parent) : TControl(new ImageWidget(parent.Widget()), false) {
    image_ = static_cast<ImageWidget*>(Widget());
    image_->OnClick = [this] {
        if (onClick_) {
            onClick_(this);
        }
    };
}
