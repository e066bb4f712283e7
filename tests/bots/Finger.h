// What every playthrough bot's finger does: find the topmost picture on
// screen, wait for it to land, tap, press, move one frame at a time, rub with
// moves that alternate by a pixel (so every move event counts), carry and
// release. It knows no test framework: a picture that never comes is handed
// to `lost`, which the bot reports as it reports its other failures.
#pragma once

#include <algorithm>
#include <string>

#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/HeadlessHost.h"

namespace bots {

/// Shown on screen: visible with every ancestor, not scaled away, and standing
/// inside the screen, where a finger can reach it.
inline bool onScreen(const engine::Node* node, engine::Vec2 centre) {
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible() || n->getScaleX() == 0 || n->getScaleY() == 0) {
            return false;
        }
    }
    return centre.x >= 0 && centre.x <= 1024 && centre.y >= 0 && centre.y <= 768;
}

/// The middle of the part of `node` inside the screen: a child takes a tall
/// picture that reaches past an edge by the part on show. The centre when all
/// of it is on screen.
inline engine::Vec2 partOnScreen(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    const float left = std::max(0.0f, std::min(a.x, b.x));
    const float right = std::min(1024.0f, std::max(a.x, b.x));
    const float bottom = std::max(0.0f, std::min(a.y, b.y));
    const float top = std::min(768.0f, std::max(a.y, b.y));
    return {(left + right) / 2, (bottom + top) / 2};
}

/// The layer the running scene shows (its only child), or null (during a fade, say).
inline engine::Node* layerOnShow(engine::testing::HeadlessHost& host) {
    const engine::Scene* running = host.director().getRunningScene();
    return running != nullptr && running->getChildrenCount() == 1 ? running->getChildren()[0] : nullptr;
}

/// The topmost node on screen showing `picture`, or null.
inline engine::Node* topmostOnScreen(const engine::testing::HeadlessHost& host, const std::string& picture) {
    engine::Node* found = nullptr;
    for (engine::Node* node : host.findByPicture(picture)) {
        if (onScreen(node, host.centreOnScreen(node))) {
            found = node;
        }
    }
    return found;
}

/// What a bot's frame by frame wait on its layer came to.
enum class Waited {
    Came,    // what it waited for came
    Left,    // the layer it holds is no longer on show
    InVain,  // the time ran out with the layer on show
};

/// How a bot's failure begins when its wait ended because the layer it played
/// went away (random input tapped the pop-up's yes, a next button, a key to
/// the title): the level left, the bot did not fail inside it.
inline constexpr const char* kLeftMessage = "the scene left";

/// The level's layer a bot plays, kept alive by the bot. `onShow` is the layer
/// when it is the running scene's only child, or null. `get` is that layer, or,
/// once the game has changed the scene under the bot (random input may have
/// asked for it just before the bot took over), the one last on show, so the
/// bot never reads a scene that is freed; `left` then says so, and every wait
/// through `waitUntil` ends at once as `Waited::Left`. `get` is null only
/// before the layer was ever on show.
template <typename Layer>
class HeldLayer {
public:
    explicit HeldLayer(engine::testing::HeadlessHost& host) : m_host(host) {}
    HeldLayer(const HeldLayer&) = delete;
    HeldLayer& operator=(const HeldLayer&) = delete;
    ~HeldLayer() { drop(); }

    [[nodiscard]] Layer* onShow() const { return dynamic_cast<Layer*>(layerOnShow(m_host)); }
    [[nodiscard]] Layer* get() const {
        Layer* shown = onShow();
        if (shown != nullptr && shown != m_held) {
            static_cast<engine::Ref*>(shown)->retain();
            drop();
            m_held = shown;
        }
        return m_held;
    }
    /// A layer was held and is no longer the one on show (during a fade none is).
    [[nodiscard]] bool left() const {
        const Layer* held = get();
        return held != nullptr && onShow() != held;
    }
    /// Steps frames until `done`, at most `seconds`, and ends at once when the
    /// layer leaves the screen: `done` then never looks at it.
    template <typename Done>
    Waited waitUntil(Done&& done, float seconds) const {
        bool gone = left();
        const bool came = gone || m_host.runUntil(
                                      [&] {
                                          gone = left();
                                          return gone || done();
                                      },
                                      seconds);
        return gone ? Waited::Left : came ? Waited::Came : Waited::InVain;
    }

private:
    // Through Ref, as a level may name a member of its own `release`.
    void drop() const {
        if (m_held != nullptr) {
            static_cast<engine::Ref*>(m_held)->release();
        }
    }

