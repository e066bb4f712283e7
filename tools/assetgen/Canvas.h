// An RGBA picture the asset generator paints placeholders on: a rounded box
// with a darker border, a soft round dot for particles, smooth-edged ellipses
// and polygons, another picture scaled into a box, see-through holes, and text
// laid out to fit a box (shrunk, and split over up to three lines at "_", "-",
// "." or spaces). Pixels are straight (not premultiplied) alpha, rows from the
// top. An origin shift lets a painter draw in its own coordinates.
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

/// A picture in memory: straight-alpha RGBA, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
};

struct Point {
    float x = 0;
    float y = 0;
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

    /// Paints an ellipse of `fill` centred on (cx, cy) with radii rx and ry,
    /// smoothing its edge.
    void ellipse(float cx, float cy, float rx, float ry, Rgba fill);
    /// Paints the axis-aligned rectangle from (x0, y0) to (x1, y1), smoothing its edges.
    void rect(float x0, float y0, float x1, float y1, Rgba fill);
    /// Paints the polygon through `points` (any winding, even-odd filling).
    void polygon(const std::vector<Point>& points, Rgba fill);
    /// Paints a soft ellipse that fades from `centre` to transparent at its edge.
    void glow(float cx, float cy, float rx, float ry, Rgba centre);
    /// Draws `image` scaled into (x, y, w, h), keeping its proportions and
    /// centring it there.
    void drawImage(const Image& image, float x, float y, float w, float h);
    /// Makes the rectangle (x, y, w, h) transparent with corners rounded as
    /// roundedBox rounds them, so a card seen through it shows no corner gaps.
    void clearRounded(int x, int y, int w, int h);
    /// Moves what later calls paint by (dx, dy); replaces the previous shift. Default (0, 0).
    void setOrigin(float dx, float dy) {
        m_originX = dx;
        m_originY = dy;
    }
    /// Keeps later painting inside (x, y, w, h) of the picture (not shifted by
    /// the origin); replaces the previous limit. Default: the whole picture.
    void setClip(int x, int y, int w, int h);
    /// The picture as an Image.
    [[nodiscard]] Image image() const { return {m_width, m_height, m_pixels}; }

    /// The picture as PNG bytes.
    [[nodiscard]] std::string encodePng() const;

private:
    void blend(int x, int y, Rgba colour, float coverage);
    void drawLine(const Font& font, const std::string& text, float left, float baseline, float pixelHeight,
                  Rgba colour);

    // Paints `fill` where `inside(x, y)` holds, over the box (x0, y0)-(x1, y1)
    // in painter coordinates, with 4 x 4 samples a pixel for smooth edges.
    template <typename Inside>
    void fillWhere(float x0, float y0, float x1, float y1, Rgba fill, Inside inside);

    int m_width = 1;
    int m_height = 1;
    std::vector<uint8_t> m_pixels;
    float m_originX = 0;
    float m_originY = 0;
    int m_clipX0 = 0;
    int m_clipY0 = 0;
    int m_clipX1 = 1;
    int m_clipY1 = 1;
};

/// A stable hash of a name (FNV-1a), for per-file variety that never changes.
uint32_t nameHash(const std::string& name);

/// The code points of UTF-8 `text`; a broken byte counts as one '?'.
std::vector<int> codepoints(const std::string& text);

/// `image` recoloured in `colour`, keeping its shading: the picture's main
/// tone becomes `colour`, darker parts (outlines, shadows) darker and lighter
/// parts (highlights) lighter in the same proportion; alpha is kept.
[[nodiscard]] Image recoloured(const Image& image, Rgba colour);

/// `colour` with its red, green and blue scaled by `factor` (clamped).
Rgba shade(Rgba colour, float factor);
/// Near-black or white, whichever reads better on `background`.
Rgba textColourOn(Rgba background);

}  // namespace assetgen
