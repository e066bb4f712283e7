// Plays level 6, the swimming pool, the way a child would: it waits for the
// hinted tool's thumb to be ready, takes the tool, drags it over the dirt or
// the item to catch, carries what it caught to where it goes, and waits out
// the flights in between. It reads the level's `step` to know where the level
// stands, so it can start from any point. Room points are mapped through the
// banner squeeze, and failures come back as a message with the seed.
#pragma once

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "bots/Finger.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/shell/Loading_AD.h"

namespace bots {

namespace eng = engine;

class PoolBot : public bots::Finger {
public:
    PoolBot(engine::testing::HeadlessHost& host, uint32_t seed) : Finger(host), m_seed(seed), m_view(host) {}

    Pool_Cleaning_View* scene() const { return m_view.get(); }
    /// The running pool layer, or null.
    Pool_Cleaning_View* onShow() const { return m_view.onShow(); }
    Pool_Cleaning_View& view() const { return *scene(); }

    /// Plays from wherever the level stands, at most `jobs` jobs (all by
    /// default) up to its last; returns an empty string, or what went wrong.
    std::string play(int jobs = 100) {
        if (onShow() == nullptr) {
            fail("the pool is not showing");
            return m_failure;
        }
        // Each job with the step the level holds once it is done (the last has none).
        struct Job {
            int done;
            bool (PoolBot::*run)();
        };
        static constexpr Job kJobs[] = {
            {3, &PoolBot::garbageNet},     {6, &PoolBot::rakeTheGreen},        {12, &PoolBot::drainTheWater},
            {15, &PoolBot::mopTheAlgae},   {18, &PoolBot::squeegeeThePatches}, {29, &PoolBot::sweepTheDust},
            {32, &PoolBot::netTheFrogs},   {44, &PoolBot::fillTheSoapMachine}, {47, &PoolBot::foamThePool},
            {50, &PoolBot::brushTheFloor}, {53, &PoolBot::washTheFoam},        {58, &PoolBot::pluckTheGrass},
            {61, &PoolBot::scrapeTheClay}, {-1, &PoolBot::feedTheCharacter},
        };
        // Each job runs unless the level has already passed its done value.
        const size_t at = order(view().step);
        for (const Job& job : kJobs) {
            if (jobs <= 0) {
                break;
            }
            if (job.done >= 0 && at >= order(job.done)) {
                continue;
            }
            --jobs;
            if (!(this->*job.run)()) {
                return m_failure;
            }
        }
        return {};
    }

    /// Nets the ten items one by one into the bin and waits for the rake.
    bool garbageNet() {
        Pool_Cleaning_View& v = view();
        for (int dumped = 0; v.garbageCount < 10; ++dumped) {
            if (dumped > 20 || !waitFor(1)) {
                return fail("the garbage net never came back");
            }
            const int k = nextFreeItem();
            if (k == 0) {
                return fail("no item left to catch");
            }
            press("garbeg_cleaner_thumeqxvj.png");
            if (v.step != 2) {
                return fail("the net was not taken");
            }
            // The net's front layer rides (90, -55) from the finger: bring it onto the ring.
            const eng::Vec2 offset{90, -55};
            moveTo(screenOf(v.Round_garbeg[static_cast<size_t>(k)]->getPosition() - offset));
            if (v.garbageFlag[static_cast<size_t>(k)] != 1) {
                return fail("item " + std::to_string(k) + " was not caught");
            }
            const eng::Vec2 from = m_finger;
            const eng::Vec2 to = screenOf(v.Round_dustbin->getPosition() - offset);
            for (int i = 1; i <= 6 && v.step == 2; ++i) {
                moveTo(from + (to - from) * (static_cast<float>(i) / 6.0f));
            }
            if (v.garbageFlag[static_cast<size_t>(k)] != 2) {
                return fail("item " + std::to_string(k) + " never reached the bin");
            }
            release();
        }
        return waitFor(4);
    }

    /// Rakes the three green patches until the bar is full, and waits for the drain pipe.
    bool rakeTheGreen() {
        Pool_Cleaning_View& v = view();
        if (!waitFor(4)) {
            return false;
        }
        press("rake_thumeqxvj.png");
        // The rake's hot-spot rides (80, -30) from the finger; each spot takes 82 strokes.
        const eng::Vec2 offset{80, -30};
        for (size_t k = 1; k <= 3 && v.step == 5; ++k) {
            const eng::Vec2 spot = v.Gen_efault_rakeSpot[k]->getPosition();
            for (int stroke = 0; stroke < 82 && v.step == 5; ++stroke) {
                moveTo(screenOf(spot - offset) + eng::Vec2(stroke % 2 == 0 ? 1.0f : -1.0f, 0));
            }
        }
        if (v.step != 6) {
            return fail("the rake's bar never filled");
        }
        release();
        return waitFor(10);
    }

