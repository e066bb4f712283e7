// The asset generator run in-process: the same manifest gives the same bytes,
// a second run writes nothing and a changed row is the only one drawn again,
// rows taken out of the manifest take their files with them, and a broken
// manifest writes nothing. Pictures hold their thing's colours, windows are
// see-through, fixtures stand where their rows put them, and figures stand
// head to feet. The run over the project's
// manifest prints how long generation takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <stb/stb_image.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "tools/assetgen/Generator.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk, so two pictures can be compared as strings. A
// file that cannot be opened reads as an empty string, so callers that compare files check first
// that both exist.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole file, which lets a test rewrite its manifest between two runs. The folder
// must be there already, since ofstream creates the file but not its parents.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Gives each test that runs the whole generator its own empty folder, with the manifest under root
// and the output in subfolders beside it. Tests of single rows work in memory and use plain TEST
// instead.
class AssetGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folders.
        root = fs::temp_directory_path() / ("hotel-assetgen-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would make files look already
        // generated, so it goes before the new one is made.
        fs::remove_all(root);
        fs::create_directories(root / "manifest");
    }
    void TearDown() override {
        // The overload with an error code does not throw on a file system failure, so a folder
        // that cannot be removed does not fail a test that has passed.
        std::error_code error;
        fs::remove_all(root, error);
    }
    // Runs the generator with both fonts and its default number of threads. Tests that need
    // another font path or thread count fill in their own Options.
    assetgen::Report run(const fs::path& manifest, const fs::path& output) {
        assetgen::Options options;
        options.manifestFolder = manifest.string();
        options.outputFolder = output.string();
        options.fontPath = HOTEL_ASSET_FONT;
        options.emojiFontPath = HOTEL_EMOJI_FONT;
        return assetgen::generate(options);
    }
    fs::path root;
};

// Fonts for drawing single rows: the text font, and the emoji font when it is installed.
struct TestFonts {
    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
    // The emoji font's result is left unchecked: tests that need it ask isLoaded and skip
    // themselves.
    TestFonts() {
        EXPECT_TRUE(text.load(HOTEL_ASSET_FONT));
        emoji.load(HOTEL_EMOJI_FONT);
    }
    assetgen::Font text;
    assetgen::EmojiFont emoji;
    [[nodiscard]] assetgen::Fonts fonts() const { return {text, emoji}; }
};

// Parses one tab-separated line under the full header, so a row can be written inline. The line
// may stop early: a row ending at "card" simply has no windows or fixtures.
engine::assets::AssetRow onlyRow(const std::string& line) {
    const engine::assets::AssetManifest manifest = engine::assets::AssetManifest::readText(
        "file\tkind\twidth\theight\tcolour\tcaption\tslots\tanimations\tthing\tground\twindows\tfixtures\n" + line +
            "\n",
        "x.tsv");
    // The streamed message is evaluated on failure alone, so front() is not called on an empty
    // error list.
    EXPECT_TRUE(manifest.errors().empty()) << manifest.errors().front();
    // EXPECT lets the function go on after a failure, so a rejected line yields a default row
    // rather than front() of an empty list.
    return manifest.rows().empty() ? engine::assets::AssetRow{} : manifest.rows().front();
}

