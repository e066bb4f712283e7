#include "engine/media/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Where one table of the font lies in the file.
struct Table {
    uint64_t offset = 0;
    uint64_t length = 0;
    [[nodiscard]] uint64_t end() const { return offset + length; }
};

// stb_truetype trusts every count and offset it reads. This check walks the
// same structures its metric and kerning code reads (the table directory,
// head, maxp, hhea, hmtx, the character map it picks, and GPOS or else kern)
// and makes sure each read lands inside its table, so a cut-short or damaged
// file is refused here instead of being read past its end.
class FontCheck {
public:
    explicit FontCheck(const std::string& bytes)
        : m_data(reinterpret_cast<const unsigned char*>(bytes.data())), m_size(bytes.size()) {}

    // True when stb_truetype may read the font; failure() says why not.
    bool run() {
        return directory() && head() && horizontalMetrics() && characterMap() &&
               (has("GPOS") ? positioning() : kerning());
    }
    [[nodiscard]] const std::string& failure() const { return m_failure; }
    [[nodiscard]] uint64_t characterMapOffset() const { return m_indexMap; }
    [[nodiscard]] int glyphCount() const { return m_glyphCount; }

private:
    [[nodiscard]] uint16_t u16(uint64_t at) const {
        return at + 2 <= m_size ? static_cast<uint16_t>(m_data[at] << 8 | m_data[at + 1]) : 0;
    }
    [[nodiscard]] uint32_t u32(uint64_t at) const {
        return at + 4 <= m_size ? static_cast<uint32_t>(u16(at)) << 16 | u16(at + 2) : 0;
    }
    // True when the `length` bytes at `at` lie inside `table`.
    static bool inside(const Table& table, uint64_t at, uint64_t length) {
        return at >= table.offset && at <= table.end() && length <= table.end() - at;
    }
    bool fail(std::string why) {
        m_failure = std::move(why);
        return false;
    }
    [[nodiscard]] bool has(const char* tag) const { return m_tables.count(tag) > 0; }
    // A table that must be present and at least `minimum` bytes long.
    bool need(const char* tag, uint64_t minimum, Table& out) {
        const auto it = m_tables.find(tag);
        if (it == m_tables.end()) {
            return fail(std::string("it has no \"") + tag + "\" table");
        }
        if (it->second.length < minimum) {
            return fail(std::string("its \"") + tag + "\" table is too short");
        }
        out = it->second;
        return true;
    }

    bool directory() {
        // Plain TrueType outlines only: collections and CFF fonts take other paths through the reader.
        const uint32_t version = u32(0);
        if (m_size < 12 || (version != 0x00010000 && version != 0x74727565 && version != 0x31000000)) {
            return fail("it is not a TrueType font");
        }
        const uint16_t count = u16(4);
        if (12 + 16 * uint64_t(count) > m_size) {
            return fail("its table directory runs past the end of the file");
        }
        for (uint16_t i = 0; i < count; ++i) {
            const uint64_t record = 12 + 16 * uint64_t(i);
            const Table table{u32(record + 8), u32(record + 12)};
            const std::string tag(reinterpret_cast<const char*>(m_data + record), 4);
            if (table.end() > m_size) {
                return fail("its \"" + tag + "\" table runs past the end of the file");
            }
            // The reader uses the first table of a name, so the check does too.
            m_tables.emplace(tag, table);
        }
        Table unused;
        return need("loca", 0, unused) && need("glyf", 0, unused);
    }

    bool head() {
        Table table;
        if (!need("head", 54, table)) {
            return false;
        }
        if (u16(table.offset + 18) == 0) {
            return fail("its em size is 0");
        }
        return true;
    }

