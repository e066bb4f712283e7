// Sprites and their pictures: sizes come from the picture, a new picture resets
// the rectangle and the size, and missing or damaged files give a placeholder
// with one log line and the miss recorded.
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/core_test_support.h"

namespace {
namespace eng = engine;
namespace fs = std::filesystem;

// A folder of small pictures written for the test: two good PNGs of different
// sizes, one of random bytes, one cut short after its header, and an empty one.
class SpriteTest : public ::testing::Test {
protected:
    // The host is a fixture member, so the director is already there when this runs. The pictures
    // are real files, so the tests go through the same lookup and decoding as any other picture on
    // disk.
    void SetUp() override {
        // The test's name is part of the path, which keeps the tests of this fixture out of each
        // other's folders.
        folder = fs::temp_directory_path() /
                 ("hotel-sprite-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        writePng("wide.png", 40, 20);
        writePng("tall.png", 12, 30);
        // The length is given because the bytes hold a zero. Built from the bare literal, the
        // string would stop there.
        writeBytes("garbage.png", std::string("\x13\x37not a picture at all\x00\xff", 25));
        std::string png = readBytes(folder / "wide.png");
        // The front half of a good PNG starts like a picture and then runs out of data, so this
        // file fails later in decoding than the one of random bytes.
        writeBytes("truncated.png", png.substr(0, png.size() / 2));
        writeBytes("empty.png", "");
        host.director().getFileUtils()->addSearchPath(folder.string(), true);
    }
    void TearDown() override {
        // With an error code, remove_all reports a failure instead of throwing, so a folder that
        // can't be deleted doesn't fail the test.
        std::error_code error;
        fs::remove_all(folder, error);
    }
    // The helper returns void because a fatal ASSERT needs that.
    void writePng(const std::string& name, int width, int height) {
        // Four bytes a pixel, each 200, alpha included. PlaceholderPixelsAreDrawable reads this
        // value back.
        std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 200);
        ASSERT_NE(stbi_write_png((folder / name).c_str(), width, height, 4, pixels.data(), width * 4), 0);
    }
    void writeBytes(const std::string& name, const std::string& bytes) {
        std::ofstream out(folder / name, std::ios::binary);
        out << bytes;
    }
    static std::string readBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        // Stream buffer iterators copy raw bytes. Formatted reading would skip those that look
        // like white space and damage the PNG.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    [[nodiscard]] const std::set<std::string>& missing() { return host.director().getFileUtils()->missingAssets(); }

