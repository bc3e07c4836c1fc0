#include "platform/TImage.h"

#include "platform/TCanvas.h"
#include "platform/TGraphic.h"
#include "platform/TPicture.h"
#include "platform/TWinControl.h"
#include "platform/win32/CanvasPeer.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/GraphicControlPeer.h"

namespace {

// From 150 % on the pictures come from the large picture (twice the size), never stretched
// from the picture itself.
constexpr int LargePictureDpi = 144;

// An image takes the mouse for its clicks.
class ImagePeer : public GraphicControlPeer {
public:
    ImagePeer(const ChildHost& parent, TImage& image) : GraphicControlPeer(parent), image_(image) {}

    bool TakesMouse() const override { return true; }
    void Click() override { image_.Click(); }

protected:
    void PaintFace(HDC dc, TControl& owner) override {
        if (Dpi() < LargePictureDpi || !PaintLargePicture(dc)) {
            GraphicControlPeer::PaintFace(dc, owner);
        }
    }

private:
    // The large picture drawn through its class's Draw like any picture, on a canvas whose
    // pixels are the large picture's, mapped to the device pixels of the picture's place: at
    // 200 % pixel for pixel, at 150 % each device pixel averaging the pixels it covers.
    bool PaintLargePicture(HDC dc) {
        const int width = image_.Picture().Width();
        return image_.DrawLargePicture([&](int largeWidth, int) {
            return std::make_unique<GdiCanvasPeer>(dc, Dpi() * width, DesignDpi * largeWidth);
        });
    }

    TImage& image_;
};

} // namespace

TImage::TImage(TWinControl& parent)
    : TControl(std::make_unique<ImagePeer>(HostOf(parent), *this), &parent, false) {
    GraphicPeerOf(*this).SetOwner(*this);
    Connect();
}

void TImage::Redraw(bool) {
    Invalidate();
}
