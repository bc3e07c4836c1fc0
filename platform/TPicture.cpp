/*
 * Owns at most one graphic in FGraphic, plus a process-wide list of file formats that maps
 * lower-case extensions to graphic classes. Assign, LoadFromFile and ReadData each build a fresh
 * graphic from a class looked up in that list and fill it. Only then do they hand it to
 * SetGraphic, so a failure leaves the current graphic in place. SetGraphic wires the graphic's
 * OnChange to Changed, which forwards to the picture's own OnChange.
 */
#include "platform/TPicture.h"

#include "platform/PlatformErrors.h"
#include "platform/PlatformText.h"
#include "platform/TBitmap.h"
#include "platform/TFiler.h"
#include "platform/TStream.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

// Casts through unsigned char so bytes above 127 reach std::tolower as non-negative values.
std::string Lower(std::string Text) {
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    return Text;
}

// The registered file formats; bitmaps are known from the start.
std::vector<TPicture::TFileFormat>& Formats() {
    // A function-local static is built on first use, so registrations made during other static
    // initialisation still find it.
    static std::vector<TPicture::TFileFormat> Instance = {
        {"bmp", "Bitmaps", TGraphicClass::Of<TBitmap>()}};
    return Instance;
}

// Learns from a graphic's DefineProperties whether it has data to store.
class THasDataFiler final : public TFiler {
public:
    bool HasData = false;
    void DefineBinaryProperty(const std::string&, TStreamProc, TStreamProc, bool Value) override {
        // The last binary property defined decides; this filer does not call the stream
        // procedures.
        HasData = Value;
    }
};

} // namespace

TPicture::~TPicture() = default;

void TPicture::SetGraphic(std::unique_ptr<TGraphic> Value) {
    FGraphic = std::move(Value);
    // Changes made to the graphic itself then reach the picture's listeners too.
    if (FGraphic)
        FGraphic->OnChange = [this](TGraphic* Sender) { Changed(Sender); };
    // Fires for null too, so listeners learn that the picture was cleared.
    Changed(FGraphic.get());
}

void TPicture::Assign(TGraphic* Source) {
    if (Source == nullptr) {
        SetGraphic(nullptr);
        return;
    }
    // Looked up by the runtime class name, so an unregistered class other than TBitmap raises
    // EInvalidGraphic before anything changes.
    const auto Class = FindGraphicClass(Source->ClassName());
    if (!Class)
        throw EInvalidGraphic(PlatformText(TPlatformText::UnknownClass, Source->ClassName()));
    std::unique_ptr<TGraphic> Copy = Class->Create();
    Copy->Assign(Source);
    SetGraphic(std::move(Copy));
}

int TPicture::Width() const {
    return FGraphic ? FGraphic->Width() : 0;
}
int TPicture::Height() const {
    return FGraphic ? FGraphic->Height() : 0;
}

void TPicture::LoadFromFile(const std::string& FileName) {
    const std::size_t Dot = FileName.find_last_of('.');
    const std::size_t Slash = FileName.find_last_of('/');
    // The extension is what follows the last dot only when that dot comes after the last '/':
    // "a/b.BMP" gives "BMP", while "a.d/b" and "b" give an empty extension.
    const std::string Extension =
        Dot == std::string::npos || (Slash != std::string::npos && Dot < Slash)
            ? std::string()
            : FileName.substr(Dot + 1);
    const auto Class = FindFileFormat(Extension);
    if (!Class)
        throw EInvalidGraphic(PlatformText(TPlatformText::UnknownExtension, Lower(Extension)));
    std::unique_ptr<TGraphic> Graphic = Class->Create();
    Graphic->LoadFromFile(FileName);
    SetGraphic(std::move(Graphic));
}

void TPicture::SaveToFile(const std::string& FileName) {
    if (FGraphic)
        FGraphic->SaveToFile(FileName);
}

void TPicture::ReadData(TStream& Stream) {
    std::uint8_t Length = 0;
    Stream.ReadBuffer(&Length, 1);
    std::string Name(Length, '\0');
    // A length byte of 0 reads no name bytes and stands for no graphic, with no class data after
    // it.
    Stream.ReadBuffer(Name.data(), Length);
    if (Name.empty()) {
        SetGraphic(nullptr);
        return;
    }
    const auto Class = FindGraphicClass(Name);
    if (!Class)
        throw EInvalidGraphic(PlatformText(TPlatformText::UnknownClass, Name));
    std::unique_ptr<TGraphic> Graphic = Class->Create();
    Graphic->ReadData(Stream);
    SetGraphic(std::move(Graphic));
}

void TPicture::WriteData(TStream& Stream) {
    // Without a graphic only a single 0 byte is written, which ReadData turns back into no
    // graphic.
    const std::string Name = FGraphic ? FGraphic->ClassName() : "";
    const auto Length = static_cast<std::uint8_t>(Name.size());
    Stream.WriteBuffer(&Length, 1);
    Stream.WriteBuffer(Name.data(), Length);
    if (FGraphic)
        FGraphic->WriteData(Stream);
}

bool TPicture::HasData() const {
    if (!FGraphic)
        return false;
    THasDataFiler Filer;
    FGraphic->DefineProperties(Filer);
    return Filer.HasData;
}

void TPicture::RegisterFileFormat(const std::string& Extension, const std::string& Description,
                                  const TGraphicClass& GraphicClass) {
    std::string Key = Lower(Extension);
    if (!Key.empty() && Key.front() == '.')
        Key.erase(0, 1);
    // Inserted at the front, so a later registration of an extension shadows an earlier one, the
    // built-in bmp entry included; duplicates are kept.
    Formats().insert(Formats().begin(), {Key, Description, GraphicClass});
}

void TPicture::UnregisterGraphicClass(const TGraphicClass& GraphicClass) {
    std::erase_if(Formats(), [&](const TFileFormat& Format) {
        return Format.GraphicClass.Name == GraphicClass.Name;
    });
}

std::optional<TGraphicClass> TPicture::FindGraphicClass(const std::string& ClassName) {
    // Checked before the list, so TBitmap resolves even after UnregisterGraphicClass removed its
    // entry.
    if (ClassName == TBitmap::StaticClassName)
        return TGraphicClass::Of<TBitmap>();
    for (const TFileFormat& Format : Formats())
        if (Format.GraphicClass.Name == ClassName)
            return Format.GraphicClass;
    return std::nullopt;
}

std::optional<TGraphicClass> TPicture::FindFileFormat(const std::string& Extension) {
    std::string Key = Lower(Extension);
    if (!Key.empty() && Key.front() == '.')
        Key.erase(0, 1);
    for (const TFileFormat& Format : Formats())
        if (Format.Extension == Key)
            return Format.GraphicClass;
    return std::nullopt;
}

std::vector<TPicture::TFileFormat> TPicture::FileFormats() {
    return Formats();
}

void TPicture::Changed(TGraphic*) {
    if (OnChange)
        OnChange(this);
}
