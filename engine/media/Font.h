// The metrics of a TrueType font file: how far each character advances the
// pen and how tall a line is, at any size. Labels use them to size and lay out
// their text headless the way the renderer will draw it; the renderer itself
// rasterises with its own library from the same file.
//
// Font files are immutable, so a font read once is shared by every label that
// asks for the same file path (the bytes stay in memory for the metrics).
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
    /// A font from bytes in memory, or null when they are not a TrueType font.
    static std::shared_ptr<const Font> fromBytes(std::string bytes);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// How far `codepoint` advances the pen at `fontSize` (the em size in
    /// points), including the kerning towards `next` (0 for none).
    [[nodiscard]] float advance(char32_t codepoint, char32_t next, float fontSize) const;
    /// The distance from one baseline to the next at `fontSize`.
    [[nodiscard]] float lineHeight(float fontSize) const;

private:
    Font();
    struct Data;
    std::unique_ptr<Data> m_data;
};

}  // namespace engine
