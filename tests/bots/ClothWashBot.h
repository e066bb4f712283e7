// Plays the washing machine the way a child would, from whatever step it
// stands at: it waits for the machine to take touches, taps the door, drags
// each dirty cloth from the basket into the drum, closes the door, opens the
// drawer, carries the bottle onto it, taps the powder's tile and carries the
// spoon to the arrow over the drawer, closes the drawer, presses the power
// button, turns the knob, watches the drum until it stops, turns the knob
// back, opens the door and drags each clean cloth into the basket, then waits
// for the machine to hand back. Every touch goes through the host in screen
// design points, so the banner squeeze is crossed as a finger would cross it.
// It reports failure as a message; an empty message means the steps played.
#pragma once

#include <string>
#include <utility>

#include "bots/Finger.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/HeadlessHost.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/widgets/vimor_Hand_Indication.h"

namespace bots {

namespace eng = engine;

class ClothWashBot {
public:
    /// The step after the machine's last: the scene has popped itself.
    static constexpr int kHandedBack = 16;

    explicit ClothWashBot(eng::testing::HeadlessHost& host) : m_host(host), m_held(host), m_view(m_held.get()) {}

    /// The washing machine when it is the running scene's only child, or null.
    [[nodiscard]] ClothWashView* scene() const {
        eng::Scene* running = m_host.director().getRunningScene();
        return running != nullptr && running->getChildrenCount() == 1
                   ? dynamic_cast<ClothWashView*>(running->getChildren()[0])
                   : nullptr;
    }

    /// Plays from the step the machine stands at until it waits for a step
    /// after `last` (kHandedBack: until it has popped itself). Returns what
    /// went wrong, or an empty string.
    std::string play(int last = kHandedBack) {
        if (ClothWashView* shown = m_held.get()) {
            m_view = shown;
        }
        if (m_view == nullptr) {
            return "the washing machine is not the running scene";
        }
        int previous = 0;
        int repeats = 0;
        for (int guard = 0; guard < 40; ++guard) {
            // A step ends when the machine takes touches again, or, after the
            // last cloth, when it is full and on its way out.
            const Waited waited =
                m_held.waitUntil([this] { return m_view->touchLock == 0 || m_view->step() == 15; }, 8);
            const int step = m_view->step();
            if (step > last) {
                return {};
            }
            if (step == 15) {
                return waitForHandBack();
            }
            if (waited == Waited::Left) {
                return kLeftMessage;
            }
            if (m_view->touchLock != 0) {
                return "step " + std::to_string(step) + ": the machine stays locked";
            }
            // Loading and unloading take four drags; any other step one move.
            repeats = step == previous ? repeats + 1 : 0;
            previous = step;
            if (repeats >= 4) {
                return "step " + std::to_string(step) + ": the moves change nothing";
            }
            if (std::string failure = playStep(step); !failure.empty()) {
                return m_held.left() ? std::string(kLeftMessage) : "step " + std::to_string(step) + ": " + failure;
            }
        }
        return "the machine went round without ending";
    }

    /// Waits until the machine takes touches again.
    bool waitForInput(float seconds = 8) {
        return waitOn([this] { return m_view->touchLock == 0; }, seconds);
    }
    /// Steps frames until `done`, at most `seconds`; false at once when the machine leaves the screen.
    template <typename Done>
    bool waitOn(Done&& done, float seconds) {
        return m_held.waitUntil(std::forward<Done>(done), seconds) == Waited::Came;
    }

    /// Where a point of the machine's layer is drawn on the screen.
    [[nodiscard]] eng::Vec2 screenOf(eng::Vec2 layerPoint) const { return m_view->convertToWorldSpace(layerPoint); }
    [[nodiscard]] eng::Vec2 screenOf(const eng::Node* node) const { return screenOf(node->getPosition()); }

    /// Presses at `from`, moves to `to` in `moves` moves, one frame each, and lets go.
    void drag(eng::Vec2 from, eng::Vec2 to, int moves = 6) {
        m_host.press(from);
        m_host.frames(1);
        for (int i = 1; i <= moves; ++i) {
            m_host.move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
            m_host.frames(1);
        }
        m_host.release(to);
        m_host.frames(1);
    }
    void tap(eng::Vec2 at) {
        m_host.tap(at);
        m_host.frames(1);
    }

private:
    std::string playStep(int step) {
        ClothWashView& v = *m_view;
        switch (step) {
            case 1:
                return tapPicture("KZMU_washing_door_close.png");
            case 3:
                return loadCloth();
            case 4:
                // The open door's leaf, where the hand taps.
                tap(screenOf(v.doorLeaf));
                return {};
            case 5:
                // The drawer is shut and drawn as part of the machine: tap where the hand taps.
                tap(screenOf(v.drawer));
                return {};
            case 6:
                return pourBottle();
            case 7:
                return spoonPowder();
            case 8:
                return tapPicture("KZMU_washing_box.png");
            case 9:
                tap(screenOf(v.powerButton));
                return {};
            case 10:
                tap(screenOf(v.knob));
                // A child watches the drum turn until it stops.
                waitOn([&v] { return v.drumWater->isVisible(); }, 2);
                waitOn([&v] { return !v.drumWater->isVisible(); }, 7);
                return {};
            case 12:
                tap(screenOf(v.knob));
                return {};
            case 13:
                tap(screenOf(v.doorClosed));
                return {};
            case 14:
                return unloadCloth();
            default:
                return "no move for this step";
        }
    }

