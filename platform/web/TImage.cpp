#include "platform/TImage.h"

#include "platform/TWinControl.h"
#include "platform/web/CanvasPeer.h"
#include "platform/web/ControlPeer.h"

namespace {

// A picture painted on its canvas; above a ratio of 1 from the large picture, drawn through
// its class's Draw like any picture on a canvas whose units are the large picture's pixels,
// mapped to the device pixels of the picture's place (at 200 % pixel for pixel, in between
// each device pixel averaging the pixels it covers).
class ImagePeer : public ElementPeer {
public:
    explicit ImagePeer(TWinControl& parent) : ElementPeer(TElementKind::Painted, &parent) {
        zw_set_clickable(Element(), 1);
    }

    int Handle(TPageEvent what, int) override {
        if (what == TPageEvent::Click) {
            static_cast<TImage*>(Control())->Click();
        }
        return 0;
    }

    void Paint(int canvas, double ratio) override {
        if (ratio <= 1 || !PaintLarge(canvas, ratio)) {
            ElementPeer::Paint(canvas, ratio);
        }
    }

private:
    bool PaintLarge(int canvas, double ratio) {
        auto& image = static_cast<TImage&>(*Control());
        const int width = image.Picture().Width();
        return image.DrawLargePicture([&](int largeWidth, int largeHeight) {
            return std::make_unique<WebCanvasPeer>(canvas, ratio * width / largeWidth,
                                                   TRect{0, 0, largeWidth, largeHeight});
        });
    }
};

} // namespace

TImage::TImage(TWinControl& parent)
    : TControl(std::make_unique<ImagePeer>(parent), &parent, false) {
    Connect();
}

void TImage::Redraw(bool) {
    Invalidate();
}
