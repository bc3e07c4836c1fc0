#pragma once

#include "platform/Exception.h"

#include <functional>
#include <memory>
#include <utility>

// A picture of twice the size that stands in for a control's picture (T: TPicture or
// TBitmap) on screens with more device pixels than logical ones. It is made by its loader on
// the first request, once; a failure to make or to draw it is reported once, and from then
// on the control's own picture is drawn, until it is wanted anew.
template <class T> class TLargeStandIn {
public:
    using TLoad = std::function<void(T&)>;

    // A new loader (or none): what was made is dropped.
    void SetLoad(TLoad Load) {
        FLoad = std::move(Load);
        Renew();
    }
    bool Wanted() const { return static_cast<bool>(FLoad); }
    // Drops what was made and forgets an earlier failure.
    void Renew() {
        FMade.reset();
        FFailed = false;
    }
    // Forgets an earlier failure only: the next request tries again with what was made.
    void Retry() { FFailed = false; }
    // What was made, if anything.
    T* Made() const { return FMade.get(); }
    // What to draw: made on the first call, none while none is wanted or after a failure.
    // An error from the loader goes to Report and counts as a failure.
    template <class TReport> T* Get(TReport&& Report) {
        if (!FLoad || FFailed) {
            return nullptr;
        }
        if (!FMade) {
            try {
                auto Made = std::make_unique<T>();
                FLoad(*Made);
                FMade = std::move(Made);
                if (FOnMade) {
                    FOnMade(*FMade);
                }
            } catch (const Exception& Error) {
                FFailed = true;
                Report(Error);
                return nullptr;
            }
        }
        return FMade.get();
    }
    // Drawing what was made failed, or it has nothing to draw: none is drawn from now on.
    void Fail() { FFailed = true; }
    // Called with each new stand-in, before it is first drawn.
    void SetOnMade(std::function<void(T&)> OnMade) { FOnMade = std::move(OnMade); }

private:
    TLoad FLoad;
    std::function<void(T&)> FOnMade;
    std::unique_ptr<T> FMade;
    bool FFailed = false;
};
