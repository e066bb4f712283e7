/*
 * Paints shapes, pictures and fitted labels into an RGBA buffer in memory and turns the result
 * into PNG bytes. The drawing methods work out how much of each pixel a shape covers and hand that
 * share to blend, which applies the clip and mixes the colour in; clearRounded instead lowers
 * alpha directly. Most shapes add the canvas origin to their coordinates first, while the clip is
 * held in plain canvas pixels. Text needs a loaded Font: fitText picks the line breaks and size by
 * measuring, then drawLine rasterises each line. The free functions at the end derive colours and
 * hashes without touching a canvas.
 */
#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

namespace assetgen {
namespace {

// Text smaller than this would be an unreadable smudge; leave it out.
constexpr float kSmallestText = 4;
// The search for cut points in fitText is written for two or three lines, so a higher limit needs
// another loop there as well.
constexpr int kMostLines = 3;

// Pieces of a label that may end a line: each piece ends after a separator.
std::vector<std::string> breakablePieces(const std::string& text) {
    // The separator stays with the piece before it, so "door_key.png" gives "door_", "key." and
    // "png". Joining all the pieces gives the text back, apart from spaces trimmed at the end of a
    // line.
    std::vector<std::string> pieces;
    std::string current;
    for (char c : text) {
        current += c;
        if (c == '_' || c == '-' || c == '.' || c == ' ') {
            pieces.push_back(current);
            current.clear();
        }
    }
    if (!current.empty()) {
        pieces.push_back(current);
    }
    return pieces;
}

// Takes the half-open range from `from` up to but not including `to`, so neighbouring lines can
// share a cut index without repeating a piece.
std::string joined(const std::vector<std::string>& pieces, size_t from, size_t to) {
    std::string line;
    for (size_t i = from; i < to; ++i) {
        line += pieces[i];
    }
    // A space that ended a line is not drawn.
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line;
}

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// Decodes UTF-8 by reading the sequence length from the lead byte. A byte that cannot start a
// sequence, or a sequence cut off by the end of the text, becomes '?' and only one byte is
// skipped, so decoding picks up again at the next one. E2 82 at the very end therefore gives two
// question marks.
std::vector<int> codepoints(const std::string& text) {
    std::vector<int> result;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            result.push_back('?');
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte, and each following byte adds six bits.
        // For C3 A9 the lead leaves 3, and (3 << 6) | 0x29 is E9, the letter é.
        int code = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        }
        result.push_back(code);
        i += static_cast<size_t>(length);
    }
    return result;
}

bool Font::load(const std::string& path) {
    // Cleared first, so a failed reload leaves the font marked as not loaded even if an earlier
    // load succeeded.
    m_loaded = false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    // stb_truetype keeps a pointer to these bytes and does not copy them, so m_bytes must stay
    // alive and unchanged for as long as m_info is used.
    m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(m_bytes.data(), 0);
    m_loaded = offset >= 0 && stbtt_InitFont(&m_info, m_bytes.data(), offset) != 0;
    return m_loaded;
}

// Adds up advances and kerning exactly as drawLine moves its pen, which is what makes centred
// lines land where fitText expects them. The width grows in proportion to pixelHeight, so
// measuring at height 1 gives the width per pixel of text height.
float Font::measure(const std::string& text, float pixelHeight) const {
    const float scale = stbtt_ScaleForPixelHeight(&m_info, pixelHeight);
    const std::vector<int> codes = codepoints(text);
    float width = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&m_info, codes[i], &advance, &bearing);
        width += static_cast<float>(advance) * scale;
        if (i + 1 < codes.size()) {
            width += static_cast<float>(stbtt_GetCodepointKernAdvance(&m_info, codes[i], codes[i + 1])) * scale;
        }
    }
    return width;
}

