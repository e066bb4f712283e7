/*
 * Drives the process-wide director from a test. Construction resets it, then plugs in this host's
 * audio recorder, ad-SDK object, search paths, store file and random seed. Time passes only
 * through frames(), which the waiting methods all use, so simulated time follows the frame count
 * and not the wall clock. Touches and keys go straight to the director's handlers without stepping
 * a frame. Because the director is shared, a second host takes it over from the first, so keep one
 * alive at a time.
 */
#include "engine/testing/HeadlessHost.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Transition.h"
#include "engine/platform/AdSdkStandIn.h"

#ifndef HOTEL_ASSET_ROOT
#define HOTEL_ASSET_ROOT ""
#endif
#ifndef HOTEL_OVERRIDE_ROOT
#define HOTEL_OVERRIDE_ROOT ""
#endif

namespace engine::testing {
namespace fs = std::filesystem;
namespace {

// Children with a negative z-order are drawn before their parent, the others after it. The first
// loop stops at the first non-negative child, so it relies on getSortedChildren() being in
// ascending order: for -2, -1, 0, 3 it takes two children, then the node, then the remaining two.
void collectInDrawingOrder(Node* node, std::vector<Node*>& out) {
    const std::vector<Node*> children = node->getSortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collectInDrawingOrder(children[i], out);
    }
    out.push_back(node);
    for (; i < children.size(); ++i) {
        collectInDrawingOrder(children[i], out);
    }
}

// During a transition the running scene is the transition itself, so searches look into the
// incoming scene instead. The cast is unchecked: whatever reports NodeKind::Transition must be a
// TransitionFade.
Scene* sceneShown(Director* director) {
    Scene* scene = director->getRunningScene();
    if (scene != nullptr && scene->kind() == NodeKind::Transition) {
        return static_cast<TransitionFade*>(scene)->getInScene();
    }
    return scene;
}

// Real art dropped into the source tree's assets/override under a placeholder's
// name wins over the generated placeholder.
std::string overrideRoot() {
    // A variable that is set but empty turns overrides off, because the constructor adds no search
    // path for an empty name.
    if (const char* env = std::getenv("HOTEL_OVERRIDE_ROOT")) {
        return env;
    }
    return HOTEL_OVERRIDE_ROOT;
}

}  // namespace

std::string defaultAssetRoot() {
    if (const char* env = std::getenv("HOTEL_ASSET_ROOT")) {
        return env;
    }
    return HOTEL_ASSET_ROOT;
}

HeadlessHost::HeadlessHost(HostOptions options) : m_options(std::move(options)) {
    Director* director = Director::getInstance();
    director->reset();
    // The sink captures this host, so the destructor has to take it away again.
    setLevelledLogSink([this](LogLevel level, const std::string& line) {
        m_log.push_back(line);
        if (m_options.echoFrom && level >= *m_options.echoFrom) {
            std::fprintf(stderr, "%s%s\n", logPrefix(level), line.c_str());
        }
    });
    director->setHostFrameSize(m_options.frameSize);

    m_audio = std::make_unique<AudioRecorder>();
    m_sdk = std::make_unique<AdSdkStandIn>();
    // The director receives bare pointers while the host keeps ownership, so both objects must
    // outlive the director's use of them.
    director->setAudioPlayer(m_audio.get());
    director->setJavaBridge(m_sdk.get());

    const std::string assetRoot = m_options.assetRoot.empty() ? defaultAssetRoot() : m_options.assetRoot;
    std::vector<std::string> searchPaths;
    // Added ahead of the asset root; this order gives overrides their precedence.
    if (const std::string overrides = overrideRoot(); !overrides.empty()) {
        searchPaths.push_back(overrides);
    }
    if (!assetRoot.empty()) {
        searchPaths.push_back(assetRoot);
    }
    director->getFileUtils()->setSearchPaths(searchPaths);

    // A private folder for what the game writes (the key-value store).
    std::error_code error;
    fs::path folder = fs::temp_directory_path(error);
    // create_directory returns false for a folder that already exists, so a leftover one is never
    // reused and the next number is tried, as in hotel-host-4321-68416-0, then -1. If all attempts
    // fail, m_tempFolder stays empty and the working directory serves instead.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        fs::path candidate =
            folder / ("hotel-host-" + std::to_string(::getpid()) + "-" +
                      std::to_string(reinterpret_cast<uintptr_t>(this) % 100000) + "-" + std::to_string(attempt));
        if (fs::create_directory(candidate, error)) {
            m_tempFolder = candidate.string();
            break;
        }
    }
    director->getFileUtils()->setWritablePath(m_tempFolder.empty() ? "." : m_tempFolder);
    // A store file named by the caller is not put in the temporary folder, so it survives this
    // host and a later one can open it.
    m_storePath = m_options.storePath.empty() ? (fs::path(m_tempFolder) / "store.json").string() : m_options.storePath;
    // Key-value store and random engine: the store file and the seed the test asked for.
    director->getKeyValueStore()->setPath(m_storePath);
    engine::random::seed(m_options.seed);
}

