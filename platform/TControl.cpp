/*
 * Implements the shared control. The constructor attaches the peer and inserts the control into
 * its parent's stacking list, and the destructor removes it again. Each setter stores its value
 * and notifies the peer of one TChange only when the value differs. SetLeft, SetTop, SetWidth and
 * SetHeight all pass through SetBounds, so every geometry change reaches the peer as a single
 * Bounds notice.
 */
#include "platform/TControl.h"

#include "platform/TApplication.h"
#include "platform/TWinControl.h"

#include <algorithm>
#include <utility>

TControl::TControl(std::unique_ptr<TControlPeer> peer, TWinControl* parent, bool windowed)
    : peer_(std::move(peer)), parent_(parent), windowed_(windowed) {
    // The peer learns of its face before the control joins the parent's list.
    peer_->Attached(*this);
    if (parent_ == nullptr) {
        return;
    }
    auto& controls = parent_->controls_;
    // Windowed controls always lie above the painted ones.
    const auto place = windowed ? controls.end()
                                : std::find_if(controls.begin(), controls.end(),
                                               [](const TControl* c) { return c->windowed_; });
    controls.insert(place, this);
}

TControl::~TControl() {
    if (parent_ != nullptr) {
        // The control leaves the parent's list, so the parent never holds a pointer to a destroyed
        // child.
        std::erase(parent_->controls_, this);
    }
}

void TControl::SetName(const std::string& name) {
    Change(name_, name, TChange::Name);
}

void TControl::SetLeft(int left) {
    SetBounds(left, top_, width_, height_);
}

void TControl::SetTop(int top) {
    SetBounds(left_, top, width_, height_);
}

void TControl::SetWidth(int width) {
    SetBounds(left_, top_, width, height_);
}

void TControl::SetHeight(int height) {
    SetBounds(left_, top_, width_, height);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // An unchanged rectangle sends no notice, as Change does for single fields.
    if (left == left_ && top == top_ && width == width_ && height == height_) {
        return;
    }
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    peer_->Changed(*this, TChange::Bounds);
}

void TControl::SetVisible(bool visible) {
    Change(visible_, visible, TChange::Visible);
}

void TControl::SetEnabled(bool enabled) {
    Change(enabled_, enabled, TChange::Enabled);
}

void TControl::SetHint(const std::string& hint) {
    Change(hint_, hint, TChange::Hint);
}

void TControl::SetCursor(TCursor cursor) {
    Change(cursor_, cursor, TChange::Cursor);
}

void TControl::SetFont(const TFont& font) {
    Change(font_, font, TChange::Font);
}

void TControl::SetAccessibleName(const std::string& name) {
    Change(accessibleName_, name, TChange::AccessibleName);
}

void TControl::SetAccessibleDescription(const std::string& description) {
    Change(accessibleDescription_, description, TChange::AccessibleDescription);
}

void TControl::Invalidate() {
    peer_->Invalidate();
}

void TControl::ReportError(const Exception& error) {
    Application->ShowException(error);
}
