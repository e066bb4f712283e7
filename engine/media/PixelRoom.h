// Memory of a renderer's own copy of a picture that a decoder may write the
// picture's pixels straight into, and what the renderer wants to know of
// those pixels once they are there. On the software renderer a picture's copy
// is plain memory: a worker decoding into it saves the main thread the
// picture's upload (a reordering copy of every pixel), and the memory of a
// second buffer.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace engine {

/// Where a picture's pixels go: rows from the top, `pitch` bytes apart.
struct PixelRoom {
    uint8_t* pixels = nullptr;  // null: no room
    int pitch = 0;
    int width = 0;
    int height = 0;
    // The bytes of a pixel are blue, green, red, alpha (a 32-bit ARGB word on
    // a little-endian machine) rather than red, green, blue, alpha.
    bool bgra = false;

    [[nodiscard]] bool empty() const { return pixels == nullptr; }
};

/// What drawing a picture can be made quicker by knowing of its pixels.
struct PixelFacts {
    // Every pixel fully opaque.
    bool opaque = false;
    // Every pixel the same colour, which is `colour`.
    bool oneColour = false;
    // The first pixel's colour.
    Color4B colour{};
};

/// The facts of `pixels` (RGBA, rows `pitch` bytes apart, `width` pixels a
/// row); a picture with no pixels has none of them. Most pictures have a
/// transparent pixel and several colours in their first row, which ends the look.
[[nodiscard]] PixelFacts factsOfPixels(const uint8_t* pixels, int width, int height, int pitch);

/// Gathers the facts of a picture a row at a time, so a decoder can look at
/// each row while it is still in the cache. Rows are RGBA.
class PixelFactsGatherer {
public:
    /// Looks at the next row of `width` pixels (the first row gives the colour).
    void addRow(const uint8_t* row, int width);
    /// True once neither fact can hold any more: later rows need not be looked at.
    [[nodiscard]] bool settled() const { return m_rows > 0 && !m_opaque && !m_oneColour; }
    /// The facts of the rows looked at; none when there were none.
    [[nodiscard]] PixelFacts facts() const;

private:
    int m_rows = 0;
    uint32_t m_first = 0;
    bool m_opaque = true;
    bool m_oneColour = true;
};

/// RGBA to BGRA in place (or back): red and blue change places in each of a
/// row's `width` pixels.
void swapRedAndBlue(uint8_t* row, int width);

}  // namespace engine