    eng::testing::HeadlessHost host;
    fs::path folder;
};

TEST_F(SpriteTest, APictureGivesItsNameAndSize) {
    eng::Sprite* sprite = eng::Sprite::create("wide.png");
    EXPECT_EQ(sprite->getPictureName(), "wide.png");
    EXPECT_EQ(sprite->pictureName(), "wide.png");
    EXPECT_EQ(sprite->getContentSize(), eng::Size(40, 20));
    EXPECT_EQ(sprite->getTextureRect(), eng::Rect(0, 0, 40, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(sprite->getTexture()->isPlaceholder());
    // A good picture must leave neither a recorded miss nor a log line, or the counts in the
    // damaged-file tests would mean little.
    EXPECT_TRUE(missing().empty());
    EXPECT_TRUE(host.log().empty());
}

TEST_F(SpriteTest, AnEmptySpriteHasSizeZeroUntilItGetsAPicture) {
    eng::Sprite* sprite = eng::Sprite::create();
    EXPECT_EQ(sprite->getContentSize(), eng::Size(0, 0));
    EXPECT_EQ(sprite->getPictureName(), "");
    EXPECT_EQ(sprite->getTexture(), nullptr);
    sprite->setTexture("tall.png");
    EXPECT_EQ(sprite->getContentSize(), eng::Size(12, 30));
    // The cast names the overload that takes a texture, next to the one that takes a file name.
    // Null takes the picture away, and the size and the name go with it.
    sprite->setTexture(static_cast<eng::Texture*>(nullptr));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(0, 0));
    EXPECT_EQ(sprite->getPictureName(), "");
}

TEST_F(SpriteTest, ANewPictureResetsTheRectangleAndTheSize) {
    eng::Sprite* sprite = eng::Sprite::create("wide.png");
    // Part of a picture sets the size too: a 10 x 8 cut of the 40 x 20 picture makes a 10 x 8
    // sprite. The next picture must not inherit this cut.
    sprite->setTextureRect({5, 5, 10, 8});
    EXPECT_EQ(sprite->getContentSize(), eng::Size(10, 8));
    sprite->setTexture("tall.png");
    EXPECT_EQ(sprite->getPictureName(), "tall.png");
    EXPECT_EQ(sprite->getTextureRect(), eng::Rect(0, 0, 12, 30));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(12, 30));

    // Through the texture cache, too.
    sprite->setTexture(host.director().getTextureCache()->addImage("wide.png"));
    EXPECT_EQ(sprite->getPictureName(), "wide.png");
    EXPECT_EQ(sprite->getContentSize(), eng::Size(40, 20));
    EXPECT_EQ(eng::Sprite::createWithTexture(sprite->getTexture())->getContentSize(), eng::Size(40, 20));
}

TEST_F(SpriteTest, RePicturingToAMissingPictureKeepsTheOldOne) {
    eng::Sprite* sprite = eng::Sprite::create("wide.png");
    const size_t before = host.log().size();
    // An existing sprite has something better than a placeholder to show, so a failed change
    // leaves name and size alone. The miss is still logged once and recorded.
    sprite->setTexture("no such picture.png");
    EXPECT_EQ(host.log().size(), before + 1);
    EXPECT_EQ(host.logLinesWith("no such picture.png"), 1u);
    EXPECT_EQ(sprite->getPictureName(), "wide.png");
    EXPECT_EQ(sprite->getContentSize(), eng::Size(40, 20));
    EXPECT_EQ(missing().count("no such picture.png"), 1u);

    // This file exists but can't be decoded, and it must end the same way as a file that isn't
    // there.
    sprite->setTexture("garbage.png");
    EXPECT_EQ(sprite->getPictureName(), "wide.png");
    EXPECT_EQ(sprite->getContentSize(), eng::Size(40, 20));
}

TEST_F(SpriteTest, MissingAndDamagedPicturesGiveAPlaceholderWithOneLogLine) {
    // Four ways to fail: no file, bytes that are no picture, a picture cut short, and a file of no
    // length. A new sprite has no old picture to keep, so each gets the placeholder.
    for (const char* name : {"absent.png", "garbage.png", "truncated.png", "empty.png"}) {
        SCOPED_TRACE(name);
        // The log grows from one name to the next, so each round compares with its own starting
        // count.
        const size_t before = host.log().size();
        eng::Sprite* sprite = eng::Sprite::create(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), eng::Texture::kPlaceholderSize);
        EXPECT_EQ(sprite->getPictureName(), name) << "tests still find it by the name asked for";
        EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
        EXPECT_EQ(host.log().size(), before + 1);
        EXPECT_EQ(host.logLinesWith(name), 1u);
        EXPECT_EQ(missing().count(name), 1u);

        // Asking again costs no second line.
        eng::Sprite::create(name);
        EXPECT_EQ(host.log().size(), before + 1);
    }
    EXPECT_FALSE(host.director().getTextureCache()->hasPicture("garbage.png"));
    EXPECT_TRUE(host.director().getTextureCache()->hasPicture("wide.png"));
}

TEST_F(SpriteTest, PlaceholderPixelsAreDrawable) {
    eng::Texture* texture = host.director().getTextureCache()->addImage("truncated.png");
    const auto pixels = texture->getPixels();
    // A placeholder must fill its whole buffer at four bytes a pixel, as a real texture does, so
    // code that draws it needs no special case.
    EXPECT_EQ(pixels.size(), static_cast<size_t>(texture->getPixelsWide() * texture->getPixelsHigh() * 4));
    eng::Texture* good = host.director().getTextureCache()->addImage("wide.png");
    EXPECT_EQ(good->getPixels().size(), 40u * 20u * 4u);
    EXPECT_EQ(good->getPixels()[0], 200);
}

TEST_F(SpriteTest, BadTextureRectanglesAreRefused) {
    eng::Sprite* sprite = eng::Sprite::create("wide.png");
    const size_t before = host.log().size();
    // A negative width and a width that is not a number are each refused with one log line. The
    // rectangle stays the full 40 x 20 set at creation.
    sprite->setTextureRect({0, 0, -10, 5});
    sprite->setTextureRect({0, 0, std::nanf(""), 5});
    EXPECT_EQ(host.log().size(), before + 2);
    EXPECT_EQ(sprite->getTextureRect(), eng::Rect(0, 0, 40, 20));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(40, 20));
}

}  // namespace
