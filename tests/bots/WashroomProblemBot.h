// What the washroom's problem bots share over the common finger moves: the
// running washroom scene, read afresh at every look. They assert nothing
// themselves; failures come back as strings, which the washroom's level bot
// (bots/WashroomBot.h) reports with the seed.
#pragma once

#include "bots/Finger.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"

namespace bots {

class WashroomProblemBot : public Finger {
public:
    explicit WashroomProblemBot(engine::testing::HeadlessHost& host) : Finger(host) {}

    /// The running washroom scene, or null.
    [[nodiscard]] Door_View* scene() const {
        engine::Scene* running = m_host.director().getRunningScene();
        return running != nullptr && running->getChildrenCount() == 1
                   ? dynamic_cast<Door_View*>(running->getChildren()[0])
                   : nullptr;
    }

protected:
    ~WashroomProblemBot() = default;
};

}  // namespace bots
