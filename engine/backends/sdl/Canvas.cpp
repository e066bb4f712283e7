#include "engine/backends/sdl/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

namespace engine::sdl {
namespace {

constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979323846f;

float dot(Vec2 p, Vec2 q) { return p.x * q.x + p.y * q.y; }

SDL_Color sdlColor(Color4B color) { return {color.r, color.g, color.b, color.a}; }

bool near(float p, float q) { return std::fabs(p - q) < 1e-3f; }

bool whole(float value) { return near(value, std::round(value)); }

// Does `source` land texel for pixel on whole output pixels: upright,
// unflipped, at its own size?
bool onWholePixels(const SDL_FRect& source, const Corners& corners) {
    const Vec2 topLeft = corners[0];
    return whole(topLeft.x) && whole(topLeft.y) && whole(source.x) && whole(source.y) && whole(source.w) &&
           whole(source.h) && near(corners[1].x, topLeft.x + source.w) && near(corners[1].y, topLeft.y) &&
           near(corners[3].x, topLeft.x) && near(corners[3].y, topLeft.y + source.h) &&
           near(corners[2].x, topLeft.x + source.w) && near(corners[2].y, topLeft.y + source.h);
}

// Four pixels' channels (blue, green, red, alpha each), as bytes and widened to 16 bits.
using Bytes = uint8_t __attribute__((vector_size(16)));
using Wide = uint16_t __attribute__((vector_size(32)));

// Four pixels as whole words.
using Pixels4 = uint32_t __attribute__((vector_size(16)));

// Whether every lane of `v` holds `value`.
bool allLanesAre(Pixels4 v, uint32_t value) {
    const Pixels4 same = reinterpret_cast<Pixels4>(v == value);
    uint64_t halves[2] = {};
    std::memcpy(halves, &same, sizeof(halves));
    return (halves[0] & halves[1]) == ~uint64_t{0};
}

// (Lanes go by reference: a 32-byte vector passed by value changes the ABI
// without AVX.)

// x / 255 in every lane, rounding down, for x up to 255 * 255.
void div255(Wide& x) { x = (x + (x >> 8) + 1) >> 8; }

// Each pixel's alpha of `x` in all four of its lanes.
void spreadAlpha(const Wide& x, Wide& alpha) {
    alpha = __builtin_shufflevector(x, x, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
}

// All ones in the alpha lanes, zero in the others.
void setAlphaLanes(Wide& lanes) {
    lanes = Wide{};
    for (int k = 3; k < 16; k += 4) {
        lanes[k] = 0xFFFF;
    }
}

// A texel's blend over a pixel through SDL's general blitter: the texel
// times the tint, its colour times its alpha, each divided by 255 rounding
// down, then added (capped at 255, the alpha kept) or blended.
[[gnu::always_inline]] inline uint32_t blendOne(uint32_t texel, uint32_t under, Color4B tint, bool add) {
    const unsigned srcA = (texel >> 24) * tint.a / 255;
    if (srcA == 0) {
        return under;
    }
    unsigned srcR = ((texel >> 16) & 0xFF) * tint.r / 255;
    unsigned srcG = ((texel >> 8) & 0xFF) * tint.g / 255;
    unsigned srcB = (texel & 0xFF) * tint.b / 255;
    srcR = srcR * srcA / 255;
    srcG = srcG * srcA / 255;
    srcB = srcB * srcA / 255;
    unsigned dstA = under >> 24;
    unsigned dstR = (under >> 16) & 0xFF;
    unsigned dstG = (under >> 8) & 0xFF;
    unsigned dstB = under & 0xFF;
    if (add) {
        dstR = std::min(srcR + dstR, 255u);
        dstG = std::min(srcG + dstG, 255u);
        dstB = std::min(srcB + dstB, 255u);
    } else {
        const unsigned keep = 255 - srcA;
        dstR = srcR + keep * dstR / 255;
        dstG = srcG + keep * dstG / 255;
        dstB = srcB + keep * dstB / 255;
        dstA = srcA + keep * dstA / 255;
    }
    return (dstA << 24) | (dstR << 16) | (dstG << 8) | dstB;
}

// A texel's blend over a pixel through SDL's blitter for an untinted
// picture with its own alpha over ARGB pixels: alpha 0 leaves the pixel,
// alpha 255 replaces it, any other gives each colour channel
// s * a / 256 + d * (255 - a) / 256 and the alpha 255 * a / 256 +
// d * (255 - a) / 256, each part rounded down.
[[gnu::always_inline]] inline uint32_t quickBlendOne(uint32_t texel, uint32_t under) {
    const unsigned a = texel >> 24;
    if (a == 0 || a == 255) {
        return a == 0 ? under : texel;
    }
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const unsigned s = shift == 24 ? 255 : (texel >> shift) & 0xFF;
        const unsigned d = (under >> shift) & 0xFF;
        out |= (((s * a) >> 8) + ((d * (255 - a)) >> 8)) << shift;
    }
    return out;
}

// Four texels blended over four pixels as quickBlendOne does each, the
// alpha 255 multiplied by 256 and a pixel's own by 256 where its texel is
// clear, so that one sum gives all three cases. `lanes` holds all ones in
// the alpha lanes, `full` 255 there.
[[gnu::always_inline]] inline void quickBlendFour(const uint32_t* four, uint32_t* under, const Wide& lanes,
                                                  const Wide& full) {
    Bytes bytes;
    std::memcpy(&bytes, four, sizeof(bytes));
    const Wide src = __builtin_convertvector(bytes, Wide);
    std::memcpy(&bytes, under, sizeof(bytes));
    const Wide dst = __builtin_convertvector(bytes, Wide);
    Wide alpha{};
    spreadAlpha(src, alpha);
    // Comparisons give all ones (minus one) where they hold.
    const Wide mine = ((alpha & ~lanes) | full) - reinterpret_cast<Wide>(alpha == 255);
    const Wide kept = (255 - alpha) - reinterpret_cast<Wide>(alpha == 0);
    const Wide out = ((src * mine) >> 8) + ((dst * kept) >> 8);
    bytes = __builtin_convertvector(out, Bytes);
    std::memcpy(under, &bytes, sizeof(bytes));
}

// Four texels blended over four pixels as blendOne does each, `mod` the
// tint in every pixel's lanes.
[[gnu::always_inline]] inline void blendFour(const uint32_t* four, uint32_t* under, const Wide& mod, const Wide& lanes,
                                             const Wide& full, bool add) {
    Bytes bytes;
    std::memcpy(&bytes, four, sizeof(bytes));
    Wide src = __builtin_convertvector(bytes, Wide) * mod;
    div255(src);
    Wide alpha{};
    spreadAlpha(src, alpha);
    // The colour times the alpha; the alpha itself times 255 / 255.
    src *= (alpha & ~lanes) | full;
    div255(src);
    std::memcpy(&bytes, under, sizeof(bytes));
    const Wide dst = __builtin_convertvector(bytes, Wide);
    Wide out;
    if (add) {
        const Wide sum = src + dst;
        out = ((sum > 255 ? Wide{} + 255 : sum) & ~lanes) | (dst & lanes);
    } else {
        Wide kept = dst * (255 - alpha);
        div255(kept);
        out = src + kept;
    }
    bytes = __builtin_convertvector(out, Bytes);
    std::memcpy(under, &bytes, sizeof(bytes));
}

// The tint in every pixel's lanes (blue, green, red, alpha).
void setTintLanes(Color4B tint, Wide& mod) {
    for (int k = 0; k < 16; k += 4) {
        mod[k] = tint.b;
        mod[k + 1] = tint.g;
        mod[k + 2] = tint.r;
        mod[k + 3] = tint.a;
    }
}

// Where a turned copy's rows start in its stretched source, in 32.32 fixed
// point, and which pixels of each row can land in it.
struct TurnedRowStart {
    // The place of the area's top-left pixel, and its change a row down and a pixel across.
    int64_t u = 0;
    int64_t v = 0;
    int64_t downU = 0;
    int64_t downV = 0;
    int64_t stepU = 0;
    int64_t stepV = 0;
    // The same in floating point, to find each row's span.
    double uf = 0;
    double vf = 0;
    double c = 0;
    double s = 0;
    double width = 0;
    double height = 0;

