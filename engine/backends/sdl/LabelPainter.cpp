/*
 * Paints a label's letters into one RGBA buffer on the CPU and uploads it as a texture, keeping
 * the result under a byte key built from the label's state. `paint` builds the key and looks it
 * up; on a miss `rasterise` takes fonts from `face` and coverage masks from `glyph`, then blends
 * them pixel by pixel. Fonts, masks and textures are raw SDL handles, released by hand in
 * `endFrame` or the destructor. `endFrame` also advances the frame counter that `paint` and `face`
 * write into `lastUsed`, so it has to run once a frame for anything to age out.
 */
#include "engine/backends/sdl/LabelPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// Pictures larger than this (in pixels along a side) are not painted.
constexpr int kLargestPicture = 4096;

// Appends the raw bytes of `value`, so a key is binary and may hold zero bytes; `std::string`
// keeps its length apart, so they do no harm. `T` must be trivially copyable.
template <typename T>
void append(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r'; }

// Multiplies two 0..255 values as if they were 0..1, rounding to nearest: 200 by 128 gives (25600
// + 127) / 255 = 100. A factor of 255 leaves the value unchanged. The product is computed as
// `int`, so it does not overflow.
uint8_t scaled(uint8_t value, uint8_t by) { return static_cast<uint8_t>((value * by + 127) / 255); }

// Lays `color` at `coverage` over the straight-alpha RGBA pixel at `out`.
void blendOver(uint8_t* out, Color4B color, uint8_t coverage) {
    const float sa = static_cast<float>(coverage) / 255.0f * static_cast<float>(color.a) / 255.0f;
    // Leaving here also keeps the division by `oa` below away from zero, since `oa` is at least
    // `sa`.
    if (sa <= 0) {
        return;
    }
    const float da = static_cast<float>(out[3]) / 255.0f;
    // Straight alpha needs the weighted colours divided by the resulting alpha. Over an empty
    // pixel (`da` 0) the colour arrives undimmed: 200 at alpha 128 stays 200 with alpha 128. Over
    // an opaque black pixel the same colour gives about 100 with alpha 255.
    const float oa = sa + da * (1 - sa);
    const uint8_t channels[3] = {color.r, color.g, color.b};
    for (int k = 0; k < 3; ++k) {
        const float value = (static_cast<float>(channels[k]) * sa + static_cast<float>(out[k]) * da * (1 - sa)) / oa;
        out[k] = static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
    }
    out[3] = static_cast<uint8_t>(std::clamp(oa * 255.0f + 0.5f, 0.0f, 255.0f));
}

}  // namespace

LabelPainter::LabelPainter(SDL_Renderer* renderer) : m_renderer(renderer) {
    m_ttfReady = TTF_Init() == 0;
    if (!m_ttfReady) {
        logWarning("renderer: the font library did not start (%s); labels are not drawn", TTF_GetError());
    }
}

// Textures belong to the renderer, which SDL destroys together with its textures, so the painter
// has to go before its renderer. Fonts must be closed before `TTF_Quit`.
LabelPainter::~LabelPainter() {
    for (auto& [key, entry] : m_pictures) {
        if (entry->painted.picture.texture != nullptr) {
            SDL_DestroyTexture(entry->painted.picture.texture);
        }
    }
    for (auto& [key, face] : m_faces) {
        closeFace(*face);
    }
    if (m_ttfReady) {
        TTF_Quit();
    }
}

void LabelPainter::closeFace(FontFace& face) {
    for (auto& [character, glyph] : face.glyphs) {
        SDL_FreeSurface(glyph.mask);
    }
    face.glyphs.clear();
    if (face.font != nullptr) {
        TTF_CloseFont(face.font);
        face.font = nullptr;
    }
}

// The outline width is a setting of the open font, so the same file and size is opened once for
// fills and again for each outline width. A font that fails to open is stored with a null `font`:
// later calls return null without trying the file or logging again until `endFrame` drops the
// entry.
LabelPainter::FontFace* LabelPainter::face(const std::string& path, int pixels, int outline) {
    const std::string key = path + "|" + std::to_string(pixels) + "|" + std::to_string(outline);
    auto it = m_faces.find(key);
    if (it != m_faces.end()) {
        it->second->lastUsed = m_frame;
        return it->second->font != nullptr ? it->second.get() : nullptr;
    }
    auto made = std::make_unique<FontFace>();
    made->outline = outline;
    made->lastUsed = m_frame;
    made->font = TTF_OpenFont(path.c_str(), pixels);
    if (made->font == nullptr) {
        logWarning("renderer: font \"%s\" could not be opened: %s", path.c_str(), TTF_GetError());
    } else if (outline > 0) {
        TTF_SetFontOutline(made->font, outline);
    }
    FontFace* result = made->font != nullptr ? made.get() : nullptr;
    m_faces.emplace(key, std::move(made));
    return result;
}