    /// Drops the drain pipe into the drain and waits for the sponge mop.
    bool drainTheWater() {
        Pool_Cleaning_View& v = view();
        if (!waitFor(10)) {
            return false;
        }
        carry("water_pipe_thumeqxvj.png", screenOf(v.Round_drain->getPosition()));
        if (v.step != 12) {
            return fail("the drain pipe never reached the drain");
        }
        release();
        return waitFor(13);
    }

    /// Wipes the four algae rings with the sponge mop, and waits for the squeegee.
    bool mopTheAlgae() {
        Pool_Cleaning_View& v = view();
        if (!waitFor(13)) {
            return false;
        }
        press("sponge_mop_thumeqxvj.png");
        // The mop's hot-spot rides 150 below the finger.
        const eng::Vec2 offset{0, -150};
        for (size_t k = 1; k <= 4; ++k) {
            moveTo(screenOf(v.Round_algae[k]->getPosition() - offset));
        }
        rub(m_finger, 2);
        if (v.step != 15) {
            return fail("the mop's bar never filled");
        }
        release();
        return waitFor(16);
    }

    /// Scrapes the four patches with the squeegee until its bar is full, and waits for the dust pan.
    bool squeegeeThePatches() {
        Pool_Cleaning_View& v = view();
        if (!waitFor(16)) {
            return false;
        }
        press("squeegee_thumeqxvj.png");
        // The squeegee's hot-spot rides 30 above the finger; each patch takes 62 strokes.
        const eng::Vec2 offset{0, 30};
        for (size_t k = 1; k <= 4 && v.step == 17; ++k) {
            const eng::Vec2 patch = v.squeegee_use[k]->getPosition();
            for (int stroke = 0; stroke < 62 && v.step == 17; ++stroke) {
                moveTo(screenOf(patch - offset) + eng::Vec2(stroke % 2 == 0 ? 1.0f : -1.0f, 0));
            }
        }
        if (v.step != 18) {
            return fail("the squeegee's bar never filled");
        }
        release();
        return waitFor(1900);
    }

    /// Scoops the dust with the pan and carries it to the bin in three loads; waits for the frog net.
    bool sweepTheDust() {
        Pool_Cleaning_View& v = view();
        if (v.step == 1900 || v.step == 18) {
            if (!waitFor(1900)) {
                return false;
            }
            carry("dust_pan_thumeqxvj.png", screenOf(v.Round_dust->getPosition()));
            if (v.step != 20) {
                return fail("the dust pan never reached the dust");
            }
            release();
        }
        for (int ready : {21, 24, 27}) {
            if (v.step > ready + 2 && v.step != 1900 && v.step != 20) {
                continue;
            }
            if (!waitFor(ready)) {
                return false;
            }
            const size_t trip = static_cast<size_t>((ready - 21) / 3 + 1);
            carry("dust_panqxvj.png", screenOf(v.Round_bin[trip]->getPosition()));
            if (v.step != ready + 2) {
                return fail("load " + std::to_string(trip) + " never reached the bin");
            }
            release();
        }
        return waitFor(30);
    }

    /// Nets the six frogs one by one onto the drop marker, and waits for the soap machine.
    bool netTheFrogs() {
        Pool_Cleaning_View& v = view();
        for (int tries = 0; v.frogCount < 6; ++tries) {
            if (tries > 20 || !waitFor(30)) {
                return fail("the frog net never came back");
            }
            press("frog_net_thumeqxvj.png");
            if (v.step != 31) {
                return fail("the frog net was not taken");
            }
            // The net's hot-spot rides (10, 40) from the finger; the rings hop with their frogs.
            int caught = 0;
            for (int move = 0; move < 30 && caught == 0; ++move) {
                size_t k = 1;
                while (k <= 6 && !v.frog[k]->isVisible()) {
                    ++k;
                }
                if (k > 6) {
                    return fail("no frog left to catch");
                }
                moveTo(screenOf(v.Round_frog[k]->getPosition() - eng::Vec2{10, 40}));
                for (size_t i = 1; i <= 6; ++i) {
                    caught = v.frogState[i] == 1 ? static_cast<int>(i) : caught;
                }
            }
            if (caught == 0) {
                return fail("no frog was caught");
            }
            // The frog rides (25, -20) from the finger: bring it onto the drop marker.
            const eng::Vec2 from = m_finger;
            const eng::Vec2 to = screenOf(v.Hand_Indicator_frogDrop->getPosition() - eng::Vec2{25, -20});
            for (int i = 1; i <= 6 && v.step == 31; ++i) {
                moveTo(from + (to - from) * (static_cast<float>(i) / 6.0f));
            }
            if (v.frogState[static_cast<size_t>(caught)] != 2) {
                return fail("frog " + std::to_string(caught) + " never reached the drop marker");
            }
            release();
        }
        return waitFor(33);
    }

