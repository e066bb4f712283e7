// What the washroom's problem bots share over the common finger moves: the
// running washroom scene, read afresh at every look. They assert nothing
// themselves; failures come back as strings, which the washroom's level bot
// (bots/WashroomBot.h) reports with the seed.
#pragma once

#include <string>
#include <utility>

#include "bots/Finger.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"

namespace bots {

class WashroomProblemBot : public Finger {
public:
    explicit WashroomProblemBot(engine::testing::HeadlessHost& host) : Finger(host), m_view(host) {}

    /// The running washroom scene, or null.
    [[nodiscard]] Door_View* onShow() const { return m_view.onShow(); }
    /// The washroom on show, or the one last on show once the game has
    /// changed the scene under the bot (see HeldLayer).
    [[nodiscard]] Door_View* scene() const { return m_view.get(); }
    /// Steps frames until `done`, at most `seconds`: empty when it came,
    /// `kLeftMessage` at once when the washroom left the screen, `inVain` when
    /// the time ran out.
    template <typename Done>
    std::string waitUntil(Done&& done, float seconds, const std::string& inVain) const {
        switch (m_view.waitUntil(std::forward<Done>(done), seconds)) {
            case Waited::Came:
                return {};
            case Waited::Left:
                return kLeftMessage;
            case Waited::InVain:
                break;
        }
        return inVain;
    }

protected:
    ~WashroomProblemBot() = default;

private:
    HeldLayer<Door_View> m_view;
};

}  // namespace bots
