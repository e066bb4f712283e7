// What the washroom's problem bots share over the common finger moves: the
// running washroom scene, read afresh at every look, and the way out through
// the level's own next button. They assert nothing themselves; failures come
// back as strings, so the same bots serve the tests and the autoplay app.
#pragma once

#include <string>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"
#include "support/FingerBot.h"

namespace washroom_bot {

class WashroomProblemBot : public gametest::FingerBot {
public:
    explicit WashroomProblemBot(engine::testing::HeadlessHost& host) : FingerBot(host) {}

    /// The running washroom scene, or null.
    [[nodiscard]] Door_View* scene() const {
        engine::Scene* running = m_host.director().getRunningScene();
        return running != nullptr && running->getChildrenCount() == 1
                   ? dynamic_cast<Door_View*>(running->getChildren()[0])
                   : nullptr;
    }

    /// Taps the next button once it has slid in; returns what went wrong, or empty.
    std::string leaveByNextButton() {
        const engine::Sprite* next = scene()->nextButton;
        // It pulses for ever: wait for its slide to end, as a child waits for it to stop coming.
        if (!m_host.runUntil([next] { return next->getNumberOfRunningActions() == 1 && next->getPosition().x > 0; },
                             10)) {
            return "the next button never came";
        }
        m_host.tap(m_host.centreOnScreen(next));
        return {};
    }

protected:
    ~WashroomProblemBot() = default;
};

}  // namespace washroom_bot