    /// Opens the soap machine, pours in the water and the powder, and starts it; waits for the soap gun.
    bool fillTheSoapMachine() {
        Pool_Cleaning_View& v = view();
        if (order(v.step) < order(34)) {
            if (!waitFor(33)) {
                return false;
            }
            tap("soap_gun_thumeqxvj.png");
        }
        if (order(v.step) < order(36)) {
            if (!waitFor(35)) {
                return false;
            }
            tap("soap_machin_1qxvj.png");
        }
        const struct {
            int ready;
            const char* thumb;
        } pours[] = {{37, "buket_thumeqxvj.png"}, {40, "washing_powder_thumeqxvj.png"}};
        for (const auto& pour : pours) {
            if (order(v.step) > order(pour.ready + 2)) {
                continue;
            }
            if (!waitFor(pour.ready)) {
                return false;
            }
            carry(pour.thumb, screenOf(v.Gen_efault_soapInlet->getPosition()));
            if (v.step != pour.ready + 2) {
                return fail(std::string(pour.thumb) + " never reached the inlet");
            }
            release();
        }
        if (!waitFor(43)) {
            return false;
        }
        tap("soap_machin_2qxvj.png");
        return waitFor(45);
    }

    /// Sprays foam over the bubbles until the soap gun's bar is full; waits for the brush.
    bool foamThePool() {
        return sprayBubbles(45, "soap_gun_thumeqxvj.png", {-70, 15}, [](float scale) { return scale <= 0.05f; });
    }

    /// Scrubs one floor spot with the brush until its bar is full; waits for the water gun.
    bool brushTheFloor() {
        Pool_Cleaning_View& v = view();
        if (!waitFor(48)) {
            return false;
        }
        press("brush_thumeqxvj.png");
        const eng::Vec2 spot = v.Gen_efault_brushSpot[2]->getPosition() - eng::Vec2{0, 30};
        for (int stroke = 0; stroke < 245 && v.step == 49; ++stroke) {
            moveTo(screenOf(spot) + eng::Vec2(stroke % 2 == 0 ? 1.0f : -1.0f, 0));
        }
        if (v.step != 50) {
            return fail("the brush's bar never filled");
        }
        release();
        return waitFor(51);
    }

    /// Washes the foam away with the water gun until its bar is full; waits for the pipe close-up.
    bool washTheFoam() {
        return sprayBubbles(51, "water_gun_thumeqxvj.png", {-112, 44}, [](float scale) { return scale >= 0.9f; });
    }

    /// Takes the gun ready at `ready` and aims its hot-spot (`offset` from the
    /// finger) at one bubble after another that `counts`, until the job ends.
    bool sprayBubbles(int ready, const char* thumb, eng::Vec2 offset, bool (*counts)(float)) {
        Pool_Cleaning_View& v = view();
        if (!waitFor(ready)) {
            return false;
        }
        press(thumb);
        for (size_t k = 1; k <= 250 && v.step == ready + 1; ++k) {
            if (!counts(v.bubble[k]->getScaleX())) {
                continue;
            }
            eng::Vec2 aim = v.bubble[k]->getPosition() - offset;
            aim.x = std::clamp(aim.x, 0.0f, 1024.0f);
            aim.y = std::clamp(aim.y, 0.0f, 768.0f);
            moveTo(screenOf(aim));
        }
        if (v.step != ready + 2) {
            return fail(std::string(thumb) + ": the bar never filled");
        }
        release();
        return waitFor(ready + 3);
    }

    /// Opens the pipe close-up and pulls the grass out with the plucker; waits for the clay remover.
    bool pluckTheGrass() {
        Pool_Cleaning_View& v = view();
        // At 55 the close-up is already opening (random input tapped it): wait for it.
        if (order(v.step) < order(55)) {
            if (!waitFor(54)) {
                return false;
            }
            tap("pipe_zoom_view_thumeqxvj.png");
        }
        if (!waitFor(56)) {
            return false;
        }
        // The plucker's hot-spot rides (-40, -55) from the finger.
        carry("pluker_thumeqxvj.png", screenOf(v.Round_grass->getPosition() + eng::Vec2{40, 55}));
        if (v.step != 58) {
            return fail("the plucker never reached the grass");
        }
        release();
        return waitFor(59);
    }