// A decoded RGBA picture, for probing pixels.
struct Decoded {
    // The last argument asks stb for four channels whatever the file stores, which is why the
    // buffer is width * height * 4 bytes and at() steps by 4. If decoding fails, pixels stays
    // empty and must not be probed.
    explicit Decoded(const std::string& png) {
        int channels = 0;
        stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                              static_cast<int>(png.size()), &width, &height, &channels, 4);
        if (data != nullptr) {
            pixels.assign(data, data + static_cast<size_t>(width * height * 4));
            stbi_image_free(data);
        }
    }
    // Points at the pixel's red, green, blue and alpha bytes. In a picture 80 wide, (40, 5) is
    // pixel 440 and starts at byte 1760. The coordinates are not range checked, and the pointer
    // lasts as long as this object's buffer.
    [[nodiscard]] const uint8_t* at(int x, int y) const { return &pixels[static_cast<size_t>((y * width + x) * 4)]; }
    // Distinct opaque colours (to 4 bits a channel) in (x, y, w, h).
    [[nodiscard]] size_t colours(int x, int y, int w, int h) const {
        std::set<int> seen;
        for (int py = y; py < y + h; ++py) {
            for (int px = x; px < x + w; ++px) {
                const uint8_t* p = at(px, py);
                // Half-transparent edge pixels are blends, so they do not count as colours of
                // their own.
                if (p[3] > 200) {
                    // Packs the top four bits of each channel into one key: #FDD835 becomes 0xFD3.
                    // Close shades share a key, so slight shading does not inflate the count.
                    seen.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
                }
            }
        }
        return seen.size();
    }
    // True when every pixel of the rectangle has alpha exactly 0; one faintly covered pixel is
    // enough for false. A rectangle with no width or height counts as clear.
    [[nodiscard]] bool clearIn(int x, int y, int w, int h) const {
        for (int py = y; py < y + h; ++py) {
            for (int px = x; px < x + w; ++px) {
                if (at(px, py)[3] != 0) {
                    return false;
                }
            }
        }
        return true;
    }
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// Three runs: into a with the default threads, into b with one thread, then into a again. The
// first two must agree byte for byte, so the order in which threads finish must not reach the
// output.
TEST_F(AssetGenerator, TheSameManifestGivesTheSameBytesAndASecondRunWritesNothing) {
    const auto start = std::chrono::steady_clock::now();
    const assetgen::Report first = run(HOTEL_MANIFEST_DIR, root / "a");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(first.ok()) << first.errors.front();
    // The time is printed and not asserted, since it depends on the machine.
    std::printf("[ timing   ] generated %zu files from %zu manifest rows in %.3f s\n", first.files, first.rows,
                seconds);
    // The folder was empty, so every generated file had to be written.
    EXPECT_EQ(first.written, first.files);

    assetgen::Options oneThread;
    oneThread.manifestFolder = HOTEL_MANIFEST_DIR;
    oneThread.outputFolder = (root / "b").string();
    oneThread.fontPath = HOTEL_ASSET_FONT;
    oneThread.threads = 1;
    ASSERT_TRUE(assetgen::generate(oneThread).ok());

    size_t compared = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "a")) {
        const fs::path other = root / "b" / entry.path().filename();
        // This stops the test before the comparison, where a missing file would read as an empty
        // string.
        ASSERT_TRUE(fs::exists(other)) << other;
        EXPECT_EQ(readBytes(entry.path()), readBytes(other)) << entry.path().filename() << " differs between runs";
        ++compared;
    }
    EXPECT_EQ(compared, first.files + 2) << "every file plus the lists of written files and row keys";

    // The time stamp is taken before the repeat run. If it is unchanged afterwards, the file was
    // not even rewritten with equal bytes, which comparing contents could not show.
    const auto before = fs::last_write_time(root / "a" / "engine_box.png");
    const assetgen::Report again = run(HOTEL_MANIFEST_DIR, root / "a");
    EXPECT_TRUE(again.ok());
    EXPECT_EQ(again.written, 0u);
    EXPECT_EQ(again.drawn, 0u) << "no row changed, so none is drawn again";
    EXPECT_EQ(fs::last_write_time(root / "a" / "engine_box.png"), before);
}

TEST_F(AssetGenerator, OnlyARowThatChangedOrLostItsFileIsDrawnAgain) {
    const std::string header = "file\tkind\twidth\theight\tcolour\tcaption\tslots\tanimations\tthing\n";
    writeText(root / "manifest" / "a.tsv", header +
                                               "a.png\tpng\t8\t8\t\t\t\t\tdisc\nb.png\tpng\t8\t8\t\t\t\t\tdisc\n"
                                               "c.png\tpng\t8\t8\t\t\t\t\tdisc\n");
    // With no earlier output all three rows are drawn; this is the state the second run is
    // measured against.
    ASSERT_EQ(run(root / "manifest", root / "out").drawn, 3u);

    // Only b's row differs, going from an empty colour to #FF0000. Rows a and c stay as they were,
    // character for character.
    writeText(root / "manifest" / "a.tsv", header +
                                               "a.png\tpng\t8\t8\t\t\t\t\tdisc\nb.png\tpng\t8\t8\t#FF0000\t\t\t\tdisc\n"
                                               "c.png\tpng\t8\t8\t\t\t\t\tdisc\n");
    // Row c is unchanged, so the generator has to notice the missing file itself and not rely on
    // the row comparison alone.
    fs::remove(root / "out" / "c.png");
    const assetgen::Report report = run(root / "manifest", root / "out");
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report.drawn, 2u) << "b changed colour and c's file went; a is kept";
    EXPECT_TRUE(fs::exists(root / "out" / "c.png"));
}