    // The pixels [first, last) of row `y` (of `count`) that can land within
    // the source, a pixel wider each way than its edges.
    void span(int y, int count, int& first, int& last) const {
        double low = -1;
        double high = count + 1;
        // Across the row u moves by c and v by -s a pixel.
        auto within = [&](double at, double step, double size) {
            if (step == 0) {
                if (!(at >= -1 && at <= size + 1)) {
                    high = low;
                }
                return;
            }
            double from = (0 - at) / step;
            double to = (size - at) / step;
            if (from > to) {
                std::swap(from, to);
            }
            low = std::max(low, from);
            high = std::min(high, to);
        };
        within(uf + y * s, c, width);
        within(vf + y * c, -s, height);
        first = std::max(0, static_cast<int>(std::floor(low)) - 1);
        last = std::min(count, static_cast<int>(std::ceil(high)) + 1);
        if (last < first) {
            last = first;
        }
    }
};

// The loops that blend pixels come in two builds, for processors with AVX2
// (four pixels' sixteen 16-bit lanes in one register) and for the others;
// the program picks one when it starts.
// Elsewhere (another kind of processor, or a C library that cannot pick a
// build at start) there is the one build.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
#define HOTEL_BLEND_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define HOTEL_BLEND_LOOP
#endif

// Blends `area` (surface pixels) of a copy of `from` placed over `rect`,
// its texel columns (of the area's pixels across) in `columns`, rows found
// by nearest sampling.
HOTEL_BLEND_LOOP void blendSampledRows(uint8_t* pixels, int pitch, const uint8_t* texels, int texPitch,
                                       const int* columns, const SDL_Rect& from, const SDL_Rect& rect,
                                       const SDL_Rect& area, Color4B tint, bool add) {
    const int64_t stepY = (int64_t{from.h} << 16) / rect.h;
    Wide mod{};
    setTintLanes(tint, mod);
    Wide lanes{};
    setAlphaLanes(lanes);
    const Wide full = lanes & 255;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const int v = from.y + std::min(static_cast<int>((stepY / 2 + (y - rect.y) * stepY) >> 16), from.h - 1);
        const auto* source = reinterpret_cast<const uint32_t*>(texels + static_cast<ptrdiff_t>(v) * texPitch);
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * pitch) + area.x;
        int x = 0;
        for (; x + 4 <= area.w; x += 4) {
            const int* at = columns + x;
            const uint32_t four[4] = {source[at[0]], source[at[1]], source[at[2]], source[at[3]]};
            if (((four[0] | four[1] | four[2] | four[3]) >> 24) == 0) {
                continue;
            }
            blendFour(four, row + x, mod, lanes, full, add);
        }
        for (; x < area.w; ++x) {
            row[x] = blendOne(source[columns[x]], row[x], tint, add);
        }
    }
}

// Blends `area` (surface pixels) of an untinted copy at its own size whose
// corner texel is `corner`, as quickBlendOne does.
HOTEL_BLEND_LOOP void blendUnscaledRows(uint8_t* pixels, int pitch, const uint8_t* texels, int texPitch,
                                        SDL_Point corner, const SDL_Rect& area) {
    Wide lanes{};
    setAlphaLanes(lanes);
    const Wide full = lanes & 255;
    for (int y = 0; y < area.h; ++y) {
        const auto* source =
            reinterpret_cast<const uint32_t*>(texels + static_cast<ptrdiff_t>(corner.y + y) * texPitch) + corner.x;
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(area.y + y) * pitch) + area.x;
        int x = 0;
        // Sixteen pixels at a time: a run of clear ones (most of a picture's
        // see-through parts) is passed over, an opaque one copied (the middle
        // of a background with see-through corners), the rest blended four
        // at a time. With the alpha 255 multiplied by 256 and a pixel's own
        // by 256 where the texel is clear, one sum gives all three cases.
        for (; x + 16 <= area.w; x += 16) {
            Pixels4 block[4];
            std::memcpy(block, source + x, sizeof(block));
            if (allLanesAre((block[0] | block[1] | block[2] | block[3]) >> 24, 0)) {
                continue;
            }
            if (allLanesAre((block[0] & block[1] & block[2] & block[3]) >> 24, 255)) {
                std::memcpy(row + x, block, sizeof(block));
                continue;
            }
            for (int k = 0; k < 4; ++k) {
                quickBlendFour(reinterpret_cast<const uint32_t*>(&block[k]), row + x + 4 * k, lanes, full);
            }
        }
        for (; x < area.w; ++x) {
            row[x] = quickBlendOne(source[x], row[x]);
        }
    }
}

