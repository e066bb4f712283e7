#include "bots/LevelBot.h"

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"

namespace bots {

bool LevelBot::play(double maxSeconds) {
    const double start = m_host.now();
    while (!failed() && !ended()) {
        if (!inLevel()) {
            return check(false, std::string(name()) + " is no longer on show");
        }
        if (m_host.now() - start > maxSeconds) {
            return check(false, std::string(name()) + " did not end within " + std::to_string(maxSeconds) + " s");
        }
        playNext();
    }
    return !failed();
}

bool LevelBot::check(bool ok, const std::string& what) const {
    if (!ok && m_failure.empty()) {
        m_failure = what + context() + " at " + std::to_string(m_host.now()) + " s";
    }
    return ok;
}

namespace {

// The layer the running scene shows; null during a fade or with none.
const engine::Node* layerOnShow(engine::Director& director) {
    const engine::Scene* running = director.getRunningScene();
    return running != nullptr && running->getChildrenCount() == 1 ? running->getChildren()[0] : nullptr;
}

}  // namespace

bool LevelBot::waitUntil(const std::function<bool()>& done, float seconds, const std::string& what) const {
    const engine::Node* layer = layerOnShow(m_host.director());
    bool left = false;
    const bool came = m_host.runUntil(
        [&] {
            left = layerOnShow(m_host.director()) != layer;
            return left || done();
        },
        seconds);
    if (left) {
        return check(false, "the scene left while waiting for " + what);
    }
    return check(came, "waited in vain for " + what);
}

bool LevelBot::waitForScene(const std::function<bool()>& done, float seconds, const std::string& what) const {
    return check(m_host.runUntil(done, seconds), "waited in vain for " + what);
}

void LevelBot::tapNode(const engine::Node* node) {
    m_host.tap(m_host.centreOnScreen(node));
    m_host.frames(1);
}

}  // namespace bots
