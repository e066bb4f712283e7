// The generated asset folder against the manifest: every listed file is there
// and loads through the engine's own readers at the listed size; names the
// manifest lacks end up in the missing list; real art in the override folder
// wins over a placeholder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>
#include <unistd.h>

#include "engine/assets/AssetManifest.h"
#include "engine/core/Director.h"
#include "engine/media/AudioPlayer.h"
#include "engine/media/Font.h"
#include "engine/media/ParticleDefinition.h"
#include "engine/media/SkeletonData.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureCache.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/AssetCheck.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Button.h"
#include "tools/assetgen/SoundSynth.h"

namespace eng = engine;
namespace fs = std::filesystem;
using engine::assets::AssetKind;
using engine::assets::AssetRow;

namespace {

// Opened as binary so that no byte is changed on the way. A file that cannot be opened gives an
// empty string, not an error.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Goes from the last byte to the first, shifting what it has so far: the bytes 34 12 (hex) give
// 12, then 1234. The caller makes sure that at + count lies within the string, and count is at
// most 4, the width of the result.
uint32_t littleEndian(const std::string& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        // Without the cast a byte of 80 hex or more could be negative as a plain char and would
        // set all the higher bits.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    }
    return value;
}

// A folder of its own for one test, removed afterwards.
class TempFolder {
public:
    // The process id keeps test programs that run side by side out of each other's folder. Within
    // one process the tag does that, so two folders alive at the same time need different tags.
    explicit TempFolder(const std::string& tag) {
        m_path = fs::temp_directory_path() / ("hotel-assets-" + tag + "-" + std::to_string(::getpid()));
        fs::create_directories(m_path);
    }
    ~TempFolder() {
        // With an error code remove_all() reports a failure there instead of throwing, and an
        // exception leaving a destructor would end the program. A folder that cannot be removed is
        // left behind silently.
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    [[nodiscard]] std::string path() const { return m_path.string(); }
    // Only joins the names; the file need not exist yet, so this also serves to name a file about
    // to be written.
    [[nodiscard]] std::string operator/(const std::string& name) const { return (m_path / name).string(); }

private:
    fs::path m_path;
};

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string before the variable is changed, because the pointer from
            // getenv() may not stay valid after setenv().
            m_old = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    // Puts back exactly what was there before: the old value, or no variable at all if there was
    // none.
    ~ScopedEnvironment() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object. The callers here pass string
    // literals.
    const char* m_name;
    // Empty means that the variable was not set, which is different from being set to an empty
    // string.
    std::optional<std::string> m_old;
};

// Writes an opaque white picture with four bytes per pixel, so a row is width * 4 bytes long. The
// writer returns 0 on failure; the ASSERT then marks the test as failed but leaves only this
// function, and the calling test goes on.
void writePng(const std::string& path, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 255);
    ASSERT_NE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4), 0);
}

TEST(GeneratedAssets, TheManifestReadsCleanly) {
    const auto& manifest = eng::testing::projectManifest();
    // Adds one failure per error, so a single run shows everything that is wrong with the
    // manifest.
    for (const std::string& error : manifest.errors()) {
        ADD_FAILURE() << error;
    }
    EXPECT_FALSE(manifest.rows().empty());
}