// Blends `colour` over `area` (surface pixels) as SDL's fill does, per
// channel: the colour premultiplied by its alpha, plus what is there times
// (255 - alpha), both divided by 255 rounding down.
HOTEL_BLEND_LOOP void blendFillRows(uint8_t* pixels, int pitch, const SDL_Rect& area, Color4B colour) {
    const unsigned alpha = colour.a;
    const auto keep = static_cast<uint16_t>(255 - alpha);
    const uint8_t add[4] = {static_cast<uint8_t>(colour.b * alpha / 255), static_cast<uint8_t>(colour.g * alpha / 255),
                            static_cast<uint8_t>(colour.r * alpha / 255), static_cast<uint8_t>(alpha)};
    // Sixteen channels (four pixels) at a time, widened to 16 bits.
    Wide addWide{};
    for (int k = 0; k < 16; ++k) {
        addWide[k] = add[k % 4];
    }
    const int channels = area.w * 4;
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch + area.x * 4;
        int k = 0;
        for (; k + 16 <= channels; k += 16) {
            Bytes bytes;
            std::memcpy(&bytes, row + k, sizeof(bytes));
            Wide wide = __builtin_convertvector(bytes, Wide) * keep;
            div255(wide);
            bytes = __builtin_convertvector(wide + addWide, Bytes);
            std::memcpy(row + k, &bytes, sizeof(bytes));
        }
        for (; k < channels; ++k) {
            const unsigned times = row[k] * unsigned{keep};
            row[k] = static_cast<uint8_t>(((times + (times >> 8) + 1) >> 8) + add[k % 4]);
        }
    }
}

// Blends `area` (surface pixels) of a turned copy: along each row the
// place in the stretched source (`rect` texels of columns `columns` and
// rows `rows`) moves by `start`'s step a pixel from its place at the
// area's left edge of the row, in 32.32 fixed point; a place outside the
// source draws nothing. Four pixels at a time, untinted ones as quickBlendFour does,
// tinted ones as blendFour.
HOTEL_BLEND_LOOP void blendTurnedRows(uint8_t* pixels, int pitch, const uint8_t* texels, int texPitch,
                                      const int* columns, const int* rows, SDL_Point size, const SDL_Rect& area,
                                      const TurnedRowStart& start, Color4B tint) {
    Wide mod{};
    setTintLanes(tint, mod);
    Wide lanes{};
    setAlphaLanes(lanes);
    const Wide full = lanes & 255;
    const bool untinted = (tint.r & tint.g & tint.b & tint.a) == 255;
    const auto width = static_cast<uint64_t>(size.x) << 32;
    const auto height = static_cast<uint64_t>(size.y) << 32;
    const auto stepU = static_cast<uint64_t>(start.stepU);
    const auto stepV = static_cast<uint64_t>(start.stepV);
    for (int y = 0; y < area.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(area.y + y) * pitch) + area.x;
        // (Unsigned: a place left of or above the source wraps past its size.)
        auto u = static_cast<uint64_t>(start.u + y * start.downU);
        auto v = static_cast<uint64_t>(start.v + y * start.downV);
        int first = 0;
        int last = area.w;
        start.span(y, area.w, first, last);
        // The places along a row lie on a line, so the pixels landing
        // within the source are one run: the span is trimmed to it exactly.
        auto inside = [&](int x) {
            return u + static_cast<uint64_t>(x) * stepU < width && v + static_cast<uint64_t>(x) * stepV < height;
        };
        while (first < last && !inside(first)) {
            ++first;
        }
        while (last > first && !inside(last - 1)) {
            --last;
        }
        u += static_cast<uint64_t>(first) * stepU;
        v += static_cast<uint64_t>(first) * stepV;
        for (int x = first; x < last; x += 4) {
            uint32_t four[4] = {};
            const int count = std::min(4, last - x);
            for (int k = 0; k < count; ++k, u += stepU, v += stepV) {
                four[k] = reinterpret_cast<const uint32_t*>(texels + static_cast<ptrdiff_t>(rows[v >> 32]) *
                                                                         texPitch)[columns[u >> 32]];
            }
            if (((four[0] | four[1] | four[2] | four[3]) >> 24) == 0) {
                continue;
            }
            if (count < 4) {
                for (int k = 0; k < count; ++k) {
                    row[x + k] =
                        untinted ? quickBlendOne(four[k], row[x + k]) : blendOne(four[k], row[x + k], tint, false);
                }
            } else if (untinted) {
                quickBlendFour(four, row + x, lanes, full);
            } else {
                blendFour(four, row + x, mod, lanes, full, false);
            }
        }
    }
}

#undef HOTEL_BLEND_LOOP

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer) : m_renderer(renderer) {
    // Room for the columns and rows of any copy up to 4096 pixels a side, so
    // a steady frame that first draws a part larger than before allocates nothing.
    constexpr size_t kMostSide = 4096;
    m_columns.reserve(kMostSide);
    m_rows.reserve(kMostSide);
}

Canvas::~Canvas() {
    if (m_scratch != nullptr) {
        SDL_DestroyTexture(m_scratch);
    }
}

