// A bot that plays the washroom's hidden-object hunt with a simulated finger,
// the way a child would: it looks into the thought bubble for the object the
// guest is asking for (the drawn order is read from the scene, by the set
// whose items have grown), finds that object in the room, drags it onto the
// bubble, and goes on until all fourteen are delivered. It can take over at
// any point of the hunt. It asserts nothing itself: `play` returns what went
// wrong, or an empty string.
#pragma once

#include <string>

#include "bots/WashroomProblemBot.h"
#include "engine/core/Math.h"

namespace bots {

class WashroomHiddenBot : public WashroomProblemBot {
public:
    explicit WashroomHiddenBot(engine::testing::HeadlessHost& host) : WashroomProblemBot(host) {}

    /// Plays the hunt from wherever it stands to its end. Returns an empty
    /// string, or what went wrong.
    std::string play() { return deliverUntil(14); }

    /// Delivers the asked objects until `objects` are found.
    std::string deliverUntil(int objects) {
        if (onShow() == nullptr) {
            return "the washroom is not on show";
        }
        if (std::string error = waitUntil([this] { return scene()->problemStep[4] == 6; }, 8, "the hunt never started");
            !error.empty()) {
            return error;
        }
        while (scene()->foundCount < objects) {
            const int found = scene()->foundCount;
            size_t asked = 0;
            if (std::string error = waitUntil([this, &asked] { return (asked = askedObject()) != 0; }, 5,
                                              "no object asked after " + std::to_string(found) + " found");
                !error.empty()) {
                return error;
            }
            deliver(asked);
            if (std::string error = waitUntil([this, found] { return scene()->foundCount > found; }, 1,
                                              "object " + std::to_string(asked) + " was not taken");
                !error.empty()) {
                return error;
            }
        }
        return {};
    }

    /// The set the bubble asks from: the one whose items have grown; 0 before the draw.
    [[nodiscard]] size_t drawnSet() const {
        const Door_View& view = *scene();
        for (size_t set = 1; set < view.thinkItems.size(); ++set) {
            for (size_t k = 1; k < view.thinkItems[set].size(); ++k) {
                if (view.thinkItems[set][k]->getScale() > 0) {
                    return set;
                }
            }
        }
        return 0;
    }

    /// The object the bubble asks for now: its item has fully grown and stands
    /// in the bubble, and the object is still in the room. 0 when none is.
    [[nodiscard]] size_t askedObject() const {
        const Door_View& view = *scene();
        const size_t set = drawnSet();
        if (set == 0) {
            return 0;
        }
        const Door_View::Sprites& items = view.thinkItems[set];
        for (size_t k = 1; k < items.size(); ++k) {
            if (items[k]->getScale() == 1 && items[k]->isVisible() &&
                bots::onScreen(items[k], m_host.centreOnScreen(items[k])) && view.objectState[k] == 0) {
                return k;
            }
        }
        return 0;
    }

private:
    /// Takes object k where it lies and drags it onto its item in the bubble.
    void deliver(size_t k) {
        const Door_View& view = *scene();
        m_finger = m_host.centreOnScreen(view.hiddenObjects[k]);
        m_host.press(m_finger);
        m_host.frames(1);
        const engine::Vec2 from = m_finger;
        const engine::Vec2 to = m_host.centreOnScreen(view.thinkItems[drawnSet()][k]);
        for (int i = 1; i <= 6; ++i) {
            moveTo(from + (to - from) * (static_cast<float>(i) / 6));
        }
        release();
    }
};

}  // namespace bots
