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

}  // namespace

DecodedPicture decodePng(std::span<const unsigned char> bytes) {
    DecodedPicture picture;
    // The checksums are not checked (stb does not either): a damaged file
    // shows as data that does not inflate or ends too soon, which both refuse.
    std::unique_ptr<spng_ctx, FreeContext> context(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
    if (context == nullptr || spng_set_crc_action(context.get(), SPNG_CRC_USE, SPNG_CRC_USE) != 0 ||
        spng_set_image_limits(context.get(), kMostPictureSide, kMostPictureSide) != 0 ||
        spng_set_png_buffer(context.get(), bytes.data(), bytes.size()) != 0) {
        return picture;
    }
    spng_ihdr header{};
    size_t size = 0;
    if (spng_get_ihdr(context.get(), &header) != 0 ||
        spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &size) != 0 ||
        size != static_cast<size_t>(header.width) * header.height * 4) {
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

DecodedPicture decodePicture(std::span<const unsigned char> bytes) {
    constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() >= sizeof(kSignature) && std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
        if (DecodedPicture picture = decodePng(bytes); picture.pixels != nullptr) {
            return picture;
        }
    }
    return decodeWithStb(bytes);
}

}  // namespace engine