SDL_BlendMode Canvas::blendModeOf(BlendFunc blend) {
    using F = BlendFunc;
    if ((blend.src == F::SrcAlpha || blend.src == F::One) && blend.dst == F::One) {
        return SDL_BLENDMODE_ADD;
    }
    if ((blend.src == F::DstColor && blend.dst == F::Zero) || (blend.src == F::Zero && blend.dst == F::SrcColor)) {
        return SDL_BLENDMODE_MOD;
    }
    if (blend.src == F::DstColor && blend.dst == F::OneMinusSrcAlpha) {
        return SDL_BLENDMODE_MUL;
    }
    if (blend.src == F::One && blend.dst == F::Zero) {
        return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

void Canvas::drawImage(const GpuTexture& picture, const SDL_FRect& source, const Corners& corners, Color4B tint,
                       SDL_BlendMode blend) {
    if (picture.texture == nullptr || tint.a == 0 || source.w <= 0 || source.h <= 0) {
        return;
    }
    // A picture of one colour is a filled rectangle: opaque, a plain fill
    // without blending each pixel; else a blended fill, which costs the
    // software renderer a fraction of a blended copy (a third when unscaled,
    // less when scaled or faded).
    if (picture.oneColour && blend == SDL_BLENDMODE_BLEND && !m_forceTriangles) {
        const Color4B c = picture.colour;
        auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
        const Color4B fill{times(c.r, tint.r), times(c.g, tint.g), times(c.b, tint.b), times(c.a, tint.a)};
        fillQuad(corners, fill, fill.a == 255 ? SDL_BLENDMODE_NONE : blend);
        return;
    }
    // An opaque picture at full opacity drawn upright replaces what is
    // under it: copied without blending, several times faster on the
    // software renderer (turned copies keep blending: the software renderer
    // turns them into a picture with clear corners).
    const bool upright = corners[0].y == corners[1].y && corners[3].y == corners[2].y && corners[0].x == corners[3].x &&
                         corners[1].x == corners[2].x && corners[1].x > corners[0].x && corners[3].y > corners[0].y;
    if (picture.opaque && blend == SDL_BLENDMODE_BLEND && tint.a == 255 && upright) {
        blend = SDL_BLENDMODE_NONE;
    }
    sampleFor(picture.texture, onWholePixels(source, corners));
    SDL_SetTextureColorMod(picture.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(picture.texture, tint.a);
    SDL_SetTextureBlendMode(picture.texture, blend);
    if (!tryCopy(picture, source, corners, blend)) {
        imageThroughTriangles(picture, source, corners, tint, blend);
    }
}

SDL_FRect Canvas::uprightTarget(const Corners& corners) {
    auto snapped = [](float value) { return whole(value) ? std::round(value) : value; };
    const float left = snapped(corners[0].x);
    const float top = snapped(corners[0].y);
    const float right = snapped(corners[2].x);
    const float bottom = snapped(corners[2].y);
    return {left, top, right - left, bottom - top};
}

void Canvas::sampleFor(SDL_Texture* texture, bool onWholePixels) {
    if (!m_smooth) {
        return;
    }
    const SDL_ScaleMode wanted = onWholePixels ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current = wanted;
    if (SDL_GetTextureScaleMode(texture, &current) != 0 || current == wanted) {
        return;
    }
    // Draws queued with the old sampling must be made with it.
    SDL_RenderFlush(m_renderer);
    SDL_SetTextureScaleMode(texture, wanted);
}

SDL_Surface* Canvas::softwareSurface(SDL_Rect& bounds, SDL_Point& origin) const {
    // Only into the surface itself (a grid's picture is another target), in
    // the byte order the loops take (blue, green, red, alpha), with no
    // render scale.
    SDL_Surface* surface = m_softwareTarget;
    if (surface == nullptr || SDL_BYTEORDER != SDL_LIL_ENDIAN || surface->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_GetRenderTarget(m_renderer) != nullptr) {
        return nullptr;
    }
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(m_renderer, &scaleX, &scaleY);
    if (scaleX != 1 || scaleY != 1) {
        return nullptr;
    }
    SDL_Rect viewport{};
    SDL_RenderGetViewport(m_renderer, &viewport);
    origin = {viewport.x, viewport.y};
    bounds = {0, 0, surface->w, surface->h};
    if (SDL_RenderIsClipEnabled(m_renderer) == SDL_TRUE) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(m_renderer, &clip);
        clip.x += viewport.x;
        clip.y += viewport.y;
        if (SDL_IntersectRect(&bounds, &clip, &bounds) == SDL_FALSE) {
            bounds = {0, 0, 0, 0};
        }
    }
    return surface;
}

bool Canvas::blendFillOnSoftwareTarget(const SDL_FRect& rect, Color4B color) {
    SDL_Rect bounds{};
    SDL_Point origin{};
    SDL_Surface* surface = softwareSurface(bounds, origin);
    if (surface == nullptr) {
        return false;
    }
    // Where SDL's software renderer would fill: the rectangle's corner and
    // size cut to whole pixels (a size at least 1), moved by the viewport,
    // within the clip (also moved by the viewport) and the surface.
    const SDL_Rect filled{static_cast<int>(rect.x) + origin.x, static_cast<int>(rect.y) + origin.y,
                          std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1)};
    SDL_Rect area{};
    if (SDL_IntersectRect(&filled, &bounds, &area) == SDL_FALSE) {
        return true;
    }
    // What SDL has queued lands first.
    SDL_RenderFlush(m_renderer);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return false;
    }
    blendFillRows(static_cast<uint8_t*>(surface->pixels), surface->pitch, area, color);
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    ++m_softwareFills;
    return true;
}

