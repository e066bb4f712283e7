// The one object that runs the game: the scene stack, the frame loop and the
// services every node uses (scheduler, action manager, event dispatcher, file
// search, texture cache, the key-value store and the random engine).
//
// One mainLoop(seconds) is one frame, in this order: tasks posted from other
// threads; actions; per-frame updates; scheduled callbacks; the pending scene
// change; drawing (when a renderer is attached); draining the autorelease pool.
// Scene changes asked for during a frame or between frames take effect in the
// scene-change step; when two are asked in one frame the last wins and the
// first pending scene is released without entering. From the moment a change
// is asked for, the scene it takes off the top stands still: none of its
// actions, timers, per-frame updates or listeners runs again before it goes,
// so nothing it had pending can ask for a change of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ActionManager.h"
#include "engine/core/Files.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Storage.h"
#include "engine/input/EventDispatcher.h"
#include "engine/media/PixelRoom.h"

namespace engine {

class AudioPlayer;
class ParsedAssetCache;
class Scene;
class Texture;
class TextureCache;
namespace platform {
class JavaBridge;
}
class View;

/// What draws frames. Backends implement it; headless runs have none.
class Renderer {
public:
    virtual ~Renderer() = default;
    /// Draws the running scene (a transition scene draws what it fades between).
    virtual void renderFrame(Scene* runningScene) = 0;
    /// Gets a picture ready to draw (the texture cache calls it before the
    /// frame that first draws the picture, never while a frame draws).
    /// Default: nothing.
    virtual void prepareTexture(Texture* /*texture*/) {}
    /// False while the renderer has no copy of the picture ready to draw;
    /// the texture cache then gets it ready before a frame draws it. Default
    /// true: a renderer that reads pictures as it draws them.
    [[nodiscard]] virtual bool isTextureReady(const Texture* /*texture*/) const { return true; }
    /// Lets go of what the renderer keeps for drawing that the frame just
    /// drawn did not use; called when a scene has gone. Default: nothing.
    virtual void releaseUnused() {}
    /// Makes room for a picture whose decode is under way, so the work a copy
    /// needs before its pixels (a large texture's memory) is done while it
    /// decodes; prepareTexture() then fills that room. The texture cache
    /// drops what was not used with dropReserved() before the frame draws.
    /// Default: nothing.
    virtual void reserveTexture(const Texture* /*texture*/) {}
    virtual void dropReserved() {}
    /// Makes the renderer's copy of `texture` now and gives its memory, for a
    /// worker to decode the picture straight into (the renderer touches the
    /// copy no more until closeRoom() or dropRoom()); an empty room when the
    /// renderer's copies are not plain memory (a GPU's) or it has a copy
    /// already. Default: an empty room.
    [[nodiscard]] virtual PixelRoom openRoom(const Texture* /*texture*/) { return {}; }
    /// Takes the filled room of `texture` as its copy, ready to draw.
    virtual void closeRoom(Texture* /*texture*/, const PixelFacts& /*facts*/) {}
    /// Lets go of the room of `texture` (its decode failed, or did not use it).
    virtual void dropRoom(const Texture* /*texture*/) {}
};

class Director {
public:
    static Director* getInstance();
    [[nodiscard]] static bool hasInstance();
    /// Drops every scene, action, callback, listener, texture and setting, and
    /// drains the pool: a fresh director for the next test or host.
    void reset();

    // --- scenes ----------------------------------------------------------------------
    /// Shows the first scene. With a scene already running it acts as replaceScene.
    void runWithScene(Scene* scene);
    /// Replaces the top of the stack. The old top's actions, callbacks and
    /// listeners never run again, from the moment of the call.
    void replaceScene(Scene* scene);
    /// Replaces the whole stack with `scene`: the top and every scene pushed
    /// beneath it leave as a replaced scene does, and `scene` runs alone.
    void replaceSceneStack(Scene* scene);
    /// Puts `scene` over the running one, which stands still until it is on top again.
    void pushScene(Scene* scene);
    /// Removes the top scene; the one beneath goes on where it stopped. Popping
    /// the last scene ends the director.
    void popScene();
    /// Ends the director: every scene exits at the next frame and the loop stops.
    void end();
    [[nodiscard]] bool isEnded() const { return m_ended; }
    [[nodiscard]] Scene* getRunningScene() const;
    [[nodiscard]] size_t getSceneCount() const { return m_stack.size(); }
    /// The scene at `index` of the stack, 0 the bottom; null past the top.
    [[nodiscard]] Scene* getSceneAt(size_t index) const {
        return index < m_stack.size() ? m_stack[index].get() : nullptr;
    }
    [[nodiscard]] bool hasPendingScene() const { return m_pending != PendingKind::None; }

    /// Stops all actions and scheduled callbacks; touches and keys still arrive.
    void pause();
    void resume();
    [[nodiscard]] bool isPaused() const { return m_paused; }

    /// Stops and restarts the frame loop (the app going to the background).
    void stopAnimation();
    void startAnimation();
    [[nodiscard]] bool isAnimating() const { return m_animating; }
    /// Sets the frame interval the host should keep, in seconds. Default 1/60.
    void setAnimationInterval(float seconds);
    [[nodiscard]] float getAnimationInterval() const { return m_animationInterval; }
    void setDisplayStats(bool show) { m_displayStats = show; }
    [[nodiscard]] bool isDisplayStats() const { return m_displayStats; }

    /// One frame of `seconds`.
    void mainLoop(float seconds);
    [[nodiscard]] uint64_t getFrameCount() const { return m_frameCount; }
    /// The frame being drawn, while the renderer draws it after the texture
    /// cache got its pictures ready (Texture::mayWaitIn); 0 at other times.
    [[nodiscard]] uint64_t getPreparedFrame() const { return m_preparedFrame; }
    /// Simulated seconds since the last reset (sum of the frames' time).
    [[nodiscard]] double getTotalTime() const { return m_totalTime; }

