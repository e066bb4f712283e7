// The asset generator run in-process: the same manifest gives the same bytes,
// a second run writes nothing, rows taken out of the manifest take their files
// with them, and a broken manifest writes nothing. The run over the project's
// manifest prints how long generation takes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "tools/assetgen/Generator.h"

namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class AssetGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("hotel-assetgen-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "manifest");
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(root, error);
    }
    assetgen::Report run(const fs::path& manifest, const fs::path& output) {
        assetgen::Options options;
        options.manifestFolder = manifest.string();
        options.outputFolder = output.string();
        options.fontPath = HOTEL_ASSET_FONT;
        return assetgen::generate(options);
    }
    fs::path root;
};

TEST_F(AssetGenerator, TheSameManifestGivesTheSameBytesAndASecondRunWritesNothing) {
    const auto start = std::chrono::steady_clock::now();
    const assetgen::Report first = run(HOTEL_MANIFEST_DIR, root / "a");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(first.ok()) << first.errors.front();
    std::printf("[ timing   ] generated %zu files from %zu manifest rows in %.3f s\n", first.files, first.rows,
                seconds);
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
        ASSERT_TRUE(fs::exists(other)) << other;
        EXPECT_EQ(readBytes(entry.path()), readBytes(other)) << entry.path().filename() << " differs between runs";
        ++compared;
    }
    EXPECT_EQ(compared, first.files + 1) << "every file plus the list of written files";

    const auto before = fs::last_write_time(root / "a" / "engine_box.png");
    const assetgen::Report again = run(HOTEL_MANIFEST_DIR, root / "a");
    EXPECT_TRUE(again.ok());
    EXPECT_EQ(again.written, 0u);
    EXPECT_EQ(fs::last_write_time(root / "a" / "engine_box.png"), before);
}

TEST_F(AssetGenerator, FilesOfRowsTakenOutAreRemovedAndOtherFilesAreLeftAlone) {
    const std::string header = "file\tkind\twidth\theight\tcolour\tlabel\tslots\tanimations\n";
    writeText(root / "manifest" / "a.tsv", header +
                                               "keep.png\tpng\t8\t8\ngone.png\tpng\t8\t8\n"
                                               "fx.plist\tplist\t16\t16\nhero\tskeleton\t40\t60\t\t\tbody\tidle:1\n");
    ASSERT_TRUE(run(root / "manifest", root / "out").ok());
    writeText(root / "out" / "not ours.txt", "left by someone else");
    for (const char* name :
         {"keep.png", "gone.png", "fx.plist", "fx_particle.png", "hero.json", "hero.atlas", "hero.png"}) {
        EXPECT_TRUE(fs::exists(root / "out" / name)) << name;
    }

    writeText(root / "manifest" / "a.tsv", header + "keep.png\tpng\t8\t8\n");
    const assetgen::Report report = run(root / "manifest", root / "out");
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report.removed, 6u);
    EXPECT_TRUE(fs::exists(root / "out" / "keep.png"));
    EXPECT_FALSE(fs::exists(root / "out" / "gone.png"));
    EXPECT_FALSE(fs::exists(root / "out" / "hero.atlas"));
    EXPECT_TRUE(fs::exists(root / "out" / "not ours.txt"));
}

TEST_F(AssetGenerator, ABrokenManifestOrFontWritesNothing) {
    writeText(root / "manifest" / "a.tsv", "file\tkind\twidth\theight\nok.png\tpng\t8\t8\nbad.png\tpng\tx\t8\n");
    const assetgen::Report broken = run(root / "manifest", root / "out");
    ASSERT_EQ(broken.errors.size(), 1u);
    EXPECT_NE(broken.errors[0].find("a.tsv:3"), std::string::npos) << broken.errors[0];
    EXPECT_FALSE(fs::exists(root / "out" / "ok.png"));

    writeText(root / "manifest" / "a.tsv", "file\tkind\twidth\theight\nok.png\tpng\t8\t8\n");
    assetgen::Options noFont;
    noFont.manifestFolder = (root / "manifest").string();
    noFont.outputFolder = (root / "out").string();
    noFont.fontPath = (root / "no such font.ttf").string();
    EXPECT_FALSE(assetgen::generate(noFont).ok());
    EXPECT_FALSE(fs::exists(root / "out" / "ok.png"));
}

TEST(AssetGeneratorRows, PicturesHaveTheRowsSizeColourAndABorder) {
    assetgen::Font font;
    ASSERT_TRUE(font.load(HOTEL_ASSET_FONT));
    const engine::assets::AssetManifest manifest = engine::assets::AssetManifest::readText(
        "file\tkind\twidth\theight\tcolour\nwide.png\tpng\t300\t20\t#102030\nspeck.png\tpng\t1\t1\t#FF000080\n",
        "x.tsv");
    ASSERT_TRUE(manifest.errors().empty());

    for (const engine::assets::AssetRow& row : manifest.rows()) {
        const auto files = assetgen::generateRow(row, font);
        ASSERT_EQ(files.size(), 1u);
        const std::string& png = files[0].bytes;
        ASSERT_GT(png.size(), 24u);
        EXPECT_EQ(png.substr(1, 3), "PNG");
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

}  // namespace
