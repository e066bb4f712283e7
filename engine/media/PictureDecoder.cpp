#include "engine/media/PictureDecoder.h"

#include <spng.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace engine {
namespace {

struct FreeContext {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

DecodedPicture decodeWithStb(std::span<const unsigned char> bytes) {
    DecodedPicture picture;
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        return picture;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (data == nullptr) {
        return picture;
    }
    if (width <= 0 || height <= 0 || static_cast<uint32_t>(width) > kMostPictureSide ||
        static_cast<uint32_t>(height) > kMostPictureSide) {
        stbi_image_free(data);
        return picture;
    }
    // stb's buffer comes from its own allocator: moved into one of ours, so
    // every picture is freed the same way.
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    PixelBuffer pixels(static_cast<unsigned char*>(allocatePictureMemory(size)));
    if (pixels != nullptr) {
        std::memcpy(pixels.get(), data, size);
        picture = {std::move(pixels), width, height};
    }
    stbi_image_free(data);
    return picture;
}

using PngContext = std::unique_ptr<spng_ctx, FreeContext>;

// A libspng decoder over `bytes` with the picture's header read into
// `header`, and the size its RGBA pixels take into `size`; null when libspng
// refuses the bytes.
PngContext openPng(std::span<const unsigned char> bytes, spng_ihdr& header, size_t& size) {
    // The checksums are not checked (stb does not either): a damaged file
    // shows as data that does not inflate or ends too soon, which both refuse.
    PngContext context(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
    if (context == nullptr || spng_set_crc_action(context.get(), SPNG_CRC_USE, SPNG_CRC_USE) != 0 ||
        spng_set_image_limits(context.get(), kMostPictureSide, kMostPictureSide) != 0 ||
        spng_set_png_buffer(context.get(), bytes.data(), bytes.size()) != 0 ||
        spng_get_ihdr(context.get(), &header) != 0 ||
        spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &size) != 0 ||
        size != static_cast<size_t>(header.width) * header.height * 4) {
        return nullptr;
    }
    return context;
}

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool isPng(std::span<const unsigned char> bytes) {
    return bytes.size() >= sizeof(kSignature) &&
           std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

// Decodes a PNG straight into a room whose rows are at least a row of RGBA
// wide, a row at a time, and gathers each row's facts and puts it in the
// room's order while it is still in the cache. Interlaced pictures, whose
// rows come more than once, are decoded whole and then looked at.
bool decodePngInto(std::span<const unsigned char> bytes, const PixelRoom& room, PixelFacts& facts) {
    spng_ihdr header{};
    size_t size = 0;
    const PngContext context = openPng(bytes, header, size);
    if (context == nullptr || header.width != static_cast<uint32_t>(room.width) ||
        header.height != static_cast<uint32_t>(room.height)) {
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(room.width) * 4;
    PixelFactsGatherer gatherer;
    auto lookAt = [&](uint8_t* row) {
        gatherer.addRow(row, room.width);
        if (room.bgra) {
            swapRedAndBlue(row, room.width);
        }
    };
    if (header.interlace_method != 0) {
        if (room.pitch != static_cast<int>(rowBytes) ||
            spng_decode_image(context.get(), room.pixels, size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0) {
            return false;
        }
        for (int y = 0; y < room.height; ++y) {
            lookAt(room.pixels + static_cast<ptrdiff_t>(y) * room.pitch);
        }
        facts = gatherer.facts();
        return true;
    }
    if (spng_decode_image(context.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE) != 0) {
        return false;
    }
    for (int y = 0; y < room.height; ++y) {
        uint8_t* row = room.pixels + static_cast<ptrdiff_t>(y) * room.pitch;
        const int result = spng_decode_row(context.get(), row, rowBytes);
        // The last row ends the image.
        if (result != 0 && !(result == SPNG_EOI && y == room.height - 1)) {
            return false;
        }
        lookAt(row);
    }
    facts = gatherer.facts();
    return true;
}

}  // namespace

DecodedPicture decodePng(std::span<const unsigned char> bytes) {
    DecodedPicture picture;
    spng_ihdr header{};
    size_t size = 0;
    const PngContext context = openPng(bytes, header, size);
    if (context == nullptr) {
        return picture;
    }
    PixelBuffer pixels(static_cast<unsigned char*>(allocatePictureMemory(size)));
    if (pixels == nullptr ||
        spng_decode_image(context.get(), pixels.get(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0) {
        return picture;
    }
    picture = {std::move(pixels), static_cast<int>(header.width), static_cast<int>(header.height)};
    return picture;
}

bool decodePictureInto(std::span<const unsigned char> bytes, const PixelRoom& room, PixelFacts& facts) {
    if (room.empty() || room.width <= 0 || room.height <= 0 || room.pitch < room.width * 4) {
        return false;
    }
    if (isPng(bytes) && decodePngInto(bytes, room, facts)) {
        return true;
    }
    // A picture libspng refuses: decoded aside and copied in.
    const DecodedPicture picture = decodePicture(bytes);
    if (picture.pixels == nullptr || picture.width != room.width || picture.height != room.height) {
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(room.width) * 4;
    PixelFactsGatherer gatherer;
    for (int y = 0; y < room.height; ++y) {
        uint8_t* row = room.pixels + static_cast<ptrdiff_t>(y) * room.pitch;
        std::memcpy(row, picture.pixels.get() + static_cast<size_t>(y) * rowBytes, rowBytes);
        gatherer.addRow(row, room.width);
        if (room.bgra) {
            swapRedAndBlue(row, room.width);
        }
    }
    facts = gatherer.facts();
    return true;
}

DecodedPicture decodePicture(std::span<const unsigned char> bytes) {
    if (isPng(bytes)) {
        if (DecodedPicture picture = decodePng(bytes); picture.pixels != nullptr) {
            return picture;
        }
    }
    return decodeWithStb(bytes);
}

}  // namespace engine
