#pragma once

#include <functional>

// Root of the control classes: what an event handler receives as its Sender.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is the typed character, Latin-1 (platform/Keys.h); setting it to '\0' discards the
// keystroke.
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
