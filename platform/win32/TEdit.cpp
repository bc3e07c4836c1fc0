#include "platform/TEdit.h"

#include "platform/Keys.h"
#include "platform/win32/GdiHandle.h"
#include "platform/win32/SystemColors.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowControlPeer.h"
#include "platform/win32/WindowText.h"

namespace {

// The clipboard's text, or none.
std::wstring ClipboardText(HWND owner) {
    std::wstring text;
    if (!::OpenClipboard(owner)) {
        return text;
    }
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(::GlobalLock(data))) {
            // The text ends at its first null or at the end of its memory.
            const std::size_t most = ::GlobalSize(data) / sizeof(wchar_t);
            std::size_t length = 0;
            while (length < most && units[length] != L'\0') {
                ++length;
            }
            text.assign(units, length);
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

// Windows' own one-line EDIT with a sunken border, a Unicode window. Each typed character
// goes to the face's KeyPress before the box sees it, and pasted text to its FilterPasted;
// the box's colours come through WM_CTLCOLOREDIT. The colour's brush is native and so kept
// here; the colour itself is the face's.
class EditPeer : public WindowControlPeer {
public:
    EditPeer(const ChildHost& parent, TEdit& edit) : WindowControlPeer(parent), edit_(edit) {
        Adopt(CreateChild(L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE,
                          parent.Window));
        SetColor(::GetSysColor(COLOR_WINDOW));
    }

    std::string Text() const override { return WindowText(Handle()); }
    void SetText(const std::string& text) override { SetWindowTextOf(Handle(), text); }

    void Changed(const TControl& control, TChange what) override {
        if (what == TChange::MaxLength) {
            ::SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(edit_.MaxLength()), 0);
        } else if (what == TChange::Color) {
            SetColor(ToColorRef(edit_.Color()));
        } else {
            WindowControlPeer::Changed(control, what);
        }
    }

    void SetFont(const TFont& font) override {
        textColor_ = ToColorRef(font.Color);
        WindowControlPeer::SetFont(font);
        // A new font brings the font's own margins; the design has none.
        ::SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(0, 0));
    }

    HBRUSH OnControlColor(HDC dc) override {
        ::SetTextColor(dc, textColor_);
        ::SetBkColor(dc, color_);
        return brush_ ? brush_.Get() : static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    }

protected:
    bool OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        switch (message) {
        case WM_GETDLGCODE:
            // Enter and Escape reach the key handler instead of the dialog manager.
            result = CallClassProc(message, wParam, lParam);
            if (const auto* key = reinterpret_cast<const MSG*>(lParam);
                key != nullptr && key->message == WM_KEYDOWN &&
                (key->wParam == VK_RETURN || key->wParam == VK_ESCAPE)) {
                result |= DLGC_WANTMESSAGE;
            }
            return true;
        case WM_CHAR:
            return OnChar(wParam, lParam, result);
        case WM_KEYDOWN:
            // Shift+Insert pastes as WM_PASTE does (the box may paste without the message).
            if (wParam == VK_INSERT && ::GetKeyState(VK_SHIFT) < 0 &&
                ::GetKeyState(VK_CONTROL) >= 0) {
                Paste();
                result = 0;
                return true;
            }
            return WindowControlPeer::OnWindowMessage(message, wParam, lParam, result);
        case WM_PASTE:
            // Ctrl+V (a kept '\x16') and the context menu's Paste send it.
            Paste();
            result = 0;
            return true;
        default:
            return WindowControlPeer::OnWindowMessage(message, wParam, lParam, result);
        }
    }

private:
    void SetColor(COLORREF color) {
        color_ = color;
        brush_.Reset(::CreateSolidBrush(color));
        Invalidate();
    }

    bool OnChar(WPARAM wParam, LPARAM lParam, LRESULT& result) {
        result = 0;
        const auto unit = static_cast<wchar_t>(wParam & 0xFFFF);
        // A character beyond the first plane comes as two halves: one '?' for both.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            return true;
        }
        char key = KeyCharacter(unit);
        edit_.KeyPress(key);
        // A kept Enter or Escape does nothing in a one-line box (the box itself would beep).
        if (key == '\0' || key == Keys::Enter || key == Keys::Escape) {
            return true;
        }
        result = CallClassProc(WM_CHAR, static_cast<unsigned char>(key), lParam);
        return true;
    }

    void Paste() {
        if ((::GetWindowLongPtrW(Handle(), GWL_STYLE) & ES_READONLY) != 0) {
            return;
        }
        const std::wstring pasted = ClipboardText(Handle());
        if (pasted.empty()) {
            return;
        }
        const std::wstring kept = ToWide(edit_.FilterPasted(FromWide(pasted)));
        if (!kept.empty()) {
            ::SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(kept.c_str()));
        }
    }

    TEdit& edit_;
    BrushHandle brush_;
    COLORREF color_ = 0;
    COLORREF textColor_ = 0;
};

} // namespace

TEdit::TEdit(TWinControl& parent)
    : TWinControl(std::make_unique<EditPeer>(HostOf(parent), *this), &parent) {}
