// The metrics of a TrueType font file: how far each character advances the
// pen and how tall a line is, at any size. Labels use them to size and lay out
// their text headless the way the renderer will draw it; the renderer itself
// rasterises with its own library from the same file.
//
// Font files are immutable, so a font read once is shared by every label that
// asks for the same file path (the bytes stay in memory for the metrics).
// A file is checked before the metrics reader sees it: every table it reads
// must lie inside the file, so a cut-short or damaged font counts as missing
// (one log line; labels then estimate their size) instead of being read past
// its end.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font {
public:
    /// The font at `fullPath` (read once, then shared), or null when the file
    /// cannot be read or is not a TrueType font (with one log line per path).
    static std::shared_ptr<const Font> fromFile(const std::string& fullPath);
    /// A font from bytes in memory, or null when they are not a TrueType font
    /// whose tables all lie inside the bytes. On null, `failure` (when given)
    /// says why in a few words.
    static std::shared_ptr<const Font> fromBytes(std::string bytes, std::string* failure = nullptr);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// How far `codepoint` advances the pen at `fontSize` (the em size in
    /// points), including the kerning towards `next` (0 for none). A character
    /// the font lacks advances as the font's missing-character glyph.
    [[nodiscard]] float advance(char32_t codepoint, char32_t next, float fontSize) const;
    /// The distance from one baseline to the next at `fontSize`.
    [[nodiscard]] float lineHeight(float fontSize) const;

private:
    Font();
    // The glyph of `codepoint`, or 0 (the missing-character glyph) when the
    // font has none or its map names a glyph beyond the font's glyph count.
    [[nodiscard]] int glyphFor(char32_t codepoint) const;

    struct Data;
    std::unique_ptr<Data> m_data;
};

}  // namespace engine