// Sizes below 1 are raised to 1, so the pixel buffer is never empty. It starts as zeros, which
// blend takes as nothing painted yet.
Canvas::Canvas(int width, int height)
    : m_width(std::max(1, width)),
      m_height(std::max(1, height)),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0),
      m_clipX1(m_width),
      m_clipY1(m_height) {}

// The rectangle is in canvas pixels, without the origin, and its right and bottom edges are
// exclusive. Parts outside the canvas are cut off: x = -10 with w = 30 leaves columns 0 to 19. A
// negative size gives an empty clip, because the far edge cannot fall below the near one.
void Canvas::setClip(int x, int y, int w, int h) {
    m_clipX0 = std::clamp(x, 0, m_width);
    m_clipY0 = std::clamp(y, 0, m_height);
    m_clipX1 = std::clamp(x + w, m_clipX0, m_width);
    m_clipY1 = std::clamp(y + h, m_clipY0, m_height);
}

// Coordinates are final canvas pixels, so callers add the origin before they get here. Pixels
// outside the clip are dropped, which keeps the buffer access below in range and lets callers pass
// positions that are off the canvas.
void Canvas::blend(int x, int y, Rgba colour, float coverage) {
    if (x < m_clipX0 || y < m_clipY0 || x >= m_clipX1 || y >= m_clipY1 || coverage <= 0) {
        return;
    }
    uint8_t* p = &m_pixels[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
    const float source = std::min(coverage, 1.0f) * static_cast<float>(colour.a) / 255.0f;
    // Painting over nothing, or fully over something: no mixing needed. This
    // is most pixels of a placeholder, and keeps big pictures quick.
    if (p[3] == 0 || source >= 1) {
        p[0] = colour.r;
        p[1] = colour.g;
        p[2] = colour.b;
        p[3] = static_cast<uint8_t>(source * 255.0f + 0.5f);
        return;
    }
    // Colours are stored without being multiplied by alpha, so the weighted sum is divided by the
    // resulting alpha. Half-covering opaque black with opaque white gives (255 * 0.5 + 0) / 1,
    // stored as 128. The divisor cannot be 0 here, since a pixel with alpha 0 took the early
    // return.
    const float below = static_cast<float>(p[3]) / 255.0f;
    const float out = source + below * (1 - source);
    auto mix = [&](uint8_t top, uint8_t bottom) {
        const float value =
            (static_cast<float>(top) * source + static_cast<float>(bottom) * below * (1 - source)) / out;
        return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
    };
    p[0] = mix(colour.r, p[0]);
    p[1] = mix(colour.g, p[1]);
    p[2] = mix(colour.b, p[2]);
    p[3] = static_cast<uint8_t>(out * 255.0f + 0.5f);
}

void Canvas::roundedBox(int x, int y, int w, int h, Rgba fill, Rgba border) {
    if (w <= 0 || h <= 0) {
        return;
    }
    x += static_cast<int>(std::lround(m_originX));
    y += static_cast<int>(std::lround(m_originY));
    const int shortest = std::min(w, h);
    // A box this thin has no room for corners and a border, so it is filled plainly and the border
    // colour is not used.
    if (shortest < 6) {
        for (int py = y; py < y + h; ++py) {
            for (int px = x; px < x + w; ++px) {
                blend(px, py, fill, 1);
            }
        }
        return;
    }
    // Corners and border grow with the box up to a size that still reads as a
    // frame on a full-screen picture.
    const float radius = std::clamp(static_cast<float>(shortest) * 0.12f, 2.0f, 24.0f);
    // A shorter side of 100 gives a radius of 12 and a border of 3 (2.5 rounded up). From 200
    // upwards both stay at their upper limits, 24 and 4.
    const float borderWidth = std::clamp(std::round(static_cast<float>(shortest) / 40.0f), 1.0f, 4.0f);
    const float halfW = static_cast<float>(w) / 2;
    const float halfH = static_cast<float>(h) / 2;
    const float centreX = static_cast<float>(x) + halfW;
    const float centreY = static_cast<float>(y) + halfH;
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            // Signed distance from the pixel centre to the rounded outline
            // (negative inside), which gives smooth edges for free.
            const float qx = std::fabs(static_cast<float>(px) + 0.5f - centreX) - (halfW - radius);
            const float qy = std::fabs(static_cast<float>(py) + 0.5f - centreY) - (halfH - radius);
            // Away from the corners the distance is a plain difference.
            const float distance =
                (qx <= 0 || qy <= 0) ? std::max(qx, qy) - radius : std::sqrt(qx * qx + qy * qy) - radius;
            // A pixel whose centre lies on the outline is half covered. Half a pixel further in it
            // is fully covered, and half a pixel further out it is left alone.
            const float coverage = clamp01(0.5f - distance);
            if (coverage <= 0) {
                continue;
            }
            // The share of fill against border, rising from 0 to 1 across one pixel at the
            // border's inner edge. With a border of 3, a depth of 2.5 is still all border, 3 is an
            // even mix and 3.5 is all fill.
            const float inner = clamp01(-distance - borderWidth + 0.5f);
            if (inner >= 1) {
                blend(px, py, fill, coverage);
                continue;
            }
            if (inner <= 0) {
                blend(px, py, border, coverage);
                continue;
            }
            // Border and fill are mixed into one colour and blended once, because two blends on
            // the same pixel would make a see-through box denser along this edge.
            auto towards = [inner](uint8_t from, uint8_t to) {
                return static_cast<uint8_t>(static_cast<float>(from) + (static_cast<float>(to) - from) * inner + 0.5f);
            };
            blend(px, py,
                  {towards(border.r, fill.r), towards(border.g, fill.g), towards(border.b, fill.b),
                   towards(border.a, fill.a)},
                  coverage);
        }
    }
}