bool Canvas::blendCopiesOnSoftwareTarget(const GpuTexture& picture, std::span<const TintedCopy> copies,
                                         SDL_BlendMode blend) {
    if (m_forceTriangles || picture.texture == nullptr ||
        (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD)) {
        return false;
    }
    SDL_Rect bounds{};
    SDL_Point origin{};
    SDL_Surface* surface = softwareSurface(bounds, origin);
    SDL_Rect whole{};
    if (surface == nullptr || !lockablePicture(picture, whole)) {
        return false;
    }
    // A scaled copy across a clip's edge inside the surface (letterbox bars)
    // SDL samples from a source cut to fit, and an untinted blended one it
    // may blend through its fast blitter, which rounds otherwise: left to SDL.
    for (const TintedCopy& copy : copies) {
        const Color4B t = copy.tint;
        if (blend == SDL_BLENDMODE_BLEND && (t.r & t.g & t.b & t.a) == 255) {
            return false;
        }
        if (!onSurface(copy.to)) {
            return false;
        }
        const SDL_Rect rect = placedCopy(copy.to, origin);
        const bool acrossLeft = rect.x < bounds.x && bounds.x > 0;
        const bool acrossTop = rect.y < bounds.y && bounds.y > 0;
        const bool acrossRight = rect.x + rect.w > bounds.x + bounds.w && bounds.x + bounds.w < surface->w;
        const bool acrossBottom = rect.y + rect.h > bounds.y + bounds.h && bounds.y + bounds.h < surface->h;
        if (acrossLeft || acrossTop || acrossRight || acrossBottom) {
            return false;
        }
    }
    LockedPixels locked{};
    if (!lockBoth(picture, surface, locked)) {
        return false;
    }
    const bool add = blend == SDL_BLENDMODE_ADD;
    for (const TintedCopy& copy : copies) {
        const SDL_FRect& to = copy.to;
        const Color4B tint = copy.tint;
        if (tint.a == 0 || !(to.w > 0 && to.h > 0) || !std::isfinite(to.x + to.y + to.w + to.h)) {
            continue;
        }
        const SDL_Rect rect = placedCopy(to, origin);
        SDL_Rect area{};
        if (rect.w <= 0 || rect.h <= 0 || SDL_IntersectRect(&rect, &bounds, &area) == SDL_FALSE) {
            continue;
        }
        ++m_softwareCopies;
        m_blendedPixels += static_cast<uint64_t>(area.w) * static_cast<uint64_t>(area.h);
        blendSampled(surface, locked, whole, rect, area, tint, add);
    }
    unlockBoth(picture, surface);
    return true;
}

bool Canvas::blendCopyOnSoftwareTarget(const GpuTexture& picture, const SDL_Rect& from, const SDL_FRect& to,
                                       SDL_BlendMode blend) {
    if (blend != SDL_BLENDMODE_BLEND) {
        return false;
    }
    SDL_Rect bounds{};
    SDL_Rect rect{};
    SDL_Surface* surface = copyTarget(picture, from, to, bounds, rect);
    if (surface == nullptr) {
        return false;
    }
    const Color4B tint = tintOf(picture);
    const bool untinted = (tint.r & tint.g & tint.b & tint.a) == 255;
    const bool scaled = rect.w != from.w || rect.h != from.h;
    SDL_Rect area{};
    if (scaled) {
        // SDL samples a scaled copy within the clip by nearest texel with
        // its general blitter; one across the clip's edge it cuts with
        // rounding, or stretches first when it reaches past the surface:
        // those are left to SDL.
        SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(picture.texture, &scaleMode);
        if (scaleMode != SDL_ScaleModeNearest || SDL_IntersectRect(&rect, &bounds, &area) == SDL_FALSE ||
            area.x != rect.x || area.y != rect.y || area.w != rect.w || area.h != rect.h) {
            return false;
        }
    } else {
        // At its own size SDL cuts a copy to the clip exactly; a tinted one
        // takes its general blitter, which is left to it.
        if (!untinted) {
            return false;
        }
        if (SDL_IntersectRect(&rect, &bounds, &area) == SDL_FALSE) {
            return true;
        }
    }
    LockedPixels locked{};
    if (!lockBoth(picture, surface, locked)) {
        return false;
    }
    ++m_softwareCopies;
    if (scaled) {
        blendSampled(surface, locked, from, rect, area, tint, false);
    } else {
        blendUnscaled(surface, locked, {from.x + area.x - rect.x, from.y + area.y - rect.y}, area);
    }
    unlockBoth(picture, surface);
    return true;
}

