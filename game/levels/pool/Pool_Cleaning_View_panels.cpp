// The moves every job makes on the tool panels and bars: a panel's rows
// sliding in or out 0.2 s apart with a swoosh each, a row made current or
// used, the tick's award, the bars' slides, and the delayed step values the
// jobs chain.
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Slide.h"

using namespace pool;

namespace {

// Has to equal the row gap, or the swooshes drift away from the rows they accompany.
constexpr float kSwooshGap = 0.2f;
// The intro's slide starts at 0 s; its first swoosh waits a frame's worth.
constexpr float kFirstSwoosh = 0.01f;
constexpr float kTickGrowSeconds = 1.0f;
constexpr float kTickFlySeconds = 0.5f;
constexpr float kTickSmall = 0.1f;

void slideRow(engine::Node* node, float delay, float dx, bool in) {
    if (in) {
        slide::comeIn(node, delay, kSlideSeconds, {dx, 0});
    } else {
        slide::leave(node, delay, kSlideSeconds, {dx, 0});
    }
}

}  // namespace

// Right panels travel by a negative dx and the others by a positive one; slideOut flips both
// signs. Slides that overlap are given different swoosh methods, as clayBar does with
// ToolBack_Sound2.
void Pool_Cleaning_View::slideIn(Panel panel, float delay, void (Pool_Cleaning_View::*swoosh)(float)) {
    const float dx = isRightPanel(panel) ? -kSlideDistance : kSlideDistance;
    const std::span<const PanelRow> rows = rowsOf(panel);
    for (const PanelRow& row : rows) {
        // Slots count from 1, so slot 1 starts at delay itself and slot 3 two row gaps later.
        const float at = delay + kRowGap * static_cast<float>(row.slot - 1);
        slideRow((this->*row.slots)[static_cast<size_t>(row.slot)], at, dx, true);
        slideRow(this->*row.thumb, at, dx, true);
        slideRow(this->*row.grey, at, dx, true);
    }
    // The count is of repeats after the first run: four rows give 3 repeats and four swooshes. The
    // panel needs at least one row, since 0 - 1 would wrap to a huge unsigned count.
    schedule(swoosh, kSwooshGap, static_cast<unsigned>(rows.size() - 1), delay > 0 ? delay : kFirstSwoosh);
}

void Pool_Cleaning_View::slideOut(Panel panel, float delay, void (Pool_Cleaning_View::*swoosh)(float)) {
    const float dx = isRightPanel(panel) ? kSlideDistance : -kSlideDistance;
    const std::span<const PanelRow> rows = rowsOf(panel);
    for (const PanelRow& row : rows) {
        const float at = delay + kRowGap * static_cast<float>(row.slot - 1);
        slideRow((this->*row.slots)[static_cast<size_t>(row.slot)], at, dx, false);
        slideRow(this->*row.thumb, at, dx, false);
        slideRow(this->*row.grey, at, dx, false);
        // The tick leaves with its row because tickAward ends with it lying on the grey twin;
        // slideIn doesn't bring it back.
        slideRow(this->*row.tick, at, dx, false);
    }
    schedule(swoosh, kSwooshGap, static_cast<unsigned>(rows.size() - 1), delay > 0 ? delay : kFirstSwoosh);
}

// Scale 1 opens a close-up and 0 shuts it. The jump has no net travel, so the layer hops 100 up
// and lands where it was, fully scaled at delay + 0.5 s.
void Pool_Cleaning_View::zoom(engine::Node* closeUp, float scale, float delay) {
    closeUp->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Spawn::create(engine::ScaleTo::create(0.5f, scale), engine::JumpBy::create(0.5f, {0, 0}, 100, 1))));
}

void Pool_Cleaning_View::makeCurrent(Sprite* grey, float delay) { show_later::hide(grey, delay); }

void Pool_Cleaning_View::markUsed(Sprite* grey, float delay) { show_later::show(grey, delay); }

void Pool_Cleaning_View::tickAward(Sprite* tick, const Sprite* grey, float delay) {
    // The tick flies to where the grey twin stands now.
    const Vec2 onto = grey->getPosition();
    // With a delay of 2 the tick is full size at 3 s and lands, shrunk, at 3.5 s. The target is
    // fixed at the call, so the row must not slide before then.
    tick->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::EaseBackOut::create(engine::ScaleTo::create(kTickGrowSeconds, 1)),
        engine::Spawn::create(engine::EaseBackIn::create(engine::MoveTo::create(kTickFlySeconds, onto)),
                              engine::ScaleTo::create(kTickFlySeconds, kTickSmall))));
}

// The move is relative, so a later call with the opposite dx is what brings the bar back, as
// pluckerDrag and clayBar do with the left bar.
void Pool_Cleaning_View::barMove(engine::Node* bar, float dx, float delay) {
    slide::plain(bar, delay, kSlideSeconds, {dx, 0});
}

void Pool_Cleaning_View::barBackOutAndIn(float wait) {
    std::vector<engine::FiniteTimeAction*> trip{engine::DelayTime::create(1),
                                                engine::MoveBy::create(kSlideSeconds, {kSlideDistance, 0})};
    if (wait > 0) {
        trip.push_back(engine::DelayTime::create(wait));
    }
    // Exactly undoes the first move, so repeated trips don't shift the bar.
    trip.push_back(engine::MoveBy::create(kSlideSeconds, {-kSlideDistance, 0}));
    progressbar_1_right->runAction(engine::Sequence::create(trip));
}

// Overwrites whatever step holds when the time is up; use stepLaterFrom where a touch may have
// moved it on.
void Pool_Cleaning_View::stepLater(float seconds, int value) {
    layout::later(this, seconds, [this, value] { step = value; });
}

void Pool_Cleaning_View::stepLaterFrom(float seconds, int onlyFrom, int value) {
    layout::later(this, seconds, [this, onlyFrom, value] {
        // Compared when the delay ends, not at the call: with onlyFrom 58 and value 59, a step
        // already at 61 stays 61.
        if (step == onlyFrom) {
            step = value;
        }
    });
}