    bool horizontalMetrics() {
        Table maxp;
        Table hhea;
        Table hmtx;
        if (!need("maxp", 6, maxp) || !need("hhea", 36, hhea) || !need("hmtx", 0, hmtx)) {
            return false;
        }
        m_glyphCount = u16(maxp.offset + 4);
        const uint64_t longMetrics = u16(hhea.offset + 34);
        if (m_glyphCount == 0 || longMetrics == 0) {
            return fail("it has no glyphs or no horizontal metrics");
        }
        const uint64_t shortMetrics = uint64_t(m_glyphCount) > longMetrics ? m_glyphCount - longMetrics : 0;
        if (4 * longMetrics + 2 * shortMetrics > hmtx.length) {
            return fail("its \"hmtx\" table is shorter than its glyph count says");
        }
        return true;
    }

    bool characterMap() {
        Table cmap;
        if (!need("cmap", 4, cmap)) {
            return false;
        }
        const uint16_t encodings = u16(cmap.offset + 2);
        if (!inside(cmap, cmap.offset + 4, 8 * uint64_t(encodings))) {
            return fail("its character map runs past its table");
        }
        // The reader takes the last Unicode map it finds; so does the check.
        for (uint16_t i = 0; i < encodings; ++i) {
            const uint64_t record = cmap.offset + 4 + 8 * uint64_t(i);
            const uint16_t platform = u16(record);
            const uint16_t encoding = u16(record + 2);
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
                m_indexMap = cmap.offset + u32(record + 4);
            }
        }
        if (m_indexMap == 0) {
            return fail("it has no Unicode character map");
        }
        const uint64_t map = m_indexMap;
        if (!inside(cmap, map, 2)) {
            return fail("its character map runs past its table");
        }
        bool fits = false;
        switch (u16(map)) {
            case 0: {
                const uint16_t bytes = u16(map + 2);
                fits = inside(cmap, map, 6) && inside(cmap, map, bytes);
                break;
            }
            case 4:
                return segmentMap(cmap, map);
            case 6:
                fits = inside(cmap, map, 10) && inside(cmap, map + 10, 2 * uint64_t(u16(map + 8)));
                break;
            case 12:
            case 13:
                fits = inside(cmap, map, 16) && inside(cmap, map + 16, 12 * uint64_t(u32(map + 12)));
                break;
            default:
                return fail("its character map has a format the reader does not support");
        }
        return fits ? true : fail("its character map runs past its table");
    }

    // The usual Windows map: segments searched by halving, so the search
    // fields must agree with the segment count or the search strays.
    bool segmentMap(const Table& cmap, uint64_t map) {
        if (!inside(cmap, map, 14)) {
            return fail("its character map runs past its table");
        }
        const uint64_t segments = u16(map + 6) / 2;
        uint64_t power = 1;
        uint16_t log2 = 0;
        while (power * 2 <= segments) {
            power *= 2;
            ++log2;
        }
        if (segments == 0 || u16(map + 8) != 2 * power || u16(map + 10) != log2 ||
            u16(map + 12) != 2 * segments - 2 * power) {
            return fail("its character map's search fields do not match its segment count");
        }
        if (!inside(cmap, map + 16, 8 * segments)) {
            return fail("its character map runs past its table");
        }
        for (uint64_t i = 0; i < segments; ++i) {
            const uint16_t last = u16(map + 14 + 2 * i);
            const uint16_t first = u16(map + 16 + 2 * segments + 2 * i);
            const uint64_t rangeOffsetAt = map + 16 + 6 * segments + 2 * i;
            const uint16_t rangeOffset = u16(rangeOffsetAt);
            if (rangeOffset != 0 && first <= last &&
                !inside(cmap, rangeOffsetAt + rangeOffset, 2 * (uint64_t(last) - first) + 2)) {
                return fail("its character map points past its table");
            }
        }
        return true;
    }

    // The old kerning table: only the first subtable is read, a sorted list of pairs.
    bool kerning() {
        const auto it = m_tables.find("kern");
        if (it == m_tables.end()) {
            return true;
        }
        const Table& kern = it->second;
        const bool fits = kern.length >= 4 && (u16(kern.offset + 2) == 0 || kern.length >= 12) &&
                          (u16(kern.offset + 2) == 0 || u16(kern.offset + 8) != 1 ||
                           18 + 6 * uint64_t(u16(kern.offset + 10)) <= kern.length);
        return fits ? true : fail("its \"kern\" table runs past its end");
    }

    // Coverage and class tables answer an index or class for a glyph; the
    // largest index a coverage table can answer, or -1 when it runs past the table.
    int64_t coverageLimit(const Table& gpos, uint64_t at) const {
        if (!inside(gpos, at, 4)) {
            return -1;
        }
        const uint64_t count = u16(at + 2);
        switch (u16(at)) {
            case 1:
                return inside(gpos, at + 4, 2 * count) ? int64_t(count) : -1;
            case 2: {
                if (!inside(gpos, at + 4, 6 * count)) {
                    return -1;
                }
                int64_t limit = 0;
                for (uint64_t i = 0; i < count; ++i) {
                    const uint64_t range = at + 4 + 6 * i;
                    if (u16(range + 2) >= u16(range)) {
                        limit = std::max<int64_t>(limit, int64_t(u16(range + 4)) + u16(range + 2) - u16(range) + 1);
                    }
                }
                return limit;
            }
            default:
                return 0;  // the reader finds no glyph in a format it does not know
        }
    }
    bool classTableFits(const Table& gpos, uint64_t at) const {
        if (!inside(gpos, at, 2)) {
            return false;
        }
        switch (u16(at)) {
            case 1:
                return inside(gpos, at, 6) && inside(gpos, at + 6, 2 * uint64_t(u16(at + 4)));
            case 2:
                return inside(gpos, at, 4) && inside(gpos, at + 4, 6 * uint64_t(u16(at + 2)));
            default:
                return true;
        }
    }

    // Pair adjustments in the positioning table, as the reader walks them.
    bool positioning() {
        const Table gpos = m_tables.at("GPOS");
        const char* runsPast = "its \"GPOS\" table points past its end";
        if (!inside(gpos, gpos.offset, 4)) {
            return fail(runsPast);
        }
        if (u16(gpos.offset) != 1 || u16(gpos.offset + 2) != 0) {
            return true;  // a version the reader skips
        }
        if (!inside(gpos, gpos.offset, 10)) {
            return fail(runsPast);
        }
        const uint64_t list = gpos.offset + u16(gpos.offset + 8);
        if (!inside(gpos, list, 2) || !inside(gpos, list + 2, 2 * uint64_t(u16(list)))) {
            return fail(runsPast);
        }
        for (uint64_t i = 0; i < u16(list); ++i) {
            const uint64_t lookup = list + u16(list + 2 + 2 * i);
            if (!inside(gpos, lookup, 6)) {
                return fail(runsPast);
            }
            if (u16(lookup) != 2) {
                continue;
            }
            const uint64_t subtables = u16(lookup + 4);
            if (!inside(gpos, lookup + 6, 2 * subtables)) {
                return fail(runsPast);
            }
            for (uint64_t s = 0; s < subtables; ++s) {
                if (!pairAdjustment(gpos, lookup + u16(lookup + 6 + 2 * s))) {
                    return fail(runsPast);
                }
            }
        }
        return true;
    }

    bool pairAdjustment(const Table& gpos, uint64_t table) const {
        if (!inside(gpos, table, 4)) {
            return false;
        }
        const int64_t coverage = coverageLimit(gpos, table + u16(table + 2));
        if (coverage < 0) {
            return false;
        }
        if (coverage == 0) {
            return true;  // no glyph reaches the rest
        }
        const uint16_t format = u16(table);
        if (format != 1 && format != 2) {
            return true;
        }
        if (!inside(gpos, table, 8)) {
            return false;
        }
        if (u16(table + 4) != 4 || u16(table + 6) != 0) {
            return true;  // value formats the reader does not use
        }
        if (format == 1) {
            // The reader reads a pair set's offset and count for every index
            // the coverage answers, even past the pair set count.
            if (!inside(gpos, table + 10, 2 * uint64_t(coverage))) {
                return false;
            }
            const uint16_t pairSets = u16(table + 8);
            for (int64_t i = 0; i < coverage; ++i) {
                const uint64_t set = table + u16(table + 10 + 2 * uint64_t(i));
                if (!inside(gpos, set, 2) || (i < pairSets && !inside(gpos, set + 2, 4 * uint64_t(u16(set))))) {
                    return false;
                }
            }
            return true;
        }
        if (!inside(gpos, table, 16)) {
            return false;
        }
        const uint64_t classes = uint64_t(u16(table + 12)) * u16(table + 14);
        return classTableFits(gpos, table + u16(table + 8)) && classTableFits(gpos, table + u16(table + 10)) &&
               inside(gpos, table + 16, 2 * classes);
    }

    const unsigned char* m_data;
    uint64_t m_size;
    std::map<std::string, Table> m_tables;
    uint64_t m_indexMap = 0;
    int m_glyphCount = 0;
    std::string m_failure;
};

}  // namespace

