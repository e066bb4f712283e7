// Font metrics from the generated "arial.ttf", and the check that keeps
// cut-short and damaged copies of it away from the metrics reader. Run under
// the address sanitizer, the damaged copies that pass the check show any read
// past the font's bytes.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/Director.h"
#include "engine/media/Font.h"
#include "engine/nodes/Label.h"
#include "engine/testing/HeadlessHost.h"

namespace {

namespace eng = engine;
namespace fs = std::filesystem;

// Reads `width` bytes, at most 4, with the highest first: 0x12 0x34 gives 0x1234. The cast to
// unsigned char keeps a byte of 0x80 or more from being sign-extended and spoiling the higher
// bits.
uint32_t readBig(const std::string& bytes, size_t at, int width) {
    uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Fills the field from its last byte back to its first, so 50 in four bytes becomes 00 00 00 32 in
// hex. Bits that do not fit the width are dropped, and the string keeps its length.
void writeBig(std::string& bytes, size_t at, int width, uint32_t value) {
    for (int i = width - 1; i >= 0; --i) {
        bytes[at + i] = static_cast<char>(value & 0xff);
        value >>= 8;
    }
}

// Where the directory record of `tag` is (0 when the font has no such table).
size_t recordOf(const std::string& font, const char* tag) {
    const uint32_t count = readBig(font, 4, 2);
    for (uint32_t i = 0; i < count; ++i) {
        // Records are 16 bytes each and start after the 12-byte header, so the third is at 12 + 32
        // = 44. No record can be at 0, which makes 0 free to mean "not found".
        if (font.compare(12 + 16 * i, 4, tag) == 0) {
            return 12 + 16 * i;
        }
    }
    return 0;
}
// The table's offset is the third field of its record, 8 bytes in. The tag must be in the
// directory, since a result of 0 from recordOf is not told apart here.
size_t tableOf(const std::string& font, const char* tag) { return readBig(font, recordOf(font, tag) + 8, 4); }

// The Unicode character map the reader picks (the last Unicode one listed).
size_t unicodeMapOf(const std::string& font) {
    const size_t cmap = tableOf(font, "cmap");
    size_t map = 0;
    for (uint32_t i = 0; i < readBig(font, cmap + 2, 2); ++i) {
        const size_t record = cmap + 4 + 8 * i;
        const uint32_t platform = readBig(font, record, 2);
        const uint32_t encoding = readBig(font, record + 2, 2);
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
            // Offsets in the records count from the start of the cmap table, so that start is
            // added. There is no early exit: a later match replaces an earlier one, and the result
            // stays 0 if none matches.
            map = cmap + readBig(font, record + 4, 4);
        }
    }
    return map;
}

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = host.director().getFileUtils()->fullPathForFilename("arial.ttf");
        // A fatal failure in SetUp keeps the test body from running, so no test works on an empty
        // font.
        ASSERT_FALSE(path.empty()) << "the build generates arial.ttf";
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        font = bytes.str();
        ASSERT_GT(font.size(), 1000u);
    }

    // Every metric the labels ask for, over letters, kerning pairs and
    // characters the font lacks.
    static void useEveryMetric(const eng::Font& loaded) {
        const char32_t text[] = {U'A', U'V', U'T',  U'o',    U'W',     U'a',     U'y',      U'.',
                                 U' ', U'é', U'日', 0x1F3E8, 0x10FFFF, 0x110000, 0xFFFFFFFF};
        // Goes through all 15 x 15 ordered pairs and each character with nothing after it. The
        // results are dropped; what counts is that every lookup is made, also for the two values
        // past the last code point 0x10FFFF.
        for (char32_t first : text) {
            for (char32_t next : text) {
                (void)loaded.advance(first, next, 40);
            }
            (void)loaded.advance(first, 0, 40);
        }
        (void)loaded.lineHeight(40);
    }

    eng::testing::HeadlessHost host;
    std::string font;
};

TEST_F(FontTest, TheGeneratedFontGivesItsMetricsAndKerning) {
    std::string why;
    const auto loaded = eng::Font::fromBytes(font, &why);
    ASSERT_NE(loaded, nullptr) << why;
    // Liberation Sans: 'W' advances 1933/2048 em; "AV" kerns closer than "A" alone.
    EXPECT_NEAR(loaded->advance(U'W', 0, 2048), 1933, 0.01);
    // The second argument is the character that follows, and 0 means none, so the difference
    // between the two calls is the kerning of the pair.
    EXPECT_LT(loaded->advance(U'A', U'V', 40), loaded->advance(U'A', 0, 40));
    // Characters the font lacks, and values that are no characters, advance as the missing glyph.
    const float missing = loaded->advance(0x10FFFF, 0, 40);
    EXPECT_GT(missing, 0);
    EXPECT_EQ(loaded->advance(0x110000, 0, 40), missing);
    // A following letter changes nothing here: the missing glyph advances the same before 'A' as
    // on its own.
    EXPECT_EQ(loaded->advance(0xFFFFFFFF, U'A', 40), missing);
    useEveryMetric(*loaded);

    // The old kerning table is read when the font has no positioning table.
    std::string kernOnly = font;
    // Renaming the tag hides the table from the reader. The new tag is also four bytes long, so
    // all offsets in the font stay right.
    kernOnly.replace(recordOf(kernOnly, "GPOS"), 4, "XPOS");
    const auto withKern = eng::Font::fromBytes(kernOnly, &why);
    ASSERT_NE(withKern, nullptr) << why;
    EXPECT_LT(withKern->advance(U'A', U'V', 40), withKern->advance(U'A', 0, 40));
}

