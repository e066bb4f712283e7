// An RGBA picture the asset generator paints placeholders on: a rounded box
// with a darker border, a soft round dot for particles, and text laid out to
// fit a box (shrunk, and split over up to three lines at "_", "-", "." or
// spaces). Pixels are straight (not premultiplied) alpha, rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <stb/stb_truetype.h>

namespace assetgen {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
};

/// A TrueType font read from a file, shared read-only by every thread.
class Font {
public:
    /// Reads and parses `path`; false (and an empty font) when it cannot.
    bool load(const std::string& path);
    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    [[nodiscard]] const stbtt_fontinfo& info() const { return m_info; }
    [[nodiscard]] const std::vector<unsigned char>& bytes() const { return m_bytes; }
    /// The width of `text` in pixels when drawn `pixelHeight` high.
    [[nodiscard]] float measure(const std::string& text, float pixelHeight) const;

private:
    std::vector<unsigned char> m_bytes;
    stbtt_fontinfo m_info{};
    bool m_loaded = false;
};

class Canvas {
public:
    /// A fully transparent picture of `width` x `height` (both at least 1).
    Canvas(int width, int height);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] const std::vector<uint8_t>& pixels() const { return m_pixels; }

    /// Paints a box of `fill` with rounded corners and a border of `border`
    /// over the rectangle (x, y, w, h), smoothing its edges. Tiny boxes get
    /// neither corners nor border.
    void roundedBox(int x, int y, int w, int h, Rgba fill, Rgba border);
    /// Paints a round dot that fades from `centre` to transparent at its edge,
    /// filling the whole picture.
    void softDot(Rgba centre);
    /// Draws `text` as large as fits inside (x, y, w, h), centred, at most
    /// `largest` pixels high; returns false when even the smallest size would
    /// not fit (nothing is drawn then).
    bool fitText(const Font& font, const std::string& text, int x, int y, int w, int h, Rgba colour,
                 float largest = 48);

    /// The picture as PNG bytes.
    [[nodiscard]] std::string encodePng() const;

private:
    void blend(int x, int y, Rgba colour, float coverage);
    void drawLine(const Font& font, const std::string& text, float left, float baseline, float pixelHeight,
                  Rgba colour);

    int m_width = 1;
    int m_height = 1;
    std::vector<uint8_t> m_pixels;
};

/// `colour` with its red, green and blue scaled by `factor` (clamped).
Rgba shade(Rgba colour, float factor);
/// Near-black or white, whichever reads better on `background`.
Rgba textColourOn(Rgba background);

}  // namespace assetgen