bool Canvas::blendTurnedOnSoftwareTarget(const GpuTexture& picture, const SDL_Rect& from, const SDL_FRect& to,
                                         double degrees, int flip, SDL_BlendMode blend) {
    // A turn by a whole number of quarters SDL makes by moving pixels
    // whole, placed its own way: left to it, as are other blends.
    if (blend != SDL_BLENDMODE_BLEND || !std::isfinite(degrees) || std::fmod(std::fabs(degrees), 90.0) == 0) {
        return false;
    }
    SDL_Rect bounds{};
    SDL_Rect rect{};
    SDL_Surface* surface = copyTarget(picture, from, to, bounds, rect);
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
    if (surface == nullptr || SDL_GetTextureScaleMode(picture.texture, &scaleMode) != 0 ||
        scaleMode != SDL_ScaleModeNearest) {
        return false;
    }
    const Color4B tint = tintOf(picture);
    // SDL's turned copy: the source stretched to the copy's whole-pixel size
    // by nearest texel (and flipped), then turned clockwise about the
    // copy's centre, each output pixel taking the texel its centre lands
    // in, less half a texel; then blended. The columns and rows of the
    // stretch are found once per copy.
    const int64_t stepX = (int64_t{from.w} << 16) / rect.w;
    const int64_t stepY = (int64_t{from.h} << 16) / rect.h;
    m_columns.resize(static_cast<size_t>(rect.w));
    for (int x = 0; x < rect.w; ++x) {
        const int n = (flip & SDL_FLIP_HORIZONTAL) != 0 ? rect.w - 1 - x : x;
        m_columns[static_cast<size_t>(x)] =
            from.x + std::min(static_cast<int>((stepX / 2 + n * stepX) >> 16), from.w - 1);
    }
    m_rows.resize(static_cast<size_t>(rect.h));
    for (int y = 0; y < rect.h; ++y) {
        const int n = (flip & SDL_FLIP_VERTICAL) != 0 ? rect.h - 1 - y : y;
        m_rows[static_cast<size_t>(y)] = from.y + std::min(static_cast<int>((stepY / 2 + n * stepY) >> 16), from.h - 1);
    }
    const double radians = degrees * 3.14159265358979323846 / 180;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double halfW = static_cast<double>(to.w) / 2;
    const double halfH = static_cast<double>(to.h) / 2;
    const double centreX = rect.x + halfW;
    const double centreY = rect.y + halfH;
    // The turned copy's box, within the clip.
    double left = centreX;
    double right = centreX;
    double top = centreY;
    double bottom = centreY;
    const std::pair<double, double> offsets[4] = {{-halfW, -halfH}, {halfW, -halfH}, {halfW, halfH}, {-halfW, halfH}};
    for (const auto& [dx, dy] : offsets) {
        left = std::min(left, centreX + dx * c - dy * s);
        right = std::max(right, centreX + dx * c - dy * s);
        top = std::min(top, centreY + dx * s + dy * c);
        bottom = std::max(bottom, centreY + dx * s + dy * c);
    }
    const SDL_Rect box{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
                       static_cast<int>(std::ceil(right - left)) + 3, static_cast<int>(std::ceil(bottom - top)) + 3};
    SDL_Rect area{};
    if (SDL_IntersectRect(&box, &bounds, &area) == SDL_FALSE) {
        return true;
    }
    LockedPixels locked{};
    if (!lockBoth(picture, surface, locked)) {
        return false;
    }
    ++m_softwareTurnedCopies;
    // The place of the area's top-left pixel's centre in the stretched
    // source, less half a texel; a row down it moves by (s, c), a pixel
    // across by (c, -s).
    const double dx = area.x + 0.5 - centreX;
    const double dy = area.y + 0.5 - centreY;
    constexpr double kOne = 4294967296.0;
    TurnedRowStart start;
    start.uf = dx * c + dy * s + halfW - 0.5;
    start.vf = -dx * s + dy * c + halfH - 0.5;
    start.c = c;
    start.s = s;
    start.width = rect.w;
    start.height = rect.h;
    start.u = std::llround(start.uf * kOne);
    start.v = std::llround(start.vf * kOne);
    start.downU = std::llround(s * kOne);
    start.downV = std::llround(c * kOne);
    start.stepU = std::llround(c * kOne);
    start.stepV = std::llround(-s * kOne);
    blendTurnedRows(static_cast<uint8_t*>(surface->pixels), surface->pitch, locked.texels, locked.pitch,
                    m_columns.data(), m_rows.data(), {rect.w, rect.h}, area, start, tint);
    unlockBoth(picture, surface);
    return true;
}

SDL_Surface* Canvas::copyTarget(const GpuTexture& picture, const SDL_Rect& from, const SDL_FRect& to, SDL_Rect& bounds,
                                SDL_Rect& rect) const {
    SDL_Point origin{};
    SDL_Surface* surface = softwareSurface(bounds, origin);
    SDL_Rect whole{};
    if (surface == nullptr || !lockablePicture(picture, whole) || !onSurface(to)) {
        return nullptr;
    }
    // Only from within the picture (SDL cuts a source reaching past it, and
    // moves the copy with it).
    SDL_Rect inside{};
    if (from.w <= 0 || from.h <= 0 || SDL_IntersectRect(&from, &whole, &inside) == SDL_FALSE || inside.x != from.x ||
        inside.y != from.y || inside.w != from.w || inside.h != from.h) {
        return nullptr;
    }
    rect = placedCopy(to, origin);
    return rect.w > 0 && rect.h > 0 ? surface : nullptr;
}

Color4B Canvas::tintOf(const GpuTexture& picture) {
    Color4B tint{};
    SDL_GetTextureColorMod(picture.texture, &tint.r, &tint.g, &tint.b);
    SDL_GetTextureAlphaMod(picture.texture, &tint.a);
    return tint;
}

bool Canvas::lockablePicture(const GpuTexture& picture, SDL_Rect& whole) const {
    Uint32 format = 0;
    int access = 0;
    whole = {};
    // The software renderer's streaming pictures are its own surfaces: locked,
    // they give their pixels as drawn.
    return picture.texture != nullptr && SDL_QueryTexture(picture.texture, &format, &access, &whole.w, &whole.h) == 0 &&
           format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING && whole.w > 0 && whole.h > 0;
}

bool Canvas::onSurface(const SDL_FRect& to) {
    // A copy far off any surface (a transform gone wrong) whole pixels cannot hold: left to SDL.
    constexpr float kFar = 1 << 24;
    return std::fabs(to.x) < kFar && std::fabs(to.y) < kFar && std::fabs(to.w) < kFar && std::fabs(to.h) < kFar;
}

SDL_Rect Canvas::placedCopy(const SDL_FRect& to, SDL_Point origin) {
    // Where SDL's software renderer puts a copy: its corner and size cut to
    // whole pixels (toward zero), moved by the viewport. (It draws two
    // triangles that make an upright rectangle as such a copy too.)
    return SDL_Rect{static_cast<int>(to.x) + origin.x, static_cast<int>(to.y) + origin.y, static_cast<int>(to.w),
                    static_cast<int>(to.h)};
}

bool Canvas::lockBoth(const GpuTexture& picture, SDL_Surface* surface, LockedPixels& locked) {
    // What SDL has queued lands first.
    SDL_RenderFlush(m_renderer);
    void* texels = nullptr;
    if (SDL_LockTexture(picture.texture, nullptr, &texels, &locked.pitch) != 0) {
        return false;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        SDL_UnlockTexture(picture.texture);
        return false;
    }
    locked.texels = static_cast<const uint8_t*>(texels);
    return true;
}

void Canvas::unlockBoth(const GpuTexture& picture, SDL_Surface* surface) {
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    SDL_UnlockTexture(picture.texture);
}

