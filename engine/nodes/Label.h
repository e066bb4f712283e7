// A node that shows text in a TrueType font: text, font file, size, text
// colour, an optional outline, a box (dimensions) with horizontal and vertical
// alignment, and a colour and opacity for every letter, so a scene can reveal
// a line letter by letter.
//
// Headless the label keeps this state and lays the text out with the font's
// real metrics (or, when the font file cannot be found, an estimate of 0.6 x
// the size per character and 1.2 x the size per line), so its content size is
// good for hit tests. The font file is found through the director's file
// search; one that cannot be found is reported once as a missing "font" and
// the label still works.
//
// Colour and opacity follow the last write: setColor()/setOpacity() on the
// label replace those of every letter; a letter's own setColor()/setOpacity()
// then change that letter only. A letter is drawn in the text colour times its
// colour, with the text colour's alpha times its opacity.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nodes/Node.h"

namespace engine {

class Font;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// One character of a label (one UTF-8 code point of its text, spaces and
/// line breaks included) with its own colour and opacity.
class LabelLetter {
public:
    /// Sets the letter's tint; replaces the one the label gave it. Default:
    /// the label's colour.
    void setColor(Color3B color) { m_color = color; }
    [[nodiscard]] const Color3B& getColor() const { return m_color; }
    /// Sets the letter's opacity 0..255; replaces the one the label gave it.
    /// Default: the label's opacity.
    void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    [[nodiscard]] uint8_t getOpacity() const { return m_opacity; }
    void setVisible(bool visible) { m_visible = visible; }
    [[nodiscard]] bool isVisible() const { return m_visible; }

    [[nodiscard]] char32_t getCharacter() const { return m_character; }
    /// Where the letter sits in the label's space (origin bottom left), as laid
    /// out headless; a line break has an empty box at the end of its line.
    [[nodiscard]] const Rect& getBox() const { return m_box; }

private:
    friend class Label;
    char32_t m_character = 0;
    Color3B m_color;
    uint8_t m_opacity = 255;
    bool m_visible = true;
    Rect m_box;
};

class Label : public Node {
public:
    /// A label of `text` in the TrueType font `fontFile` at `fontSize` points.
    /// With `dimensions` of 0 x 0 the label is as big as its text; otherwise
    /// the text wraps at the width and is aligned inside the box. Never null.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Size dimensions = {0, 0}, TextHAlignment hAlignment = TextHAlignment::Left,
                                TextVAlignment vAlignment = TextVAlignment::Top);
    [[nodiscard]] NodeKind kind() const override { return NodeKind::Label; }

    /// Replaces the text (UTF-8). The letters are made anew with the label's
    /// colour and opacity; setting the text it already has changes nothing.
    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return m_text; }

    /// Replaces the font file; a file the search cannot find is reported once
    /// and its metrics are estimated.
    void setFontFile(const std::string& fontFile);
    [[nodiscard]] const std::string& getFontFile() const { return m_fontFile; }
    /// Where the font file was found; empty when it was not.
    [[nodiscard]] const std::string& getFontPath() const { return m_fontPath; }
    /// Replaces the font size in points. Values that are not finite and > 0
    /// are refused with a log line.
    void setFontSize(float size);
    [[nodiscard]] float getFontSize() const { return m_fontSize; }

    /// Sets the glyphs' fill colour; replaces the previous one. Default opaque white.
    void setTextColor(Color4B color) { m_textColor = color; }
    [[nodiscard]] const Color4B& getTextColor() const { return m_textColor; }
    /// Draws an outline `size` points wide around the glyphs in `color`;
    /// replaces an earlier outline. A size of 0 or less turns it off.
    void enableOutline(Color4B color, int size);
    void disableOutline() { enableOutline(m_outlineColor, 0); }
    [[nodiscard]] bool hasOutline() const { return m_outlineSize > 0; }
    [[nodiscard]] const Color4B& getOutlineColor() const { return m_outlineColor; }
    [[nodiscard]] int getOutlineSize() const { return m_outlineSize; }

    /// Sets the box the text is laid out in; 0 x 0 (the default) fits the box
    /// to the text; a width alone wraps and lets the height follow the text.
    /// Negative or non-finite sizes are refused.
    void setDimensions(Size dimensions);
    [[nodiscard]] const Size& getDimensions() const { return m_dimensions; }
    /// Set the alignment of the lines in the box; replace the previous.
    /// Default left and top.
    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);
    void setAlignment(TextHAlignment hAlignment) { setHorizontalAlignment(hAlignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    [[nodiscard]] TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    [[nodiscard]] TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

    /// The letter at `index` (counted in code points of the text), or null
    /// when the text has none there. The pointer is valid until the text
    /// changes.
    [[nodiscard]] LabelLetter* getLetter(int index);
    [[nodiscard]] const LabelLetter* getLetter(int index) const;
    /// Letters (code points) of the text.
    [[nodiscard]] int getStringLength() const { return static_cast<int>(m_letters.size()); }
    [[nodiscard]] const std::vector<LabelLetter>& getLetters() const { return m_letters; }
    /// Lines after wrapping.
    [[nodiscard]] int getLineCount() const { return m_lineCount; }
    /// The height of one line in points.
    [[nodiscard]] float getLineHeight() const;

    /// Sets the label's tint and that of every letter.
    void setColor(Color3B color) override;
    /// Sets the label's opacity and that of every letter.
    void setOpacity(uint8_t opacity) override;

protected:
    Label();

private:
    void resolveFont();
    void rebuildLetters();
    void layout();
    [[nodiscard]] float advanceOf(size_t index) const;

    std::string m_text;
    std::string m_fontFile;
    std::string m_fontPath;
    std::shared_ptr<const Font> m_font;
    float m_fontSize = 12;
    Color4B m_textColor;
    Color4B m_outlineColor{0, 0, 0, 255};
    int m_outlineSize = 0;
    Size m_dimensions;
    TextHAlignment m_hAlignment = TextHAlignment::Left;
    TextVAlignment m_vAlignment = TextVAlignment::Top;
    std::vector<LabelLetter> m_letters;
    int m_lineCount = 0;
};

}  // namespace engine
