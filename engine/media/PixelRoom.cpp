#include "engine/media/PixelRoom.h"

#include <cstring>

namespace engine {

PixelFacts factsOfPixels(const uint8_t* pixels, int width, int height, int pitch) {
    PixelFacts facts;
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return facts;
    }
    uint32_t first = 0;
    std::memcpy(&first, pixels, 4);
    bool opaque = true;
    bool oneColour = true;
    for (int y = 0; y < height && (opaque || oneColour); ++y) {
        const uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width && (opaque || oneColour); ++x) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * 4, 4);
            opaque = opaque && row[x * 4 + 3] == 255;
            oneColour = oneColour && pixel == first;
        }
    }
    facts.opaque = opaque;
    facts.oneColour = oneColour;
    facts.colour = {pixels[0], pixels[1], pixels[2], pixels[3]};
    return facts;
}

}  // namespace engine