TEST_F(AssetGenerator, FilesOfRowsTakenOutAreRemovedAndOtherFilesAreLeftAlone) {
    const std::string header = "file\tkind\twidth\theight\tcolour\tlabel\tslots\tanimations\n";
    // Four rows give seven files: one for each png, two for the plist (itself and its particle
    // picture) and three for the skeleton (json, atlas and page).
    writeText(root / "manifest" / "a.tsv", header +
                                               "keep.png\tpng\t8\t8\ngone.png\tpng\t8\t8\n"
                                               "fx.plist\tplist\t16\t16\nhero\tskeleton\t40\t60\t\t\tbody\tidle:1\n");
    ASSERT_TRUE(run(root / "manifest", root / "out").ok());
    // Written after the first run, which creates the output folder. The generator did not write
    // this file, so the clean-up must not take it for an old output.
    writeText(root / "out" / "not ours.txt", "left by someone else");
    for (const char* name :
         {"keep.png", "gone.png", "fx.plist", "fx_particle.png", "hero.json", "hero.atlas", "hero.png"}) {
        EXPECT_TRUE(fs::exists(root / "out" / name)) << name;
    }

    writeText(root / "manifest" / "a.tsv", header + "keep.png\tpng\t8\t8\n");
    const assetgen::Report report = run(root / "manifest", root / "out");
    ASSERT_TRUE(report.ok());
    // The removed rows owned one, two and three files: gone.png, the particle pair and hero's
    // three.
    EXPECT_EQ(report.removed, 6u);
    EXPECT_TRUE(fs::exists(root / "out" / "keep.png"));
    EXPECT_FALSE(fs::exists(root / "out" / "gone.png"));
    EXPECT_FALSE(fs::exists(root / "out" / "hero.atlas"));
    EXPECT_TRUE(fs::exists(root / "out" / "not ours.txt"));
}

TEST_F(AssetGenerator, WithoutTheEmojiFontPicturesAreCaptionedCardsAndTheRunSaysSoOnce) {
    writeText(root / "manifest" / "a.tsv",
              "file\tkind\twidth\theight\tcolour\tcaption\tthing\tground\n"
              "bee.png\tpng\t80\t60\t#FDD835\tbee\t🐝\tclear\nsofa.png\tpng\t80\t60\t#4DB6AC\tsofa\t🛋\tclear\n");
    assetgen::Options options;
    options.manifestFolder = (root / "manifest").string();
    options.outputFolder = (root / "out").string();
    options.fontPath = HOTEL_ASSET_FONT;
    // The path names a file that does not exist, so the run takes the fallback even on a machine
    // where the emoji font is installed.
    options.emojiFontPath = (root / "no emoji font.ttf").string();
    const assetgen::Report report = assetgen::generate(options);
    ASSERT_TRUE(report.ok());
    // Both rows ask for an emoji, yet there must be one note for the run, not one for each row.
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_NE(report.notes[0].find("no emoji font.ttf"), std::string::npos) << report.notes[0];

    // A card of the row's colour from corner to corner, with the caption on it.
    const Decoded bee(readBytes(root / "out" / "bee.png"));
    ASSERT_EQ(bee.width, 80);
    // The probe is at the top middle, above the caption. The row's ground is clear, so an opaque
    // pixel here shows that the fallback card was drawn in place of a glyph on nothing.
    EXPECT_EQ(bee.at(40, 5)[0], 0xFD);
    EXPECT_EQ(bee.at(40, 5)[3], 255);
    EXPECT_GT(bee.colours(10, 10, 60, 40), 2u) << "the caption is drawn";
}

