#include "platform/JpegReader.h"

#include <array>
#include <bit>
#include <csetjmp>
#include <cstddef>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <new>
#include <string>
#include <string_view>

#include <jpeglib.h>

namespace {

enum class JpegFault { Empty, Unreadable, TooLarge, OutOfMemory };

constexpr std::array<std::string_view, 4> kJpegMessages{
    "JPEG image has no data",
    "Cannot read the JPEG image: ", // libjpeg's own description follows
    "JPEG image is too large to decode",
    "Not enough memory to decode the JPEG image",
};

[[noreturn]] void RaiseJpegError(JpegFault fault, std::string_view detail = {}) {
    std::string message(kJpegMessages[static_cast<std::size_t>(fault)]);
    message += detail;
    throw EJpegError(message);
}

// The banner is 350 x 50; claims past 4096 x 4096 pixels (64 MiB as RGB32) are refused right
// after the header, before libjpeg allocates the whole-image buffers a progressive file needs.
constexpr unsigned long kMaxPixels = 4096UL * 4096UL;
// libjpeg's own allocations are capped too. A progressive file at the pixel limit keeps 2 bytes
// per coefficient for up to four full-resolution components (128 MiB); past the cap libjpeg
// stops with its "insufficient memory" or "backing store" error instead of allocating.
constexpr long kMaxDecoderMemory = 192L * 1024 * 1024;

// libjpeg's default error manager prints to stderr and calls exit(). Ours jumps back to
// RunDecoder with libjpeg's text instead. Corrupt-data warnings (a truncated file, a stray
// marker in the entropy-coded data) count as errors too: libjpeg would otherwise hand back a
// picture with grey or garbled rows and no sign of the damage.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    std::array<char, JMSG_LENGTH_MAX> message;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message.data());
    std::longjmp(manager->jump, 1);
}

void OnErrorExit(j_common_ptr info) {
    JumpBack(info);
}

void OnEmitMessage(j_common_ptr info, int level) {
    if (level < 0) {
        JumpBack(info);
    }
    // Trace messages (level 0 and above) are dropped.
}

void OnOutputMessage(j_common_ptr) {}

struct Decoder {
    jpeg_decompress_struct info;
    ErrorManager errors;
    JpegFault fault;
    std::unique_ptr<TPixels> image;
};

// Never folded into RunDecoder: a frame that calls setjmp has no room for a catch (WebAssembly's
// exceptions beside emscripten's setjmp allow none).
[[gnu::noinline]] bool AllocateImage(Decoder* decoder) {
    try {
        decoder->image = std::make_unique<TPixels>(static_cast<int>(decoder->info.output_width),
                                                   static_cast<int>(decoder->info.output_height),
                                                   32, TPixels::TUnset{});
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Runs libjpeg over the data. Returns false with decoder->fault set when decoding failed.
// libjpeg leaves this function by longjmp on an error, so no object with a destructor may
// live in this frame: all state is in *decoder, owned by the caller.
bool RunDecoder(Decoder* decoder, const std::uint8_t* data, std::size_t size) {
    decoder->fault = JpegFault::Unreadable;
    if (setjmp(decoder->errors.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(&decoder->info);
    decoder->info.mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_mem_src(&decoder->info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&decoder->info, TRUE);
    if (static_cast<unsigned long>(decoder->info.image_width) * decoder->info.image_height >
        kMaxPixels) {
        decoder->fault = JpegFault::TooLarge;
        return false;
    }
    // Byte order of a 0xAARRGGBB word in memory, with the alpha byte set to 0xFF.
    decoder->info.out_color_space =
        std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&decoder->info);
    if (!AllocateImage(decoder)) {
        decoder->fault = JpegFault::OutOfMemory;
        return false;
    }
    while (decoder->info.output_scanline < decoder->info.output_height) {
        JSAMPROW row = decoder->image->Row(static_cast<int>(decoder->info.output_scanline));
        jpeg_read_scanlines(&decoder->info, &row, 1);
    }
    jpeg_finish_decompress(&decoder->info);
    return true;
}

} // namespace

std::unique_ptr<TPixels> ReadJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        RaiseJpegError(JpegFault::Empty);
    }
    Decoder decoder{};
    decoder.info.err = jpeg_std_error(&decoder.errors.pub);
    decoder.errors.pub.error_exit = OnErrorExit;
    decoder.errors.pub.emit_message = OnEmitMessage;
    decoder.errors.pub.output_message = OnOutputMessage;
    const bool decoded = RunDecoder(&decoder, bytes.data(), bytes.size());
    jpeg_destroy_decompress(&decoder.info);
    if (!decoded) {
        decoder.image.reset();
        RaiseJpegError(decoder.fault, decoder.fault == JpegFault::Unreadable
                                          ? std::string_view(decoder.errors.message.data())
                                          : std::string_view());
    }
    return std::move(decoder.image);
}