// Renders a character in white the first time it is asked for, so the mask carries just coverage
// and serves every letter colour. A character that cannot be rendered is stored with a null mask
// and not retried. The returned pointer stays valid while the face lives, because inserting into a
// `std::map` does not move its elements.
const LabelPainter::Glyph* LabelPainter::glyph(FontFace& face, char32_t character) {
    auto it = face.glyphs.find(character);
    if (it != face.glyphs.end()) {
        return it->second.mask != nullptr ? &it->second : nullptr;
    }
    Glyph made;
    const SDL_Color white{255, 255, 255, 255};
    if (SDL_Surface* drawn = TTF_RenderGlyph32_Blended(face.font, static_cast<Uint32>(character), white)) {
        made.mask = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(drawn);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(face.font, static_cast<Uint32>(character), &minX, &maxX, &minY, &maxY, &advance) == 0) {
            // Only a negative bearing is kept, for glyphs that reach left of their origin: -2
            // shifts the mask two pixels left, while 3 is stored as 0.
            made.minX = std::min(0, minX);
        }
    }
    auto [stored, inserted] = face.glyphs.emplace(character, made);
    return stored->second.mask != nullptr ? &stored->second : nullptr;
}

// The returned pointer refers to the cache entry and holds until an `endFrame` drops it, so fetch
// it anew each frame instead of storing it.
const LabelPainter::Painted* LabelPainter::paint(const Label& label, float rasterScale) {
    // Written as `!(x > 0)` so that NaN is refused as well; the size check below does the same.
    if (!m_ttfReady || label.getFontPath().empty() || !(rasterScale > 0) || !std::isfinite(rasterScale)) {
        return nullptr;
    }
    const Size size = label.getContentSize();
    if (!(size.width > 0 && size.height > 0)) {
        return nullptr;
    }
    const int pixels = std::max(1, static_cast<int>(std::lround(label.getFontSize() * rasterScale)));
    const int outline =
        label.hasOutline()
            ? std::max(1, static_cast<int>(std::lround(static_cast<float>(label.getOutlineSize()) * rasterScale)))
            : 0;

    // Everything the picture depends on, built in a buffer kept from frame to
    // frame so that finding an unchanged label's picture allocates nothing.
    std::string& key = m_key;
    key.assign(label.getFontPath());
    append(key, pixels);
    append(key, outline);
    // The scale is in the key besides the rounded font size because it also places the letters: a
    // 12 point font gives 12 pixels at both 1.0 and 1.02, yet the boxes land differently.
    append(key, rasterScale);
    append(key, size);
    append(key, label.getTextColor());
    append(key, label.getOutlineColor());
    bool anyVisible = false;
    for (const LabelLetter& letter : label.getLetters()) {
        append(key, letter.getCharacter());
        append(key, letter.getBox().origin);
        append(key, letter.getColor());
        append(key, letter.getOpacity());
        append(key, letter.isVisible());
        anyVisible = anyVisible || (letter.isVisible() && letter.getOpacity() > 0 && !isBlank(letter.getCharacter()));
    }
    if (!anyVisible) {
        return nullptr;
    }
    auto it = m_pictures.find(key);
    if (it == m_pictures.end()) {
        std::unique_ptr<Entry> entry = rasterise(label, rasterScale, pixels, outline);
        if (!entry) {
            return nullptr;
        }
        it = m_pictures.emplace(key, std::move(entry)).first;
    }
    // Marks the picture as used on a hit too, which keeps a label on screen from ageing out. An
    // entry whose texture could not be created is cached as well, so it yields null here without
    // being rasterised again.
    it->second->lastUsed = m_frame;
    return it->second->painted.picture.texture != nullptr ? &it->second->painted : nullptr;
}