// Fills the whole canvas around its own middle and ignores the origin. On a canvas that is not
// square the dot becomes an ellipse touching all four sides, and the corners, where fade is 0,
// stay untouched.
void Canvas::softDot(Rgba centre) {
    const float halfW = static_cast<float>(m_width) / 2;
    const float halfH = static_cast<float>(m_height) / 2;
    for (int py = 0; py < m_height; ++py) {
        for (int px = 0; px < m_width; ++px) {
            const float dx = (static_cast<float>(px) + 0.5f - halfW) / halfW;
            const float dy = (static_cast<float>(py) + 0.5f - halfH) / halfH;
            const float fade = clamp01(1 - std::sqrt(dx * dx + dy * dy));
            // White-hot in the middle, the row's colour towards the edge.
            const float white = fade * fade;
            // Halfway out fade is 0.5, so the colour has moved a quarter of the way to white (a
            // red of 100 becomes 139) and is laid on at a coverage of about 0.35.
            Rgba colour;
            colour.r = static_cast<uint8_t>(std::lround(centre.r + (255 - centre.r) * white));
            colour.g = static_cast<uint8_t>(std::lround(centre.g + (255 - centre.g) * white));
            colour.b = static_cast<uint8_t>(std::lround(centre.b + (255 - centre.b) * white));
            colour.a = centre.a;
            blend(px, py, colour, std::pow(fade, 1.5f));
        }
    }
}