void Canvas::blendSampled(SDL_Surface* surface, const LockedPixels& locked, const SDL_Rect& from, const SDL_Rect& rect,
                          const SDL_Rect& area, Color4B tint, bool add) {
    // Its nearest sampling: the texel of the n-th pixel across is
    // (step / 2 + n * step) >> 16 into the source, step the source's size
    // over the copy's in 16.16 fixed point; the columns are found once per copy.
    const int64_t stepX = (int64_t{from.w} << 16) / rect.w;
    m_columns.resize(static_cast<size_t>(area.w));
    for (int x = area.x; x < area.x + area.w; ++x) {
        const auto u = static_cast<int>((stepX / 2 + (x - rect.x) * stepX) >> 16);
        m_columns[static_cast<size_t>(x - area.x)] = from.x + std::min(u, from.w - 1);
    }
    blendSampledRows(static_cast<uint8_t*>(surface->pixels), surface->pitch, locked.texels, locked.pitch,
                     m_columns.data(), from, rect, area, tint, add);
}

void Canvas::blendUnscaled(SDL_Surface* surface, const LockedPixels& locked, SDL_Point corner, const SDL_Rect& area) {
    blendUnscaledRows(static_cast<uint8_t*>(surface->pixels), surface->pitch, locked.texels, locked.pitch, corner,
                      area);
}

bool Canvas::stretchThenBlend(const GpuTexture& picture, const SDL_Rect& from, const SDL_FRect& to,
                              SDL_BlendMode blend) {
    // SDL's software renderer blends a scaled copy that stays inside its
    // surface a pixel at a time through its general blitter, about 10 ns a
    // pixel; one that reaches past an edge it stretches into a picture of
    // its own first, without blending, and blends that unscaled through its
    // fast blitter, about 3 ns a pixel. This does the second for every
    // large one (a pop-up's picture growing in): the pixels come out as
    // SDL's own for a copy past an edge, within a step of rounding of its
    // general blitter. Only with no colour or opacity to apply (those take
    // the general blitter either way) and into the surface itself, when the
    // canvas knows it.
    constexpr float kLeastPixels = 128 * 128;
    if (m_softwareTarget == nullptr || blend != SDL_BLENDMODE_BLEND || SDL_GetRenderTarget(m_renderer) != nullptr) {
        return false;
    }
    // Where SDL would copy to: the corner and size cut to whole pixels.
    const SDL_Rect target{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w),
                          static_cast<int>(to.h)};
    if (target.w == from.w && target.h == from.h) {
        return false;
    }
    if (target.w <= 0 || target.h <= 0 || static_cast<float>(target.w) * static_cast<float>(target.h) < kLeastPixels) {
        return false;
    }
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
    Uint32 format = 0;
    SDL_GetTextureColorMod(picture.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(picture.texture, &a);
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(picture.texture, &scaleMode);
    if ((r & g & b & a) != 255 || SDL_QueryTexture(picture.texture, &format, nullptr, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || scaleMode != SDL_ScaleModeNearest) {
        return false;
    }
    if (m_scratch == nullptr) {
        SDL_GetRendererOutputSize(m_renderer, &m_scratchWidth, &m_scratchHeight);
        m_scratch = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, m_scratchWidth,
                                      m_scratchHeight);
        if (m_scratch == nullptr) {
            m_softwareTarget = nullptr;
            return false;
        }
        SDL_SetTextureBlendMode(m_scratch, SDL_BLENDMODE_BLEND);
    }
    // Larger than the output, it reaches past an edge: SDL stretches it first itself.
    if (target.w > m_scratchWidth || target.h > m_scratchHeight) {
        return false;
    }
    SDL_Rect clip{};
    SDL_RenderGetClipRect(m_renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(m_renderer) == SDL_TRUE;
    const SDL_Rect stretched{0, 0, target.w, target.h};
    SDL_SetRenderTarget(m_renderer, m_scratch);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(m_renderer, picture.texture, &from, &stretched);
    SDL_SetTextureBlendMode(picture.texture, blend);
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, clipped ? &clip : nullptr);
    SDL_RenderCopy(m_renderer, m_scratch, &stretched, &target);
    ++m_stretchedCopies;
    return true;
}

void Canvas::countBlended(SDL_BlendMode blend, float left, float top, float right, float bottom) {
    if (blend == SDL_BLENDMODE_NONE) {
        return;
    }
    SDL_Rect clip{};
    SDL_RenderGetClipRect(m_renderer, &clip);
    if (clip.w <= 0 || clip.h <= 0) {
        clip.x = clip.y = 0;
        SDL_GetRendererOutputSize(m_renderer, &clip.w, &clip.h);
    }
    const float width =
        std::fmin(right, static_cast<float>(clip.x + clip.w)) - std::fmax(left, static_cast<float>(clip.x));
    const float height =
        std::fmin(bottom, static_cast<float>(clip.y + clip.h)) - std::fmax(top, static_cast<float>(clip.y));
    if (width > 0 && height > 0) {
        m_blendedPixels += static_cast<uint64_t>(width * height);
    }
}

