#include "platform/HandlerGuard.h"

#include "platform/Exception.h"
#include "platform/PlatformText.h"
#include "platform/TApplication.h"

#include <exception>
#include <new>

void ShowHandlerError() noexcept {
    try {
        try {
            throw;
        } catch (const Exception& error) {
            Application->ShowException(error);
        } catch (const std::bad_alloc&) {
            Application->ShowException(Exception(PlatformText(TPlatformText::OutOfMemory)));
        } catch (const std::exception& error) {
            Application->ShowException(Exception(error.what()));
        }
    } catch (...) {
        // Showing the error failed too (no memory left for its text): nothing more to do.
    }
}
