#include "engine/media/Font.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

struct Font::Data {
    std::string bytes;
    stbtt_fontinfo info{};
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
};

Font::Font() : m_data(std::make_unique<Data>()) {}
Font::~Font() = default;

std::shared_ptr<const Font> Font::fromBytes(std::string bytes) {
    // The smallest valid font is far bigger than its table directory; checking
    // first keeps the reader from looking past the end of a stub file.
    if (bytes.size() < 64) {
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->m_data->bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(font->m_data->bytes.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || stbtt_InitFont(&font->m_data->info, data, offset) == 0) {
        return nullptr;
    }
    stbtt_GetFontVMetrics(&font->m_data->info, &font->m_data->ascent, &font->m_data->descent, &font->m_data->lineGap);
    return font;
}

std::shared_ptr<const Font> Font::fromFile(const std::string& fullPath) {
    // Keyed by path; a failed read is remembered too, so it is logged once.
    static std::map<std::string, std::shared_ptr<const Font>> loaded;
    auto it = loaded.find(fullPath);
    if (it != loaded.end()) {
        return it->second;
    }
    std::shared_ptr<const Font> font;
    std::ifstream in(fullPath, std::ios::binary);
    if (in) {
        std::ostringstream bytes;
        bytes << in.rdbuf();
        font = fromBytes(bytes.str());
    }
    if (!font) {
        log("font file \"%s\" is not a readable TrueType font; estimating its metrics", fullPath.c_str());
    }
    loaded.emplace(fullPath, font);
    return font;
}

float Font::advance(char32_t codepoint, char32_t next, float fontSize) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&m_data->info, fontSize);
    int width = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&m_data->info, static_cast<int>(codepoint), &width, &bearing);
    int kern = 0;
    if (next != 0) {
        kern = stbtt_GetCodepointKernAdvance(&m_data->info, static_cast<int>(codepoint), static_cast<int>(next));
    }
    return static_cast<float>(width + kern) * scale;
}

float Font::lineHeight(float fontSize) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&m_data->info, fontSize);
    return static_cast<float>(m_data->ascent - m_data->descent + m_data->lineGap) * scale;
}

}  // namespace engine
