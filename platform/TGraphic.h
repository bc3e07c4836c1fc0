#pragma once

#include "platform/Gdi.h"
#include "platform/TRect.h"

#include <functional>
#include <memory>
#include <string>

class TCanvas;
class TFiler;
class TGraphic;
class TStream;

// What the picture system needs to make a graphic of a class it knows by name.
struct TGraphicClass {
    std::string Name;
    std::unique_ptr<TGraphic> (*Create)() = nullptr;

    // TGraphicClass::Of<TBitmap>() for any descendant with a StaticClassName.
    template <class T> static TGraphicClass Of() {
        return {T::StaticClassName,
                []() -> std::unique_ptr<TGraphic> { return std::make_unique<T>(); }};
    }
};

// Base of every picture class. Operations a class does not provide raise EAbstractError;
// Assign and AssignTo between unrelated classes raise EConvertError.
class TGraphic {
public:
    static constexpr const char* StaticClassName = "TGraphic";

    TGraphic() = default;
    virtual ~TGraphic() = default;
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;

    virtual const char* ClassName() const { return StaticClassName; }

    // Copies Source into this graphic; the base asks Source to AssignTo this one.
    virtual void Assign(TGraphic* Source);
    // Copies this graphic into Dest; the base raises EConvertError.
    virtual void AssignTo(TGraphic* Dest);
    // Declares the stored property "Data" (written by WriteData, read by ReadData), stored
    // only while the graphic is not empty.
    virtual void DefineProperties(TFiler& Filer);

    virtual void Draw(TCanvas& Canvas, const TRect& Rect);
    virtual bool Equals(TGraphic* Graphic);
    virtual bool GetEmpty();
    virtual int GetHeight();
    virtual int GetWidth();
    virtual void SetHeight(int Value);
    virtual void SetWidth(int Value);
    virtual TPaletteHandle GetPalette();
    virtual void SetPalette(TPaletteHandle Value);
    virtual bool GetTransparent();
    virtual void SetTransparent(bool Value);

    // The stored form inside a picture; the base keeps the class's stream form.
    virtual void ReadData(TStream& Stream);
    virtual void WriteData(TStream& Stream);

    virtual void LoadFromFile(const std::string& FileName);
    virtual void SaveToFile(const std::string& FileName);
    virtual void LoadFromStream(TStream& Stream);
    virtual void SaveToStream(TStream& Stream);
    virtual void LoadFromClipboardFormat(TClipboardFormat Format, THandle Data,
                                         TPaletteHandle Palette);
    virtual void SaveToClipboardFormat(TClipboardFormat& Format, THandle& Data,
                                       TPaletteHandle& Palette);

    bool Empty() { return GetEmpty(); }
    int Width() { return GetWidth(); }
    int Height() { return GetHeight(); }
    bool Transparent() { return GetTransparent(); }
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }
    // Set when the palette changed, so that a picture control realises it again.
    bool PaletteModified() const { return FPaletteModified; }
    void SetPaletteModified(bool Value) { FPaletteModified = Value; }

    // Called by Changed; the owning picture installs its handler here.
    std::function<void(TGraphic* Sender)> OnChange;

protected:
    // Marks the graphic modified and calls OnChange.
    virtual void Changed();
    // Raises EAbstractError naming this class and Method.
    [[noreturn]] void RaiseAbstract(const char* Method) const;
    // Raises EConvertError for copying a From into a To.
    [[noreturn]] static void RaiseAssign(const TGraphic* From, const TGraphic* To);

private:
    bool FModified = false;
    bool FPaletteModified = false;
    bool FTransparent = false;
};