    /// Scrapes the clay until its bar is full, and waits for the feeding.
    bool scrapeTheClay() {
        Pool_Cleaning_View& v = view();
        if (!waitFor(59)) {
            return false;
        }
        press("clay_remover_thumeqxvj.png");
        // The clay remover's hot-spot rides (-75, -50) from the finger.
        const eng::Vec2 at = screenOf(v.clay->getPosition() + eng::Vec2{75, 50});
        for (int stroke = 0; stroke < 245 && v.step == 60; ++stroke) {
            moveTo(at + eng::Vec2(stroke % 2 == 0 ? 1.0f : -1.0f, 0));
        }
        if (v.step != 61) {
            return fail("the clay bar never filled");
        }
        release();
        return true;
    }

    /// Feeds the character the food its bubble asks for, one after another.
    bool feedTheCharacter() {
        Pool_Cleaning_View& v = view();
        const struct {
            int Pool_Cleaning_View::*state;
            const char* onPlate;
        } foods[] = {{&Pool_Cleaning_View::burgerState, "burgarqxvj.png"},
                     {&Pool_Cleaning_View::hotdogState, "hotdogqxvj.png"},
                     {&Pool_Cleaning_View::friesState, "french_fries_box1qxvj.png"}};
        for (const auto& food : foods) {
            if (!waitFor(63, 20)) {
                return false;
            }
            carry(food.onPlate, screenOf(v.Gen_efault_mouth->getPosition()));
            if (v.*food.state != 2) {
                return fail(std::string(food.onPlate) + " was not eaten");
            }
            release();
        }
        return true;
    }

    /// Taps the next button once it has come all the way in, and follows the ad break into level 7.
    bool leaveByNextButton() {
        if (m_view.waitUntil([this] { return nextButtonIn(); }, 10) != Waited::Came) {
            return fail(m_view.left() ? std::string(kLeftMessage) : "the next button never came all the way in");
        }
        m_host.tap(where("next_buttonqxvj.png", false));
        const bool adBreak = m_host.runUntil(
            [this] {
                eng::Scene* running = m_host.director().getRunningScene();
                return running->getChildrenCount() == 1 &&
                       dynamic_cast<Loading_AD*>(running->getChildren()[0]) != nullptr;
            },
            2);
        if (!adBreak) {
            return fail("no ad break after the next button");
        }
        const bool nextLevel = m_host.runUntil(
            [this] {
                eng::Scene* running = m_host.director().getRunningScene();
                return running->getChildrenCount() == 1 &&
                       dynamic_cast<RoomCleaning*>(running->getChildren()[0]) != nullptr;
            },
            12);
        return nextLevel || fail("the ad break did not open level 7");
    }

    /// Only the last job, feeding the character, is left.
    [[nodiscard]] bool atLastJob() const { return scene() != nullptr && order(view().step) >= order(61); }

    /// The next button has come all the way in. It pulses for ever: its slides
    /// have ended, as a child waits for it to stop coming.
    [[nodiscard]] bool nextButtonIn() const {
        const Pool_Cleaning_View* v = scene();
        const eng::Sprite* next = v != nullptr ? v->next_button : nullptr;
        return next != nullptr && next->getNumberOfRunningActions() == 1 && next->getPositionX() > 700;
    }

    /// Waits, as a child waits for the animation, until `step` holds `value`.
    bool waitFor(int value, float seconds = 15) {
        switch (m_view.waitUntil([this, value] { return view().step == value; }, seconds)) {
            case Waited::Came:
                return true;
            case Waited::Left:
                return fail(std::string(kLeftMessage) + " waiting for step " + std::to_string(value));
            case Waited::InVain:
                break;
        }
        return fail("step " + std::to_string(view().step) + " waiting for " + std::to_string(value));
    }

    /// Where a point of the pool layer is drawn on the screen, which the banner squeeze lowers.
    eng::Vec2 screenOf(eng::Vec2 layerPoint) const { return view().convertToWorldSpace(layerPoint); }

    [[nodiscard]] const std::string& failure() const { return m_failure; }

protected:
    [[nodiscard]] std::string context() const override { return "; seed " + std::to_string(m_seed); }

private:
    /// Where `value` stands in the order the level runs through its steps.
    static size_t order(int value) {
        for (size_t i = 0; i < std::size(pool::kSteps); ++i) {
            if (pool::kSteps[i].value == value) {
                return i;
            }
        }
        return std::size(pool::kSteps);
    }
    int nextFreeItem() const {
        for (int k = 1; k <= 10; ++k) {
            if (view().garbeg[static_cast<size_t>(k)]->isVisible()) {
                return k;
            }
        }
        return 0;
    }
    bool fail(const std::string& what) {
        if (m_failure.empty()) {
            m_failure = what + context();
        }
        return false;
    }

    uint32_t m_seed;
    HeldLayer<Pool_Cleaning_View> m_view;
    std::string m_failure;
};

}  // namespace bots