void Canvas::drawLine(const Font& font, const std::string& text, float left, float baseline, float pixelHeight,
                      Rgba colour) {
    const stbtt_fontinfo& info = font.info();
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    const std::vector<int> codes = codepoints(text);
    // The baseline is rounded to a whole row, so all letters of a line sit on the same one. Across
    // the line the fraction is kept, as `shift`, to keep the spacing even.
    const int baseRow = static_cast<int>(std::lround(baseline));
    float pen = left;
    std::vector<unsigned char> glyph;
    for (size_t i = 0; i < codes.size(); ++i) {
        const float column = std::floor(pen);
        // A pen at 10.25 draws into column 10 with the glyph shifted by 0.25. The box and the
        // bitmap calls must get the same scale and shift, or the bitmap would not match the size
        // reserved for it.
        const float shift = pen - column;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(&info, codes[i], scale, scale, shift, 0, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0;
        const int gh = y1 - y0;
        // A space has an empty box: nothing is drawn for it, but the pen still moves on below.
        if (gw > 0 && gh > 0) {
            glyph.assign(static_cast<size_t>(gw) * static_cast<size_t>(gh), 0);
            stbtt_MakeCodepointBitmapSubpixel(&info, glyph.data(), gw, gh, gw, scale, scale, shift, 0, codes[i]);
            for (int gy = 0; gy < gh; ++gy) {
                for (int gx = 0; gx < gw; ++gx) {
                    const float coverage = static_cast<float>(glyph[static_cast<size_t>(gy * gw + gx)]) / 255.0f;
                    // The glyph's box is relative to the pen and the baseline, with rows counted
                    // downwards, so y0 is negative for the parts above the baseline.
                    blend(static_cast<int>(column) + x0 + gx, baseRow + y0 + gy, colour, coverage);
                }
            }
        }
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&info, codes[i], &advance, &bearing);
        pen += static_cast<float>(advance) * scale;
        if (i + 1 < codes.size()) {
            pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&info, codes[i], codes[i + 1])) * scale;
        }
    }
}

bool Canvas::fitText(const Font& font, const std::string& text, int x, int y, int w, int h, Rgba colour,
                     float largest) {
    // False means that nothing was drawn. That is the answer here, and also further down when no
    // layout reaches the smallest readable size.
    if (!font.isLoaded() || text.empty() || w <= 0 || h <= 0) {
        return false;
    }
    x += static_cast<int>(std::lround(m_originX));
    y += static_cast<int>(std::lround(m_originY));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font.info(), &ascent, &descent, &gap);
    // The line gap as a share of the text height. The descent is negative, so ascent 800, descent
    // -200 and gap 100 give 100 / 1000 = 0.1.
    const float gapPerPixel = static_cast<float>(gap) / static_cast<float>(ascent - descent);

    // Try one, two and three lines; keep the layout that allows the largest text.
    const std::vector<std::string> pieces = breakablePieces(text);
    std::vector<std::string> bestLines;
    float bestHeight = 0;
    // There can be no more lines than pieces, so a label without separators is only tried on one
    // line.
    for (int count = 1; count <= kMostLines && static_cast<size_t>(count) <= pieces.size(); ++count) {
        // Cut points chosen so the widest line is as narrow as it can be.
        std::vector<std::string> lines;
        float widest = 0;
        if (count == 1) {
            lines = {joined(pieces, 0, pieces.size())};
        } else {
            float bestWidest = 1e30f;
            const size_t n = pieces.size();
            // `a` ends the first line and `b` the second. For two lines the inner loop runs once,
            // with b at n. For three, b stops short of n so that the last line gets at least one
            // piece: four pieces give the cuts (1,2), (1,3) and (2,3).
            for (size_t a = 1; a < n; ++a) {
                for (size_t b = (count == 3 ? a + 1 : n); b <= n; ++b) {
                    if (count == 3 && b == n) {
                        break;
                    }
                    std::vector<std::string> candidate = {joined(pieces, 0, a)};
                    if (count == 3) {
                        candidate.push_back(joined(pieces, a, b));
                        candidate.push_back(joined(pieces, b, n));
                    } else {
                        candidate.push_back(joined(pieces, a, n));
                    }
                    float candidateWidest = 0;
                    for (const std::string& line : candidate) {
                        candidateWidest = std::max(candidateWidest, font.measure(line, 1));
                    }
                    // Only a strictly narrower candidate replaces the last one, so the earliest
                    // cut wins a tie. "door_key_big" on two lines normally becomes "door_" and
                    // "key_big", as "door_key_" is the wider line.
                    if (candidateWidest < bestWidest) {
                        bestWidest = candidateWidest;
                        lines = std::move(candidate);
                    }
                }
            }
        }
        for (const std::string& line : lines) {
            widest = std::max(widest, font.measure(line, 1));
        }
        // A label of nothing but spaces is trimmed to an empty line of width 0, which must not
        // reach the division below.
        if (lines.empty() || widest <= 0) {
            continue;
        }
        // One gap is counted for every line although only those between lines are drawn, so the
        // text stays a little inside the box. With h = 60, two lines and a gap share of 0.1 the
        // limit is 60 / 2.2, about 27.3.
        const float byHeight = static_cast<float>(h) / (static_cast<float>(count) * (1 + gapPerPixel));
        const float byWidth = static_cast<float>(w) / widest;
        const float size = std::min({largest, byHeight, byWidth});
        // More lines must give noticeably larger text to win, so on a tie the layout with fewer
        // lines is kept.
        if (size > bestHeight + 0.01f) {
            bestHeight = size;
            bestLines = std::move(lines);
        }
    }
    // bestHeight is still 0 if no layout was usable, so past this point bestLines holds at least
    // one line and the size() - 1 below cannot wrap.
    if (bestHeight < kSmallestText) {
        return false;
    }

    const float scale = stbtt_ScaleForPixelHeight(&font.info(), bestHeight);
    const float lineGap = static_cast<float>(gap) * scale;
    const float total =
        static_cast<float>(bestLines.size()) * bestHeight + static_cast<float>(bestLines.size() - 1) * lineGap;
    const float top = static_cast<float>(y) + (static_cast<float>(h) - total) / 2;
    for (size_t i = 0; i < bestLines.size(); ++i) {
        const float lineWidth = font.measure(bestLines[i], bestHeight);
        const float left = static_cast<float>(x) + (static_cast<float>(w) - lineWidth) / 2;
        // Text is placed by its baseline, so each line's top is moved down by the ascent at the
        // chosen size.
        const float baseline =
            top + static_cast<float>(i) * (bestHeight + lineGap) + static_cast<float>(ascent) * scale;
        drawLine(font, bestLines[i], left, baseline, bestHeight, colour);
    }
    return true;
}