std::unique_ptr<LabelPainter::Entry> LabelPainter::rasterise(const Label& label, float rasterScale, int pixels,
                                                             int outline) {
    FontFace* fill = face(label.getFontPath(), pixels, 0);
    FontFace* edge = outline > 0 ? face(label.getFontPath(), pixels, outline) : nullptr;
    if (fill == nullptr) {
        return nullptr;
    }
    const Size size = label.getContentSize();
    // A margin on all four sides for the outline and for ink that reaches past the letter boxes;
    // `stamp` clips whatever still falls outside. A 100 x 20 label at scale 2 without outline gets
    // a pad of 2 and a picture of 204 x 44.
    const int pad = outline + 2;
    const int width = static_cast<int>(std::ceil(size.width * rasterScale)) + 2 * pad;
    const int height = static_cast<int>(std::ceil(size.height * rasterScale)) + 2 * pad;
    if (width > kLargestPicture || height > kLargestPicture) {
        log("renderer: label \"%s\" is too large to draw (%d x %d pixels)", label.getString().c_str(), width, height);
        return nullptr;
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);

    auto stamp = [&](const Glyph& g, int left, int top, Color4B color) {
        const SDL_Surface* mask = g.mask;
        const SDL_PixelFormat* format = mask->format;
        for (int y = 0; y < mask->h; ++y) {
            const int oy = top + y;
            if (oy < 0 || oy >= height) {
                continue;
            }
            // Rows are found through `pitch`, as a surface's rows may be longer than its visible
            // pixels.
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(mask->pixels) + y * mask->pitch);
            for (int x = 0; x < mask->w; ++x) {
                const int ox = left + x;
                if (ox < 0 || ox >= width) {
                    continue;
                }
                const auto coverage = static_cast<uint8_t>((row[x] & format->Amask) >> format->Ashift);
                if (coverage != 0) {
                    blendOver(
                        &rgba[(static_cast<size_t>(oy) * static_cast<size_t>(width) + static_cast<size_t>(ox)) * 4],
                        color, coverage);
                }
            }
        }
    };

    const Color4B text = label.getTextColor();
    const Color4B outlineColor = label.getOutlineColor();
    // Outlines of every letter first, so a letter's outline never covers its
    // neighbour's fill.
    for (int pass = edge != nullptr ? 0 : 1; pass < 2; ++pass) {
        FontFace& faceOfPass = pass == 0 ? *edge : *fill;
        for (const LabelLetter& letter : label.getLetters()) {
            if (!letter.isVisible() || letter.getOpacity() == 0 || isBlank(letter.getCharacter())) {
                continue;
            }
            const Glyph* g = glyph(faceOfPass, letter.getCharacter());
            if (g == nullptr) {
                continue;
            }
            const Rect& box = letter.getBox();
            // The outlined glyph's mask is wider by `outline` on each side, so it starts that much
            // further left and up to sit centred behind the fill.
            const int left =
                pad + static_cast<int>(std::lround(box.origin.x * rasterScale)) + g->minX - (pass == 0 ? outline : 0);
            // Label space counts up from the bottom and the buffer counts down from the top, hence
            // the flip. With height 20, a box top at 18, scale 2 and pad 2, the fill starts at row
            // 2 + 4 = 6.
            const int top = pad + static_cast<int>(std::lround((size.height - box.getMaxY()) * rasterScale)) -
                            (pass == 0 ? outline : 0);
            Color4B color;
            if (pass == 0) {
                color = {outlineColor.r, outlineColor.g, outlineColor.b, scaled(outlineColor.a, letter.getOpacity())};
            } else {
                color = {scaled(text.r, letter.getColor().r), scaled(text.g, letter.getColor().g),
                         scaled(text.b, letter.getColor().b), scaled(text.a, letter.getOpacity())};
            }
            stamp(*g, left, top, color);
        }
    }

    auto entry = std::make_unique<Entry>();
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        log("renderer: label picture could not be made: %s", SDL_GetError());
        return entry;
    }
    SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry->painted.picture = {texture, width, height};
    const float w = static_cast<float>(width) / rasterScale;
    const float h = static_cast<float>(height) / rasterScale;
    const float padPoints = static_cast<float>(pad) / rasterScale;
    // Converts the padded picture back to points. The top edge is pinned at `size.height +
    // padPoints`, where row 0 belongs, so pixels gained by rounding the height up hang below. The
    // 204 x 44 picture at scale 2 gives the box (-1, -1, 102, 22).
    entry->painted.box = Rect(-padPoints, size.height + padPoints - h, w, h);
    return entry;
}

void LabelPainter::endFrame() {
    ++m_frame;
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        // An entry last used at frame 10 survives frame 130 (a difference of 120) and goes at 131.
        // `lastUsed` is never ahead of `m_frame`, so the unsigned subtraction cannot wrap.
        if (m_frame - it->second->lastUsed > kKeepFrames) {
            if (it->second->painted.picture.texture != nullptr) {
                SDL_DestroyTexture(it->second->painted.picture.texture);
            }
            it = m_pictures.erase(it);
        } else {
            ++it;
        }
    }
    // Fonts and their glyphs are only needed to paint: a size no label was
    // painted at for as long goes too (a label that grew through many sizes).
    for (auto it = m_faces.begin(); it != m_faces.end();) {
        if (m_frame - it->second->lastUsed > kKeepFrames) {
            closeFace(*it->second);
            it = m_faces.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