TEST_F(AssetGenerator, ABrokenManifestOrFontWritesNothing) {
    writeText(root / "manifest" / "a.tsv", "file\tkind\twidth\theight\nok.png\tpng\t8\t8\nbad.png\tpng\tx\t8\n");
    const assetgen::Report broken = run(root / "manifest", root / "out");
    ASSERT_EQ(broken.errors.size(), 1u);
    EXPECT_NE(broken.errors[0].find("a.tsv:3"), std::string::npos) << broken.errors[0];
    EXPECT_FALSE(fs::exists(root / "out" / "ok.png"));

    // The manifest is valid now, which leaves the missing text font as the one reason for the next
    // run to fail.
    writeText(root / "manifest" / "a.tsv", "file\tkind\twidth\theight\nok.png\tpng\t8\t8\n");
    assetgen::Options noFont;
    noFont.manifestFolder = (root / "manifest").string();
    noFont.outputFolder = (root / "out").string();
    noFont.fontPath = (root / "no such font.ttf").string();
    EXPECT_FALSE(assetgen::generate(noFont).ok());
    EXPECT_FALSE(fs::exists(root / "out" / "ok.png"));
}

TEST(AssetGeneratorRows, PicturesHaveTheRowsSizeColourAndABorder) {
    // A wide, low picture and a single pixel check the sizes at their extremes, where borders and
    // corners have hardly any room. The second colour also carries an alpha value.
    const engine::assets::AssetManifest manifest = engine::assets::AssetManifest::readText(
        "file\tkind\twidth\theight\tcolour\nwide.png\tpng\t300\t20\t#102030\nspeck.png\tpng\t1\t1\t#FF000080\n",
        "x.tsv");
    ASSERT_TRUE(manifest.errors().empty());

    const TestFonts fonts;
    for (const engine::assets::AssetRow& row : manifest.rows()) {
        const auto files = assetgen::generateRow(row, fonts.fonts());
        ASSERT_EQ(files.size(), 1u);
        const std::string& png = files[0].bytes;
        // A PNG opens with an 8-byte signature, then 4 bytes of chunk length and 4 of chunk type.
        // The width therefore starts at byte 16 and the height at byte 20, which makes 24 bytes
        // the least the checks below can read.
        ASSERT_GT(png.size(), 24u);
        EXPECT_EQ(png.substr(1, 3), "PNG");
        // Reads four bytes, highest first: 00 00 01 2C gives 256 + 44 = 300. The cast to unsigned
        // char comes first because a plain char may be signed, and a byte of 0x80 or more would
        // then spread its sign bit over the result.
        auto be32 = [&png](size_t at) {
            return (static_cast<uint32_t>(static_cast<unsigned char>(png[at])) << 24) |
                   (static_cast<uint32_t>(static_cast<unsigned char>(png[at + 1])) << 16) |
                   (static_cast<uint32_t>(static_cast<unsigned char>(png[at + 2])) << 8) |
                   static_cast<uint32_t>(static_cast<unsigned char>(png[at + 3]));
        };
        EXPECT_EQ(be32(16), static_cast<uint32_t>(row.width)) << row.file;
        EXPECT_EQ(be32(20), static_cast<uint32_t>(row.height)) << row.file;
    }

    // The centre of a box is its colour; the middle of its left edge is the
    // darker border; a corner is cut away (transparent).
    assetgen::Canvas canvas(40, 30);
    // Shading by 0.5 turns the red of 200 into 100, the value expected on the left edge below.
    canvas.roundedBox(0, 0, 40, 30, {200, 100, 50, 255}, assetgen::shade({200, 100, 50, 255}, 0.5f));
    auto pixel = [&canvas](int x, int y) {
        const uint8_t* p = &canvas.pixels()[static_cast<size_t>((y * canvas.width() + x) * 4)];
        return assetgen::Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(20, 15).r, 200);
    EXPECT_EQ(pixel(20, 15).a, 255);
    EXPECT_EQ(pixel(0, 15).r, 100);
    EXPECT_EQ(pixel(0, 0).a, 0);
}

// The picture of the png row written as `line`.
Decoded drawn(const TestFonts& fonts, const std::string& line) {
    // Index 0 is the picture itself, as a png row gives a single file.
    return Decoded(assetgen::generateRow(onlyRow(line), fonts.fonts())[0].bytes);
}

