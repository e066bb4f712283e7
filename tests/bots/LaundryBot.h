// Plays the laundry the way a child would, through touches only: waits for
// the intro, then plays its eleven phases one after another and leaves by
// the next button, reading `step` and the flags from the scene so it can
// take over wherever the level stands. Each phase returns an empty string when it went
// well and a message (with the seed and the step) when it did not.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include "bots/Finger.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/shell/Loading_AD.h"

namespace bots {

namespace eng = engine;

class LaundryBot : public bots::Finger {
public:
    LaundryBot(engine::testing::HeadlessHost& host, uint32_t seed) : Finger(host), m_seed(seed), m_view(host) {}

    /// The running laundry layer, or null.
    Cloth_Washing* scene() const { return m_view.get(); }
    /// The running laundry layer, or null.
    Cloth_Washing* onShow() const { return m_view.onShow(); }

    /// Plays every built phase from where the level stands; empty when all went well.
    std::string play() { return playUntil(std::numeric_limits<int>::max()); }

    /// Plays phase after phase from where the level stands until `step` reaches
    /// `target`, `phases` phases have been played or the phases run out.
    std::string playUntil(int target, int phases = std::numeric_limits<int>::max()) {
        if (onShow() == nullptr) {
            return "the laundry is not running; seed " + std::to_string(m_seed);
        }
        // Each phase with the step it leaves the level at.
        struct Phase {
            int endsAt;
            std::string (LaundryBot::*run)();
        };
        // clang-format off
        static constexpr Phase kPhases[] = {
            {3, &LaundryBot::gather},
            {21, &LaundryBot::removeStains},
            {75, &LaundryBot::loadMachines},
            {91, &LaundryBot::addDetergent},
            {99, &LaundryBot::washAndUnload},
            {129, &LaundryBot::hangUp},
            {132, &LaundryBot::dry},
            {134, &LaundryBot::takeDown},
            {184, &LaundryBot::ironAndFold},
            {185, &LaundryBot::serveCustomers},
        };
        // clang-format on
        for (const Phase& phase : kPhases) {
            if (scene()->step >= target) {
                break;
            }
            if (scene()->step < phase.endsAt && phases-- > 0) {
                if (std::string error = (this->*phase.run)(); !error.empty()) {
                    return error;
                }
            }
        }
        return {};
    }

    /// The intro, then every floor cloth carried into the basket; ends when the
    /// stain phase accepts its first tap.
    std::string gather() {
        if (std::string error = waitFor(1, 12); !error.empty()) {
            return error;
        }
        for (size_t k = 1; k < scene()->floorCloths.size(); ++k) {
            if (scene()->floorClothState[k] != 0) {
                continue;
            }
            // The clothes pulse for ever: a child reaches for them as they are.
            carryNode(scene()->floorCloths[k], scene()->topBasket, 6, [&] { return scene()->floorClothState[k] == 1; });
            if (scene()->floorClothState[k] < 2) {
                return failure("floor cloth " + std::to_string(k) + " did not land in the basket");
            }
        }
        return waitFor(3, 7);
    }