    engine::testing::HeadlessHost& m_host;
    mutable Layer* m_held = nullptr;
};

/// The finger over any host derived from the headless host (the tests'
/// GameHost keeps its own type, so their bots can still show scenes).
template <typename Host>
class BasicFinger {
public:
    explicit BasicFinger(Host& host) : m_host(host) {}

    /// The topmost picture on screen with this name, or null.
    engine::Node* find(const std::string& picture) const { return topmostOnScreen(m_host, picture); }
    /// Where the picture is, once it is on screen and has stopped moving, as a
    /// child waits for a tool to land before reaching for it. Pictures that
    /// animate for ever are taken as they are (`waitToLand` false). The wait
    /// ends at once when another layer has come on show without the picture
    /// (random input left the level).
    engine::Vec2 where(const std::string& picture, bool waitToLand = true) const {
        const engine::Node* layer = layerOnShow(m_host);
        bool left = false;
        const bool landed = m_host.runUntil(
            [this, &picture, waitToLand, layer, &left] {
                engine::Node* node = find(picture);
                const engine::Node* shown = layerOnShow(m_host);
                left = node == nullptr && layer != nullptr && shown != nullptr && shown != layer;
                return left || (node != nullptr && (!waitToLand || node->getNumberOfRunningActions() == 0));
            },
            5);
        if (left) {
            lost(std::string(kLeftMessage) + " while waiting for " + picture + context());
        } else if (!landed) {
            lost(picture + " is not on screen" + context());
        }
        engine::Node* node = find(picture);
        return node != nullptr ? m_host.centreOnScreen(node) : engine::Vec2{};
    }

    void tap(const std::string& picture) { m_host.tap(where(picture)); }
    void press(const std::string& picture) { pressAt(where(picture)); }
    void pressAt(engine::Vec2 point) {
        m_finger = point;
        m_host.press(m_finger);
        m_host.frames(1);
    }
    void moveTo(engine::Vec2 point) {
        m_finger = point;
        m_host.move(point);
        m_host.frames(1);
    }
    /// `moves` small move events around `point`, one frame each.
    void rub(engine::Vec2 point, int moves) {
        for (int i = 0; i < moves; ++i) {
            moveTo(point + engine::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
        }
    }
    void release() {
        m_host.release(m_finger);
        m_host.frames(1);
    }
    /// Moves what the finger holds onto `target` in `moves` even steps.
    void carryTo(engine::Vec2 target, int moves = 5) {
        const engine::Vec2 from = m_finger;
        for (int i = 1; i <= moves; ++i) {
            moveTo(from + (target - from) * (static_cast<float>(i) / static_cast<float>(moves)));
        }
    }
    /// Picks a tool up and carries it onto `target` in a few moves.
    void carry(const std::string& picture, engine::Vec2 target, int moves = 5) {
        press(picture);
        carryTo(target, moves);
    }

protected:
    /// Added to failure messages (a seed, a count of entries); empty by default.
    [[nodiscard]] virtual std::string context() const { return {}; }
    /// Reports a picture that never came on screen.
    virtual void lost(const std::string& message) const = 0;
    ~BasicFinger() = default;

    Host& m_host;
    engine::Vec2 m_finger;
};

/// The finger of the bots that play one part of a level and hand their
/// failures back as messages: it keeps the first picture that never came, so
/// the level's bot can report it with the rest.
class Finger : public BasicFinger<engine::testing::HeadlessHost> {
public:
    using BasicFinger::BasicFinger;

    /// The first picture that never came on screen, with its context; empty while all came.
    [[nodiscard]] const std::string& lostPicture() const { return m_lost; }

protected:
    void lost(const std::string& message) const override {
        if (m_lost.empty()) {
            m_lost = message;
        }
    }
    ~Finger() = default;

private:
    mutable std::string m_lost;
};

}  // namespace bots