// Every thing: a glyph on a card or on nothing, a shape, a figure part.
TEST(AssetGeneratorRows, PicturesShowTheirThingNotAFlatCard) {
    const TestFonts fonts;
    if (!fonts.emoji.isLoaded()) {
        GTEST_SKIP() << HOTEL_EMOJI_FONT << " is missing (scripts/bootstrap installs fonts-noto-color-emoji)";
    }
    struct Case {
        const char* row;
        bool cornersClear;
    };
    const Case cases[] = {
        {"bee.png\tpng\t60\t50\t#FDD835\tbee\t\t\t🐝\tclear", true},
        {"donut.png\tpng\t200\t170\t#FFFFFF\tdonut\t\t\t🍩\tcard", false},
        {"dress.png\tpng\t120\t200\t#EC407A\tdress 3\t\t\tdress-3\tcard", false},
        {"dirt.png\tpng\t90\t70\t#795548\tdirt\t\t\tsplat\tclear", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const engine::assets::AssetRow row = onlyRow(c.row);
        const Decoded picture = drawn(fonts, c.row);
        ASSERT_EQ(picture.width, row.width);
        ASSERT_EQ(picture.height, row.height);
        // The probe is the middle of the top edge and not a corner, since a card's rounded corner
        // is transparent too and would not tell the two grounds apart.
        EXPECT_EQ(picture.at(row.width / 2, 0)[3] == 0, c.cornersClear)
            << "a card has its colour to the edge, a clear ground none";
        // The middle holds colours the row's own colour does not give.
        const int w = row.width / 2;
        const int h = row.height / 2;
        // A splat is a single shape in the row's colour, so one colour is enough for it; the other
        // things must show at least six.
        EXPECT_GE(picture.colours(row.width / 4, row.height / 4, w, h), row.thing == "splat" ? 1u : 6u);
        bool foreign = false;
        // Searches the middle half in each direction and stops at the first hit. A picture of 60
        // by 50 is scanned over x 15 to 44 and y 12 to 36.
        for (int y = row.height / 4; y < row.height * 3 / 4 && !foreign; ++y) {
            for (int x = row.width / 4; x < row.width * 3 / 4 && !foreign; ++x) {
                const uint8_t* p = picture.at(x, y);
                // The differences of the three channels are added up, and the limit of 90 leaves
                // room for lighter and darker shades of the row's own colour.
                foreign = p[3] > 200 &&
                          (std::abs(p[0] - row.red) + std::abs(p[1] - row.green) + std::abs(p[2] - row.blue)) > 90;
            }
        }
        EXPECT_EQ(foreign, row.thing != "splat") << "a glyph or a figure part brings its own colours";
    }
}

TEST(AssetGeneratorRows, WindowsAreSeeThroughAndTheThingStaysOutOfThem) {
    const TestFonts fonts;
    // The window 20,10,50,40 covers x 20 to 69 and y 10 to 49, so the probes at x 19 and x 70 lie
    // just outside it and must stay opaque.
    const Decoded wall = drawn(fonts, "bg.png\tpng\t200\t100\t#FCE4B6\troom\t\t\troom\tcard\t20,10,50,40");
    // Corners are rounded as a card's are, so a card seen through shows no gaps.
    EXPECT_TRUE(wall.clearIn(25, 10, 40, 40));
    EXPECT_TRUE(wall.clearIn(20, 15, 50, 30));
    EXPECT_NE(wall.at(20, 10)[3], 0);
    EXPECT_EQ(wall.at(19, 10)[3], 255);
    EXPECT_EQ(wall.at(70, 49)[3], 255);

    // A vase whose top is a window is drawn smaller, below it, not cut.
    const Decoded vase = drawn(fonts, "vase.png\tpng\t150\t150\t#A1887F\tvase\t\t\tdisc\tclear\t0,0,150,62");
    EXPECT_TRUE(vase.clearIn(8, 0, 134, 62));
    EXPECT_TRUE(vase.clearIn(0, 8, 150, 46));
    EXPECT_EQ(vase.at(75, 106)[3], 255) << "the middle of what is left";
}

// A room with a box on its wall: the box is drawn where the row puts it, a
// shade darker than the wall with its thing inside, and the rest of the room
// is the room without it.
TEST(AssetGeneratorRows, FixturesAreDrawnWhereTheRowPutsThem) {
    const TestFonts fonts;
    const std::string room = "bg.png\tpng\t200\t100\t#FFCCBC\troom\t\t\troom\tcard";
    const Decoded bare = drawn(fonts, room);
    // The box covers x 140 to 179 and y 10 to 39. The probe (145, 15) lands on its card near a
    // corner, and (160, 25) is its centre, where the thing stands.
    const Decoded boxed = drawn(fonts, room + "\t\t140,10,40,30 disc");
    auto brightness = [](const uint8_t* p) { return p[0] + p[1] + p[2]; };
    // Brightness is the sum of three channels, so 60 means about 20 levels darker in each.
    EXPECT_LT(brightness(boxed.at(145, 15)), brightness(bare.at(145, 15)) - 60) << "the box's card";
    EXPECT_NE(brightness(boxed.at(160, 25)), brightness(boxed.at(145, 15))) << "its thing inside";
    // Three points lie just outside the box, to its left, right and below, and one is on the open
    // wall. They catch a box that spills over its edge or shifts the room behind it.
    for (auto [x, y] : {std::array{139, 25}, std::array{181, 25}, std::array{160, 41}, std::array{100, 50}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        // The four bytes are copied into vectors because comparing the pointers would compare
        // addresses in two different buffers.
        EXPECT_EQ(std::vector<uint8_t>(boxed.at(x, y), boxed.at(x, y) + 4),
                  std::vector<uint8_t>(bare.at(x, y), bare.at(x, y) + 4));
    }
}

// The mean hue (degrees) and saturation of a picture's solid pixels.
std::pair<float, float> meanHue(const Decoded& picture) {
    float sum[3] = {0, 0, 0};
    int solid = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = picture.at(x, y);
            if (p[3] > 200) {
                for (int c = 0; c < 3; ++c) {
                    sum[c] += p[c];
                }
                ++solid;
            }
        }
    }
    // A picture without solid pixels would divide by zero below, so it reports no hue and no
    // saturation.
    if (solid == 0) {
        return {0, 0};
    }
    const float r = sum[0] / solid, g = sum[1] / solid, b = sum[2] / solid;
    const float high = std::max({r, g, b}), low = std::min({r, g, b});
    // A grey has no hue, and the formula divides by high - low, so near-equal channels return
    // zeros.
    if (high - low < 1) {
        return {0, 0};
    }
    // The strongest channel picks the third of the colour circle, in units of 60 degrees. Adding 6
    // before fmod keeps reds that lean to blue positive: (200, 100, 120) gives -0.2, then 5.8,
    // which is 348 degrees.
    float h = high == r   ? std::fmod((g - b) / (high - low) + 6, 6.0f)
              : high == g ? (b - r) / (high - low) + 2
                          : (r - g) / (high - low) + 4;
    return {h * 60, (high - low) / high};
}

