#pragma once

// A reference-counted holder shared by copies of a picture. It starts with no reference;
// Reference adds one, Release drops one and the last Release calls FreeHandle and deletes
// the holder. Holders are therefore always created with new.
class TSharedImage {
public:
    TSharedImage() = default;
    TSharedImage(const TSharedImage&) = delete;
    TSharedImage& operator=(const TSharedImage&) = delete;

    void Reference() { ++FRefCount; }
    void Release();
    int RefCount() const { return FRefCount; }

protected:
    virtual ~TSharedImage() = default;
    // Frees what the holder keeps outside its own fields (a system handle).
    virtual void FreeHandle() = 0;

private:
    int FRefCount = 0;
};
