#include "platform/TControl.h"

#include "platform/win32/ControlPeer.h"

#include <utility>

TControl::TControl(std::unique_ptr<TControlPeer> peer, bool) : peer_(std::move(peer)) {
    // Windowed controls lie above the graphic ones by their nature here: graphic controls
    // are painted on the parent's surface, beneath every child window.
}

TControl::~TControl() = default;

std::string TControl::Name() const {
    return peer_->Name;
}

void TControl::SetName(const std::string& name) {
    peer_->Name = name;
}

// The face's places are in the parent's client coordinates; the peer's are in the window
// that holds the control, which for a control inside a panel is the panel's parent's.
int TControl::Left() const {
    return peer_->Bounds().left - peer_->Origin().x;
}

int TControl::Top() const {
    return peer_->Bounds().top - peer_->Origin().y;
}

int TControl::Width() const {
    const RECT bounds = peer_->Bounds();
    return bounds.right - bounds.left;
}

int TControl::Height() const {
    const RECT bounds = peer_->Bounds();
    return bounds.bottom - bounds.top;
}

void TControl::SetLeft(int left) {
    SetBounds(left, Top(), Width(), Height());
}

void TControl::SetTop(int top) {
    SetBounds(Left(), top, Width(), Height());
}

void TControl::SetWidth(int width) {
    SetBounds(Left(), Top(), width, Height());
}

void TControl::SetHeight(int height) {
    SetBounds(Left(), Top(), Width(), height);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const POINT origin = peer_->Origin();
    left += origin.x;
    top += origin.y;
    peer_->SetBounds(RECT{left, top, left + width, top + height});
}

bool TControl::Visible() const {
    return peer_->Visible();
}

void TControl::SetVisible(bool visible) {
    peer_->SetVisible(visible);
}

bool TControl::Enabled() const {
    return peer_->Enabled();
}

void TControl::SetEnabled(bool enabled) {
    peer_->SetEnabled(enabled);
}

std::string TControl::Hint() const {
    return peer_->Hint();
}

void TControl::SetHint(const std::string& hint) {
    peer_->SetHint(hint);
}

void TControl::SetCursor(TCursor cursor) {
    peer_->SetCursor(cursor);
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    peer_->SetFont(font);
}

// Screen readers reach a Windows program through its windows' own texts here; the names
// given for Linux's accessibility bus have no Win32 counterpart in this backend.
void TControl::SetAccessibleName(const std::string&) {}

void TControl::SetAccessibleDescription(const std::string&) {}

void TControl::Invalidate() {
    peer_->Invalidate();
}
