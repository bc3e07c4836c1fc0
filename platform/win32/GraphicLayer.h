#pragma once

#include "platform/win32/GraphicPeer.h"

#include "platform/win32/WinApi.h"

#include <vector>

// The graphic controls of one parent window, in creation order: each is painted over the ones
// before, and the mouse goes to the topmost one under it that takes the mouse. The parent's
// window procedure hands its paint and mouse messages here.
class GraphicLayer {
public:
    explicit GraphicLayer(HWND owner = nullptr) : owner_(owner) {}
    void SetOwner(HWND owner) { owner_ = owner; }

    void Add(GraphicPeer& peer);
    void Remove(GraphicPeer& peer);
    // Asks for the control's area to be painted again.
    void Invalidate(const GraphicPeer& peer) const;

    // Paints every visible control that meets `area`, each clipped to its own bounds.
    void Paint(HDC dc, const RECT& area);

    // The owner's mouse messages (buttons, moves, capture, WM_SETCURSOR); true when the
    // message was one of them and `result` holds the answer.
    bool OnMouseMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    void OnButtonDown(POINT point);
    void OnMouseMove(POINT point);
    void OnButtonUp(POINT point);
    void OnCaptureLost();
    // Sets the pointer of the topmost control under the mouse; false where it sets none.
    bool SetCursorAtMouse() const;
    GraphicPeer* MouseTarget(POINT point) const;

    HWND owner_;
    std::vector<GraphicPeer*> peers_;
    GraphicPeer* pressed_ = nullptr;
    bool pressedInside_ = false;
};
