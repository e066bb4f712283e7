// The file search only ever opens files inside its folders, whatever names an
// asset file hands it or where a link in a folder points, and a damaged
// override of any kind falls back to the generated file behind it.
//
//   <root>/
//     secret.png                   beside the folders: never to be opened
//     override/  box.png           damaged (see each test)
//     assets/    box.png           10 x 20, the generated picture
//                a picture with spaces.png
//                sub/inner.png
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/media/AudioRecorder.h"
#include "engine/media/ParticleDefinition.h"
#include "engine/media/SkeletonData.h"
#include "engine/media/TextureCache.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/HeadlessHost.h"

namespace eng = engine;
namespace fs = std::filesystem;

namespace {

class FileSearch : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_root / "override");
        fs::create_directories(m_root / "assets" / "sub");
        writePng(m_root / "secret.png", 7, 7);
        writePng(m_root / "assets" / "box.png", 10, 20);
        writePng(m_root / "assets" / "a picture with spaces.png", 3, 4);
        writePng(m_root / "assets" / "sub" / "inner.png", 5, 6);
        files()->setSearchPaths({(m_root / "override").string(), (m_root / "assets").string()});
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    static void writePng(const fs::path& path, int width, int height) {
        std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 200);
        ASSERT_NE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4), 0);
    }
    static void writeBytes(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    eng::FileUtils* files() { return host.director().getFileUtils(); }
    /// Log lines from line `from` on that hold `text`.
    [[nodiscard]] int linesMentioning(const std::string& text, size_t from = 0) const {
        int count = 0;
        for (size_t i = from; i < host.log().size(); ++i) {
            count += host.log()[i].find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    eng::testing::HeadlessHost host;
    fs::path m_root = fs::temp_directory_path() / ("hotel-files-" + std::to_string(::getpid()));
};

TEST_F(FileSearch, NamesResolveOnlyInsideTheFolders) {
    const std::string assets = (m_root / "assets").string();
    struct Case {
        std::string name;
        std::string expected;  // empty: not found or refused
    };
    const std::vector<Case> cases = {
        {"a picture with spaces.png", assets + "/a picture with spaces.png"},
        {"/a picture with spaces.png", assets + "/a picture with spaces.png"},
        {"sub/inner.png", assets + "/sub/inner.png"},
        {"sub/../box.png", assets + "/box.png"},
        {"../secret.png", ""},
        {"sub/../../secret.png", ""},
        {"../../../../etc/passwd", ""},
        {(m_root / "secret.png").string(), ""},
        {"/etc/passwd", ""},
        {std::string("box.png\0/../../secret.png", 25), ""},
        {"..", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files()->fullPathForFilename(c.name), c.expected) << c.name;
        EXPECT_EQ(files()->getContents(c.name).has_value(), !c.expected.empty()) << c.name;
    }
}

TEST_F(FileSearch, ANameFromAnAssetFileThatLeavesTheFoldersIsRefusedOnceAndMissing) {
    // A particle file naming a picture above the folders, made twice; a sound
    // named the same way.
    writeBytes(m_root / "assets" / "sparks.plist",
               "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
               "<key>maxParticles</key><integer>10</integer>"
               "<key>textureFileName</key><string>../secret.png</string></dict></plist>");
    for (int i = 0; i < 2; ++i) {
        eng::ParticleSystem* sparks = eng::ParticleSystem::create("sparks.plist");
        ASSERT_NE(sparks->getTexture(), nullptr);
        EXPECT_TRUE(sparks->getTexture()->isPlaceholder());
    }
    host.audio().playEffect("../../secret.wav");

    EXPECT_EQ(linesMentioning("\"../secret.png\" refused"), 1);
    EXPECT_EQ(linesMentioning("\"../../secret.wav\" refused"), 1);
    EXPECT_EQ(files()->missingAssets().count("../secret.png"), 1u);
    EXPECT_EQ(files()->missingAssets().count("../../secret.wav"), 1u);
    EXPECT_EQ(eng::Sprite::create("a picture with spaces.png")->getContentSize(), eng::Size(3, 4));
}

TEST_F(FileSearch, ADamagedOverridePictureFallsBackToTheGeneratedOne) {
    const fs::path override = m_root / "override" / "box.png";
    std::string whole;
    {
        writePng(override, 10, 20);
        std::ifstream in(override, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Not a picture; cut short; a whole file whose picture data is damaged
    // (its compressed stream starts with a header no decoder accepts).
    std::string damagedInside = whole;
    const size_t data = damagedInside.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    damagedInside[data + 4] = 0;
    const std::vector<std::string> damaged = {"not a picture at all", whole.substr(0, whole.size() / 2), damagedInside};
    for (const std::string& bytes : damaged) {
        writeBytes(override, bytes);
        host.director().getTextureCache()->removeAllTextures();
        const size_t from = host.log().size();
        eng::Texture* texture = host.director().getTextureCache()->addImage("box.png");
        EXPECT_FALSE(texture->isPlaceholder());
        EXPECT_EQ(texture->getPath(), (m_root / "assets" / "box.png").string());
        EXPECT_EQ(texture->getContentSize(), eng::Size(10, 20));
        EXPECT_EQ(linesMentioning("\"box.png\" in " + (m_root / "override").string(), from), 1);
        EXPECT_EQ(host.log().size(), from + 1);
    }
    EXPECT_TRUE(files()->missingAssets().empty());

    // With no good file behind it, the damaged one gives the placeholder and
    // its message names the folder.
    writeBytes(m_root / "assets" / "box.png", "still not a picture");
    host.director().getTextureCache()->removeAllTextures();
    const size_t from = host.log().size();
    EXPECT_TRUE(host.director().getTextureCache()->addImage("box.png")->isPlaceholder());
    EXPECT_EQ(linesMentioning("(not a picture file, in " + (m_root / "assets").string() + ")", from), 1);
    EXPECT_EQ(files()->missingAssets().count("box.png"), 1u);
}

}  // namespace

namespace {

// Real art in the override folder that cannot be used gives way to the
// generated file behind it, whatever its kind, with one log line naming the
// file and both folders. The generated engine fixtures stand behind a
// temporary override folder.
TEST(OverrideFallback, ADamagedOverrideOfEveryKindGivesWayToTheGeneratedFile) {
    eng::testing::HeadlessHost host;
    eng::FileUtils* files = host.director().getFileUtils();
    const fs::path override = fs::temp_directory_path() / ("hotel-override-" + std::to_string(::getpid()));
    fs::create_directories(override);
    std::vector<std::string> folders = files->getSearchPaths();
    folders.insert(folders.begin(), override.string());
    files->setSearchPaths(folders);

    const auto skeletonOf = [] {
        return eng::SkeletonData::loadFromFiles("engine_dancer.json", "engine_dancer.atlas", 1);
    };
    struct Case {
        std::string name;
        std::string damaged;
        std::function<std::string()> read;  // what the game reads, to compare with the generated file's
    };
    const std::vector<Case> cases = {
        {"engine_box.png", "not a picture",
         [&host] {
             host.director().getTextureCache()->removeAllTextures();
             const eng::Texture* texture = host.director().getTextureCache()->addImage("engine_box.png");
             return texture->isPlaceholder() ? std::string("placeholder") : texture->getPath();
         }},
        {"engine_sparkle.plist", "<?xml version=\"1.0\"?><plist",
         [] { return std::to_string(eng::ParticleDefinition::load("engine_sparkle.plist").maxParticles); }},
        {"engine_dancer.json", "{\"skeleton\": ",
         [&skeletonOf] {
             const auto data = skeletonOf();
             return std::to_string(data->isLoaded()) + "/" + std::to_string(data->slots().size());
         }},
        {"engine_dancer.atlas", "",
         [&skeletonOf] {
             const auto data = skeletonOf();
             return std::to_string(data->isLoaded()) + "/" + std::to_string(data->slots().size());
         }},
        {"arial.ttf", "not a font", [] { return eng::Label::createWithTTF("Hotel", "arial.ttf", 20)->getFontPath(); }},
    };
    for (const Case& c : cases) {
        const std::string generated = files->fullPathForFilename(c.name);
        ASSERT_FALSE(generated.empty()) << c.name;
        const std::string expected = c.read();
        std::ofstream(override / c.name, std::ios::binary) << c.damaged;
        const size_t from = host.log().size();
        EXPECT_EQ(c.read(), expected) << c.name;
        const std::string line = "\"" + c.name + "\" in " + override.string();
        const std::string instead = "using the one in " + fs::path(generated).parent_path().string();
        int lines = 0;
        for (size_t i = from; i < host.log().size(); ++i) {
            lines += host.log()[i].find(line) != std::string::npos && host.log()[i].find(instead) != std::string::npos;
        }
        EXPECT_GE(lines, 1) << c.name;
        fs::remove(override / c.name);
    }
    EXPECT_TRUE(files->missingAssets().empty());
    std::error_code ignored;
    fs::remove_all(override, ignored);
}

// A symbolic link in a folder that leads out of every folder is refused as a
// name with ".." is, with one log line; a link to a file inside them is used.
TEST_F(FileSearch, ALinkOutOfTheFoldersIsRefusedOnce) {
    fs::create_symlink(m_root / "secret.png", m_root / "override" / "box.png");
    fs::create_symlink(m_root / "assets" / "box.png", m_root / "override" / "inside.png");
    fs::create_directory_symlink(m_root, m_root / "override" / "up");
    const std::string assets = (m_root / "assets").string();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(files()->fullPathForFilename("box.png"), assets + "/box.png");
        EXPECT_EQ(files()->fullPathForFilename("up/secret.png"), "");
        EXPECT_EQ(files()->fullPathForFilename("inside.png"), (m_root / "override" / "inside.png").string());
    }
    EXPECT_EQ(linesMentioning("lies outside the asset folders"), 2);
    EXPECT_EQ(eng::Sprite::create("box.png")->getContentSize(), eng::Size(10, 20));
}

}  // namespace
