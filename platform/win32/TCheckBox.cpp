#include "platform/TCheckBox.h"

#include "platform/win32/Dpi.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowControlPeer.h"
#include "platform/win32/WindowText.h"

#include <algorithm>

namespace {

// Windows' own check box, showing the face's caption and state. It does not check itself on
// a click (BS_CHECKBOX, not BS_AUTOCHECKBOX): the click goes through SetChecked, so that the
// handler runs once for each change, whoever made it.
class CheckBoxPeer : public WindowControlPeer {
public:
    CheckBoxPeer(const ChildHost& parent, TCheckBox& box) : WindowControlPeer(parent), box_(box) {
        Adopt(CreateChild(L"BUTTON", BS_CHECKBOX | WS_TABSTOP, 0, parent.Window));
    }

    void Changed(const TControl& control, TChange what) override {
        if (what == TChange::Caption) {
            SetWindowTextOf(Handle(), box_.Caption());
            SetBounds(Bounds());
        } else if (what == TChange::Checked) {
            ::SendMessageW(Handle(), BM_SETCHECK, box_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
        } else {
            WindowControlPeer::Changed(control, what);
        }
    }

    void OnCommand(WORD notification) override {
        if (notification == BN_CLICKED) {
            box_.SetChecked(!box_.Checked());
        }
    }

    // The square's size is Windows' own, which grows faster than the scale: the box is made
    // wide enough for the square, its gap and the whole caption, never narrower than the
    // design's.
    void SetBounds(const RECT& bounds) override {
        RECT wide = bounds;
        wide.right = std::max<LONG>(wide.right, wide.left + CaptionWidth());
        WindowControlPeer::SetBounds(wide);
    }

    void SetFont(const TFont& font) override {
        WindowControlPeer::SetFont(font);
        SetBounds(Bounds());
    }

private:
    int CaptionWidth() const {
        const std::wstring text = ToWide(box_.Caption());
        HDC dc = MeasuringDC();
        if (text.empty() || dc == nullptr) {
            return 0;
        }
        HGDIOBJ old = ::SelectObject(dc, FontFor(Font(), Dpi()));
        RECT area{0, 0, 0, 0};
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                    DT_CALCRECT | DT_SINGLELINE);
        ::SelectObject(dc, old);
        // The square as Windows draws it, the gap after it and a pixel of focus frame each side.
        const int square = std::max(::GetSystemMetrics(SM_CXMENUCHECK), Scaled(13, Dpi()));
        return square + Scaled(4, Dpi()) + area.right + 2;
    }

    TCheckBox& box_;
};

} // namespace

TCheckBox::TCheckBox(TWinControl& parent)
    : TWinControl(std::make_unique<CheckBoxPeer>(HostOf(parent), *this), &parent) {}