// One of a set the child tells apart by colour takes its row's colour; an
// emoji alone keeps its own.
TEST(AssetGeneratorRows, ATintedEmojiTakesItsRowsColourAndAnUntintedOneKeepsItsOwn) {
    const TestFonts fonts;
    if (!fonts.emoji.isLoaded()) {
        GTEST_SKIP() << HOTEL_EMOJI_FONT << " is missing (scripts/bootstrap installs fonts-noto-color-emoji)";
    }
    const auto red = meanHue(drawn(fonts, "r.png\tpng\t90\t70\t#EF5350\tshirt\t\t\t👕 tinted\tclear"));
    const auto green = meanHue(drawn(fonts, "g.png\tpng\t90\t70\t#66BB6A\tshirt\t\t\t👕 tinted\tclear"));
    const auto white = meanHue(drawn(fonts, "w.png\tpng\t90\t70\t#FAFAFA\tshirt\t\t\t👕 tinted\tclear"));
    const auto own = meanHue(drawn(fonts, "o.png\tpng\t90\t70\t#EF5350\tshirt\t\t\t👕\tclear"));
    // Red sits where the circle wraps, so the distance is taken both ways round: 358 degrees
    // counts as 2 away.
    EXPECT_LT(std::min(red.first, 360 - red.first), 20) << red.first;
    // The row's #66BB6A has a hue of about 123: (106 - 102) / 85 + 2 is 2.05, times 60.
    EXPECT_NEAR(green.first, 123, 20);
    EXPECT_LT(white.second, 0.1f);
    EXPECT_GT(red.second, 0.3f);
    // The font's shirt is blue, whatever the row's colour says.
    EXPECT_NEAR(own.first, 200, 30);
}

