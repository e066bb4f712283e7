/*
 * Turns single emoji into cropped straight-alpha pictures, using the colour bitmaps of a font read
 * through FreeType. A load picks one bitmap size, and each later glyph request fills a cache that
 * answers repeats; one mutex guards both the face and the cache. Built without FreeType, loading
 * reports failure and glyph requests give empty pictures, so callers need no separate path.
 */
#include "tools/assetgen/EmojiFont.h"

#include <algorithm>

#if HOTEL_ASSETGEN_FREETYPE
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace assetgen {

#if HOTEL_ASSETGEN_FREETYPE
// Owns both FreeType handles. The face goes before the library it belongs to, and the null checks
// let a half-finished load clean up.
struct EmojiFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

namespace {

// The glyph's colour bitmap (premultiplied blue, green, red, alpha) as a
// straight-alpha RGBA picture cropped to the pixels that show.
Image croppedGlyph(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // The bounds start inverted, so a bitmap with nothing visible leaves right below left and
    // yields an empty picture.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < width; ++x) {
            // Alpha of 8 or less does not widen the crop, though such pixels inside it keep their
            // alpha.
            if (row[x * 4 + 3] > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < left) {
        return {};
    }
    Image image;
    image.width = right - left + 1;
    image.height = bottom - top + 1;
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y + top) * bitmap.pitch;
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = row + (x + left) * 4;
            uint8_t* out =
                &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
            const unsigned alpha = p[3];
            // Undoes the premultiplication, rounding to nearest: 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. The cap covers a value above its alpha.
            auto straight = [alpha](unsigned value) {
                return static_cast<uint8_t>(alpha == 0 ? 0 : std::min(255u, (value * 255 + alpha / 2) / alpha));
            };
            out[0] = straight(p[2]);
            out[1] = straight(p[1]);
            out[2] = straight(p[0]);
            out[3] = static_cast<uint8_t>(alpha);
        }
    }
    return image;
}

}  // namespace

bool EmojiFont::load(const std::string& path) {
    std::lock_guard<std::mutex> hold(m_lock);
    // Dropped before the new font is tried, so a failed load leaves none, and references from
    // earlier glyph calls end here.
    m_glyphs.clear();
    m_face.reset();
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0 ||
        !FT_HAS_COLOR(face->face) || face->face->num_fixed_sizes < 1) {
        return false;
    }
    // Colour bitmaps come in fixed strikes: take the largest and scale it ourselves.
    int best = 0;
    for (int i = 1; i < face->face->num_fixed_sizes; ++i) {
        if (face->face->available_sizes[i].height > face->face->available_sizes[best].height) {
            best = i;
        }
    }
    if (FT_Select_Size(face->face, best) != 0) {
        return false;
    }
    m_face = std::move(face);
    return true;
}

const Image& EmojiFont::glyph(char32_t codepoint) const {
    std::lock_guard<std::mutex> hold(m_lock);
    auto found = m_glyphs.find(codepoint);
    if (found != m_glyphs.end()) {
        return found->second;
    }
    // Inserted before rendering, so a failure is cached as an empty picture and not retried until
    // the next load.
    Image& image = m_glyphs[codepoint];
    if (m_face == nullptr) {
        return image;
    }
    const FT_UInt index = FT_Get_Char_Index(m_face->face, codepoint);
    // Index 0 means the font lacks the character; croppedGlyph reads four bytes a pixel, so only
    // BGRA bitmaps may reach it.
    if (index != 0 && FT_Load_Glyph(m_face->face, index, FT_LOAD_COLOR) == 0 &&
        m_face->face->glyph->format == FT_GLYPH_FORMAT_BITMAP &&
        m_face->face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
        image = croppedGlyph(m_face->face->glyph->bitmap);
    }
    return image;
}
#else
struct EmojiFont::Face {};

bool EmojiFont::load(const std::string& /*path*/) { return false; }

const Image& EmojiFont::glyph(char32_t codepoint) const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_glyphs[codepoint];
}
#endif

EmojiFont::EmojiFont() = default;
EmojiFont::~EmojiFont() = default;

bool EmojiFont::isLoaded() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_face != nullptr;
}

// Gives 0 for empty text, a broken first byte or a literal "?", which codepoints reports alike;
// later code points are ignored.
char32_t firstCodepoint(const std::string& text) {
    const std::vector<int> codes = codepoints(text);
    return codes.empty() || codes[0] == '?' ? 0 : static_cast<char32_t>(codes[0]);
}

}  // namespace assetgen
