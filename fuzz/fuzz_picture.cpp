// Feeds arbitrary bytes to the picture decoder as a picture file's contents,
// then checks what a decoded picture promises: a size within the decoder's
// limits and every one of its width x height x 4 bytes readable (the
// sanitizers catch a buffer shorter than that). A PNG that libspng decodes
// has the size stb reads from its header when stb reads one (the scene is
// laid out with stb's size and the pixels come from libspng). A picture that
// decodes also decodes into a room of its size (a renderer's copy, its rows
// padded), with the same pixels in blue-first order and nothing written past
// a row's end.
#include <stb/stb_image.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/media/PictureDecoder.h"

namespace {

void checkPicture(const engine::DecodedPicture& picture) {
    if (picture.pixels == nullptr) {
        return;
    }
    if (picture.width <= 0 || picture.height <= 0 || static_cast<uint32_t>(picture.width) > engine::kMostPictureSide ||
        static_cast<uint32_t>(picture.height) > engine::kMostPictureSide) {
        std::abort();
    }
    const size_t size = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4;
    unsigned sum = 0;
    for (size_t i = 0; i < size; i += 61) {
        sum += picture.pixels[i];
    }
    sum += picture.pixels[size - 1];
    // Keeps the reads.
    volatile unsigned kept = sum;
    (void)kept;
}

// A room of the picture's size, rows padded with a marker byte: decoding into
// it gives `picture`'s pixels, red and blue swapped, and leaves the padding.
void checkRoom(std::span<const unsigned char> bytes, const engine::DecodedPicture& picture) {
    // Large pictures are left to the plain decode: a room doubles the work.
    constexpr size_t kMostRoomPixels = 1 << 16;
    if (picture.pixels == nullptr ||
        static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) > kMostRoomPixels) {
        return;
    }
    constexpr int kPadding = 8;
    constexpr uint8_t kMarker = 0x5a;
    const int pitch = picture.width * 4 + kPadding;
    std::vector<uint8_t> memory(static_cast<size_t>(pitch) * static_cast<size_t>(picture.height), kMarker);
    engine::PixelFacts facts;
    if (!engine::decodePictureInto(bytes, {memory.data(), pitch, picture.width, picture.height, true}, facts)) {
        std::abort();
    }
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* row = memory.data() + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        const uint8_t* rgba = picture.pixels.get() + static_cast<size_t>(y) * static_cast<size_t>(picture.width) * 4;
        for (int x = 0; x < picture.width * 4; x += 4) {
            if (row[x] != rgba[x + 2] || row[x + 1] != rgba[x + 1] || row[x + 2] != rgba[x] ||
                row[x + 3] != rgba[x + 3]) {
                std::abort();
            }
        }
        for (int i = picture.width * 4; i < pitch; ++i) {
            if (row[i] != kMarker) {
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    const engine::DecodedPicture picture = engine::decodePicture(bytes);
    checkPicture(picture);
    checkRoom(bytes, picture);
    const engine::DecodedPicture png = engine::decodePng(bytes);
    checkPicture(png);
    if (png.pixels != nullptr) {
        int width = 0;
        int height = 0;
        int channels = 0;
        if (stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels) != 0 &&
            (width != png.width || height != png.height)) {
            std::abort();
        }
    }
    return 0;
}
