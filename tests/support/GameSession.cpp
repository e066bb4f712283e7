/*
 * Keeps one game run self-contained. Global state and the SDK's answers are set before any game
 * code runs, launch performs the start-up once, show launches on demand before swapping scenes,
 * and the destructor clears the globals again once the game is gone.
 */
#include "support/GameSession.h"

#include "engine/core/View.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Transition.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/app/GameApp.h"
#include "game/app/Globals.h"

namespace gametest {

GameSession::GameSession(GameOptions options)
    : engine::testing::HeadlessHost(options.host), m_gameOptions(std::move(options)) {
    // Cleared here as well as in the destructor, so a run does not depend on how the last one
    // ended.
    resetGlobals();
    sdk().setAnswer("bannerHeight", m_gameOptions.bannerHeight);
    sdk().setAnswer("isIconLoaded", m_gameOptions.iconLoaded);
    for (const std::string& method : m_gameOptions.missingMethods) {
        sdk().setMissing(method);
    }
    if (m_gameOptions.hostMakesView) {
        director().setView(engine::View::createWithFrameSize("host view", m_gameOptions.host.frameSize));
    }
}

GameSession::~GameSession() {
    // Scenes go before the application object, as when the process ends.
    director().reset();
    destroyGameApp();
    resetGlobals();
}

void GameSession::launch() {
    if (m_launched) {
        return;
    }
    m_launched = true;
    hotel_game_main();
    GameApp* app = currentGameApp();
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
    frames(1);
}

void GameSession::show(const std::function<engine::Scene*()>& makeScene) {
    launch();
    // The scene is built only here, after launch, which is why callers pass a function.
    director().replaceScene(makeScene());
    frames(1);
}

engine::Node* GameSession::layerOnShow() {
    engine::Scene* scene = director().getRunningScene();
    if (scene != nullptr && scene->kind() == engine::NodeKind::Transition) {
        // The cast is unchecked: it relies on a node of kind Transition being a TransitionFade.
        scene = static_cast<engine::TransitionFade*>(scene)->getInScene();
    }
    return scene != nullptr && scene->getChildrenCount() == 1 ? scene->getChildren()[0] : nullptr;
}

}  // namespace gametest
