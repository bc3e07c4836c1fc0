#include "platform/TImage.h"

#include "platform/TWinControl.h"
#include "platform/win32/GraphicControlPeer.h"

namespace {

// An image takes the mouse for its clicks. GDI here draws at one device pixel per logical
// one, so the large picture is never wanted.
class ImagePeer : public GraphicControlPeer {
public:
    ImagePeer(const ChildHost& parent, TImage& image) : GraphicControlPeer(parent), image_(image) {}

    bool TakesMouse() const override { return true; }
    void Click() override { image_.Click(); }

private:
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