struct Font::Data {
    std::string bytes;
    stbtt_fontinfo info{};
    int glyphCount = 0;
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
};

Font::Font() : m_data(std::make_unique<Data>()) {}
Font::~Font() = default;

std::shared_ptr<const Font> Font::fromBytes(std::string bytes, std::string* failure) {
    FontCheck check(bytes);
    std::string why;
    std::shared_ptr<Font> font;
    if (check.run()) {
        font.reset(new Font());
        font->m_data->bytes = std::move(bytes);
        font->m_data->glyphCount = check.glyphCount();
        const auto* data = reinterpret_cast<const unsigned char*>(font->m_data->bytes.data());
        // The reader must land on the character map the check looked at.
        if (stbtt_InitFont(&font->m_data->info, data, 0) == 0 ||
            uint64_t(font->m_data->info.index_map) != check.characterMapOffset()) {
            why = "the font reader refused it";
            font = nullptr;
        } else {
            stbtt_GetFontVMetrics(&font->m_data->info, &font->m_data->ascent, &font->m_data->descent,
                                  &font->m_data->lineGap);
        }
    } else {
        why = check.failure();
    }
    if (failure != nullptr) {
        *failure = why;
    }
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
    std::string failure = "it cannot be read";
    // Read in one go into the string the font keeps, not through a stream
    // copying it piece by piece.
    if (std::optional<std::string> bytes = FileUtils::readFile(fullPath)) {
        font = fromBytes(std::move(*bytes), &failure);
    }
    if (!font) {
        log("font file \"%s\" is not a usable TrueType font (%s); estimating its metrics", fullPath.c_str(),
            failure.c_str());
    }
    loaded.emplace(fullPath, font);
    return font;
}

int Font::glyphFor(char32_t codepoint) const {
    if (codepoint > 0x10FFFF) {
        return 0;  // no such character; as a negative int it would index the map backwards
    }
    const int glyph = stbtt_FindGlyphIndex(&m_data->info, static_cast<int>(codepoint));
    // A map may name a glyph the font does not have; its metrics would lie
    // past the metrics table, so it counts as the missing-character glyph.
    return glyph > 0 && glyph < m_data->glyphCount ? glyph : 0;
}

float Font::advance(char32_t codepoint, char32_t next, float fontSize) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&m_data->info, fontSize);
    const int glyph = glyphFor(codepoint);
    int width = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&m_data->info, glyph, &width, &bearing);
    int kern = 0;
    if (next != 0) {
        kern = stbtt_GetGlyphKernAdvance(&m_data->info, glyph, glyphFor(next));
    }
    return static_cast<float>(width + kern) * scale;
}

float Font::lineHeight(float fontSize) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&m_data->info, fontSize);
    return static_cast<float>(m_data->ascent - m_data->descent + m_data->lineGap) * scale;
}

}  // namespace engine
