/*
 * Keeps a window's graphic peers in a list ordered by depth and then by insertion, paints them in
 * that order and routes the left mouse button to them. A press picks the topmost peer that takes
 * the mouse, captures the mouse and remembers the peer in pressed_. Moves switch its pressed look
 * as the pointer leaves and re-enters it. The release clicks it only if the pointer is still over
 * it, and losing capture ends the press without a click. Every peer handler runs under RunGuarded.
 */
#include "platform/win32/GraphicLayer.h"

#include "platform/win32/ErrorBox.h"
#include "platform/win32/WindowText.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

// In creation order within a depth: a panel's controls above it and above the graphic
// controls of the window around it, made before or after.
void GraphicLayer::Add(GraphicPeer& peer) {
    // Inserting before the first deeper peer keeps equal depths in creation order: with depths [0,
    // 1, 1, 2], a new 1 goes just before the 2.
    const auto above = std::find_if(peers_.begin(), peers_.end(), [&](const GraphicPeer* other) {
        return other->Depth() > peer.Depth();
    });
    peers_.insert(above, &peer);
}

void GraphicLayer::Remove(GraphicPeer& peer) {
    // Clearing pressed_ stops later mouse messages from reaching a removed peer.
    std::erase(peers_, &peer);
    if (pressed_ == &peer) {
        pressed_ = nullptr;
    }
}

void GraphicLayer::Invalidate(const GraphicPeer& peer) const {
    if (owner_ != nullptr) {
        InvalidateShown(owner_, &peer.Bounds());
    }
}

void GraphicLayer::Paint(HDC dc, const RECT& area) {
    for (GraphicPeer* peer : peers_) {
        RECT common;
        // A hidden control, or one outside the area being painted, is skipped.
        if (!peer->Showing() || !::IntersectRect(&common, &area, &peer->Bounds())) {
            continue;
        }
        // SaveDC and RestoreDC undo the clip and anything the peer changed, so each peer starts
        // from the same DC state.
        const int saved = ::SaveDC(dc);
        const RECT& bounds = peer->Bounds();
        ::IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
        RunGuarded([&] { peer->Paint(dc); });
        ::RestoreDC(dc, saved);
    }
}

GraphicPeer* GraphicLayer::MouseTarget(POINT point) const {
    // The walk starts from the end because later peers are painted on top.
    for (auto it = peers_.rbegin(); it != peers_.rend(); ++it) {
        GraphicPeer* peer = *it;
        if (peer->Showing() && peer->TakesMouse() && ::PtInRect(&peer->Bounds(), point)) {
            return peer;
        }
    }
    return nullptr;
}

void GraphicLayer::OnButtonDown(POINT point) {
    GraphicPeer* target = MouseTarget(point);
    // A press on a disabled control is still reported as handled, but nothing is pressed or
    // captured.
    if (target == nullptr || !target->Enabled()) {
        return;
    }
    pressed_ = target;
    pressedInside_ = true;
    ::SetCapture(owner_);
    RunGuarded([&] { target->SetPressed(true); });
    Invalidate(*target);
}

void GraphicLayer::OnMouseMove(POINT point) {
    if (pressed_ == nullptr) {
        return;
    }
    // PtInRect leaves out the right and bottom edges, so the pointer on those edges counts as
    // outside.
    const bool inside = ::PtInRect(&pressed_->Bounds(), point) != FALSE;
    if (inside != pressedInside_) {
        pressedInside_ = inside;
        RunGuarded([&] { pressed_->SetPressed(inside); });
        Invalidate(*pressed_);
    }
}

void GraphicLayer::OnButtonUp(POINT point) {
    GraphicPeer* target = pressed_;
    if (target == nullptr) {
        return;
    }
    // pressed_ is cleared before ReleaseCapture, so the WM_CAPTURECHANGED that follows finds no
    // press left to cancel.
    pressed_ = nullptr;
    ::ReleaseCapture();
    RunGuarded([&] { target->SetPressed(false); });
    Invalidate(*target);
    // The control may be gone once its handler has run, so nothing of it is used after.
    if (::PtInRect(&target->Bounds(), point) && target->Showing() && target->Enabled()) {
        RunGuarded([&] { target->Click(); });
    }
}

void GraphicLayer::OnCaptureLost() {
    if (pressed_ != nullptr) {
        // The press is cleared before the handler runs, so a nested capture loss does not handle
        // it twice.
        GraphicPeer* target = std::exchange(pressed_, nullptr);
        RunGuarded([&] { target->SetPressed(false); });
        Invalidate(*target);
    }
}

bool GraphicLayer::SetCursorAtMouse() const {
    POINT point;
    ::GetCursorPos(&point);
    ::ScreenToClient(owner_, &point);
    for (auto it = peers_.rbegin(); it != peers_.rend(); ++it) {
        const GraphicPeer* peer = *it;
        if (peer->Showing() && ::PtInRect(&peer->Bounds(), point)) {
            // The topmost control under the pointer decides; if it has no cursor, returning false
            // leaves the pointer to the window's default handling.
            if (peer->Cursor() == nullptr) {
                return false;
            }
            ::SetCursor(peer->Cursor());
            return true;
        }
    }
    return false;
}

bool GraphicLayer::OnMouseMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // Handled messages answer 0 unless a case below sets otherwise.
    result = 0;
    switch (message) {
    case WM_LBUTTONDOWN:
        OnButtonDown(point);
        return true;
    case WM_MOUSEMOVE:
        OnMouseMove(point);
        return true;
    case WM_LBUTTONUP:
        OnButtonUp(point);
        return true;
    case WM_CAPTURECHANGED:
        OnCaptureLost();
        return true;
    case WM_SETCURSOR:
        // Only over the owner's own client area; its child windows set their own.
        if (reinterpret_cast<HWND>(wParam) == owner_ && LOWORD(lParam) == HTCLIENT &&
            SetCursorAtMouse()) {
            // TRUE tells the system that the cursor has been set.
            result = TRUE;
            return true;
        }
        return false;
    default:
        return false;
    }
}