    // Waits for the picture to be on screen and at rest, as a child waits for
    // a thing to land before reaching for it; writes where it is drawn.
    std::string whereLanded(const std::string& picture, eng::Vec2* at) {
        const bool landed = waitOn(
            [this, &picture] {
                const eng::Node* node = bots::topmostOnScreen(m_host, picture);
                return node != nullptr && node->getNumberOfRunningActions() == 0;
            },
            5);
        if (!landed) {
            return picture + " is not on screen";
        }
        *at = m_host.centreOnScreen(bots::topmostOnScreen(m_host, picture));
        return {};
    }

    std::string tapPicture(const std::string& picture) {
        eng::Vec2 at;
        std::string failure = whereLanded(picture, &at);
        if (failure.empty()) {
            tap(at);
        }
        return failure;
    }

    // The first cloth with `tag` that has stopped moving, or null.
    eng::Sprite* restingCloth(int tag) const {
        for (size_t k = 1; k < m_view->cloth.size(); ++k) {
            eng::Sprite* piece = m_view->cloth[k];
            if (piece->getTag() == tag && piece->getNumberOfRunningActions() == 0) {
                return piece;
            }
        }
        return nullptr;
    }

    // Carries a cloth so that, riding above the finger, it lands on `target`.
    std::string carryCloth(int tag, eng::Vec2 target, int landedTag) {
        ClothWashView& v = *m_view;
        if (!waitOn([this, tag] { return restingCloth(tag) != nullptr; }, 3)) {
            return "no cloth to pick";
        }
        const eng::Sprite* piece = restingCloth(tag);
        const eng::Vec2 from = m_host.centreOnScreen(piece);
        drag(from, screenOf({target.x, target.y - 20}));
        const eng::Sprite* picked =
            v.pieceNo >= 1 && v.pieceNo <= 4 ? v.cloth[static_cast<size_t>(v.pieceNo)] : nullptr;
        if (picked == nullptr || picked->getTag() != landedTag) {
            return "the cloth did not land (tag " + std::to_string(picked != nullptr ? picked->getTag() : -1) + ")";
        }
        // Its flight ends when the lock opens, or, after the last one, when the basket is full.
        waitOn([&v] { return v.touchLock == 0 || v.basket->getTag() == 2; }, 3);
        return {};
    }

    std::string loadCloth() { return carryCloth(1, m_view->drumTarget->getPosition(), 3); }

    std::string unloadCloth() {
        // The middle of the basket's opening.
        return carryCloth(4, {948, 142}, 10);
    }

    std::string pourBottle() {
        ClothWashView& v = *m_view;
        eng::Vec2 home;
        if (std::string failure = whereLanded("KZMU_wahing_bottlel_thume.png", &home); !failure.empty()) {
            return failure;
        }
        // The bottle rides 100 above the finger: aim the finger under the drawer.
        const eng::Vec2 drawer = v.drawer->getPosition();
        drag(home, screenOf({drawer.x, drawer.y - 100}));
        if (v.toolSlot[1]->getTag() != 2) {
            return "the bottle did not pour";
        }
        return {};
    }

    std::string spoonPowder() {
        ClothWashView& v = *m_view;
        if (v.spoonState == 0) {
            if (!waitOn([&v] { return !v.toolLock[2]->isVisible(); }, 3)) {
                return "the powder stays locked";
            }
            tap(screenOf(v.toolSlot[2]));
            if (!waitForInput() || v.spoonState != 1) {
                return "the powder bag did not come";
            }
        }
        const eng::Node* bagSpoon = bots::topmostOnScreen(m_host, "KZMU_bag_spoon.png");
        if (bagSpoon == nullptr) {
            return "the spoon is not in its bag";
        }
        m_host.press(m_host.centreOnScreen(bagSpoon));
        m_host.frames(1);
        const eng::Sprite* arrow = Hand_CWV_View->arrow(1);
        const eng::Rect box = arrow->getBoundingBox();
        // The spoon rides 30 left of the finger: aim it at the arrow's middle.
        const eng::Vec2 aim = screenOf({box.getMidX() + 30, box.getMidY()});
        const eng::Vec2 from = m_host.centreOnScreen(bagSpoon);
        for (int i = 1; i <= 6; ++i) {
            m_host.move(from + (aim - from) * (static_cast<float>(i) / 6.0f));
            m_host.frames(1);
        }
        m_host.release(aim);
        m_host.frames(1);
        if (v.spoonState != 3) {
            return "the spoon did not pour";
        }
        return {};
    }

    std::string waitForHandBack() {
        if (!m_host.runUntil([this] { return scene() != m_view; }, 4)) {
            return "the machine did not hand back";
        }
        return {};
    }

    eng::testing::HeadlessHost& m_host;
    // Keeps the machine alive while the bot lives: random input may have left
    // the level under it.
    HeldLayer<ClothWashView> m_held;
    /// The machine being played; kept after it pops, to see that it has.
    ClothWashView* m_view = nullptr;
};

}  // namespace bots
