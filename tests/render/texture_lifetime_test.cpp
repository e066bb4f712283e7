// Pictures live as long as a scene uses them: decoded when a node is about to
// draw them (those the first frame shows by the time the director is handed
// the scene), held once (by the renderer), and let go from the texture cache
// and the renderer when no running or stacked scene uses them any more.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "RenderFixture.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/core/Director.h"
#include "engine/media/TextureCache.h"
#include "engine/nodes/NodeGrid.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"

namespace rendertest {
namespace {

// Pictures the generated assets have; "shared" is in both scenes.
constexpr const char* kShared = "lock.png";
constexpr const char* kFirst = "newlevel_Screen2_bg.png";
constexpr const char* kSecond = "Text_Room_text_1.png";

class TextureLifetime : public RenderFixture {
protected:
    TextureLifetime() { m_host.director().setRenderer(&m_renderer); }
    ~TextureLifetime() override { m_host.director().setRenderer(nullptr); }

    static eng::Scene* sceneOf(std::initializer_list<const char*> pictures) {
        eng::Scene* scene = eng::Scene::create();
        for (const char* picture : pictures) {
            eng::Sprite* sprite = eng::Sprite::create(picture);
            sprite->setPosition(64, 64);
            scene->addChild(sprite);
        }
        return scene;
    }
    [[nodiscard]] bool cached(const char* name) const {
        return eng::Director::getInstance()->getTextureCache()->getTextureForKey(name) != nullptr;
    }
    // A folder searched first, holding a copy of `kSecond` whose picture data
    // is damaged inside (its header and end are whole, so its size is read).
    std::string addDamagedCopy(const std::string& name) {
        namespace fs = std::filesystem;
        m_folder = fs::temp_directory_path() / ("damaged_pictures_" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        std::ifstream in(eng::Director::getInstance()->getFileUtils()->fullPathForFilename(kSecond), std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        const size_t data = bytes.find("IDAT");
        if (data == std::string::npos) {
            ADD_FAILURE() << "no picture data in " << kSecond;
            return name;
        }
        bytes[data + 4] = 0;
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
        eng::Director::getInstance()->getFileUtils()->addSearchPath(m_folder.string(), /*front=*/true);
        return name;
    }
    void TearDown() override {
        RenderFixture::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::filesystem::path m_folder;
};

TEST_F(TextureLifetime, APictureIsUploadedBeforeItsSceneFirstDrawsAndHeldOnlyByTheRenderer) {
    eng::Scene* scene = sceneOf({kFirst});
    eng::Texture* texture = eng::Director::getInstance()->getTextureCache()->getTextureForKey(kFirst);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), eng::Size(1024, 768)) << "the size is known while the scene is built";
    m_host.director().replaceScene(scene);
    EXPECT_EQ(m_renderer.textures().size(), 1u) << "uploaded before the first frame";
    EXPECT_FALSE(texture->hasPixelsInMemory()) << "the renderer's copy is the only one";
    m_host.frames(1);
    EXPECT_EQ(m_renderer.textures().size(), 1u);
    // A second renderer (a screenshot beside the window) reads the file again.
    eng::sdl::OffscreenTarget secondTarget(kWidth, kHeight);
    {
        eng::sdl::SdlRenderer second(secondTarget.renderer());
        second.renderFrame(scene);
        EXPECT_EQ(second.textures().size(), 1u);
    }
    const SDL_Color drawn = secondTarget.pixel(64, kHeight - 64);
    EXPECT_GT(drawn.r + drawn.g + drawn.b, 0) << "the picture, not the black around it";
    // The window's copy outlives the second renderer's going.
    EXPECT_EQ(m_renderer.textures().size(), 1u);
}

// Pictures are decoded beside the main thread. A scene of more pictures than
// may wait decoded at once has them all uploaded, and none left in memory,
// once the director is handed it; a picture whose data is damaged inside (its
// header and end are whole, so its size is read) is drawn as its placeholder,
// with one log line; pictures dropped while their decode runs leave nothing
// behind (the address sanitizer checks that).
TEST_F(TextureLifetime, PicturesDecodedOnWorkersAreAllUploadedBeforeTheFirstFrame) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("decoded_pictures_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string found = eng::Director::getInstance()->getFileUtils()->fullPathForFilename(kSecond);
    std::string bytes;
    {
        std::ifstream in(found, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    constexpr int kCopies = 40;
    for (int i = 0; i < kCopies; ++i) {
        std::ofstream(folder / ("copy " + std::to_string(i) + ".png"), std::ios::binary) << bytes;
    }
    std::string damaged = bytes;
    const size_t data = damaged.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    damaged[data + 4] = 0;
    std::ofstream(folder / "damaged inside.png", std::ios::binary) << damaged;
    eng::Director::getInstance()->getFileUtils()->addSearchPath(folder.string(), /*front=*/true);

    // Dropped while decoding: the cache lets go of them before any upload.
    for (int i = 0; i < kCopies; ++i) {
        (void)eng::Sprite::create("copy " + std::to_string(i) + ".png");
    }
    eng::Director::getInstance()->getTextureCache()->removeAllTextures();
    m_host.frames(1);
    ASSERT_EQ(m_renderer.textures().size(), 0u);

    const size_t logged = m_host.log().size();
    eng::Scene* scene = eng::Scene::create();
    std::vector<eng::Sprite*> sprites;
    for (int i = 0; i < kCopies; ++i) {
        sprites.push_back(eng::Sprite::create("copy " + std::to_string(i) + ".png"));
        scene->addChild(sprites.back());
    }
    eng::Sprite* broken = eng::Sprite::create("damaged inside.png");
    broken->setPosition(64, 64);
    scene->addChild(broken);
    EXPECT_EQ(broken->getContentSize(), sprites[0]->getContentSize()) << "laid out with the size in its header";
    m_host.director().replaceScene(scene);
    EXPECT_EQ(eng::Director::getInstance()->getTextureCache()->waitingCount(), 0u);
    EXPECT_EQ(m_renderer.textures().size(), static_cast<size_t>(kCopies) + 1);
    for (const eng::Sprite* sprite : sprites) {
        EXPECT_FALSE(sprite->getTexture()->isPlaceholder());
        EXPECT_FALSE(sprite->getTexture()->hasPixelsInMemory());
    }
    EXPECT_TRUE(broken->getTexture()->isPlaceholder());
    EXPECT_EQ(m_host.log().size(), logged + 1);
    EXPECT_TRUE(m_host.logContains("\"damaged inside.png\""));
    m_host.frames(1);
    const SDL_Color drawn = pixel(64, kHeight - 64);
    EXPECT_TRUE(drawn.g < 30 && std::abs(drawn.r - drawn.b) < 30 && drawn.r > 20) << "the magenta placeholder";
    m_host.director().replaceScene(eng::Scene::create());
    m_host.frames(2);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// A picture is decoded when a node is about to draw it. One only a hidden node
// uses is not decoded until the node shows; one off screen, transparent or
// scaled to nothing is not waited for by the first frame but comes behind the
// frames. Either way the first frame that shows it draws it (as a fresh
// renderer drawing the same scene does), a damaged one as its placeholder
// with one log line.
TEST_F(TextureLifetime, APictureIsDecodedWhenANodeIsAboutToDrawItAndTheFrameThatShowsItDrawsIt) {
    struct Case {
        const char* how;
        bool decodedBehind;
        std::function<void(eng::Sprite*)> hide;
        std::function<void(eng::Sprite*)> bring;
        bool damaged = false;
    };
    const eng::Vec2 centre(kWidth / 2.0f, kHeight / 2.0f);
    const Case cases[] = {
        {"hidden", false, [](eng::Sprite* s) { s->setVisible(false); }, [](eng::Sprite* s) { s->setVisible(true); }},
        {"hidden, damaged inside", false, [](eng::Sprite* s) { s->setVisible(false); },
         [](eng::Sprite* s) { s->setVisible(true); }, true},
        {"off screen", true, [](eng::Sprite* s) { s->setPositionX(-3000); },
         [centre](eng::Sprite* s) { s->setPositionX(centre.x); }},
        {"transparent", true, [](eng::Sprite* s) { s->setOpacity(0); }, [](eng::Sprite* s) { s->setOpacity(255); }},
        {"scaled to nothing", true, [](eng::Sprite* s) { s->setScale(0); }, [](eng::Sprite* s) { s->setScale(4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string name = c.damaged ? addDamagedCopy("damaged copy.png") : std::string(kSecond);
        ASSERT_FALSE(cached(name.c_str())) << "the last case's scene has let it go";
        eng::Scene* scene = sceneOf({kShared});
        eng::Sprite* sprite = eng::Sprite::create(name);
        sprite->setPosition(centre);
        c.hide(sprite);
        scene->addChild(sprite);
        eng::Texture* texture = sprite->getTexture();
        const size_t logged = m_host.log().size();
        m_host.director().replaceScene(scene);
        EXPECT_FALSE(m_renderer.isTextureReady(texture)) << "the first frame does not wait for it";
        EXPECT_TRUE(
            m_renderer.isTextureReady(eng::Director::getInstance()->getTextureCache()->getTextureForKey(kShared)));
        m_host.frames(1);
        if (c.decodedBehind) {
            // The wait is in wall time, not in frames: on a busy machine the
            // worker may not run at all while hundreds of quick frames pass.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!m_renderer.isTextureReady(texture) && std::chrono::steady_clock::now() < deadline) {
                m_host.frames(1);
            }
            EXPECT_TRUE(m_renderer.isTextureReady(texture)) << "decoded and uploaded behind the frames";
        } else {
            m_host.frames(20);
            EXPECT_FALSE(texture->isDecoding() || texture->hasPixelsInMemory() || m_renderer.isTextureReady(texture));
        }
        c.bring(sprite);
        m_host.frames(1);
        EXPECT_TRUE(m_renderer.isTextureReady(texture));
        EXPECT_EQ(texture->isPlaceholder(), c.damaged);
        EXPECT_EQ(m_host.log().size(), logged + (c.damaged ? 1 : 0));
        const SDL_Color drawn = at(centre);
        eng::sdl::OffscreenTarget freshTarget(kWidth, kHeight);
        {
            eng::sdl::SdlRenderer fresh(freshTarget);
            fresh.renderFrame(scene);
        }
        const SDL_Color expected = freshTarget.pixel(static_cast<int>(centre.x), static_cast<int>(kHeight - centre.y));
        EXPECT_TRUE(colourNear(drawn, {expected.r, expected.g, expected.b, 255}, 0));
        EXPECT_GT(drawn.r + drawn.g + drawn.b, 0) << "the picture, not the black around it";
        m_host.director().replaceScene(eng::Scene::create());
        m_host.frames(2);
    }
}

// On the software renderer the first frame's pictures are decoded straight
// into the renderer's copies on the workers; what the frame draws from them
// (opaque, see-through and one-colour pictures, over each other, at part
// opacity) is what a fresh renderer of the same kind draws from pictures it
// uploads itself, pixel for pixel.
TEST_F(TextureLifetime, PicturesDecodedIntoTheRenderersCopiesDrawAsUploadedOnes) {
    eng::Texture* probe = eng::Director::getInstance()->getTextureCache()->addImage(kSecond);
    const eng::PixelRoom room = m_renderer.openRoom(probe);
    EXPECT_FALSE(room.empty()) << "the software renderer's copies are plain memory";
    EXPECT_EQ(room.width, probe->getPixelsWide());
    m_renderer.dropRoom(probe);
    EXPECT_FALSE(m_renderer.isTextureReady(probe));

    eng::Scene* scene = sceneOf({kFirst, kSecond, kShared, kSecond});
    const std::vector<eng::Node*>& sprites = scene->getChildren();
    sprites[0]->setScale(0.3f);
    sprites[0]->setPosition(100, 90);
    sprites[1]->setPosition(150, 100);
    sprites[2]->setOpacity(128);
    sprites[2]->setPosition(120, 80);
    sprites[3]->setScale(0.5f);
    sprites[3]->setRotation(30);
    m_host.director().replaceScene(scene);
    for (const eng::Node* sprite : sprites) {
        const eng::Texture* texture = static_cast<const eng::Sprite*>(sprite)->getTexture();
        EXPECT_TRUE(m_renderer.isTextureReady(texture)) << texture->getName();
        EXPECT_FALSE(texture->hasPixelsInMemory()) << texture->getName();
    }
    m_host.frames(1);
    eng::sdl::OffscreenTarget freshTarget(kWidth, kHeight);
    {
        eng::sdl::SdlRenderer fresh(freshTarget);
        fresh.renderFrame(scene);
    }
    EXPECT_EQ(pixelsUnlike(freshTarget), 0);
}

// Pictures still decoding behind the frames when their scene goes are let go
// with it (the address sanitizer checks that nothing is left behind).
TEST_F(TextureLifetime, PicturesDecodingBehindTheFramesGoWithTheirScene) {
    eng::Scene* scene = sceneOf({kShared, kFirst, kSecond});
    for (eng::Node* child : scene->getChildren()) {
        child->setPositionX(-3000);
    }
    m_host.director().replaceScene(scene);
    m_host.frames(1);
    m_host.director().replaceScene(eng::Scene::create());
    m_host.frames(2);
    EXPECT_EQ(eng::Director::getInstance()->getTextureCache()->waitingCount(), 0u);
    EXPECT_FALSE(cached(kShared) || cached(kFirst) || cached(kSecond));
    EXPECT_EQ(m_renderer.textures().size(), 0u);
}

// A frame that waits for a picture newly on screen uploads no picture decoded
// behind the frames, even one whose decode is done: the two uploads would add
// up in that one frame. Nor does the frame right after (a scene's first frame
// comes right after the scene change waited for its pictures), which starts
// no decode behind the frames either; the frame after that takes it.
TEST_F(TextureLifetime, AFrameThatWaitsForAPictureOnScreenLeavesTheBackgroundOnesToTheNext) {
    const eng::Vec2 centre(kWidth / 2.0f, kHeight / 2.0f);
    eng::Scene* scene = sceneOf({kShared});
    eng::Sprite* behind = eng::Sprite::create(kFirst);
    behind->setPosition(-3000, centre.y);
    scene->addChild(behind);
    eng::Sprite* shown = eng::Sprite::create(kSecond);
    shown->setPosition(centre);
    shown->setVisible(false);
    scene->addChild(shown);
    m_host.director().replaceScene(scene);
    // The scene's first frame leaves the off-screen picture alone; the second
    // starts its decode, which is waited for in wall time, with no frame that
    // could upload it.
    m_host.frames(1);
    eng::Texture* behindTexture = behind->getTexture();
    ASSERT_FALSE(behindTexture->isDecoding()) << "not while the scene's first frame draws";
    m_host.frames(1);
    ASSERT_TRUE(behindTexture->isDecoding());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!behindTexture->isDecodeDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(behindTexture->isDecodeDone());
    ASSERT_FALSE(m_renderer.isTextureReady(behindTexture));

    shown->setVisible(true);
    m_host.frames(1);
    EXPECT_TRUE(m_renderer.isTextureReady(shown->getTexture()));
    EXPECT_FALSE(m_renderer.isTextureReady(behindTexture)) << "left to a later frame";
    m_host.frames(1);
    EXPECT_FALSE(m_renderer.isTextureReady(behindTexture)) << "nor the frame right after";
    m_host.frames(1);
    EXPECT_TRUE(m_renderer.isTextureReady(behindTexture));
}

TEST_F(TextureLifetime, AnAnimationsFramesAreUploadedBeforeTheNextFrameAndHeldWhileItLives) {
    eng::Animation* animation = eng::Animation::create({kFirst, kSecond}, 0.1f);
    eng::Sprite* sprite = eng::Sprite::create(kShared);
    sprite->runAction(eng::Animate::create(animation));
    m_scene->addChild(sprite);
    m_host.frames(1);
    eng::TextureCache* cache = eng::Director::getInstance()->getTextureCache();
    EXPECT_TRUE(m_renderer.isTextureReady(cache->getTextureForKey(kFirst)));
    EXPECT_TRUE(m_renderer.isTextureReady(cache->getTextureForKey(kSecond)))
        << "the next frame is ready before it shows";
    EXPECT_FALSE(m_renderer.isTextureReady(cache->getTextureForKey(kShared)))
        << "the sprite's own picture, which the animation covers from its start, is not decoded";
    m_host.director().pushScene(eng::Scene::create());
    m_host.frames(2);
    EXPECT_TRUE(cached(kFirst) && cached(kSecond)) << "the stacked scene's animation still holds them";
}

TEST_F(TextureLifetime, ASkeletonsPagePictureComesWithItAndGoesWithItsScene) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::Skeleton::createWithFile("Character_1.json", "Character_1.atlas"));
    EXPECT_TRUE(cached("Character_1.png")) << "loaded with the skeleton";
    m_host.director().replaceScene(scene);
    EXPECT_EQ(m_renderer.textures().size(), 1u);
    m_host.frames(2);
    m_host.director().replaceScene(eng::Scene::create());
    m_host.frames(2);
    EXPECT_FALSE(cached("Character_1.png"));
    EXPECT_EQ(m_renderer.textures().size(), 0u);
}

TEST_F(TextureLifetime, WithoutARendererOnlyTheSizeIsRead) {
    m_host.director().setRenderer(nullptr);
    eng::Sprite* sprite = eng::Sprite::create(kFirst);
    EXPECT_FALSE(sprite->getTexture()->hasPixelsInMemory());
    EXPECT_GT(sprite->getContentSize().width, 0);
    EXPECT_FALSE(sprite->getTexture()->isPlaceholder());
}

TEST_F(TextureLifetime, AReplacedScenesPicturesGoFromTheCacheAndTheRenderer) {
    struct Case {
        const char* how;
        bool fade;
    };
    for (const Case& c : {Case{"plain", false}, Case{"fade", true}}) {
        SCOPED_TRACE(c.how);
        m_host.director().replaceScene(sceneOf({kShared, kFirst}));
        m_host.frames(2);
        ASSERT_TRUE(cached(kFirst));
        eng::Scene* next = sceneOf({kShared, kSecond});
        m_host.director().replaceScene(c.fade ? eng::TransitionFade::create(0.5f, next) : next);
        m_host.frames(2);
        if (c.fade) {
            EXPECT_TRUE(cached(kFirst)) << "the fade still draws the old scene";
            m_host.advance(1);
        }
        EXPECT_FALSE(cached(kFirst));
        EXPECT_TRUE(cached(kShared));
        EXPECT_TRUE(cached(kSecond));
        EXPECT_EQ(m_renderer.textures().size(), 2u);
    }
}

// A grid draws its children into a picture of its own, which can be as large
// as 4096 x 4096: it goes with the scene that drew it, and a grid in the next
// scene keeps one.
TEST_F(TextureLifetime, AGridsPictureGoesWithItsScene) {
    auto gridScene = [] {
        eng::Scene* scene = sceneOf({});
        eng::NodeGrid* grid = eng::NodeGrid::create();
        grid->addChild(eng::Sprite::create(kFirst));
        EXPECT_TRUE(grid->useGrid({4, 4}));
        scene->addChild(grid);
        return scene;
    };
    for (const bool nextHasGrid : {false, true}) {
        SCOPED_TRACE(nextHasGrid ? "next scene with a grid" : "next scene without");
        m_host.director().replaceScene(gridScene());
        m_host.frames(2);
        ASSERT_EQ(m_renderer.gridPictureCount(), 1u);
        m_host.director().replaceScene(nextHasGrid ? gridScene() : sceneOf({kSecond}));
        m_host.frames(2);
        EXPECT_EQ(m_renderer.gridPictureCount(), nextHasGrid ? 1u : 0u);
    }
}

TEST_F(TextureLifetime, AStackedScenesPicturesStayUntilItIsPopped) {
    m_host.director().replaceScene(sceneOf({kFirst}));
    m_host.frames(2);
    m_host.director().pushScene(sceneOf({kSecond}));
    m_host.frames(2);
    EXPECT_TRUE(cached(kFirst));
    EXPECT_TRUE(cached(kSecond));
    m_host.director().popScene();
    m_host.frames(2);
    EXPECT_TRUE(cached(kFirst));
    EXPECT_FALSE(cached(kSecond));
    EXPECT_EQ(m_renderer.textures().size(), 1u);
}

TEST_F(TextureLifetime, PicturesMadeInMemoryStayInTheCache) {
    makeTexture("made.png", 4, 4, [](int, int) { return eng::Color4B{1, 2, 3, 255}; });
    m_host.director().replaceScene(sceneOf({kFirst}));
    m_host.frames(2);
    EXPECT_TRUE(cached("made.png"));
    EXPECT_TRUE(eng::Director::getInstance()->getTextureCache()->getTextureForKey("made.png")->hasPixelsInMemory());
}

}  // namespace
}  // namespace rendertest