// Captions are descriptions: only a plain card (a sign, a label) shows one.
TEST(AssetGeneratorRows, OnlyAPlainCardShowsItsCaption) {
    const TestFonts fonts;
    struct Case {
        const char* captioned;
        const char* bare;
        bool words;
    };
    // The two rows of a pair differ in the caption field alone, so a difference between their
    // pictures comes from the caption.
    const Case cases[] = {
        {"a.png\tpng\t200\t150\t#D7CCC8\tRoom 1\t\t\t🛏\tcard", "a.png\tpng\t200\t150\t#D7CCC8\t\t\t\t🛏\tcard",
         false},
        {"a.png\tpng\t300\t120\t#8D6E63\tdesk\t\t\ttable\tclear", "a.png\tpng\t300\t120\t#8D6E63\t\t\t\ttable\tclear",
         false},
        {"a.png\tpng\t110\t100\t#8D6E63\ttool slot\t\t\tslot\tclear",
         "a.png\tpng\t110\t100\t#8D6E63\t\t\t\tslot\tclear", false},
        {"a.png\tpng\t160\t40\t#5D4037\tLevel 1\t\t\tplain\tcard", "a.png\tpng\t160\t40\t#5D4037\t\t\t\tplain\tcard",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.captioned);
        const Decoded captioned = drawn(fonts, c.captioned);
        const Decoded bare = drawn(fonts, c.bare);
        EXPECT_EQ(captioned.pixels != bare.pixels, c.words);
        EXPECT_FALSE(bare.clearIn(0, 0, bare.width, bare.height)) << "the shape is drawn";
    }
}

// Key N and slot N: a white tag along the bottom with N dots in the row's colour.
TEST(AssetGeneratorRows, AMarkShowsItsNumberOfDotsInTheRowsColour) {
    const TestFonts fonts;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const Decoded slot =
            drawn(fonts, "s.png\tpng\t90\t150\t#1E88E5\tslot\t\t\toutline dots-" + std::to_string(n) + "\tclear");
        // Along the tag's middle line, count the runs of the row's colour.
        int best = 0;
        // The tag's exact height is not assumed: each line of the bottom third is counted and the
        // highest count wins. Lines above or below the dots find fewer runs and do not matter.
        for (int y = slot.height * 2 / 3; y < slot.height; ++y) {
            int runs = 0;
            bool inside = false;
            for (int x = 0; x < slot.width; ++x) {
                const uint8_t* p = slot.at(x, y);
                const bool blue =
                    p[3] == 255 && std::abs(p[0] - 0x1E) + std::abs(p[1] - 0x88) + std::abs(p[2] - 0xE5) < 30;
                // A run is counted on entering the colour, when the pixel before was not in it, so
                // a dot several pixels wide counts once. The flag starts afresh on each line.
                runs += blue && !inside ? 1 : 0;
                inside = blue;
            }
            best = std::max(best, runs);
        }
        EXPECT_EQ(best, n);
    }
    EXPECT_TRUE(assetgen::isShapeName("outline dots-8"));
    // Dots run from 1 to 8, so 0 and 9 fall just outside. The last two names check a count that is
    // not a digit and an unknown extra word.
    for (const char* bad : {"outline dots-0", "outline dots-9", "outline dots-x", "outline shiny"}) {
        EXPECT_FALSE(assetgen::isShapeName(bad)) << bad;
    }
}

// A fire or smoke goes on until the game stops it; any other particle file is a short burst.
TEST(AssetGeneratorRows, FlamesAndSmokeGoOnAndBurstsEnd) {
    const TestFonts fonts;
    auto duration = [&](const std::string& thing) {
        const engine::assets::AssetManifest manifest = engine::assets::AssetManifest::readText(
            "file\tkind\twidth\theight\tcolour\tthing\nfx.plist\tplist\t64\t64\t#FF5722\t" + thing + "\n", "x.tsv");
        EXPECT_TRUE(manifest.errors().empty());
        const std::string plist = assetgen::generateRow(manifest.rows().at(0), fonts.fonts())[0].bytes;
        // Finds the duration key and then the first real value after it. The 6 skips the length of
        // "<real>", and stod stops reading at the closing tag.
        const size_t key = plist.find("<key>duration</key>");
        const size_t value = plist.find("<real>", key);
        return std::stod(plist.substr(value + 6));
    };
    // In a particle plist a duration of -1 means the emitter has no end.
    EXPECT_EQ(duration("flame"), -1);
    EXPECT_EQ(duration("smoke"), -1);
    EXPECT_GT(duration(""), 0);
    EXPECT_TRUE(assetgen::isParticleLook("flame"));
    EXPECT_FALSE(assetgen::isParticleLook("sparkles"));
}