// Goes through the manifest row by row and loads each file with the reader for its kind. An ASSERT
// directly in the switch ends the whole test at that row, while one inside expectPicture() leaves
// only that function and the next rows are still checked.
TEST(GeneratedAssets, EveryListedFileWasGeneratedAndLoadsAtItsListedSize) {
    eng::testing::HeadlessHost host;
    eng::FileUtils* files = host.director().getFileUtils();
    eng::TextureCache* textures = host.director().getTextureCache();
    // Asks for the placeholder flag twice: once for a name that was not found, and again after
    // getPixels() has needed the picture's data, which tells a file that is there but does not
    // decode. The pixels are RGBA, hence four bytes each.
    auto expectPicture = [&](const std::string& name, int width, int height) {
        eng::Texture* texture = textures->addImage(name);
        ASSERT_FALSE(texture->isPlaceholder()) << name;
        EXPECT_EQ(texture->getContentSize(), eng::Size(static_cast<float>(width), static_cast<float>(height))) << name;
        EXPECT_EQ(texture->getPixels().size(), static_cast<size_t>(width * height * 4)) << name;
        EXPECT_FALSE(texture->isPlaceholder()) << name << " does not decode";
    };

    for (const AssetRow& row : eng::testing::projectManifest().rows()) {
        // Puts the manifest's own file and line into every failure below, so the row at fault can
        // be found directly.
        SCOPED_TRACE(row.source + ":" + std::to_string(row.line) + " " + row.file);
        for (const std::string& output : row.outputs()) {
            // Compares the full path, not just whether something was found, since a file of the
            // same name in the override folder would be found first and hide a missing generated
            // one.
            EXPECT_EQ(files->fullPathForFilename(output),
                      (fs::path(eng::testing::defaultAssetRoot()) / output).string())
                << output << " is not in the generated folder (build the \"assets\" target to regenerate it)";
        }
        switch (row.kind) {
            case AssetKind::Png:
                expectPicture(row.file, row.width, row.height);
                break;
            case AssetKind::Plist: {
                std::string problem;
                const auto bytes = files->getContents(row.file);
                // Has to stop the test here, because the next line reads through the optional.
                ASSERT_TRUE(bytes.has_value());
                const eng::ParticleDefinition definition = eng::ParticleDefinition::parse(*bytes, &problem);
                EXPECT_EQ(problem, "");
                // The manifest lists only the plist; the name of its picture follows from the
                // plist's name, and the file must refer to that same name.
                EXPECT_EQ(definition.textureFileName, engine::assets::particlePictureFor(row.file));
                // Smoke is drawn over what is behind it, so that grey shows on a light wall.
                EXPECT_EQ(definition.blend,
                          row.thing == "smoke" ? eng::BlendFunc::ALPHA_NON_PREMULTIPLIED : eng::BlendFunc::ADDITIVE);
                EXPECT_GT(definition.maxParticles, 0);
                // The plist keeps a few decimals of the colour, not every float bit.
                EXPECT_NEAR(definition.startColor.r, row.red / 255.0f, 1e-4);
                // For a particle row the listed width and height are those of its picture.
                expectPicture(definition.textureFileName, row.width, row.height);
                break;
            }
            case AssetKind::Skeleton: {
                // Cuts off the five characters of ".json" from the first output, so "a.json" gives
                // "a". The atlas and the page picture share this base name, which means the .json
                // has to stay the first output of a skeleton row.
                const std::string base = row.outputs()[0].substr(0, row.outputs()[0].size() - 5);
                const auto data = eng::SkeletonData::loadFromFiles(base + ".json", base + ".atlas", 1);
                ASSERT_TRUE(data->isLoaded());
                EXPECT_EQ(data->problemCount(), 0);
                EXPECT_FLOAT_EQ(data->getBounds().size.width, static_cast<float>(row.width));
                EXPECT_FLOAT_EQ(data->getBounds().size.height, static_cast<float>(row.height));
                // The sizes must agree before the loop below, which uses one index for both lists.
                ASSERT_EQ(data->slots().size(), row.slots.size());
                const eng::SkinData* skin = data->defaultSkin();
                ASSERT_NE(skin, nullptr);
                for (size_t i = 0; i < row.slots.size(); ++i) {
                    EXPECT_EQ(data->slots()[i].name, row.slots[i]);
                    // Each slot is expected to hold an attachment under the slot's own name, at
                    // the same index as in the manifest row.
                    const eng::RegionAttachmentData* attachment = skin->find(static_cast<int>(i), row.slots[i]);
                    ASSERT_NE(attachment, nullptr) << row.slots[i];
                    // A negative region marks an attachment whose picture part was not found in
                    // the atlas.
                    EXPECT_GE(attachment->region, 0) << row.slots[i] << " has no atlas region";
                }
                ASSERT_EQ(data->animations().size(), row.animations.size());
                for (const auto& animation : row.animations) {
                    // Looked up by name, so the order of the animations may differ from the
                    // manifest; the equal count above is what catches an extra one.
                    const int index = data->findAnimation(animation.name);
                    ASSERT_GE(index, 0) << animation.name;
                    EXPECT_FLOAT_EQ(data->animations()[static_cast<size_t>(index)].duration, animation.seconds);
                }
                ASSERT_EQ(data->atlas().pages().size(), 1u);
                const eng::AtlasPage& page = data->atlas().pages()[0];
                EXPECT_EQ(page.pictureName, base + ".png");
                // The size comes from the atlas page here, because the row's width and height
                // describe the skeleton's bounds and not the packed picture.
                expectPicture(page.pictureName, static_cast<int>(page.size.width), static_cast<int>(page.size.height));
                break;
            }
            case AssetKind::Sound: {
                // WAV data (22050 Hz, mono, 16-bit), or MP3 frames where lame made them,
                // whatever the name's extension: the mixer goes by the first bytes.
                const std::string bytes = files->getContents(row.file).value_or("");
                // 44 bytes is the length of a plain WAV header. The check also makes it valid to
                // read the first bytes by index below.
                ASSERT_GE(bytes.size(), 44u) << row.file;
                assetgen::Pcm pcm;
                if (bytes.substr(0, 4) == "RIFF") {
                    ASSERT_TRUE(assetgen::decodeWav(bytes, pcm)) << row.file;
                    // The size field at offset 4 counts what follows the first 8 bytes, so a file
                    // of 1044 bytes must say 1036. A cut-off or badly patched file fails here.
                    EXPECT_EQ(littleEndian(bytes, 4, 4), bytes.size() - 8) << row.file;
                    EXPECT_EQ(pcm.rate, 22050) << row.file;
                    EXPECT_FALSE(pcm.samples.empty()) << row.file;
                } else {
                    const bool id3 = bytes.substr(0, 3) == "ID3";
                    // An MP3 frame begins with eleven set bits: a byte of FF hex, then one whose
                    // top three bits are set. FB, for example, masked with E0 gives E0. Files with
                    // a tag in front begin with "ID3" instead.
                    const bool frameSync = static_cast<unsigned char>(bytes[0]) == 0xFF &&
                                           (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0;
                    EXPECT_TRUE(id3 || frameSync) << row.file << " is neither WAV nor MP3";
                    // This holds in one direction only: a name ending in .mp3 may contain WAV
                    // data, but MP3 data under another extension is an error.
                    EXPECT_TRUE(row.file.ends_with(".mp3")) << row.file << ": only .mp3 names get MP3 data";
                }
                break;
            }
            case AssetKind::Font: {
                const std::string path = files->fullPathForFilename(row.file);
                // The generated font must be a byte-for-byte copy of the source font; after that
                // the engine's own loader must accept it as well.
                EXPECT_EQ(readBytes(path), readBytes(HOTEL_ASSET_FONT)) << "fonts are the metric-compatible free font";
                EXPECT_NE(eng::Font::fromFile(path), nullptr);
                break;
            }
        }
    }
    // Looked at last, when every load above has had the chance to add a name to the list.
    EXPECT_TRUE(files->missingAssets().empty());
    EXPECT_TRUE(eng::testing::missingAssetReport().empty());
}

// Listed and unlisted names are mixed on purpose in each kind of request, so the test shows both
// that the unlisted ones are recorded and that the listed ones are not.
TEST(GeneratedAssets, NamesTheManifestLacksEndUpInTheMissingList) {
    eng::testing::HeadlessHost host;
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::Sprite::create("engine_box.png"));
    scene->addChild(eng::Sprite::create("not_listed_picture.png"));
    // Only the second picture, for the pressed state, is unlisted; the button has to ask for each
    // of its pictures separately for it to be noticed.
    scene->addChild(eng::ui::Button::create("engine_button.png", "not_listed_pressed.png"));
    host.director().runWithScene(scene);
    eng::AudioPlayer* audio = host.director().getAudioPlayer();
    audio->playEffect("engine_tap.mp3");
    audio->playEffect("not_listed_effect.mp3");
    audio->playEffect("not_listed_effect.mp3");
    audio->playBackgroundMusic("not_listed_music.mp3", true);
    audio->preloadEffect("not_listed_preload.mp3");
    // The game preloads a folder pattern; that is not a file.
    audio->preloadEffect("/assets/*.mp3");
    (void)eng::ParticleDefinition::load("engine_sparkle.plist");
    (void)eng::ParticleDefinition::load("not_listed_burst.plist");
    host.frames(1);

    // Kept in alphabetical order, the order in which the missing names come out, with a name asked
    // for twice appearing once. A new name has to be added at its sorted place.
    const std::vector<std::string> expected = {"not_listed_burst.plist", "not_listed_effect.mp3",
                                               "not_listed_music.mp3",   "not_listed_picture.png",
                                               "not_listed_preload.mp3", "not_listed_pressed.png"};
    const auto& missing = host.director().getFileUtils()->missingAssets();
    EXPECT_EQ(std::vector<std::string>(missing.begin(), missing.end()), expected);
    // None of these names is in the manifest, so filtering out the listed ones must leave the list
    // unchanged.
    EXPECT_EQ(eng::testing::unlistedAssets(missing, eng::testing::projectManifest()), expected);

    const std::vector<std::string> report = eng::testing::missingAssetReport();
    // The report has one line per missing name in the same order, so its first line is about the
    // first expected name.
    ASSERT_EQ(report.size(), expected.size());
    EXPECT_NE(report[0].find("\"not_listed_burst.plist\" was asked for but is not in assets/manifest"),
              std::string::npos)
        << report[0];

    // One log line per missing sound, however often it is played.
    EXPECT_EQ(host.logLinesWith("not_listed_effect.mp3"), 1u);
}

