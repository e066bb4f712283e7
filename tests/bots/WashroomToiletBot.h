// A bot that plays the washroom's toilet clean-up with simulated fingers, the
// way a child would: it reads the toilet's step from the scene, does the job
// that step asks for (pick the tool, scrub, carry, tap), waits for the next
// step and goes on, so it can take over wherever the problem stands. It
// asserts nothing itself: `play` returns what went wrong, or an empty string.
#pragma once

#include <string>

#include "bots/WashroomProblemBot.h"
#include "engine/core/Math.h"

namespace bots {

namespace eng = engine;

class WashroomToiletBot : public WashroomProblemBot {
public:
    /// The toilet's last step: the problem is over and only the next button is left.
    static constexpr int kEnd = 65;

    explicit WashroomToiletBot(engine::testing::HeadlessHost& host) : WashroomProblemBot(host) {}

    /// Plays the toilet from its current step until the step reaches `until`
    /// (kEnd: to the problem's end). Returns an empty string, or what went
    /// wrong and at which step.
    std::string play(int until = kEnd);

private:
    [[nodiscard]] int step() const;
    /// Waits until the step leaves `value`; false (with the error set) if it never does.
    bool waitPast(int value, float seconds = 15);
    bool fail(const std::string& what);
    /// Whether the two-part job of this ready step has both parts done.
    [[nodiscard]] bool pairDone(int ready) const;
    [[nodiscard]] engine::Vec2 screenOf(engine::Vec2 roomPoint) const;
    /// Rubs with a tool held at `roomPoint` while the step holds `held`, at most `moves` times.
    void rubWhile(int held, engine::Vec2 roomPoint, int moves);

    // One job per ready step.
    void airSpray();
    void garbage();
    void liquid();
    void broom();
    void net(int ready);
    void sprayBottle();
    void sponge();
    void flySpray();
    void pipePiece();
    void foam();
    void brush();
    void duck(int ready);
    /// Presses `node` where it is drawn, carries it in a few moves so that
    /// `reach` (the tool's point that must arrive) lands on `target`, and lets go.
    void carryTo(const engine::Node* node, engine::Vec2 target, engine::Vec2 reach = {});