// Fills the pixels of a bounding box by the share of 16 sample points that `inside` accepts, for
// shapes whose exact coverage is awkward to work out. The box is given without the origin. It is
// cut to the clip before the loops, so hidden pixels cost no sampling.
template <typename Inside>
void Canvas::fillWhere(float x0, float y0, float x1, float y1, Rgba fill, Inside inside) {
    constexpr int kSamples = 4;
    const int left = std::max(m_clipX0, static_cast<int>(std::floor(x0 + m_originX)));
    const int top = std::max(m_clipY0, static_cast<int>(std::floor(y0 + m_originY)));
    const int right = std::min(m_clipX1, static_cast<int>(std::ceil(x1 + m_originX)));
    const int bottom = std::min(m_clipY1, static_cast<int>(std::ceil(y1 + m_originY)));
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel. The origin is
                    // taken off again, so `inside` sees the same coordinates its caller used.
                    const float x = static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples - m_originX;
                    const float y = static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples - m_originY;
                    hits += inside(x, y) ? 1 : 0;
                }
            }
            blend(px, py, fill, static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, Rgba fill) {
    // Also keeps the test below from dividing by zero.
    if (rx <= 0 || ry <= 0) {
        return;
    }
    fillWhere(cx - rx, cy - ry, cx + rx, cy + ry, fill, [=](float x, float y) {
        const float dx = (x - cx) / rx;
        const float dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    });
}

