#include "engine/core/Director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "engine/input/KeyCode.h"
#include "engine/media/AudioRecorder.h"
#include "engine/media/ParsedAssetCache.h"
#include "engine/media/TextureCache.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Transition.h"

namespace engine {
namespace {
Director* g_director = nullptr;

// Pauses the node and everything under it: its actions, timers, per-frame
// update and listeners stop until the node enters a scene again.
void pauseTree(Node* node) {
    node->pause();
    for (Node* child : node->getChildren()) {
        pauseTree(child);
    }
}
}  // namespace

Director* Director::getInstance() {
    // Made once and never deleted: nodes released at process exit still find it.
    if (g_director == nullptr) {
        g_director = new Director();
    }
    return g_director;
}

bool Director::hasInstance() { return g_director != nullptr; }

Director::Director()
    : m_textureCache(std::make_unique<TextureCache>()), m_parsedAssets(std::make_unique<ParsedAssetCache>()) {}

Director::~Director() = default;

void Director::reset() {
    purge();
    m_scheduler.clear();
    m_actionManager.clear();
    m_eventDispatcher.removeAllEventListeners();
    m_eventDispatcher.setEnabled(true);
    m_textureCache->removeAllTextures();
    m_parsedAssets->clear();
    m_fileUtils.clearMissing();
    // Key-value store and random engine: what was set survives the director
    // going away (as it does on the phone), and the next run starts fresh.
    (void)m_keyValueStore.flushAndWait();
    m_keyValueStore.reset();
    m_randomEngine.seed(RandomEngine::kDefaultSeed);
    m_view = nullptr;
    m_renderer = nullptr;
    m_audioPlayer = nullptr;
    m_javaBridge = nullptr;
    m_ended = false;
    m_endRequested = false;
    m_paused = false;
    m_animating = true;
    m_displayStats = false;
    m_animationInterval = 1.0f / 60;
    m_frameCount = 0;
    m_totalTime = 0;
    AutoreleasePool::instance().drain();
}

void Director::purge() {
    m_pending = PendingKind::None;
    m_pendingScene = nullptr;
    while (!m_stack.empty()) {
        RefPtr<Scene> top = m_stack.back();
        m_stack.pop_back();
        exitScene(top.get(), true);
    }
    m_eventDispatcher.cancelAllTouches();
    AutoreleasePool::instance().drain();
}

// --- scenes ---------------------------------------------------------------------------

void Director::setPending(PendingKind kind, Scene* scene) {
    if (m_pending != PendingKind::None && m_pendingScene && m_pendingScene.get() != scene) {
        // A fade handing its scene over is no change the game asked for.
        if (!m_pendingAlreadyEntered) {
            log("Director: two scene changes in one frame; the last one wins");
        }
        // The dropped scene never enters, but its set-up may have started
        // actions, timers and listeners: end them now, while its nodes are
        // whole, rather than from inside their destructors.
        // A fade's new scene that was being handed over has entered already:
        // it leaves as a replaced scene would.
        Scene* dropped = m_pendingScene.get();
        const bool shown = std::any_of(m_stack.begin(), m_stack.end(),
                                       [dropped](const RefPtr<Scene>& s) { return s.get() == dropped; });
        if (m_pendingAlreadyEntered) {
            exitScene(dropped, true);
        } else if (!shown && !dropped->isRunning()) {
            dropped->cleanup();
        }
    }
    m_pending = kind;
    m_pendingScene = scene;
    m_pendingAlreadyEntered = false;
    freezeLeavingScene();
    // The pictures the new scene's first frame draws are decoded and
    // uploaded now, so that the frame only draws.
    if (scene != nullptr) {
        m_textureCache->prepareFrame(scene);
    }
}

void Director::freezeLeavingScene() {
    if (m_pending == PendingKind::None || m_stack.empty()) {
        return;
    }
    // Every kind of change takes the top off: replaced, popped or pushed over.
    Scene* top = m_stack.back().get();
    pauseTree(top);
    // A fade still running goes with the scene it was fading to; a fade that
    // is handing that scene over leaves it running.
    if (top->kind() == NodeKind::Transition) {
        Scene* inScene = static_cast<TransitionFade*>(top)->getInScene();
        if (inScene != nullptr && inScene != m_pendingScene.get()) {
            pauseTree(inScene);
        }
    }
}

void Director::runWithScene(Scene* scene) {
    if (scene == nullptr) {
        log("Director: runWithScene of a null scene ignored");
        return;
    }
    if (!m_stack.empty()) {
        replaceScene(scene);
        return;
    }
    setPending(PendingKind::Push, scene);
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) {
        log("Director: replaceScene of a null scene ignored");
        return;
    }
    setPending(m_stack.empty() ? PendingKind::Push : PendingKind::Replace, scene);
}