    std::string m_error;
};

// --- How it plays -----------------------------------------------------------------------------
inline int WashroomToiletBot::step() const {
    const Door_View* view = scene();
    return view != nullptr ? view->problemStep[1] : -1;
}

inline bool WashroomToiletBot::fail(const std::string& what) {
    if (m_error.empty()) {
        m_error = what + " (toilet step " + std::to_string(step()) + ")";
    }
    return false;
}

inline bool WashroomToiletBot::waitPast(int value, float seconds) {
    const std::string error = waitUntil([this, value] { return step() != value; }, seconds, "stuck");
    return error.empty() || fail(error);
}

inline eng::Vec2 WashroomToiletBot::screenOf(eng::Vec2 roomPoint) const {
    return scene()->convertToWorldSpace(roomPoint);
}

inline void WashroomToiletBot::rubWhile(int held, eng::Vec2 roomPoint, int moves) {
    const eng::Vec2 at = screenOf(roomPoint);
    for (int i = 0; i < moves && step() == held; ++i) {
        moveTo(at + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
    }
}

inline std::string WashroomToiletBot::play(int until) {
    m_error.clear();
    while (m_error.empty()) {
        if (onShow() == nullptr) {
            return "the washroom is not on show";
        }
        if (step() >= until) {
            break;
        }
        const int ready = step();
        if (pairDone(ready)) {
            // Both halves of a two-part job are done: the step only passes
            // its ready value for a moment before the job closes.
            waitPast(ready);
            continue;
        }
        switch (ready) {
            case 6:
                airSpray();
                break;
            case 9:
                garbage();
                break;
            case 11:
                liquid();
                break;
            case 15:
                broom();
                break;
            case 18:
            case 21:
            case 24:
                net(ready);
                break;
            case 27:
                sprayBottle();
                break;
            case 31:
                sponge();
                break;
            case 34:
                flySpray();
                break;
            case 38:
            case 43:
                // The toilet opens its pipe close-up, then its bowl close-up.
                m_host.tap(m_host.centreOnScreen(scene()->toilet));
                m_host.frames(1);
                break;
            case 40:
                pipePiece();
                break;
            case 45:
                foam();
                break;
            case 48:
                brush();
                break;
            case 51:
                m_host.tap(m_host.centreOnScreen(scene()->flushHandle));
                m_host.frames(1);
                break;
            case 53:
            case 56:
            case 59:
            case 62:
                duck(ready);
                break;
            default:
                // Between jobs: wait, as a child waits, for the next tool to come.
                waitPast(ready);
                continue;
        }
        if (m_error.empty() && step() == ready) {
            fail("the job at step " + std::to_string(ready) + " did not start");
        }
    }
    return m_error;
}

inline bool WashroomToiletBot::pairDone(int ready) const {
    const Door_View& view = *scene();
    switch (ready) {
        case 11:
            return view.liquidSpotState[1] != 0 && view.liquidSpotState[2] != 0;
        case 27:
            return view.spraySpotState[1] != 0 && view.spraySpotState[2] != 0;
        case 34:
            return view.flyGroupState[1] != 0 && view.flyGroupState[2] != 0;
        default:
            return false;
    }
}

inline void WashroomToiletBot::airSpray() {
    press("Fresh_spray_iconqxvj.png");
    // The hit box sits at +(85, 60): this puts it over the room's middle.
    rubWhile(7, {420, 320}, 300);
    release();
}

inline void WashroomToiletBot::garbage() {
    const Door_View& view = *scene();
    for (size_t k = 1; k < view.garbage.size(); ++k) {
        if (view.garbageState[k] != 0) {
            continue;
        }
        // The piece's anchor is its right edge: take it a little to the left.
        m_finger = screenOf(view.garbage[k]->getPosition() + eng::Vec2(-30, 0));
        m_host.press(m_finger);
        m_host.frames(1);
        moveTo(where("2_Dustbin50qxvj.png"));
        release();
    }
}

inline void WashroomToiletBot::liquid() {
    const Door_View& view = *scene();
    const size_t spot = view.liquidSpotState[1] == 0 ? 1 : 2;
    press("liquid_thumbqxvj.png");
    const eng::Vec2 ring = m_host.centreOnScreen(view.liquidSpotMarkers[spot]);
    moveTo(ring);
    // A pour ends its move event: the second spot's job closes on the next move.
    moveTo(ring + eng::Vec2(1, 0));
    release();
}

inline void WashroomToiletBot::broom() {
    const Door_View& view = *scene();
    press("Brooom_thumbqxvj.png");
    // The bristles are 180 below the finger.
    for (size_t patch = 1; patch <= 2; ++patch) {
        rubWhile(16, view.liquidPatches[patch]->getPosition() + eng::Vec2(0, 180), 130);
    }
    release();
}

inline void WashroomToiletBot::net(int ready) {
    const Door_View& view = *scene();
    // The first two catches start at the thumbnail; the full net is taken where it rests.
    const eng::Sprite* target = ready == 18   ? view.netItemMarkers[1]
                                : ready == 21 ? view.netItemMarkers[2]
                                              : view.dustbinFront;
    // The net's hit box is at +(55, 80) from the finger; the bin's mouth is above its anchor.
    carryTo(ready == 24 ? view.netBack : view.netIcon, target->getPosition() + eng::Vec2(0, ready == 24 ? 30 : 0),
            {55, 80});
}

inline void WashroomToiletBot::sprayBottle() {
    const Door_View& view = *scene();
    const size_t spot = view.spraySpotState[1] == 0 ? 1 : 2;
    press("Spray_thumbqxvj.png");
    moveTo(m_host.centreOnScreen(view.sprayMarkers[spot]));
    release();
}

inline void WashroomToiletBot::carryTo(const eng::Node* node, eng::Vec2 target, eng::Vec2 reach) {
    m_finger = m_host.centreOnScreen(node);
    m_host.press(m_finger);
    m_host.frames(1);
    const eng::Vec2 from = m_finger;
    const eng::Vec2 to = screenOf(target - reach);
    for (int i = 1; i <= 5; ++i) {
        moveTo(from + (to - from) * (static_cast<float>(i) / 5));
    }
    release();
}

inline void WashroomToiletBot::sponge() {
    const Door_View& view = *scene();
    press("Sponge_thumbqxvj.png");
    // The sponge's hit box is on the finger: rub each sprayed spot in turn.
    for (size_t spot = 1; spot <= 2; ++spot) {
        if (view.sprayMarks[spot]->getOpacity() > 11) {
            rubWhile(32, view.sprayMarks[spot]->getPosition(), 130);
        }
    }
    release();
}

inline void WashroomToiletBot::flySpray() {
    const Door_View& view = *scene();
    const size_t swarm = view.flyGroupState[1] == 0 ? 1 : 2;
    press("Fly_spray_thumbqxvj.png");
    moveTo(m_host.centreOnScreen(view.flyMarkers[swarm]));
    release();
}

inline void WashroomToiletBot::pipePiece() {
    const Door_View& view = *scene();
    for (size_t k = 1; k < view.pipePieces.size(); ++k) {
        // A piece already out stands far away; the others wriggle where they are.
        const eng::Sprite* piece = view.pipePieces[k][1];
        if (piece->getPosition().x < 2000) {
            m_host.tap(m_host.centreOnScreen(piece));
            m_host.frames(1);
            return;
        }
    }
    // All five are out: the step passes 40 for a moment on its way to 43.
    waitPast(40);
}

inline void WashroomToiletBot::foam() {
    const Door_View& view = *scene();
    press("Foam_thumbqxvj.png");
    // The foam's hit box is 110 right and 90 up from the finger.
    for (size_t spot = 1; spot <= 3; ++spot) {
        const eng::Sprite* target = view.foamSpots[spot];
        if (target->getOpacity() > 11) {
            rubWhile(46, target->getPosition() - eng::Vec2(110, 90), 90);
        }
    }
    release();
}

inline void WashroomToiletBot::brush() {
    const Door_View& view = *scene();
    press("Brush_thumbqxvj.png");
    // The brush's hit box is 80 right and 45 down from the finger.
    rubWhile(49, view.bowlArea->getPosition() - eng::Vec2(80, -45), 260);
    release();
}

inline void WashroomToiletBot::duck(int ready) {
    const Door_View& view = *scene();
    if (ready == 53 || ready == 56) {
        const eng::Sprite* dirty = view.dirtyDucks[ready == 53 ? 1 : 2];
        carryTo(dirty, view.basketFront->getPosition() + eng::Vec2(0, 30));
        return;
    }
    // A clean duck is taken from the basket and carried to where its dirty one stood.
    carryTo(view.basketBack, view.duckPlaces[ready == 59 ? 1 : 2]->getPosition());
}

}  // namespace bots