    /// Each of the three stains: the liquid dropped on its ring, then the brush
    /// rubbed over the spot until the bar is full; ends when the machine room is ready.
    std::string removeStains() {
        for (int k = 1; k <= 3; ++k) {
            const int first = 3 + 6 * (k - 1);
            const auto g = static_cast<size_t>(k);
            if (scene()->step > first + 5) {
                continue;
            }
            if (scene()->step <= first + 1) {
                if (std::string error = waitFor(first, 8); !error.empty()) {
                    return error;
                }
                press("liquid_thumeqxvj.png");
                const eng::Vec2 ring = m_host.centreOnScreen(scene()->stainRings[g]);
                moveTo(m_finger + (ring - m_finger) * 0.5f);
                moveTo(ring);
                release();
            }
            if (std::string error = waitFor(first + 3, 8); !error.empty()) {
                return error;
            }
            press("brush_thume2qxvj.png");
            // The brush's bristles scrub 30 points above the finger.
            const eng::Vec2 over = screenOf(scene()->liquidSpots[g]->getPosition() - eng::Vec2(0, 30));
            for (int i = 0; i < 300 && scene()->step == first + 4; ++i) {
                moveTo(over + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
            }
            release();
            if (scene()->step != first + 5) {
                return failure("stain " + std::to_string(k) + " never came clean");
            }
        }
        return waitFor(21, 6);
    }

    /// Both doors tapped open, each garment carried into its machine (odd ones
    /// left, even ones right) and its icon tapped onto the checklist, both
    /// doors tapped shut; ends when the detergent is ready.
    std::string loadMachines() {
        if (scene()->step <= 21) {
            if (std::string error = waitFor(21, 6); !error.empty()) {
                return error;
            }
            for (size_t d = 1; d <= 2; ++d) {
                m_host.tap(m_host.centreOnScreen(scene()->doors[d]));
                m_host.frames(1);
            }
        }
        for (int turn = 0; turn < 10; ++turn) {
            const int ready = 23 + 5 * turn;
            const auto c = static_cast<size_t>(10 - turn);
            if (scene()->step > ready + 4 && scene()->step < 666) {
                continue;
            }
            if (std::string error = waitFor(ready, 4); !error.empty()) {
                return error;
            }
            carryNode(scene()->drumCloths[c], scene()->machineTargets[c % 2 == 0 ? 2 : 1], 4,
                      [&] { return scene()->step == ready + 1; });
            if (std::string error = waitFor(ready + 3, 2); !error.empty()) {
                return error;
            }
            m_host.tap(m_host.centreOnScreen(scene()->loadCloths[c]));
            m_host.frames(1);
        }
        if (std::string error = waitFor(73, 4); !error.empty()) {
            return error;
        }
        for (size_t d = 1; d <= 2; ++d) {
            m_host.tap(m_host.centreOnScreen(scene()->openDoors[d]));
            m_host.frames(1);
        }
        return waitFor(75, 2);
    }

    /// Both drawers tapped open, the colour and the white detergent poured on
    /// their arrows, a spoonful of powder on each drawer's ring, both drawers
    /// tapped shut; ends when the dials are ready.
    std::string addDetergent() {
        const auto tapNode = [this](const eng::Node* node) {
            m_host.tap(m_host.centreOnScreen(node));
            m_host.frames(1);
        };
        const auto carryOnto = [this](const std::string& picture, const eng::Node* target) {
            press(picture);
            const eng::Vec2 from = m_finger;
            const eng::Vec2 to = m_host.centreOnScreen(target);
            for (int i = 1; i <= 4; ++i) {
                moveTo(from + (to - from) * (static_cast<float>(i) / 4.0f));
            }
            release();
        };
        std::string error;
        if (scene()->step <= 75 && (error = waitFor(75, 3)).empty()) {
            tapNode(scene()->drawers[1]);
            tapNode(scene()->drawers[2]);
        }
        if (error.empty() && scene()->step <= 78 && (error = waitFor(77, 4)).empty()) {
            carryOnto("c_wahing_bottlel_thumeqxvj.png", scene()->colourPourArrow);
        }
        if (error.empty() && scene()->step <= 81 && (error = waitFor(80, 8)).empty()) {
            carryOnto("w_wahing_bottlel_thumeqxvj.png", scene()->whitePourArrow);
        }
        if (error.empty() && scene()->step <= 83 && (error = waitFor(83, 8)).empty()) {
            tap("washing_powder_thume2qxvj.png");
        }
        for (size_t d = 1; d <= 2 && error.empty(); ++d) {
            if (scene()->powderState[d] == 0 && (error = waitFor(85, 4)).empty()) {
                carryOnto("spoonqxvj.png", scene()->powderRings[d]);
            }
        }
        if (error.empty() && (error = waitFor(89, 8)).empty()) {
            tapNode(scene()->drawers[1]);
            tapNode(scene()->drawers[2]);
            error = waitFor(91, 2);
        }
        return error;
    }

    /// Both machines switched on by a dial, the wash waited out, both switched
    /// off, both doors opened and the two piles carried into the basket; ends
    /// when the drying line is ready.
    std::string washAndUnload() {
        const auto tapNode = [this](const eng::Node* node) {
            m_host.tap(m_host.centreOnScreen(node));
            m_host.frames(1);
        };
        std::string error;
        if (scene()->step <= 91 && (error = waitFor(91, 2)).empty()) {
            tapNode(scene()->dial1a);
            tapNode(scene()->dial2b);
        }
        if (error.empty() && scene()->step <= 93 && (error = waitFor(93, 10)).empty()) {
            tapNode(scene()->dial1b);
            tapNode(scene()->dial2a);
        }
        if (error.empty() && scene()->step <= 95 && (error = waitFor(95, 2)).empty()) {
            tapNode(scene()->doors[1]);
            tapNode(scene()->doors[2]);
        }
        if (error.empty() && (error = waitFor(97, 2)).empty()) {
            for (const Cloth_Washing::Sprites* pile : {&scene()->colourPiles, &scene()->whitePiles}) {
                carryNode((*pile)[1], scene()->topBasket, 5);
            }
            error = waitFor(99, 5);
        }
        return error;
    }

    /// Each cloth in turn drawn from the basket and carried onto its outline on the line.
    std::string hangUp() {
        for (int k = 1; k <= 10; ++k) {
            const int ready = 96 + 3 * k;
            if (scene()->step > ready + 1) {
                continue;
            }
            if (std::string error = waitFor(ready, 3); !error.empty()) {
                return error;
            }
            carryNode(scene()->basket, scene()->wetOverlays[static_cast<size_t>(k)], 5,
                      [&] { return scene()->step == ready + 1; });
            if (scene()->step != ready + 2) {
                return failure("cloth " + std::to_string(k) + " did not reach the line");
            }
        }
        return waitFor(129, 3);
    }

    /// The dryer taken and moved over every cloth, its air 140 points left of
    /// the finger, until the bar is full.
    std::string dry() {
        if (std::string error = waitFor(129, 3); !error.empty()) {
            return error;
        }
        press("drayar_thumeqxvj.png");
        for (int round = 0; round < 3 && scene()->step == 130; ++round) {
            for (size_t k = 1; k <= 10 && scene()->step == 130; ++k) {
                const eng::Vec2 over = screenOf(scene()->hangShadows[k]->getPosition() + eng::Vec2(140, -65));
                for (int i = 0; i < 30 && scene()->step == 130 && scene()->wetOverlays[k]->getOpacity() > 11; ++i) {
                    moveTo(over + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
                }
            }
        }
        moveTo(m_finger + eng::Vec2(1, 0));
        release();
        if (scene()->step != 131) {
            return failure("the clothes never dried");
        }
        return waitFor(132, 5);
    }

    /// Every dry cloth dragged off the line into the basket.
    std::string takeDown() {
        if (std::string error = waitFor(132, 5); !error.empty()) {
            return error;
        }
        for (size_t k = 1; k <= 10; ++k) {
            if (scene()->takeDownState[k] != 0) {
                continue;
            }
            carryNode(scene()->hangCloths[k], scene()->topBasket, 5, [&] { return scene()->takeDownState[k] == 1; });
            if (scene()->takeDownState[k] < 2) {
                return failure("cloth " + std::to_string(k) + " did not reach the basket");
            }
        }
        return waitFor(134, 5);
    }

    /// Five rounds: the iron rubbed over both wrinkles until its bar is full,
    /// then both halves tapped to fold the cloth.
    std::string ironAndFold() {
        for (int round = 1; round <= 5; ++round) {
            const int first = 134 + 5 * (round - 1);
            const auto r = static_cast<size_t>(round);
            if (scene()->step > first + 4) {
                continue;
            }
            if (scene()->step <= first + 1) {
                if (std::string error = waitFor(first, 4); !error.empty()) {
                    return error;
                }
                press("ironqxvj.png");
                for (size_t half = 0; half < 2 && scene()->step == first + 1; ++half) {
                    const eng::Vec2 over = m_host.centreOnScreen(scene()->wrinkles[2 * r - 1 + half]);
                    for (int i = 0; i < 130 && scene()->step == first + 1; ++i) {
                        moveTo(over + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
                    }
                }
                release();
                if (scene()->step != first + 2) {
                    return failure("round " + std::to_string(round) + " was never ironed");
                }
            }
            if (std::string error = waitFor(first + 3, 3); !error.empty()) {
                return error;
            }
            const Cloth_Washing::Sprites& halves = scene()->ironHalves(round);
            for (size_t half = 1; half <= 2; ++half) {
                m_host.tap(m_host.centreOnScreen(halves[half]));
                m_host.frames(1);
            }
        }
        return waitFor(184, 7);
    }

    /// Each package carried onto the bubble that asks for it, as the pictures
    /// come; ends when the next button has slid in.
    std::string serveCustomers() {
        if (std::string error = waitFor(184, 7); !error.empty()) {
            return error;
        }
        // The count comes from the scene, so a bot taking over after random
        // input (which may have handed some packages over) serves only the rest.
        while (scene()->deliveredCount < 10) {
            size_t next = 0;
            // A finger takes the first free package under it: one flying home
            // (random input let go of it) may pass over the one asked for, so
            // the bot waits until every free package stands still.
            const std::string error = waitUntil(
                [this, &next] {
                    next = 0;
                    for (size_t k = 1; k <= 10; ++k) {
                        const eng::Node* package = scene()->packages[k];
                        if (scene()->packageState[k] != 0) {
                            continue;
                        }
                        if (package->getNumberOfRunningActions() != 0) {
                            return false;
                        }
                        if (next == 0 && scene()->wantedCloths[k]->getScaleX() == 1 &&
                            bots::onScreen(package, m_host.centreOnScreen(package))) {
                            next = k;
                        }
                    }
                    return next != 0;
                },
                8, "a customer to ask for a package");
            if (!error.empty()) {
                return error;
            }
            carryNode(scene()->packages[next], scene()->wantedCloths[next], 5,
                      [&] { return scene()->packageState[next] == 1; });
            if (scene()->packageState[next] != 2) {
                return failure("package " + std::to_string(next) + " was not handed over");
            }
        }
        // The next button pulses for ever: wait for its slide to end, as a child waits for it to stop coming.
        return waitUntil([this] { return nextButtonCame(); }, 5, "the next button");
    }

    /// The next button has slid in and pulses on screen.
    [[nodiscard]] bool nextButtonCame() const {
        const Cloth_Washing* laundry = scene();
        const eng::Sprite* button = laundry != nullptr ? laundry->nextButton : nullptr;
        return button != nullptr && button->getNumberOfRunningActions() == 1 &&
               bots::onScreen(button, m_host.centreOnScreen(button));
    }

    /// Taps the next button; the level hands over to the ad break.
    std::string leaveByNextButton() {
        m_host.tap(m_host.centreOnScreen(scene()->nextButton));
        return m_host.runUntil(
                   [this] {
                       eng::Scene* running = m_host.director().getRunningScene();
                       return running->getChildrenCount() == 1 &&
                              dynamic_cast<Loading_AD*>(running->getChildren()[0]) != nullptr;
                   },
                   2)
                   ? std::string()
                   : failure("no ad break after the next button");
    }

    /// Presses on `from`, moves onto `to` in `moves` moves (one a frame) while
    /// `held` says the object is still in the hand, and lets go.
    void carryNode(
        const eng::Node* from, const eng::Node* to, int moves,
        const std::function<bool()>& held = [] { return true; }) {
        m_finger = m_host.centreOnScreen(from);
        m_host.press(m_finger);
        m_host.frames(1);
        const eng::Vec2 start = m_finger;
        const eng::Vec2 end = m_host.centreOnScreen(to);
        for (int i = 1; i <= moves && held(); ++i) {
            moveTo(start + (end - start) * (static_cast<float>(i) / static_cast<float>(moves)));
        }
        release();
    }

    /// Waits, as a child waits for the animation, until `step` holds `value`.
    std::string waitFor(int value, float seconds) {
        return waitUntil([this, value] { return scene()->step == value; }, seconds,
                         "waiting for step " + std::to_string(value));
    }

    /// Steps frames until `done`, at most `seconds`: empty when it came,
    /// `kLeftMessage` at once when the laundry left the screen, else a failure
    /// naming `what`.
    std::string waitUntil(const std::function<bool()>& done, float seconds, const std::string& what) {
        switch (m_view.waitUntil(done, seconds)) {
            case Waited::Came:
                return {};
            case Waited::Left:
                return failure(kLeftMessage + std::string(" while ") + what);
            case Waited::InVain:
                break;
        }
        return failure(what);
    }

    /// Where a point of the room is drawn on the screen, which the banner squeeze lowers.
    eng::Vec2 screenOf(eng::Vec2 roomPoint) const { return scene()->convertToWorldSpace(roomPoint); }

protected:
    [[nodiscard]] std::string context() const override { return "; seed " + std::to_string(m_seed); }

private:
    std::string failure(const std::string& what) const {
        const int step = scene() != nullptr ? scene()->step : -1;
        return what + " (step " + std::to_string(step) + ", seed " + std::to_string(m_seed) + ")";
    }

    uint32_t m_seed;
    HeldLayer<Cloth_Washing> m_view;
};

}  // namespace bots
