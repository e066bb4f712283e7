/*
 * Turns UTF-8 text into one LabelLetter per code point and gives each a box inside the label's
 * content size. A new text goes through rebuildLetters(), which remakes the letters and ends in
 * layout(); changes of font, size, outline, dimensions or alignment keep the letters and call
 * layout() directly. layout() works from scratch each time: it measures, breaks lines, sets the
 * content size, then places the boxes. With no usable font, estimated measures stand in, so the
 * label still has a size.
 */
#include "engine/nodes/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/media/Font.h"

namespace engine {

namespace {

// Used when the font file cannot be found: close to a common sans-serif.
constexpr float kEstimatedAdvance = 0.6f;
constexpr float kEstimatedLineHeight = 1.2f;

// Decodes UTF-8; each byte that does not start a valid sequence becomes one
// replacement character, so broken text still has a letter per byte.
std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
        }
        // A length of 0 means the byte cannot start a sequence. The bounds test comes before the
        // loop, so a sequence cut off by the end of the text is never read past it.
        bool valid = length > 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Each following byte adds six bits: E2 82 AC starts as 0x02, becomes 0x82, then
            // 0x20AC.
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped and the next one is tried afresh, so a text ending in
            // E2 82 gives two replacement characters.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

// Lines wrap after these two only, so a no-break space keeps its words together.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

// Size and dimensions go through their setters for the range checks; a refused value leaves the
// default. The letters are built last, so the layout that ends rebuildLetters() sees every
// setting.
Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                            TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    label->m_fontFile = fontFile;
    label->resolveFont();
    label->setFontSize(fontSize);
    label->setDimensions(dimensions);
    label->m_hAlignment = hAlignment;
    label->m_vAlignment = vAlignment;
    label->m_text = text;
    label->rebuildLetters();
    label->autorelease();
    return label;
}

// Sets m_fontPath and m_font but does not lay out; the caller must do that afterwards. An empty
// font name skips the search and is reported as missing too.
void Label::resolveFont() {
    FileUtils* files = Director::getInstance()->getFileUtils();
    // A font file that is not a usable TrueType font (damaged real art in the
    // override folder) gives way to the next one along the folders.
    m_fontPath = m_fontFile.empty() ? std::string()
                                    : files->firstUsablePath("font", m_fontFile, [](const std::string& candidate) {
                                          std::optional<std::string> bytes = FileUtils::readFile(candidate);
                                          // Stands when the file gives no bytes; otherwise
                                          // Font::fromBytes() is handed the string to say what is
                                          // wrong.
                                          std::string failure = "cannot be read";
                                          if (bytes && Font::fromBytes(std::move(*bytes), &failure) != nullptr) {
                                              return std::optional<std::string>();
                                          }
                                          return std::optional<std::string>(failure);
                                      });
    // Cleared before the early return, so a label whose new font is not found uses the estimates
    // instead of measuring with the previous font.
    m_font = nullptr;
    if (m_fontPath.empty()) {
        files->reportMissing("font", m_fontFile);
        return;
    }
    m_font = Font::fromFile(m_fontPath);
}

// A different text remakes the letters, so pointers from getLetter() must not be kept across this
// call.
void Label::setString(const std::string& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    rebuildLetters();
}

void Label::setFontFile(const std::string& fontFile) {
    m_fontFile = fontFile;
    resolveFont();
    layout();
}

void Label::setFontSize(float size) {
    // NaN needs the finite test: it compares false with <= 0 and would otherwise get through.
    if (!std::isfinite(size) || size <= 0) {
        log("Label: font size %f refused; keeping %f", static_cast<double>(size), static_cast<double>(m_fontSize));
        return;
    }
    m_fontSize = size;
    layout();
}

void Label::enableOutline(Color4B color, int size) {
    m_outlineColor = color;
    m_outlineSize = std::max(0, size);
    layout();
}

// Zero is accepted and leaves that side to be sized by the text; a zero width also turns wrapping
// off.
void Label::setDimensions(Size dimensions) {
    if (!std::isfinite(dimensions.width) || !std::isfinite(dimensions.height) || dimensions.width < 0 ||
        dimensions.height < 0) {
        log("Label: dimensions %f x %f refused", static_cast<double>(dimensions.width),
            static_cast<double>(dimensions.height));
        return;
    }
    m_dimensions = dimensions;
    layout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    m_hAlignment = alignment;
    layout();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    m_vAlignment = alignment;
    layout();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    layout();
}

// The index counts code points, spaces and line breaks included: in "a\nb", index 2 is the b.
LabelLetter* Label::getLetter(int index) {
    if (index < 0 || index >= static_cast<int>(m_letters.size())) {
        return nullptr;
    }
    return &m_letters[static_cast<size_t>(index)];
}

const LabelLetter* Label::getLetter(int index) const { return const_cast<Label*>(this)->getLetter(index); }

float Label::getLineHeight() const {
    return m_font ? m_font->lineHeight(m_fontSize) : m_fontSize * kEstimatedLineHeight;
}

// Each letter holds its own colour, so this overwrites one given to a single letter.
void Label::setColor(Color3B color) {
    Node::setColor(color);
    for (LabelLetter& letter : m_letters) {
        letter.m_color = color;
    }
}

