#include "platform/TEdit.h"

#include "platform/win32/GdiHandle.h"
#include "platform/win32/SystemColors.h"
#include "platform/win32/WindowControlPeer.h"
#include "platform/win32/WindowText.h"

namespace {

constexpr char Enter = '\r';
constexpr char Escape = '\x1b';

// Windows' own one-line EDIT with a sunken border. Each typed character goes to the face's
// KeyPress before the box sees it; the box's colours come through WM_CTLCOLOREDIT.
class EditPeer : public WindowControlPeer {
public:
    EditPeer(const ChildHost& parent, TEdit& edit) : WindowControlPeer(parent), edit_(edit) {
        Adopt(CreateChild("EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE,
                          parent.Window));
        SetColor(::GetSysColor(COLOR_WINDOW));
    }

    void SetColor(COLORREF color) {
        color_ = color;
        brush_.Reset(::CreateSolidBrush(color));
        Invalidate();
    }

    void SetFont(const TFont& font) override {
        textColor_ = ToColorRef(font.Color);
        WindowControlPeer::SetFont(font);
        // A new font brings the font's own margins; the design has none.
        ::SendMessageA(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(0, 0));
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
        default:
            return WindowControlPeer::OnWindowMessage(message, wParam, lParam, result);
        }
    }

private:
    bool OnChar(WPARAM wParam, LPARAM lParam, LRESULT& result) {
        char key = static_cast<char>(wParam & 0xFF);
        edit_.KeyPress(key);
        result = 0;
        // A kept Enter or Escape does nothing in a one-line box (the box itself would beep).
        if (key == '\0' || key == Enter || key == Escape) {
            return true;
        }
        result = CallClassProc(WM_CHAR, static_cast<unsigned char>(key), lParam);
        return true;
    }

    TEdit& edit_;
    BrushHandle brush_;
    COLORREF color_ = 0;
    COLORREF textColor_ = 0;
};

EditPeer& PeerOf(const TEdit& edit) {
    return static_cast<EditPeer&>(edit.Peer());
}

} // namespace

TEdit::TEdit(TWinControl& parent)
    : TWinControl(std::make_unique<EditPeer>(HostOf(parent), *this), &parent) {}

std::string TEdit::Text() const {
    return WindowText(PeerOf(*this).Handle());
}

void TEdit::SetText(const std::string& text) {
    if (text != Text()) {
        SetWindowTextOf(PeerOf(*this).Handle(), text);
    }
}

void TEdit::Clear() {
    ::SetWindowTextA(PeerOf(*this).Handle(), "");
}

void TEdit::SetMaxLength(int maxLength) {
    ::SendMessageA(PeerOf(*this).Handle(), EM_LIMITTEXT, static_cast<WPARAM>(maxLength), 0);
}

void TEdit::SetColor(TColor color) {
    PeerOf(*this).SetColor(ToColorRef(color));
}
