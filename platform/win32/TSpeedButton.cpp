#include "platform/TSpeedButton.h"

#include "platform/TWinControl.h"
#include "platform/win32/Bevels.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/GlyphImage.h"
#include "platform/win32/GraphicControlPeer.h"
#include "platform/win32/Shortcut.h"

namespace {

// A picture button painted on its parent: a raised frame (sunken while pressed), the face,
// and the glyph against the left edge of the face, centred vertically, one pixel further
// right and lower while pressed.
class SpeedButtonPeer : public GraphicControlPeer {
public:
    SpeedButtonPeer(const ChildHost& parent, TSpeedButton& button)
        : GraphicControlPeer(parent), button_(button) {}

    void GlyphChanged() {
        glyph_.Reset();
        Invalidate();
    }

    void Paint(HDC dc) override {
        RECT face = Bounds();
        DrawEdgeRings(dc, face, ButtonEdge(pressed_));
        const COLORREF faceColor = ::GetSysColor(COLOR_BTNFACE);
        FillSolid(dc, face, faceColor);
        const auto& pixels = button_.Glyph().Pixels();
        if (!pixels) {
            return;
        }
        glyph_.Update(*pixels, faceColor);
        const int shift = pressed_ ? 1 : 0;
        const int top = face.top + (face.bottom - face.top - pixels->Height()) / 2;
        ::IntersectClipRect(dc, face.left, face.top, face.right, face.bottom);
        glyph_.Draw(dc, face.left + shift, top + shift);
    }

    bool TakesMouse() const override { return true; }
    void SetPressed(bool pressed) override { pressed_ = pressed; }
    void Click() override { button_.Click(); }

private:
    TSpeedButton& button_;
    GlyphImage glyph_;
    bool pressed_ = false;
};

SpeedButtonPeer& PeerOf(TSpeedButton& button) {
    return static_cast<SpeedButtonPeer&>(button.Peer());
}

} // namespace

TSpeedButton::TSpeedButton(TWinControl& parent)
    : TControl(std::make_unique<SpeedButtonPeer>(HostOf(parent), *this), &parent, false) {
    Connect();
}

void TSpeedButton::SetShortcut(const std::string& key) {
    shortcut_ = key;
    KeyChord chord;
    FormPeer* form = PeerOf(*this).Parent().Form;
    if (form == nullptr || !ParseShortcut(key, chord)) {
        return;
    }
    form->Window().AddShortcut(chord.VirtualKey, chord.Control, [this] { Click(); });
}

void TSpeedButton::GlyphChanged() {
    PeerOf(*this).GlyphChanged();
}
