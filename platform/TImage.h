#pragma once

#include "platform/LargeStandIn.h"
#include "platform/TControl.h"
#include "platform/TPicture.h"

#include <functional>
#include <memory>

class TCanvas;
class TCanvasPeer;
class TWinControl;

// A picture painted on its parent, drawn at its own size at the top left of the control.
// With AutoSize the control takes the picture's size. A control that is not Transparent and
// whose picture is opaque and covers it counts as opaque: nothing beneath it is painted.
// A picture that fails to draw shows nothing, and its message is reported once.
//
// A large picture, twice the picture's size, may stand in for it on screens with more device
// pixels than logical ones (a device pixel ratio above 1): it is made on the first draw at
// such a ratio, never at a ratio of 1, and drawn scaled down to the device's pixels over the
// picture's own area. If it fails, its message is reported once and the picture is drawn.
class TImage : public TControl {
public:
    explicit TImage(TWinControl& parent);
    ~TImage() override;

    TPicture& Picture() { return picture_; }

    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // Whether a click does something (a picture that works as a link).
    bool HasOnClick() const { return static_cast<bool>(onClick_); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Transparent() const { return transparent_; }
    // Passed on to the picture's graphic, which may or may not honour it when drawing.
    void SetTransparent(bool transparent);
    // Load fills the large picture for the picture now in Picture (a new graphic there drops
    // it); it runs once, on the first draw at a device pixel ratio above 1.
    void SetLargePicture(std::function<void(TPicture&)> Load);
    // The large picture, if it has been made.
    TPicture* LargePicture() const { return large_.Made(); }

    // Runs OnClick: the backend calls it for a left press and release on the control.
    void Click();

    // For the backend's painting.
    // Whether nothing beneath the control needs painting: the picture is opaque, covers the
    // control and has not failed to draw.
    bool Opaque() const { return opaque_ && !failed_; }
    // Draws the picture at its own size at the top left of Canvas. A failure is reported
    // once per graphic, and the control stops counting as opaque.
    void DrawPicture(TCanvas& Canvas);
    // The picture, as DrawPicture draws it (the large picture is the backend's to draw).
    void Paint(TCanvas& Canvas) override { DrawPicture(Canvas); }
    // The large picture to draw at a device pixel ratio above 1: made on the first call;
    // none when there is none or it failed (reported once), and then DrawPicture is wanted.
    TPicture* LargePictureToDraw();
    // Drawing the large picture failed with Error: reported, and the picture is drawn from
    // now on (until the large picture is set or changes again).
    void LargePictureFailed(const Exception& Error);
    // The large picture can draw nothing (no size, or no memory for it): the picture is
    // drawn from now on, as after a failure, but nothing is reported.
    void LargePictureUnusable();
    // Draws the large picture through its class's Draw at its own size, on a canvas over the
    // peer that PeerFor makes for that size (the backend maps its units, the large picture's
    // pixels, onto the device pixels of the picture's place). False, and the picture is to be
    // drawn, when there is no large picture to draw, it or the picture has no size, PeerFor
    // makes none (no memory for it), or drawing failed (reported once, as above).
    bool DrawLargePicture(
        const std::function<std::unique_ptr<TCanvasPeer>(int Width, int Height)>& PeerFor);

private:
    void PictureChanged();
    void DropLargePicture();
    // Shared: connects the picture and the large picture to the control. The backend's
    // constructor calls it once the peer exists.
    void Connect();
    // Defined by the backend: repaint, taking Opaque() anew; with LargeChanged, whatever the
    // backend made of the large picture (a scaled copy) is dropped first.
    void Redraw(bool LargeChanged);

    TPicture picture_;
    TNotifyEvent onClick_;
    TLargeStandIn<TPicture> large_;
    const TGraphic* largeFor_ = nullptr; // the graphic the large picture belongs to
    const TGraphic* drawn_ = nullptr;    // the graphic whose failure was reported
    bool autoSize_ = false;
    bool transparent_ = false;
    bool opaque_ = false;
    bool failed_ = false;
};
