// How every game test and playthrough bot drives the game, the way a child's
// finger and the phone's clock would: it owns a fresh director, steps frames of
// 1/60 s, injects touches (in design points, through the real view-to-design
// conversion) and keys, finds nodes by picture or name, and records the audio
// and ad-SDK calls and the debug log.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {
class AudioRecorder;
class Node;
namespace platform {
class AdSdkStandIn;
}
}  // namespace engine

namespace engine::testing {

using platform::AdSdkStandIn;

struct HostOptions {
    Size frameSize{1024, 768};  // device frame in pixels
    uint32_t seed = 1;          // engine::random seed
    std::string storePath;      // key-value store file; empty = a fresh temporary file
    std::string assetRoot;      // folder of the generated assets; empty = the build's
    // Log lines at or above this level are also printed on stderr (a tool's
    // terminal); none when empty. Every line is recorded either way.
    std::optional<LogLevel> echoFrom;
};

class HeadlessHost {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit HeadlessHost(HostOptions options = {});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Director& director();
    /// Steps `count` frames of 1/60 s.
    void frames(int count);
    /// Steps whole frames covering `seconds` (rounded to the nearest frame).
    /// Negative times step nothing; non-finite ones are refused with a log line.
    void advance(float seconds);
    /// Steps frames until `done()` holds or `maxSeconds` pass; returns done().
    /// A non-finite or negative limit steps no frame (non-finite: a log line).
    bool runUntil(const std::function<bool()>& done, float maxSeconds);
    /// Simulated seconds since the host started.
    [[nodiscard]] double now() const;
    /// Calls `observer` after every frame the host steps, whoever asked for the
    /// frame (a test, a bot, runUntil), so a tool can look at the scene at a
    /// given time. Replaces the previous observer; an empty one removes it.
    void setFrameObserver(std::function<void()> observer);

    // Touches take design points (1024x768, origin bottom left) as the running scene shows them.
    void press(Vec2 point, int touchId = 0);
    void move(Vec2 point, int touchId = 0);
    void release(Vec2 point, int touchId = 0);
    /// Press then release, in the same frame.
    void tap(Vec2 point);
    /// Press, `moves` move events along the line (one frame after each), release.
    void drag(Vec2 from, Vec2 to, int moves);
    void keyPress(KeyCode code);
    void keyRelease(KeyCode code);  // KeyCode::Back == 6

    /// Nodes of the running scene that show `picture`, in drawing order.
    [[nodiscard]] std::vector<Node*> findByPicture(std::string_view picture) const;
    [[nodiscard]] Node* findByName(std::string_view name) const;
    /// Design point where the centre of the node's box is drawn.
    [[nodiscard]] Vec2 centreOnScreen(const Node* node) const;
    /// Every node of the running scene in drawing order.
    [[nodiscard]] std::vector<Node*> allNodes() const;

    AudioRecorder& audio();
    AdSdkStandIn& sdk();
    /// Debug-log lines since the host started.
    [[nodiscard]] const std::vector<std::string>& log() const;
    /// True when some log line contains `text`.
    [[nodiscard]] bool logContains(std::string_view text) const;
    /// The number of log lines that contain `text`.
    [[nodiscard]] size_t logLinesWith(std::string_view text) const;

    [[nodiscard]] const HostOptions& options() const { return m_options; }
    [[nodiscard]] const std::string& storePath() const { return m_storePath; }

private:
    HostOptions m_options;
    std::unique_ptr<AudioRecorder> m_audio;
    std::unique_ptr<AdSdkStandIn> m_sdk;
    std::vector<std::string> m_log;
    std::function<void()> m_frameObserver;
    std::string m_storePath;
    std::string m_tempFolder;
};

/// The folder the build writes the generated assets to.
std::string defaultAssetRoot();

}  // namespace engine::testing