// The dress-up's slot kinds, shuffled: their places follow their kinds.
TEST(AssetGeneratorRows, AFiguresSlotsStandHeadToFeetWhereTheirKindsBelong) {
    const TestFonts fonts;
    const engine::assets::AssetRow row = onlyRow(
        "doll\tskeleton\t400\t600\t#F48FB1\t\tshoue_1,body,dress_1,dress_2,earering_1,hair_1,left_hand_Dust,"
        "Right_hand_Dust\tidle:1");
    const std::vector<assetgen::GeneratedFile> files = assetgen::generateRow(row, fonts.fonts());
    // The files come in a fixed order that the code below relies on: skeleton json, atlas text,
    // then the page picture.
    ASSERT_EQ(files.size(), 3u);
    const nlohmann::json skeleton = nlohmann::json::parse(files[0].bytes);
    std::map<std::string, std::pair<double, double>> bone;
    // Each bone must carry a name, x and y, as operator[] on a const json object needs the key to
    // be present.
    for (const auto& b : skeleton["bones"]) {
        bone[b["name"].get<std::string>()] = {b["x"].get<double>(), b["y"].get<double>()};
    }
    auto y = [&](const char* slot) { return bone[std::string(slot) + "_bone"].second; };
    auto x = [&](const char* slot) { return bone[std::string(slot) + "_bone"].first; };
    // Heights grow upwards from the feet. On this figure of 600, shoes must sit below 60 and hair
    // above 450, with earrings and dress in between.
    EXPECT_GT(y("hair_1"), y("earering_1"));
    EXPECT_GT(y("earering_1"), y("dress_1"));
    EXPECT_GT(y("dress_1"), y("shoue_1"));
    EXPECT_LT(y("shoue_1"), 0.1 * row.height) << "shoes are at the feet";
    EXPECT_GT(y("hair_1"), 0.75 * row.height) << "hair is at the top";
    EXPECT_LT(x("left_hand_Dust"), -20);
    EXPECT_GT(x("Right_hand_Dust"), 20);
    EXPECT_NEAR(x("dress_1"), 0, 2);

    // Every region of the page shows something, and two dresses differ.
    const Decoded page(files[2].bytes);
    // Each region holds x, y, width and height, in that order, keyed by slot name.
    std::map<std::string, std::array<int, 4>> regions;
    std::istringstream atlas(files[1].bytes);
    std::string name;
    for (std::string line; std::getline(atlas, line);) {
        int a = 0, b = 0;
        // Indented lines are properties of the region named last. An unindented line is a region
        // name unless it is the page's file name or holds a colon, as the page's own settings do.
        if (line.rfind("  ", 0) != 0) {
            if (!line.empty() && line.find(':') == std::string::npos && line != "doll.png") {
                name = line;
            }
        } else if (std::sscanf(line.c_str(), "  xy: %d, %d", &a, &b) == 2) {
            regions[name][0] = a;
            regions[name][1] = b;
        } else if (std::sscanf(line.c_str(), "  size: %d, %d", &a, &b) == 2) {
            regions[name][2] = a;
            regions[name][3] = b;
        }
    }
    // One region for each slot; two regions under the same name would collapse into one map entry
    // and fail here.
    ASSERT_EQ(regions.size(), row.slots.size());
    for (const auto& [slot, r] : regions) {
        EXPECT_FALSE(page.clearIn(r[0], r[1], r[2], r[3])) << slot << " is empty";
    }
    const auto& one = regions["dress_1"];
    const auto& two = regions["dress_2"];
    // Both dresses are sampled at the same relative place, half way across and a third of the way
    // down, so the difference comes from their looks and not from where each lies on the page.
    const uint8_t* a = page.at(one[0] + one[2] / 2, one[1] + one[3] / 3);
    const uint8_t* b = page.at(two[0] + two[2] / 2, two[1] + two[3] / 3);
    EXPECT_GT(std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]), 60) << "dress 2 is not dress 1";
}

}  // namespace
