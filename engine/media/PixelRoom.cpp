#include "engine/media/PixelRoom.h"

#include <bit>
#include <cstring>

namespace engine {

namespace {

// Four pixels as 32-bit words, which the compiler keeps in one vector register.
using Lanes = uint32_t __attribute__((vector_size(16)));
constexpr int kLanes = 4;

Lanes load(const uint8_t* at) {
    Lanes lanes;
    std::memcpy(&lanes, at, sizeof lanes);
    return lanes;
}

uint32_t word(const uint8_t* at) {
    uint32_t pixel = 0;
    std::memcpy(&pixel, at, 4);
    return pixel;
}

// The alpha byte of a pixel read as a little- or big-endian word.
constexpr uint32_t kAlphaBits = std::endian::native == std::endian::little ? 0xff000000u : 0x000000ffu;

}  // namespace

void PixelFactsGatherer::addRow(const uint8_t* row, int width) {
    if (row == nullptr || width <= 0 || settled()) {
        ++m_rows;
        return;
    }
    if (m_rows++ == 0) {
        m_first = word(row);
    }
    // Whole groups of pixels first, then the few left over.
    Lanes alpha = {kAlphaBits, kAlphaBits, kAlphaBits, kAlphaBits};
    Lanes differ = {0, 0, 0, 0};
    const Lanes first = {m_first, m_first, m_first, m_first};
    int x = 0;
    for (; x + kLanes <= width; x += kLanes) {
        const Lanes pixels = load(row + static_cast<ptrdiff_t>(x) * 4);
        alpha &= pixels;
        differ |= pixels ^ first;
    }
    uint32_t alphaLeft = kAlphaBits;
    uint32_t differLeft = 0;
    for (; x < width; ++x) {
        const uint32_t pixel = word(row + static_cast<ptrdiff_t>(x) * 4);
        alphaLeft &= pixel;
        differLeft |= pixel ^ m_first;
    }
    for (int lane = 0; lane < kLanes; ++lane) {
        alphaLeft &= alpha[lane];
        differLeft |= differ[lane];
    }
    m_opaque = m_opaque && (alphaLeft & kAlphaBits) == kAlphaBits;
    m_oneColour = m_oneColour && differLeft == 0;
}

PixelFacts PixelFactsGatherer::facts() const {
    PixelFacts facts;
    if (m_rows == 0) {
        return facts;
    }
    facts.opaque = m_opaque;
    facts.oneColour = m_oneColour;
    uint8_t bytes[4];
    std::memcpy(bytes, &m_first, 4);
    facts.colour = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return facts;
}

void swapRedAndBlue(uint8_t* row, int width) {
    if (row == nullptr) {
        return;
    }
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Red is a little-endian word's low byte and blue its third: four
        // pixels at a time, the rest a byte at a time.
        const Lanes kept = {0xff00ff00u, 0xff00ff00u, 0xff00ff00u, 0xff00ff00u};
        const Lanes low = {0xffu, 0xffu, 0xffu, 0xffu};
        for (; x + kLanes <= width; x += kLanes) {
            uint8_t* at = row + static_cast<ptrdiff_t>(x) * 4;
            const Lanes pixels = load(at);
            const Lanes turned = (pixels & kept) | ((pixels >> 16) & low) | ((pixels & low) << 16);
            std::memcpy(at, &turned, sizeof turned);
        }
    }
    for (; x < width; ++x) {
        uint8_t* at = row + static_cast<ptrdiff_t>(x) * 4;
        const uint8_t red = at[0];
        at[0] = at[2];
        at[2] = red;
    }
}

PixelFacts factsOfPixels(const uint8_t* pixels, int width, int height, int pitch) {
    PixelFactsGatherer gatherer;
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return gatherer.facts();
    }
    for (int y = 0; y < height && !gatherer.settled(); ++y) {
        gatherer.addRow(pixels + static_cast<ptrdiff_t>(y) * pitch, width);
    }
    return gatherer.facts();
}

}  // namespace engine