// The director is reset first, while the audio, SDK and log members still exist and the sink can
// still record what the reset logs. The error_code overload keeps a failed folder removal from
// throwing a filesystem error out of the destructor.
HeadlessHost::~HeadlessHost() {
    Director* director = Director::getInstance();
    director->reset();
    setLogSink(nullptr);
    if (!m_tempFolder.empty()) {
        std::error_code error;
        fs::remove_all(m_tempFolder, error);
    }
}

Director& HeadlessHost::director() { return *Director::getInstance(); }

void HeadlessHost::frames(int count) {
    for (int i = 0; i < count; ++i) {
        director().mainLoop(kFrameSeconds);
        if (m_frameObserver) {
            m_frameObserver();
        }
    }
}

void HeadlessHost::setFrameObserver(std::function<void()> observer) { m_frameObserver = std::move(observer); }

namespace {
// Longer waits than this are refused: they are a test's mistake, and the frame
// count would not fit an int.
constexpr float kLongestWait = 24 * 3600;

// Zero and negative waits pass here without a log line; the callers handle them.
bool usableWait(float seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds > kLongestWait) {
        engine::log("HeadlessHost: %s of %f s refused", what, static_cast<double>(seconds));
        return false;
    }
    return true;
}
}  // namespace

void HeadlessHost::advance(float seconds) {
    if (!usableWait(seconds, "advance") || !(seconds > 0)) {
        return;
    }
    // Rounds to the nearest frame: 0.1 s gives 6 frames, while 0.005 s is 0.3 of a frame and gives
    // none.
    frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool HeadlessHost::runUntil(const std::function<bool()>& done, float maxSeconds) {
    if (!usableWait(maxSeconds, "runUntil") || !(maxSeconds > 0)) {
        return done();
    }
    // Rounds up, unlike advance(), so any positive limit allows at least one frame. The condition
    // is tested before each frame and once more after the last, so one that already holds steps
    // nothing.
    const int limit = static_cast<int>(std::ceil(maxSeconds / kFrameSeconds));
    for (int i = 0; i < limit; ++i) {
        if (done()) {
            return true;
        }
        frames(1);
    }
    return done();
}

double HeadlessHost::now() const { return Director::getInstance()->getTotalTime(); }

void HeadlessHost::press(Vec2 point, int touchId) {
    director().handleTouchBegan(touchId, director().convertToUI(point));
}

void HeadlessHost::move(Vec2 point, int touchId) {
    director().handleTouchMoved(touchId, director().convertToUI(point));
}

void HeadlessHost::release(Vec2 point, int touchId) {
    director().handleTouchEnded(touchId, director().convertToUI(point));
}

// No frame runs between the two events, so an update that polls for a held button never sees this
// press; use press, frames and release for that.
void HeadlessHost::tap(Vec2 point) {
    press(point);
    release(point);
}

void HeadlessHost::drag(Vec2 from, Vec2 to, int moves) {
    press(from);
    frames(1);
    for (int i = 1; i <= moves; ++i) {
        // Starts at one step rather than at the pressed point: four moves give 0.25, 0.5, 0.75 and
        // 1, so the last reaches the target. With no moves the loop, and its division, is skipped.
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        move(from + (to - from) * t);
        frames(1);
    }
    release(to);
}

void HeadlessHost::keyPress(KeyCode code) { director().handleKeyPressed(static_cast<int>(code)); }
void HeadlessHost::keyRelease(KeyCode code) { director().handleKeyReleased(static_cast<int>(code)); }

// The pointers are not retained; search again after stepping frames that may remove nodes.
std::vector<Node*> HeadlessHost::allNodes() const {
    std::vector<Node*> nodes;
    if (Scene* scene = sceneShown(Director::getInstance())) {
        collectInDrawingOrder(scene, nodes);
    }
    return nodes;
}

std::vector<Node*> HeadlessHost::findByPicture(std::string_view picture) const {
    std::vector<Node*> found;
    for (Node* node : allNodes()) {
        if (node->pictureName() == picture) {
            found.push_back(node);
        }
    }
    return found;
}

// When several nodes share the name, the one drawn first is returned.
Node* HeadlessHost::findByName(std::string_view name) const {
    for (Node* node : allNodes()) {
        if (node->getName() == name) {
            return node;
        }
    }
    return nullptr;
}

Vec2 HeadlessHost::centreOnScreen(const Node* node) const {
    // An unfound node yields a default point, so check for null before passing the result to
    // tap().
    if (node == nullptr) {
        return {};
    }
    const Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

AudioRecorder& HeadlessHost::audio() { return *m_audio; }
AdSdkStandIn& HeadlessHost::sdk() { return *m_sdk; }
const std::vector<std::string>& HeadlessHost::log() const { return m_log; }

bool HeadlessHost::logContains(std::string_view text) const { return logLinesWith(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line.
size_t HeadlessHost::logLinesWith(std::string_view text) const {
    size_t count = 0;
    for (const std::string& line : m_log) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

}  // namespace engine::testing