void Director::replaceSceneStack(Scene* scene) {
    if (scene == nullptr) {
        log("Director: replaceSceneStack of a null scene ignored");
        return;
    }
    setPending(m_stack.empty() ? PendingKind::Push : PendingKind::ReplaceStack, scene);
}

void Director::pushScene(Scene* scene) {
    if (scene == nullptr) {
        log("Director: pushScene of a null scene ignored");
        return;
    }
    setPending(PendingKind::Push, scene);
}

void Director::popScene() { setPending(PendingKind::Pop, nullptr); }

void Director::end() { m_endRequested = true; }

Scene* Director::getRunningScene() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }

bool Director::finishTransition(Scene* transition, Scene* inScene) {
    if (getRunningScene() != transition || inScene == nullptr) {
        return false;
    }
    // Something else asked for a scene while the fade ran: that request wins.
    if (m_pending != PendingKind::None) {
        return false;
    }
    m_pending = PendingKind::Replace;
    m_pendingScene = inScene;
    m_pendingAlreadyEntered = true;
    freezeLeavingScene();
    return true;
}

void Director::enterScene(Scene* scene, bool alreadyEntered) {
    if (!alreadyEntered) {
        scene->onEnter();
    }
    scene->onEnterTransitionDidFinish();
}

void Director::exitScene(Scene* scene, bool cleanup) {
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    if (cleanup) {
        scene->cleanup();
    }
}

void Director::applyPendingScene() {
    if (m_pending == PendingKind::None) {
        return;
    }
    const PendingKind kind = m_pending;
    RefPtr<Scene> next = m_pendingScene;
    const bool alreadyEntered = m_pendingAlreadyEntered;
    m_pending = PendingKind::None;
    m_pendingScene = nullptr;
    m_pendingAlreadyEntered = false;
    m_sceneChanged = true;
    // Touches that began in the old scene end with it.
    m_eventDispatcher.cancelAllTouches();

    switch (kind) {
        case PendingKind::ReplaceStack:
            // The scenes beneath the top exited when they were pushed over;
            // they only need their cleanup. The top then goes as in a replace.
            while (m_stack.size() > 1) {
                RefPtr<Scene> beneath = m_stack.front();
                m_stack.erase(m_stack.begin());
                exitScene(beneath.get(), true);
            }
            [[fallthrough]];
        case PendingKind::Replace: {
            RefPtr<Scene> old = m_stack.back();
            m_stack.back() = next;
            exitScene(old.get(), true);
            if (next->kind() == NodeKind::Transition) {
                static_cast<TransitionFade*>(next.get())->setOutScene(old.get());
            }
            enterScene(next.get(), alreadyEntered);
            break;
        }
        case PendingKind::Push: {
            if (!m_stack.empty()) {
                exitScene(m_stack.back().get(), false);
            }
            m_stack.push_back(next);
            enterScene(next.get(), alreadyEntered);
            break;
        }
        case PendingKind::Pop: {
            if (m_stack.size() <= 1) {
                m_endRequested = true;
                break;
            }
            RefPtr<Scene> old = m_stack.back();
            m_stack.pop_back();
            exitScene(old.get(), true);
            enterScene(m_stack.back().get(), false);
            break;
        }
        case PendingKind::None:
            break;
    }
}

AudioPlayer* Director::getAudioPlayer() {
    if (m_audioPlayer != nullptr) {
        return m_audioPlayer;
    }
    // A recorder nobody reads is a player that plays nothing.
    if (!m_silentPlayer) {
        m_silentPlayer = std::make_unique<AudioRecorder>();
    }
    return m_silentPlayer.get();
}

// Key-value store and random engine.
KeyValueStore* Director::getKeyValueStore() {
    if (!m_keyValueStore.hasPath()) {
        const std::string& folder = m_fileUtils.getWritablePath();
        m_keyValueStore.setPath(folder.empty() ? std::string("UserDefault.json") : folder + "/UserDefault.json");
    }
    return &m_keyValueStore;
}

void Director::pause() { m_paused = true; }
void Director::resume() { m_paused = false; }
void Director::stopAnimation() { m_animating = false; }
void Director::startAnimation() { m_animating = true; }

void Director::setAnimationInterval(float seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        log("Director: frame interval %f refused", static_cast<double>(seconds));
        return;
    }
    m_animationInterval = seconds;
}

