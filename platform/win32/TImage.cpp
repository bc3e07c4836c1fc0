#include "platform/TImage.h"

#include "platform/TCanvas.h"
#include "platform/TWinControl.h"
#include "platform/win32/CanvasPeer.h"
#include "platform/win32/GraphicControlPeer.h"

namespace {

// An image painted on its parent: the picture through the face's DrawPicture, with the
// canvas's origin at the control's top left. GDI here draws at one device pixel per logical
// one, so the large picture is never wanted.
class ImagePeer : public GraphicControlPeer {
public:
    ImagePeer(const ChildHost& parent, TImage& image) : GraphicControlPeer(parent), image_(image) {}

    void Paint(HDC dc) override {
        const RECT bounds = Bounds();
        POINT origin;
        ::OffsetViewportOrgEx(dc, bounds.left, bounds.top, &origin);
        TCanvas canvas(std::make_unique<TCanvasPeer>(dc));
        image_.DrawPicture(canvas);
        ::SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    }

    bool TakesMouse() const override { return true; }
    void Click() override { image_.Click(); }

private:
    TImage& image_;
};

} // namespace

TImage::TImage(TWinControl& parent)
    : TControl(std::make_unique<ImagePeer>(HostOf(parent), *this), &parent, false) {
    Connect();
}

void TImage::Redraw(bool) {
    Invalidate();
}