TEST_F(FontTest, EveryCutShortCopyIsRefused) {
    // Fixed cuts around the header: 11 is one byte short of it, 12 leaves a header without
    // records. The last one drops a single byte from the end of the file.
    std::vector<size_t> cuts = {0, 4, 11, 12, 64, 300, font.size() / 2, font.size() - 1};
    for (const char* tag : {"head", "hhea", "hmtx", "maxp", "cmap", "kern", "GPOS", "glyf", "loca"}) {
        const size_t at = tableOf(font, tag);
        const size_t length = readBig(font, recordOf(font, tag) + 12, 4);
        // For each table: cut right before it, after its first byte, in its middle and just before
        // its last byte.
        cuts.insert(cuts.end(), {at, at + 1, at + length / 2, at + length - 1});
    }
    for (size_t cut : cuts) {
        std::string why;
        EXPECT_EQ(eng::Font::fromBytes(font.substr(0, cut), &why), nullptr) << "cut at " << cut;
        EXPECT_FALSE(why.empty()) << "cut at " << cut;
    }
}

TEST_F(FontTest, DamagedTablesAreRefused) {
    const size_t cmapMap = unicodeMapOf(font);
    // The cases below patch fields at fixed distances into this map, and those distances hold for
    // format 4 only.
    ASSERT_EQ(readBig(font, cmapMap, 2), 4u) << "the fixture's Unicode map is the segment format";
    const size_t gpos = tableOf(font, "GPOS");
    const size_t lookups = gpos + readBig(font, gpos + 8, 2);
    // The damage functions overwrite bytes in place and never change the length, so positions
    // worked out on the intact font, such as cmapMap, gpos and lookups, also fit the copies.
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"an OpenType outline font", [](std::string& f) { f.replace(0, 4, "OTTO"); }},
        {"a font collection", [](std::string& f) { f.replace(0, 4, "ttcf"); }},
        {"a directory longer than the file", [](std::string& f) { writeBig(f, 4, 2, 0xFFFF); }},
        {"a table longer than the file", [](std::string& f) { writeBig(f, recordOf(f, "name") + 12, 4, 0x7FFFFFFF); }},
        {"a table beyond the file", [](std::string& f) { writeBig(f, recordOf(f, "post") + 8, 4, 0xFFFFFFF0); }},
        {"no character map", [](std::string& f) { f.replace(recordOf(f, "cmap"), 4, "xmap"); }},
        {"no glyph outlines", [](std::string& f) { f.replace(recordOf(f, "glyf"), 4, "xlyf"); }},
        {"a short head table", [](std::string& f) { writeBig(f, recordOf(f, "head") + 12, 4, 50); }},
        {"an em size of 0", [](std::string& f) { writeBig(f, tableOf(f, "head") + 18, 2, 0); }},
        {"no horizontal metrics", [](std::string& f) { writeBig(f, tableOf(f, "hhea") + 34, 2, 0); }},
        {"more glyphs than metrics", [](std::string& f) { writeBig(f, tableOf(f, "maxp") + 4, 2, 0xFFFF); }},
        {"more character maps than the table holds",
         [](std::string& f) { writeBig(f, tableOf(f, "cmap") + 2, 2, 0xFFFF); }},
        {"a character map beyond its table",
         [](std::string& f) {
             const size_t cmap = tableOf(f, "cmap");
             for (uint32_t i = 0; i < readBig(f, cmap + 2, 2); ++i) {
                 // Counted from the cmap table, this offset lands exactly on the end of the file.
                 // Every record gets it, so the reader has no intact map left to pick.
                 writeBig(f, cmap + 4 + 8 * i + 4, 4, static_cast<uint32_t>(f.size() - cmap));
             }
         }},
        {"an unsupported character map format", [cmapMap](std::string& f) { writeBig(f, cmapMap, 2, 2); }},
        {"more segments than the map holds", [cmapMap](std::string& f) { writeBig(f, cmapMap + 6, 2, 0xFFFE); }},
        {"search fields that disagree with the segments",
         [cmapMap](std::string& f) { writeBig(f, cmapMap + 12, 2, readBig(f, cmapMap + 12, 2) + 2); }},
        {"a glyph list beyond the map",
         [cmapMap](std::string& f) {
             // The field holds twice the segment count. The range offsets follow 16 bytes of fixed
             // fields and three arrays of 2 bytes per segment, so with 10 segments the first one
             // is at 16 + 60 = 76.
             const uint32_t segments = readBig(f, cmapMap + 6, 2) / 2;
             writeBig(f, cmapMap + 16 + 6 * segments, 2, 0xFFF0);
         }},
        {"a lookup list beyond the positioning table", [gpos](std::string& f) { writeBig(f, gpos + 8, 2, 0xFFF0); }},
        {"more lookups than the list holds", [lookups](std::string& f) { writeBig(f, lookups, 2, 0xFFFF); }},
        {"a lookup beyond the positioning table",
         [lookups](std::string& f) {
             for (uint32_t i = 0; i < readBig(f, lookups, 2); ++i) {
                 writeBig(f, lookups + 2 + 2 * i, 2, 0xFFF0);
             }
         }},
        {"more kerning pairs than the table holds",
         [](std::string& f) {
             // The positioning table is hidden first, because the old kerning table is read only
             // in its absence; only then does the damaged pair count come into play.
             f.replace(recordOf(f, "GPOS"), 4, "XPOS");
             writeBig(f, tableOf(f, "kern") + 10, 2, 0xFFFF);
         }},
    };
    for (const auto& c : cases) {
        // Each case starts from the intact bytes, so a refusal can be put down to that one kind of
        // damage.
        std::string damaged = font;
        c.damage(damaged);
        std::string why;
        EXPECT_EQ(eng::Font::fromBytes(damaged, &why), nullptr) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

// Seeded byte changes inside the tables the metrics read: whatever passes the
// check must be readable for every metric (the sanitizer shows a stray read).
TEST_F(FontTest, ChangedBytesThatPassTheCheckAreReadSafely) {
    // Each region is a start and a length. The first covers the header and the whole directory, so
    // offsets and lengths of tables get changed as well as their contents.
    std::vector<std::pair<size_t, size_t>> regions = {{0, 12 + 16 * readBig(font, 4, 2)}};
    for (const char* tag : {"head", "hhea", "hmtx", "maxp", "cmap", "GPOS", "kern"}) {
        regions.emplace_back(tableOf(font, tag), readBig(font, recordOf(font, tag) + 12, 4));
    }
    // A fixed seed repeats the same changes on every run, so a failing round can be reproduced.
    const uint32_t seed = 20261229;
    std::mt19937 random(seed);
    int accepted = 0;
    for (int round = 0; round < 400; ++round) {
        std::string changed = font;
        if (round % 2 == 0) {
            changed.replace(recordOf(changed, "GPOS"), 4, "XPOS");  // half the rounds read kern
        }
        const auto& [start, length] = regions[random() % regions.size()];
        for (int i = 0; i < 6; ++i) {
            // Up to six bytes change per round: a position can be drawn twice, or the new value
            // can equal the old one.
            changed[start + random() % length] = static_cast<char>(random());
        }
        // A refused copy is a fine outcome and is passed over. An accepted one must get through
        // every metric lookup without a read outside its bytes.
        if (const auto loaded = eng::Font::fromBytes(changed)) {
            ++accepted;
            useEveryMetric(*loaded);
        }
    }
    EXPECT_GT(accepted, 0) << "seed " << seed << ": no changed copy passed, so none was read";
}

TEST_F(FontTest, ALabelWithACutShortFontEstimatesItsSizeAndLogsOnce) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    // The path also serves as the search text for the log lines below.
    const fs::path folder = fs::temp_directory_path() / ("hotel-font-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "arial.ttf").string();
    {
        // The inner scope closes the stream, so all bytes are written before the first label opens
        // the file.
        std::ofstream out(path, std::ios::binary);
        out << font.substr(0, font.size() - 100);
    }
    eng::Label* first = eng::Label::createWithTTF("0%", path, 40);
    // The same path again: the second label must fall back to the estimate too, but without a
    // second log line.
    eng::Label* second = eng::Label::createWithTTF("0%", path, 40);
    size_t lines = 0;
    for (const std::string& line : host.log()) {
        lines += line.find(path) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1u);
    // The estimate takes 0.6 of the font size per character and 1.2 for the line height, so "0%"
    // at 40 is 2 * 24 = 48 wide and 48 high.
    EXPECT_FLOAT_EQ(first->getContentSize().width, 2 * 0.6f * 40);
    EXPECT_FLOAT_EQ(second->getContentSize().height, 1.2f * 40);
    // With an error code to fill, remove_all reports a failed cleanup there instead of throwing,
    // so it cannot fail the test.
    std::error_code error;
    fs::remove_all(folder, error);
}

}  // namespace