void Canvas::rect(float x0, float y0, float x1, float y1, Rgba fill) {
    x0 += m_originX;
    x1 += m_originX;
    y0 += m_originY;
    y1 += m_originY;
    const int left = std::max(m_clipX0, static_cast<int>(std::floor(x0)));
    const int top = std::max(m_clipY0, static_cast<int>(std::floor(y0)));
    const int right = std::min(m_clipX1, static_cast<int>(std::ceil(x1)));
    const int bottom = std::min(m_clipY1, static_cast<int>(std::ceil(y1)));
    for (int py = top; py < bottom; ++py) {
        const float rowCover = std::min(y1, static_cast<float>(py + 1)) - std::max(y0, static_cast<float>(py));
        for (int px = left; px < right; ++px) {
            const float columnCover = std::min(x1, static_cast<float>(px + 1)) - std::max(x0, static_cast<float>(px));
            blend(px, py, fill, rowCover * columnCover);
        }
    }
}

// The outline closes itself from the last point to the first. Spans are filled between pairs of
// crossings, so an area that a self-crossing outline goes round twice stays empty.
void Canvas::polygon(const std::vector<Point>& points, Rgba fill) {
    if (points.size() < 3) {
        return;
    }
    float y0 = points[0].y;
    float y1 = y0;
    for (const Point& p : points) {
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Scanlines, four a pixel row: each adds the exact width it covers in
    // every pixel it crosses, so edges come out smooth in both directions.
    constexpr int kRows = 4;
    const int top = std::max(m_clipY0, static_cast<int>(std::floor(y0 + m_originY)));
    const int bottom = std::min(m_clipY1, static_cast<int>(std::ceil(y1 + m_originY)));
    std::vector<float> cover(static_cast<size_t>(m_width) + 1);
    std::vector<float> crossings;
    for (int py = top; py < bottom; ++py) {
        std::fill(cover.begin(), cover.end(), 0.0f);
        // Starts as an empty range, so a row without any span blends nothing.
        int from = m_clipX1;
        int to = m_clipX0;
        for (int sub = 0; sub < kRows; ++sub) {
            const float y = static_cast<float>(py) + (static_cast<float>(sub) + 0.5f) / kRows - m_originY;
            crossings.clear();
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Point& a = points[i];
                const Point& b = points[j];
                // Counting one end as inclusive and the other as exclusive makes a corner shared
                // by two edges that pass through the scanline count once. It also skips level
                // edges, for which the division below would be by zero.
                if ((a.y > y) != (b.y > y)) {
                    crossings.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x + m_originX);
                }
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
                const float xa = std::max(crossings[k], static_cast<float>(m_clipX0));
                const float xb = std::min(crossings[k + 1], static_cast<float>(m_clipX1));
                if (xb <= xa) {
                    continue;
                }
                const int first = static_cast<int>(std::floor(xa));
                // A span ending exactly at 5 has pixel 4 as its last one, not pixel 5 with no
                // width.
                const int last = std::min(m_clipX1 - 1, static_cast<int>(std::ceil(xb)) - 1);
                from = std::min(from, first);
                to = std::max(to, last + 1);
                for (int px = first; px <= last; ++px) {
                    const float covered =
                        std::min(xb, static_cast<float>(px + 1)) - std::max(xa, static_cast<float>(px));
                    // A span from 2.5 to 4 adds 0.125 to pixel 2 and 0.25 to pixel 3. After four
                    // such scanlines they hold 0.5 and 1.
                    cover[static_cast<size_t>(px)] += std::max(0.0f, covered) / kRows;
                }
            }
        }
        for (int px = from; px < to; ++px) {
            // Blended once from the summed coverage. Blending per scanline would give a different,
            // lower density, because each blend covers only part of what still shows through.
            blend(px, py, fill, cover[static_cast<size_t>(px)]);
        }
    }
}

