// The Win32 backend reads no BMP kind of its own: a file the shared reader leaves alone is
// refused as an invalid picture, and the bitmap stays empty.

#include "platform/BmpReader.h"
#include "../BmpFiles.h"
#include "platform/PlatformErrors.h"
#include "platform/TBitmap.h"
#include "platform/TMemoryStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace BmpFiles;

TEST(BmpReaderTest, ABitmapRefusesTheKindsTheSharedReaderLeavesAlone) {
    for (const BmpShape& shape : {BmpShape{4, 3, 32}, BmpShape{4, 3, 4}, BmpShape{4, 3, 8, 0, 1}}) {
        SCOPED_TRACE(std::to_string(shape.Bits) + " bits, compression " +
                     std::to_string(shape.Compression));
        const Bytes file = MakeBmp(shape);
        ASSERT_EQ(ReadPlainBmp(file), nullptr);
        TMemoryStream stream;
        stream.Write(file.data(), static_cast<std::int64_t>(file.size()));
        stream.SetPosition(0);
        TBitmap bitmap;
        try {
            bitmap.LoadFromStream(stream);
            ADD_FAILURE() << "loaded";
        } catch (const EInvalidGraphic& error) {
            EXPECT_EQ(error.message(), "Bitmap image is not valid");
        }
        EXPECT_TRUE(bitmap.Empty());
    }
}

} // namespace
