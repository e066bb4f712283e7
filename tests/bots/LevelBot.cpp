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

bool LevelBot::waitUntil(const std::function<bool()>& done, float seconds, const std::string& what) const {
    return check(m_host.runUntil(done, seconds), "waited in vain for " + what);
}

void LevelBot::tapNode(const engine::Node* node) {
    m_host.tap(m_host.centreOnScreen(node));
    m_host.frames(1);
}

}  // namespace bots
