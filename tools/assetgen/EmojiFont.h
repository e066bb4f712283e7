// The colour emoji font placeholders draw their things with. The font holds
// its emoji as colour bitmaps in fixed sizes (strikes); FreeType reads them,
// and each glyph is cropped to its visible pixels and kept, so every thread
// scales the same picture to its own size.
//
// Without FreeType at build time, or without the font file, nothing loads and
// every glyph is missing: the generator then draws captioned cards instead.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

/// Where Debian's fonts-noto-color-emoji puts its font.
inline constexpr const char* kDefaultEmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

class EmojiFont {
public:
    EmojiFont();
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    /// Opens the font at `path`; false when it cannot be read or this build
    /// has no FreeType. Replaces a font opened before.
    bool load(const std::string& path);
    [[nodiscard]] bool isLoaded() const;
    /// The glyph of `codepoint` in its largest strike, cropped to its visible
    /// pixels; an empty image when the font lacks it. Safe from any thread.
    [[nodiscard]] const Image& glyph(char32_t codepoint) const;

private:
    struct Face;
    std::unique_ptr<Face> m_face;
    mutable std::mutex m_lock;
    mutable std::map<char32_t, Image> m_glyphs;
};

/// The first code point of UTF-8 `text` (0 when empty or broken).
char32_t firstCodepoint(const std::string& text);

}  // namespace assetgen
