/*
 * Ends a shared holder: FreeHandle runs before delete, while the derived part still exists.
 */
#include "platform/TSharedImage.h"

void TSharedImage::Release() {
    if (--FRefCount > 0)
        return;
    FreeHandle();
    delete this;
}
