#include "platform/TApplication.h"

#include "platform/Exception.h"
#include "platform/TApplicationPeer.h"
#include "platform/TForm.h"
#include "platform/web/Dom.h"
#include "platform/web/Timers.h"

#include <emscripten/eventloop.h>

namespace {

// The page is the application: its title is the form's caption and its icons are the
// page's own, so the settings need nothing here.
class WebApplicationPeer : public TApplicationPeer {
public:
    void Changed(const TApplication&, TApplicationChange) override {}

    // The page's event loop runs the program from now on: main's objects stay, as main never
    // returns.
    void Run(TForm& main) override {
        main.Show();
        StartTimers();
        emscripten_unwind_to_js_event_loop();
    }
};

} // namespace

std::unique_ptr<TApplicationPeer> NewApplicationPeer() {
    return std::make_unique<WebApplicationPeer>();
}

// In the page's error box, so that no error is only in the console.
void TApplication::ShowException(const Exception& error) {
    zw_show_error(error.message().c_str());
}