// The picture is in the manifest, but both places where it could be found are one empty folder.
// The report must then use a different wording from that for an unlisted name, because the cause
// is the search and not the manifest.
TEST(GeneratedAssets, AListedNameThatIsNotFoundIsReportedAsASearchFault) {
    TempFolder empty("empty");
    // Set before the host is built, like the asset root below. Without it the project's own
    // override folder could still supply the picture.
    ScopedEnvironment noOverrides("HOTEL_OVERRIDE_ROOT", empty.path());
    eng::testing::HostOptions options;
    options.assetRoot = empty.path();
    eng::testing::HeadlessHost host(options);
    (void)eng::Sprite::create("engine_box.png");
    const std::vector<std::string> report = eng::testing::missingAssetReport();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_NE(report[0].find("\"engine_box.png\" is in the manifest but was not found"), std::string::npos)
        << report[0];
}

TEST(GeneratedAssets, TheOverrideFolderIsSearchedFirst) {
    {
        // This host lives in a block of its own, so it is gone before the second one is built with
        // the other override folder.
        eng::testing::HeadlessHost host;
        const auto& paths = host.director().getFileUtils()->getSearchPaths();
        // Exactly two folders, and their order decides which file wins.
        ASSERT_EQ(paths.size(), 2u);
        EXPECT_EQ(fs::path(paths[0]), fs::path(HOTEL_SOURCE_TREE) / "assets" / "override");
        EXPECT_EQ(fs::path(paths[1]), fs::path(eng::testing::defaultAssetRoot()));
    }

    // Real art under a placeholder's name wins; everything else still comes
    // from the generated folder.
    TempFolder overrides("override");
    writePng(overrides / "engine_box.png", 10, 20);
    // Declared after the folder and before the host. Objects are destroyed in reverse order, so
    // the host goes first, then the variable is restored, and the folder is deleted last, when
    // nothing points to it any more.
    ScopedEnvironment useIt("HOTEL_OVERRIDE_ROOT", overrides.path());
    eng::testing::HeadlessHost host;
    eng::Sprite* real = eng::Sprite::create("engine_box.png");
    eng::Sprite* placeholder = eng::Sprite::create("engine_button.png");
    EXPECT_EQ(real->getContentSize(), eng::Size(10, 20));
    // The size alone would not say where the picture came from; the path shows that it is the file
    // written above.
    EXPECT_EQ(real->getTexture()->getPath(), overrides / "engine_box.png");
    // The override folder holds only the one picture, so this name falls through to the generated
    // folder and keeps its placeholder size.
    EXPECT_EQ(placeholder->getContentSize(), eng::Size(120, 60));
    // Not finding a name in the first folder must not count as missing when the second folder has
    // it.
    EXPECT_TRUE(eng::testing::missingAssetReport().empty());
}

}  // namespace
