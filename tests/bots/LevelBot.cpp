/*
 * Runs a level by calling the subclass's playNext() until ended() or a recorded failure stops it.
 * The waits and play() report through check(), which stores one message, and failed() is simply
 * whether that message is non-empty.
 */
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
        // The limit is tested only between pieces of work, so a long piece can overrun maxSeconds.
        if (m_host.now() - start > maxSeconds) {
            return check(false, std::string(name()) + " did not end within " + std::to_string(maxSeconds) + " s");
        }
        // The result can be dropped because a failure recorded by check() ends the loop.
        playNext();
    }
    return !failed();
}

bool LevelBot::check(bool ok, const std::string& what) const {
    if (!ok && m_failure.empty()) {
        // A failure seen once the level is off the screen (random input left
        // it just before the piece) says so first.
        const bool left = !inLevel() && what.rfind(kLeftMessage, 0) != 0;
        // A part's own bot may have named the seed already.
        const bool seedNamed = what.find("seed " + std::to_string(m_seed)) != std::string::npos;
        // With seed 7, "no pop-up" becomes "no pop-up (seed 7) at 12.500000 s".
        m_failure = (left ? std::string(kLeftMessage) + ": " : std::string()) + what +
                    (seedNamed ? std::string() : context()) + " at " + std::to_string(m_host.now()) + " s";
    }
    return ok;
}

bool LevelBot::waitUntil(const std::function<bool()>& done, float seconds, const std::string& what) const {
    const engine::Node* layer = layerOnShow(m_host);
    bool left = false;
    const bool came = m_host.runUntil(
        [&] {
            // Compared before done() runs, so done() never sees a replaced scene.
            left = layerOnShow(m_host) != layer;
            return left || done();
        },
        seconds);
    // Leaving also makes runUntil succeed, so it must be ruled out before `came` is trusted.
    if (left) {
        return check(false, std::string(kLeftMessage) + " while waiting for " + what);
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