bool Canvas::tryCopy(const GpuTexture& picture, const SDL_FRect& source, const Corners& corners, SDL_BlendMode blend) {
    if (m_forceTriangles) {
        return false;
    }
    const Vec2 topLeft = corners[0];
    const Vec2 across = corners[1] - topLeft;
    const Vec2 down = corners[3] - topLeft;
    const float width = across.length();
    const float height = down.length();
    if (!(width >= 1e-3f && height >= 1e-3f) || !std::isfinite(width) || !std::isfinite(height)) {
        // Nothing to see (a node scaled to 0), or a transform gone wrong.
        return true;
    }
    // A copy can only make rectangles: the corners must close a
    // parallelogram whose sides meet at a right angle.
    const Vec2 gap = (corners[0] + corners[2]) - (corners[1] + corners[3]);
    if (gap.length() > 0.01f * (width + height) + 0.05f || std::fabs(dot(across, down)) > 1e-3f * width * height) {
        return false;
    }
    float radians = std::atan2(across.y, across.x);
    const Vec2 normal(-std::sin(radians), std::cos(radians));
    int flip = dot(down, normal) < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    float degrees = radians * kRadiansToDegrees;
    // A half turn of a picture flipped top to bottom is the picture flipped
    // left to right, which needs no rotation.
    if (flip == SDL_FLIP_VERTICAL && std::fabs(std::fabs(degrees) - 180.0f) < 1e-3f) {
        flip = SDL_FLIP_HORIZONTAL;
        degrees = 0;
    }
    const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    const SDL_FRect target{centre.x - width / 2, centre.y - height / 2, width, height};
    const SDL_Rect from{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                        static_cast<int>(std::lround(source.w)), static_cast<int>(std::lround(source.h))};
    if (from.w <= 0 || from.h <= 0) {
        return true;
    }
    ++m_copies;
    if (std::fabs(degrees) < 1e-3f && flip == SDL_FLIP_NONE) {
        const SDL_FRect upright = uprightTarget(corners);
        countBlended(blend, upright.x, upright.y, upright.x + upright.w, upright.y + upright.h);
        if (blendCopyOnSoftwareTarget(picture, from, upright, blend) ||
            stretchThenBlend(picture, from, upright, blend)) {
            return true;
        }
        SDL_RenderCopyF(m_renderer, picture.texture, &from, &upright);
    } else {
        const float left = std::fmin(std::fmin(corners[0].x, corners[1].x), std::fmin(corners[2].x, corners[3].x));
        const float right = std::fmax(std::fmax(corners[0].x, corners[1].x), std::fmax(corners[2].x, corners[3].x));
        const float top = std::fmin(std::fmin(corners[0].y, corners[1].y), std::fmin(corners[2].y, corners[3].y));
        const float bottom = std::fmax(std::fmax(corners[0].y, corners[1].y), std::fmax(corners[2].y, corners[3].y));
        countBlended(blend, left, top, right, bottom);
        if (blendTurnedOnSoftwareTarget(picture, from, target, static_cast<double>(degrees), flip, blend)) {
            return true;
        }
        SDL_RenderCopyExF(m_renderer, picture.texture, &from, &target, static_cast<double>(degrees), nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
    return true;
}

void Canvas::imageThroughTriangles(const GpuTexture& picture, const SDL_FRect& source, const Corners& corners,
                                   Color4B tint, SDL_BlendMode blend) {
    const float w = static_cast<float>(picture.width > 0 ? picture.width : 1);
    const float h = static_cast<float>(picture.height > 0 ? picture.height : 1);
    const float u0 = source.x / w;
    const float v0 = source.y / h;
    const float u1 = (source.x + source.w) / w;
    const float v1 = (source.y + source.h) / h;
    const SDL_FPoint uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    m_scratchVertices.clear();
    for (size_t k = 0; k < 4; ++k) {
        m_scratchVertices.push_back({{corners[k].x, corners[k].y}, sdlColor(tint), uvs[k]});
    }
    m_scratchIndices.assign({0, 1, 2, 0, 2, 3});
    // The vertices carry the tint, so the texture's own must not add to it.
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    drawTriangles(picture, m_scratchVertices, m_scratchIndices, blend);
}

void Canvas::drawTriangles(const GpuTexture& picture, const std::vector<SDL_Vertex>& vertices,
                           const std::vector<int>& indices, SDL_BlendMode blend) {
    if (vertices.empty() || indices.size() < 3) {
        return;
    }
    if (picture.texture != nullptr) {
        sampleFor(picture.texture, false);
        SDL_SetTextureBlendMode(picture.texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(m_renderer, blend);
    }
    ++m_triangleBatches;
    if (blend != SDL_BLENDMODE_NONE) {
        double area = 0;
        for (size_t k = 0; k + 2 < indices.size(); k += 3) {
            if (std::max({indices[k], indices[k + 1], indices[k + 2]}) >= static_cast<int>(vertices.size())) {
                continue;
            }
            const SDL_FPoint a = vertices[static_cast<size_t>(indices[k])].position;
            const SDL_FPoint b = vertices[static_cast<size_t>(indices[k + 1])].position;
            const SDL_FPoint c = vertices[static_cast<size_t>(indices[k + 2])].position;
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        m_blendedPixels += static_cast<uint64_t>(area);
    }
    SDL_RenderGeometry(m_renderer, picture.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Canvas::fillQuad(const Corners& corners, Color4B color, SDL_BlendMode blend) {
    if (color.a == 0 && blend != SDL_BLENDMODE_NONE) {
        return;
    }
    const bool upright = near(corners[0].y, corners[1].y) && near(corners[3].y, corners[2].y) &&
                         near(corners[0].x, corners[3].x) && near(corners[1].x, corners[2].x);
    if (upright && !m_forceTriangles) {
        // On whole pixels when within a hair of them, as a copy is (see uprightTarget).
        auto snapped = [](float value) { return whole(value) ? std::round(value) : value; };
        const float left = snapped(std::fmin(corners[0].x, corners[1].x));
        const float top = snapped(std::fmin(corners[0].y, corners[3].y));
        const float right = snapped(std::fmax(corners[0].x, corners[1].x));
        const float bottom = snapped(std::fmax(corners[0].y, corners[3].y));
        const SDL_FRect rect{left, top, right - left, bottom - top};
        ++m_fills;
        countBlended(blend, left, top, right, bottom);
        if (blend == SDL_BLENDMODE_BLEND && blendFillOnSoftwareTarget(rect, color)) {
            return;
        }
        SDL_SetRenderDrawBlendMode(m_renderer, blend);
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(m_renderer, &rect);
        return;
    }
    m_scratchVertices.clear();
    for (const Vec2& corner : corners) {
        m_scratchVertices.push_back({{corner.x, corner.y}, sdlColor(color), {0, 0}});
    }
    m_scratchIndices.assign({0, 1, 2, 0, 2, 3});
    drawTriangles(GpuTexture{}, m_scratchVertices, m_scratchIndices, blend);
}

}  // namespace engine::sdl