void Canvas::glow(float cx, float cy, float rx, float ry, Rgba centre) {
    if (rx <= 0 || ry <= 0) {
        return;
    }
    const int left = std::max(m_clipX0, static_cast<int>(std::floor(cx - rx + m_originX)));
    const int top = std::max(m_clipY0, static_cast<int>(std::floor(cy - ry + m_originY)));
    const int right = std::min(m_clipX1, static_cast<int>(std::ceil(cx + rx + m_originX)));
    const int bottom = std::min(m_clipY1, static_cast<int>(std::ceil(cy + ry + m_originY)));
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
            const float dx = (static_cast<float>(px) + 0.5f - m_originX - cx) / rx;
            const float dy = (static_cast<float>(py) + 0.5f - m_originY - cy) / ry;
            const float fade = clamp01(1 - std::sqrt(dx * dx + dy * dy));
            // An S-shaped fade that levels off at both the middle and the rim, so neither shows a
            // hard edge: a fade of 0.25 gives about 0.16 and 0.5 gives 0.5. Unlike softDot the
            // colour itself stays the same.
            blend(px, py, centre, fade * fade * (3 - 2 * fade));
        }
    }
}

void Canvas::drawImage(const Image& image, float x, float y, float w, float h) {
    if (image.empty() || w < 1 || h < 1) {
        return;
    }
    // The smaller ratio keeps the picture's proportions and fits it inside the box. A 200 x 100
    // image in a 50 x 50 box becomes 50 x 25 and is then centred in the height left over.
    const float scale = std::min(w / static_cast<float>(image.width), h / static_cast<float>(image.height));
    const int outW = std::max(1, static_cast<int>(std::lround(static_cast<float>(image.width) * scale)));
    const int outH = std::max(1, static_cast<int>(std::lround(static_cast<float>(image.height) * scale)));
    std::vector<uint8_t> scaled(static_cast<size_t>(outW) * static_cast<size_t>(outH) * 4);
    // Alpha channel 3: the resizer weighs colours by their alpha, so edges keep no dark fringe.
    stbir_resize_uint8_srgb(image.pixels.data(), image.width, image.height, 0, scaled.data(), outW, outH, 0, 4, 3, 0);
    const int left = static_cast<int>(std::lround(x + (w - static_cast<float>(outW)) / 2 + m_originX));
    const int top = static_cast<int>(std::lround(y + (h - static_cast<float>(outH)) / 2 + m_originY));
    for (int py = 0; py < outH; ++py) {
        for (int px = 0; px < outW; ++px) {
            const uint8_t* p =
                &scaled[(static_cast<size_t>(py) * static_cast<size_t>(outW) + static_cast<size_t>(px)) * 4];
            if (p[3] != 0) {
                // The picture's alpha is passed as coverage with the colour at 255, so that blend
                // multiplies it in only once.
                blend(left + px, top + py, {p[0], p[1], p[2], 255}, static_cast<float>(p[3]) / 255.0f);
            }
        }
    }
}

// Cuts a rounded hole, with the same corner radius that roundedBox uses for boxes of at least 6
// pixels. It writes alpha itself because blend can only add paint. Neither the origin nor the clip
// is applied, so x and y count from the canvas corner.
void Canvas::clearRounded(int x, int y, int w, int h) {
    const float radius = std::clamp(static_cast<float>(std::min(w, h)) * 0.12f, 2.0f, 24.0f);
    const float halfW = static_cast<float>(w) / 2;
    const float halfH = static_cast<float>(h) / 2;
    const float centreX = static_cast<float>(x) + halfW;
    const float centreY = static_cast<float>(y) + halfH;
    for (int py = std::max(0, y); py < std::min(m_height, y + h); ++py) {
        for (int px = std::max(0, x); px < std::min(m_width, x + w); ++px) {
            const float qx = std::fabs(static_cast<float>(px) + 0.5f - centreX) - (halfW - radius);
            const float qy = std::fabs(static_cast<float>(py) + 0.5f - centreY) - (halfH - radius);
            const float distance =
                (qx <= 0 || qy <= 0) ? std::max(qx, qy) - radius : std::sqrt(qx * qx + qy * qy) - radius;
            uint8_t& alpha =
                m_pixels[(static_cast<size_t>(py) * static_cast<size_t>(m_width) + static_cast<size_t>(px)) * 4 + 3];
            // Inside the outline alpha drops to 0, and outside it stays as it was. On the outline
            // it is halved, so 255 becomes 128 and the hole's edge stays smooth.
            alpha = static_cast<uint8_t>(std::lround(static_cast<float>(alpha) * clamp01(0.5f + distance)));
        }
    }
}

