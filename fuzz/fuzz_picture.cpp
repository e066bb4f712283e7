// Feeds arbitrary bytes to the picture decoder as a picture file's contents,
// then checks what a decoded picture promises: a size within the decoder's
// limits and every one of its width x height x 4 bytes readable (the
// sanitizers catch a buffer shorter than that). A PNG that libspng decodes
// has the size stb reads from its header when stb reads one (the scene is
// laid out with stb's size and the pixels come from libspng).
#include <stb/stb_image.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    const engine::DecodedPicture picture = engine::decodePicture(bytes);
    checkPicture(picture);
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
