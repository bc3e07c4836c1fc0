#pragma once

#include <functional>
#include <string>

class TStream;

// The part of the stored-form machinery a graphic talks to in DefineProperties: it names a
// binary property with its reader and writer and says whether there is anything to store.
class TFiler {
public:
    using TStreamProc = std::function<void(TStream& Stream)>;

    virtual ~TFiler() = default;
    virtual void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData,
                                      TStreamProc WriteData, bool HasData) = 0;
};