void Label::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (LabelLetter& letter : m_letters) {
        letter.m_opacity = opacity;
    }
}

void Label::rebuildLetters() {
    const std::vector<char32_t> characters = decodeUtf8(m_text);
    m_letters.assign(characters.size(), LabelLetter{});
    for (size_t i = 0; i < characters.size(); ++i) {
        m_letters[i].m_character = characters[i];
        m_letters[i].m_color = m_color;
        m_letters[i].m_opacity = m_opacity;
    }
    layout();
}

float Label::advanceOf(size_t index) const {
    const char32_t c = m_letters[index].m_character;
    if (c == U'\n') {
        return 0;
    }
    if (!m_font) {
        return m_fontSize * kEstimatedAdvance;
    }
    // The following character is passed along for pair spacing; 0 stands for none, at the end of
    // the text and before a line break.
    const char32_t next = index + 1 < m_letters.size() ? m_letters[index + 1].m_character : 0;
    return m_font->advance(c, next == U'\n' ? 0 : next, m_fontSize);
}

void Label::layout() {
    // Lines as ranges of letters; a line break belongs to no line.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
    };
    const size_t count = m_letters.size();
    std::vector<float> advances(count);
    for (size_t i = 0; i < count; ++i) {
        advances[i] = advanceOf(i);
    }
    const float inset = static_cast<float>(m_outlineSize);
    const bool wrap = m_dimensions.width > 0;
    const float wrapWidth = std::max(0.0f, m_dimensions.width - 2 * inset);

    std::vector<Line> lines;
    size_t begin = 0;
    float x = 0;
    // The value count means no space has been seen on the current line.
    size_t lastSpace = count;
    for (size_t i = 0; i < count; ++i) {
        const char32_t c = m_letters[i].m_character;
        if (c == U'\n') {
            lines.push_back({begin, i});
            begin = i + 1;
            x = 0;
            lastSpace = count;
            continue;
        }
        // Spaces never cause a break; they hang over the edge. Requiring i > begin leaves at least
        // one letter on a line, however narrow the box.
        if (wrap && !isSpace(c) && i > begin && x + advances[i] > wrapWidth) {
            // Break after the last space of the line, or inside a word that is
            // wider than the box.
            const size_t breakAt = lastSpace != count ? lastSpace + 1 : i;
            lines.push_back({begin, breakAt});
            begin = breakAt;
            x = 0;
            // The part of the word already passed moves to the new line. With advances of 6 and a
            // width of 45, "ab cd ef" overflows at the f (42 + 6); the break falls before the e,
            // and x restarts at 6.
            for (size_t k = begin; k < i; ++k) {
                x += advances[k];
            }
            lastSpace = count;
        }
        if (isSpace(c)) {
            lastSpace = i;
        }
        x += advances[i];
    }
    // Pushed even when empty, so an empty text has one line and "a\n" has two.
    lines.push_back({begin, count});
    m_lineCount = static_cast<int>(lines.size());

    // Widths without the spaces a line ends with, which nobody sees.
    std::vector<float> widths(lines.size());
    float widest = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        size_t end = lines[l].end;
        while (end > lines[l].begin && isSpace(m_letters[end - 1].m_character)) {
            --end;
        }
        for (size_t k = lines[l].begin; k < end; ++k) {
            widths[l] += advances[k];
        }
        widest = std::max(widest, widths[l]);
    }
    const float lineHeight = getLineHeight();
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    const Size size(m_dimensions.width > 0 ? m_dimensions.width : widest + 2 * inset,
                    m_dimensions.height > 0 ? m_dimensions.height : textHeight + 2 * inset);
    setContentSize(size);

    // The upper edge of the text block, with y growing upwards. Centred, two lines of 12 in a
    // height of 100 give 62: the lines' bottoms are at 50 and 38, with 38 free above and below.
    float top = size.height - inset;
    if (m_vAlignment == TextVAlignment::Center) {
        top = (size.height + textHeight) / 2;
    } else if (m_vAlignment == TextVAlignment::Bottom) {
        top = textHeight + inset;
    }
    for (LabelLetter& letter : m_letters) {
        letter.m_box = Rect();
    }
    for (size_t l = 0; l < lines.size(); ++l) {
        float penX = inset;
        if (m_hAlignment == TextHAlignment::Center) {
            penX = (size.width - widths[l]) / 2;
        } else if (m_hAlignment == TextHAlignment::Right) {
            penX = size.width - inset - widths[l];
        }
        const float bottom = top - lineHeight * static_cast<float>(l + 1);
        // Trailing spaces are in the range though not in widths, so they get boxes without
        // shifting the alignment.
        for (size_t k = lines[l].begin; k < lines[l].end; ++k) {
            m_letters[k].m_box = Rect(penX, bottom, advances[k], lineHeight);
            penX += advances[k];
        }
        // The line break that ended this line sits at its end, empty.
        if (lines[l].end < count && m_letters[lines[l].end].m_character == U'\n') {
            // A wrapped line's end is the next line's first letter instead, hence the test for a
            // line break.
            m_letters[lines[l].end].m_box = Rect(penX, bottom, 0, lineHeight);
        }
    }
}

}  // namespace engine
