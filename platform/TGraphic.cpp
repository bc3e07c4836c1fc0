/*
 * Supplies the base behaviour of every graphic class. Most operations raise EAbstractError naming
 * the dynamic class and the method. Copying works by double dispatch: Assign hands the work to
 * Source's AssignTo, whose base raises EConvertError. File loading and saving, and the stored
 * "Data" property, all go through the stream methods. A change to transparency marks the graphic
 * modified and calls OnChange.
 */
#include "platform/TGraphic.h"

#include "platform/PlatformErrors.h"
#include "platform/PlatformText.h"
#include "platform/TFileStream.h"
#include "platform/TFiler.h"

void TGraphic::Assign(TGraphic* Source) {
    // A null Source raises EConvertError with "nil" as the source. RaiseAssign never returns, so
    // the dereference below is not reached.
    if (Source == nullptr)
        RaiseAssign(nullptr, this);
    // A descendant's Assign falls back here for a class it does not know, so that Source may copy
    // itself into this graphic; if neither side knows the other, the base AssignTo raises.
    Source->AssignTo(this);
}

void TGraphic::AssignTo(TGraphic* Dest) {
    RaiseAssign(this, Dest);
}

void TGraphic::DefineProperties(TFiler& Filer) {
    Filer.DefineBinaryProperty(
        "Data", [this](TStream& Stream) { ReadData(Stream); },
        [this](TStream& Stream) { WriteData(Stream); }, !GetEmpty());
}

void TGraphic::Draw(TCanvas&, const TRect&) {
    RaiseAbstract("Draw");
}

bool TGraphic::Equals(TGraphic* Graphic) {
    // Base equality is identity only; descendants compare contents.
    return Graphic == this;
}

bool TGraphic::GetEmpty() {
    // No return follows because RaiseAbstract is [[noreturn]].
    RaiseAbstract("GetEmpty");
}
int TGraphic::GetHeight() {
    RaiseAbstract("GetHeight");
}
int TGraphic::GetWidth() {
    RaiseAbstract("GetWidth");
}
void TGraphic::SetHeight(int) {
    RaiseAbstract("SetHeight");
}
void TGraphic::SetWidth(int) {
    RaiseAbstract("SetWidth");
}
TPaletteHandle TGraphic::GetPalette() {
    return 0;
}
void TGraphic::SetPalette(TPaletteHandle) {}

bool TGraphic::GetTransparent() {
    return FTransparent;
}

void TGraphic::SetTransparent(bool Value) {
    // Setting the same value neither marks the graphic modified nor fires OnChange, which stops a
    // handler that sets it again from recursing.
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    Changed();
}

void TGraphic::ReadData(TStream& Stream) {
    LoadFromStream(Stream);
}
void TGraphic::WriteData(TStream& Stream) {
    SaveToStream(Stream);
}

void TGraphic::LoadFromFile(const std::string& FileName) {
    TFileStream Stream(FileName, TFileStream::fmOpenRead);
    LoadFromStream(Stream);
}

void TGraphic::SaveToFile(const std::string& FileName) {
    TFileStream Stream(FileName, TFileStream::fmCreate);
    SaveToStream(Stream);
}

void TGraphic::LoadFromStream(TStream&) {
    RaiseAbstract("LoadFromStream");
}
void TGraphic::SaveToStream(TStream&) {
    RaiseAbstract("SaveToStream");
}

void TGraphic::LoadFromClipboardFormat(TClipboardFormat, THandle, TPaletteHandle) {
    RaiseAbstract("LoadFromClipboardFormat");
}

void TGraphic::SaveToClipboardFormat(TClipboardFormat&, THandle&, TPaletteHandle&) {
    RaiseAbstract("SaveToClipboardFormat");
}

void TGraphic::Changed() {
    // Modified is set before the handler runs, so OnChange sees it true.
    FModified = true;
    if (OnChange)
        OnChange(this);
}

void TGraphic::RaiseAbstract(const char* Method) const {
    throw EAbstractError(PlatformText(TPlatformText::AbstractError, ClassName(), Method));
}

void TGraphic::RaiseAssign(const TGraphic* From, const TGraphic* To) {
    // Example: TJPEGImage::Assign(nullptr) falls through to TGraphic::Assign, which names "nil" as
    // the source and "TJPEGImage" as the destination.
    throw EConvertError(PlatformText(TPlatformText::AssignError,
                                     From != nullptr ? From->ClassName() : "nil",
                                     To != nullptr ? To->ClassName() : "nil"));
}