void Director::mainLoop(float seconds) {
    if (m_ended || !m_animating) {
        return;
    }
    if (!std::isfinite(seconds) || seconds < 0) {
        log("Director: frame time %f refused; using 0", static_cast<double>(seconds));
        seconds = 0;
    }
    ++m_frameCount;
    m_totalTime += seconds;

    // Posted tasks stand for events that arrived between frames, so what they
    // schedule counts this frame, like what a touch handler schedules.
    m_scheduler.runPostedTasks();
    // Nodes added to a leaving scene after its change was asked for stand
    // still too.
    freezeLeavingScene();
    m_scheduler.beginFrame();
    getAudioPlayer()->update(seconds);
    if (!m_paused) {
        m_actionManager.update(seconds);
        m_scheduler.update(seconds);
    }
    applyPendingScene();
    if (m_endRequested) {
        purge();
        // The game is over: what it stored reaches the file before anything else goes.
        (void)m_keyValueStore.flushAndWait();
        m_ended = true;
        m_endRequested = false;
        m_scheduler.endFrame();
        return;
    }
    if (m_renderer != nullptr && getRunningScene() != nullptr) {
        // The pictures this frame draws are decoded and uploaded before
        // drawing starts, never in the middle of it.
        m_textureCache->prepareFrame(getRunningScene());
        m_preparedFrame = m_frameCount;
        m_renderer->renderFrame(getRunningScene());
        m_preparedFrame = 0;
    }
    m_scheduler.endFrame();
    AutoreleasePool::instance().drain();
    if (std::exchange(m_sceneChanged, false)) {
        releaseUnusedMedia();
    }
}

void Director::releaseUnusedMedia() {
    m_parsedAssets->releaseUnused();
    m_textureCache->removeUnusedTextures();
    getAudioPlayer()->releaseUnusedSounds();
    if (m_renderer != nullptr) {
        m_renderer->releaseUnused();
    }
#if defined(__GLIBC__)
    // glibc keeps freed picture buffers in its heap (after the first big one
    // is freed it stops giving them pages of their own): hand the free pages
    // back, so the memory a scene used comes back when it goes.
    malloc_trim(0);
#endif
}

// --- view and sizes ----------------------------------------------------------------------

void Director::setView(View* view) { m_view = view; }

Size Director::getWinSize() const {
    if (m_view) {
        return m_view->getDesignResolutionSize();
    }
    return m_hostFrameSize;
}

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    if (m_view) {
        return m_view->viewToDesign(viewPoint);
    }
    return {viewPoint.x, m_hostFrameSize.height - viewPoint.y};
}

Vec2 Director::convertToUI(Vec2 designPoint) const {
    if (m_view) {
        return m_view->designToView(designPoint);
    }
    return {designPoint.x, m_hostFrameSize.height - designPoint.y};
}

// --- input -----------------------------------------------------------------------------------

namespace {
bool usableTouchPoint(int id, Vec2 viewPoint, const char* phase) {
    if (!viewPoint.isFinite()) {
        log("Director: touch %d %s at a point that is not a number; ignored", id, phase);
        return false;
    }
    return true;
}
}  // namespace

void Director::handleTouchBegan(int id, Vec2 viewPoint) {
    if (usableTouchPoint(id, viewPoint, "began")) {
        m_eventDispatcher.touchBegan(id, viewPoint, convertToGL(viewPoint));
    }
}
void Director::handleTouchMoved(int id, Vec2 viewPoint) {
    if (usableTouchPoint(id, viewPoint, "moved")) {
        m_eventDispatcher.touchMoved(id, viewPoint, convertToGL(viewPoint));
    }
}
void Director::handleTouchEnded(int id, Vec2 viewPoint) {
    if (usableTouchPoint(id, viewPoint, "ended")) {
        m_eventDispatcher.touchEnded(id, viewPoint, convertToGL(viewPoint));
    }
}
void Director::handleTouchCancelled(int id, Vec2 viewPoint) {
    if (usableTouchPoint(id, viewPoint, "cancelled")) {
        m_eventDispatcher.touchCancelled(id, viewPoint, convertToGL(viewPoint));
    }
}

void Director::handleKeyPressed(int code) {
    if (!isKnownKeyCode(code)) {
        log("Director: unknown key code %d ignored", code);
        return;
    }
    m_eventDispatcher.keyPressed(static_cast<KeyCode>(code));
}

void Director::handleKeyReleased(int code) {
    if (!isKnownKeyCode(code)) {
        log("Director: unknown key code %d ignored", code);
        return;
    }
    m_eventDispatcher.keyReleased(static_cast<KeyCode>(code));
}

}  // namespace engine
