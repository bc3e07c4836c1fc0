#include "platform/TCheckBox.h"

#include "platform/win32/Accessibility.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/SystemLibrary.h"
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
            AccessibleChanged(control, what);
            WidenAtScale();
        } else if (what == TChange::Checked) {
            ::SendMessageW(Handle(), BM_SETCHECK, box_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
            AccessibleChanged(control, what);
        } else {
            WindowControlPeer::Changed(control, what);
        }
    }

    void OnCommand(WORD notification) override {
        if (notification == BN_CLICKED) {
            box_.SetChecked(!box_.Checked());
        }
    }

    // The square's size is Windows' own and grows faster than the scale, and a font's
    // hinting may widen its text a little more than the scale: the box keeps the design's
    // room at the scale and is widened by what the square and the caption grow beyond it.
    void SetBounds(const RECT& bounds) override {
        RECT wide = bounds;
        const int dpi = Dpi();
        if (dpi != DesignDpi) {
            const int growth = SquareSize(dpi) - Scaled(SquareSize(DesignDpi), dpi) +
                               CaptionWidth(dpi) - Scaled(CaptionWidth(DesignDpi), dpi);
            wide.right += std::max(0, growth);
        }
        WindowControlPeer::SetBounds(wide);
    }

    void SetFont(const TFont& font) override {
        WindowControlPeer::SetFont(font);
        WidenAtScale();
    }

private:
    // A new caption or font may need more room; at 96 DPI the design's room holds it.
    void WidenAtScale() {
        if (Dpi() != DesignDpi) {
            SetBounds(Bounds());
        }
    }

    static int SquareSize(int dpi) {
        using ForDpi = int WINAPI(int, UINT);
        static auto* const forDpi = SystemFunction<ForDpi>("user32.dll", "GetSystemMetricsForDpi");
        if (forDpi != nullptr) {
            return forDpi(SM_CXMENUCHECK, static_cast<UINT>(dpi));
        }
        return ::MulDiv(::GetSystemMetrics(SM_CXMENUCHECK), dpi, DpiOf(nullptr));
    }

    int CaptionWidth(int dpi) const {
        const std::wstring text = ToWide(box_.Caption());
        HDC dc = MeasuringDC();
        if (text.empty() || dc == nullptr) {
            return 0;
        }
        HGDIOBJ old = ::SelectObject(dc, FontFor(Font(), dpi));
        RECT area{0, 0, 0, 0};
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                    DT_CALCRECT | DT_SINGLELINE);
        ::SelectObject(dc, old);
        return area.right;
    }

    TCheckBox& box_;
};

} // namespace

TCheckBox::TCheckBox(TWinControl& parent)
    : TWinControl(std::make_unique<CheckBoxPeer>(HostOf(parent), *this), &parent) {}
