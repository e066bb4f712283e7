#include "game/app/GameApp.h"

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Storage.h"
#include "engine/core/View.h"
#include "engine/media/AudioPlayer.h"
#include "engine/media/TextureCache.h"
#include "engine/nodes/Node.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/level_table/LevelTable.h"
#include "game/shell/LevelOpener.h"
#include "game/shell/loading_screen.h"
#include "game/widgets/viewScale.h"

namespace {
std::unique_ptr<GameApp>& ownerSlot() {
    static std::unique_ptr<GameApp> slot;
    return slot;
}
}  // namespace

extern "C" void hotel_game_main() {
    engine::platformLog("main", "hotel_game_main");
    auto fresh = std::make_unique<GameApp>();
    // The old object goes only after the new one exists; its destructor leaves
    // the newer current application alone.
    ownerSlot() = std::move(fresh);
}

GameApp* currentGameApp() { return ownerSlot().get(); }

void destroyGameApp() { ownerSlot().reset(); }

GameApp::~GameApp() = default;

void GameApp::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    setGLContextAttrs(attrs);
}

bool GameApp::applicationDidFinishLaunching() {
    // The shell and the levels open levels by number through the table, which
    // stands above them all.
    level_opener::setFactory(&createLevelScene);
    engine::Director* director = engine::Director::getInstance();
    if (director->getView() == nullptr) {
        director->setView(engine::View::create(kViewName));
    }
    // Before the design resolution is set, the window size is the device frame.
    ResolutionSize = director->getWinSize();
    Device_Resosultion_Height = ResolutionSize.height;

    director->getView()->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60);
    director->getTextureCache()->removeAllTextures();

    // Coins never outlive a run.
    engine::KeyValueStore* store = director->getKeyValueStore();
    store->setIntegerForKey(kCoinKey, 0);
    store->flush();
    Total_Coin = store->getIntegerForKey(kCoinKey, 0);

    const std::string pattern = "/assets/*.mp3";
    const std::string resolved = director->getFileUtils()->fullPathForFilename(pattern);
    director->getAudioPlayer()->preloadEffect(resolved.empty() ? pattern : resolved);

    Vantiro::showBannerAdsTop();
    whichCharacter = engine::random::uniformInt(1, 5);
    director->runWithScene(loading_screen::createScene());
    startStartupMusic(director->getAudioPlayer());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    engine::Director* director = engine::Director::getInstance();
    director->stopAnimation();
    // A phone may end a background app without a word: the store's file gets every value now.
    (void)director->getKeyValueStore()->flushAndWait();
}

void GameApp::applicationWillEnterForeground() { engine::Director::getInstance()->startAnimation(); }

void GameApp::GetBannerHeight(engine::Node* node) { checkBanner(node); }