// The encoder passes its output to the callback, which collects it in `bytes`. An empty string
// means that encoding failed.
std::string Canvas::encodePng() const {
    std::string bytes;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (stbi_write_png_to_func(append, &bytes, m_width, m_height, 4, m_pixels.data(), m_width * 4) == 0) {
        return {};
    }
    return bytes;
}

// The 32-bit FNV-1a hash. It depends only on the bytes of the name, so a name gives the same value
// in every run. The cast keeps bytes above 127 from being sign-extended, which would make the
// result depend on the platform's char.
uint32_t nameHash(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// A factor below 1 darkens and one above 1 brightens, with each channel capped: 200 at 1.5 stops
// at 255. Alpha is left alone.
Rgba shade(Rgba colour, float factor) {
    auto scaled = [factor](uint8_t value) {
        return static_cast<uint8_t>(std::lround(std::clamp(static_cast<float>(value) * factor, 0.0f, 255.0f)));
    };
    return {scaled(colour.r), scaled(colour.g), scaled(colour.b), colour.a};
}

Rgba textColourOn(Rgba background) {
    // Green counts most, as it looks brightest. Pure green comes to about 150 and gets dark text,
    // while pure red comes to about 76 and gets white. Alpha is ignored.
    const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return luminance > 140 ? Rgba{25, 25, 25, 255} : Rgba{255, 255, 255, 255};
}

// Gives the picture a new main colour while keeping its shading, by comparing each pixel's
// lightness with the picture's typical one. Alpha is copied unchanged, and a picture without solid
// pixels comes back as it was.
Image recoloured(const Image& image, Rgba colour) {
    Image out = image;
    auto lightness = [&](size_t i) {
        return 0.299f * image.pixels[i] + 0.587f * image.pixels[i + 1] + 0.114f * image.pixels[i + 2];
    };
    // The main tone: the median lightness of the picture's solid pixels, so a
    // thin dark outline or a small highlight does not shift it.
    std::vector<float> solid;
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        if (image.pixels[i + 3] >= 128) {
            solid.push_back(lightness(i));
        }
    }
    if (solid.empty()) {
        return out;
    }
    // Only the middle element has to be in its place, so a full sort is not needed. For an even
    // count this takes the upper of the two middle values.
    std::nth_element(solid.begin(), solid.begin() + static_cast<std::ptrdiff_t>(solid.size() / 2), solid.end());
    // At least 1, so an all-black picture does not cause a division by zero.
    const float main = std::max(solid[solid.size() / 2], 1.0f);
    for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
        // Lightness is read from `image`, not `out`, so channels already rewritten do not affect
        // it. With a main tone of 100 and a target channel of 200, a lightness of 50 gives 100,
        // and 177.5, halfway from 100 to white, gives 228.
        const float t = lightness(i) / main;
        const uint8_t target[3] = {colour.r, colour.g, colour.b};
        for (size_t c = 0; c < 3; ++c) {
            const auto base = static_cast<float>(target[c]);
            // Below the main tone darken towards black; above it lighten
            // towards white as far as the original lightens towards white.
            const float value =
                t <= 1 ? base * t : base + (255 - base) * std::min(1.0f, (t - 1) * main / std::max(255 - main, 1.0f));
            out.pixels[i + c] = static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
        }
    }
    return out;
}

}  // namespace assetgen