    // --- view and sizes --------------------------------------------------------------
    void setView(View* view);
    [[nodiscard]] View* getView() const { return m_view.get(); }
    /// The frame size a view made without one gets (the host's screen).
    void setHostFrameSize(Size size) { m_hostFrameSize = size; }
    [[nodiscard]] Size getHostFrameSize() const { return m_hostFrameSize; }
    /// The frame size before a design resolution is set, the design size after.
    [[nodiscard]] Size getWinSize() const;
    [[nodiscard]] Size getVisibleSize() const { return getWinSize(); }
    [[nodiscard]] Vec2 getVisibleOrigin() const { return {}; }
    /// View pixels (origin top left) to design points (origin bottom left).
    [[nodiscard]] Vec2 convertToGL(Vec2 viewPoint) const;
    [[nodiscard]] Vec2 convertToUI(Vec2 designPoint) const;

    // --- input from the host (view pixels) -------------------------------------------
    /// Points that are not finite are dropped with a log line.
    void handleTouchBegan(int id, Vec2 viewPoint);
    void handleTouchMoved(int id, Vec2 viewPoint);
    void handleTouchEnded(int id, Vec2 viewPoint);
    void handleTouchCancelled(int id, Vec2 viewPoint);
    /// Codes outside the known range are dropped with a log line.
    void handleKeyPressed(int code);
    void handleKeyReleased(int code);

    // --- services --------------------------------------------------------------------
    [[nodiscard]] Scheduler* getScheduler() { return &m_scheduler; }
    [[nodiscard]] ActionManager* getActionManager() { return &m_actionManager; }
    [[nodiscard]] EventDispatcher* getEventDispatcher() { return &m_eventDispatcher; }
    [[nodiscard]] FileUtils* getFileUtils() { return &m_fileUtils; }
    [[nodiscard]] TextureCache* getTextureCache() { return m_textureCache.get(); }
    /// Particle and skeleton files already parsed, shared by the nodes made
    /// from them; what nothing uses goes when a scene has gone.
    [[nodiscard]] ParsedAssetCache* getParsedAssetCache() { return m_parsedAssets.get(); }
    // Key-value store and random engine.
    /// The game's one key-value store. Its file is the path a host set with
    /// KeyValueStore::setPath, or else FileUtils::getWritablePath()/"UserDefault.json"
    /// as it is at the first call. reset() and the end of the game write it and
    /// wait for the file; reset() then forgets it.
    [[nodiscard]] KeyValueStore* getKeyValueStore();
    /// The engine behind engine::random; reset() reseeds it with RandomEngine::kDefaultSeed.
    [[nodiscard]] RandomEngine* getRandomEngine() { return &m_randomEngine; }
    /// Plugs in the audio player (not owned); null for none. Without one the
    /// game's audio calls go to a player that plays nothing.
    void setAudioPlayer(AudioPlayer* player) { m_audioPlayer = player; }
    [[nodiscard]] AudioPlayer* getAudioPlayer();
    /// Plugs in the bridge to the Java side (not owned); null when there is none.
    void setJavaBridge(platform::JavaBridge* bridge) { m_javaBridge = bridge; }
    [[nodiscard]] platform::JavaBridge* getJavaBridge() const { return m_javaBridge; }
    /// Attaches a renderer (not owned); null for none.
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    [[nodiscard]] Renderer* getRenderer() const { return m_renderer; }

    /// Called by a transition scene when its time is up: `inScene`, which has
    /// already entered, takes the transition's place. Returns false when it will
    /// not (the transition is not on top, or another scene change is pending and
    /// wins): the transition then still owns `inScene` and takes it down with it.
    bool finishTransition(Scene* transition, Scene* inScene);

private:
    Director();
    ~Director();
    enum class PendingKind { None, Replace, ReplaceStack, Push, Pop };

    void setPending(PendingKind kind, Scene* scene);
    void applyPendingScene();
    void freezeLeavingScene();
    void enterScene(Scene* scene, bool alreadyEntered);
    void exitScene(Scene* scene, bool cleanup);
    void purge();
    // When a scene has gone, the frame ends by letting go of the pictures,
    // sounds and parsed files that no running or stacked scene uses any more.
    void releaseUnusedMedia();

    std::vector<RefPtr<Scene>> m_stack;
    PendingKind m_pending = PendingKind::None;
    RefPtr<Scene> m_pendingScene;
    bool m_pendingAlreadyEntered = false;
    bool m_sceneChanged = false;
    bool m_endRequested = false;
    bool m_ended = false;
    bool m_paused = false;
    bool m_animating = true;
    bool m_displayStats = false;
    float m_animationInterval = 1.0f / 60;
    uint64_t m_frameCount = 0;
    uint64_t m_preparedFrame = 0;
    double m_totalTime = 0;

    RefPtr<View> m_view;
    Size m_hostFrameSize{1024, 768};
    Renderer* m_renderer = nullptr;
    AudioPlayer* m_audioPlayer = nullptr;
    std::unique_ptr<AudioPlayer> m_silentPlayer;
    platform::JavaBridge* m_javaBridge = nullptr;

    Scheduler m_scheduler;
    ActionManager m_actionManager;
    EventDispatcher m_eventDispatcher;
    FileUtils m_fileUtils;
    std::unique_ptr<TextureCache> m_textureCache;
    std::unique_ptr<ParsedAssetCache> m_parsedAssets;
    // Key-value store and random engine.
    KeyValueStore m_keyValueStore;
    RandomEngine m_randomEngine;
};

}  // namespace engine
