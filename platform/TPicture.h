#pragma once

#include "platform/TGraphic.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TStream;

// Holds one graphic of any registered class and passes its changes on. Classes are found by
// the name stored ahead of their data or by a file's extension (case does not matter).
class TPicture {
public:
    struct TFileFormat {
        std::string Extension; // without the dot, lower case
        std::string Description;
        TGraphicClass GraphicClass;
    };

    TPicture() = default;
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    TGraphic* Graphic() const { return FGraphic.get(); }
    // Takes ownership of Value (or none) and signals a change.
    void SetGraphic(std::unique_ptr<TGraphic> Value);
    // A copy of Source in a new graphic of Source's class (found in the registry), or none.
    void Assign(TGraphic* Source);
    int Width() const;
    int Height() const;

    // By extension: a new graphic of the registered class loads the file.
    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName);

    // The stored form: a length byte, the class name, then the class's own stored data.
    // An empty name stands for no graphic.
    void ReadData(TStream& Stream);
    void WriteData(TStream& Stream);
    // Whether a window design would store the picture (the graphic says it has data).
    bool HasData() const;

    std::function<void(TPicture* Sender)> OnChange;

    static void RegisterFileFormat(const std::string& Extension, const std::string& Description,
                                   const TGraphicClass& GraphicClass);
    // Removes every file format of the class (found by name).
    static void UnregisterGraphicClass(const TGraphicClass& GraphicClass);
    // By stored class name; TBitmap is always known.
    static std::optional<TGraphicClass> FindGraphicClass(const std::string& ClassName);
    // By extension, with or without the dot.
    static std::optional<TGraphicClass> FindFileFormat(const std::string& Extension);
    static std::vector<TFileFormat> FileFormats();

private:
    void Changed(TGraphic* Sender);

    std::unique_ptr<TGraphic> FGraphic;
};
