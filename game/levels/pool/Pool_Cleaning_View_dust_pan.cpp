// The dust pan, last on the second panel: taken from its thumb, it scoops the
// dust heap (and the bin slides back in); then, three times, the loaded pan is
// carried to the bin, tips its load in and comes back for the next. The last
// trip puts the pan away and swaps the second panel for the third.
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/widgets/FlyHome.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {

constexpr Vec2 kLoadOffset{-20, -10};
constexpr Vec2 kScoopJumpTo{851.83f, 210.0f};
constexpr Vec2 kOverTheBin{393.92f, 531.6f};
constexpr Vec2 kLoadOverTheBin{380.39f, 528.4f};
constexpr Vec2 kPanAway{101.86f, 225.6f};
constexpr Vec2 kBinHintFrom{796.85f, 160.8f};
constexpr Vec2 kBinHintTo{361.46f, 390.0f};
constexpr Vec2 kFrogHintFrom{55.89f, 458.4f};
constexpr Vec2 kFrogHintTo{280.34f, 72.0f};

using engine::DelayTime;
using engine::MoveBy;
using engine::RotateTo;
using engine::Spawn;

// The pan's little shake as it scoops or settles: tilt and slide, then back.
engine::FiniteTimeAction* shake() {
    return engine::Sequence::create(Spawn::create(RotateTo::create(0.5f, -45), MoveBy::create(0.5f, {30, 0})),
                                    Spawn::create(RotateTo::create(0.5f, 0), MoveBy::create(0.5f, {-30, 0})));
}

// Up over the bin, tipped out, and straight again.
engine::FiniteTimeAction* tipOut() {
    return engine::Sequence::create(engine::JumpTo::create(1, layout::at(kOverTheBin), 100, 1),
                                    RotateTo::create(0.5f, -90), DelayTime::create(0.5f), RotateTo::create(0.01f, 0));
}

// The load jumps over the bin and falls in.
engine::FiniteTimeAction* intoTheBin() {
    return engine::Sequence::create(engine::JumpTo::create(1, layout::at(kLoadOverTheBin), 100, 1),
                                    Spawn::create(MoveBy::create(1, {0, -100}), engine::ScaleTo::create(1, 0.7f)),
                                    engine::Hide::create());
}

}  // namespace

bool Pool_Cleaning_View::dustPanScoop() {
    dust_pan->setPosition(finger);
    Gen_efault_dustPan->setPosition(finger);
    if (!Gen_efault_dustPan->getBoundingBox().intersectsRect(Round_dust->getBoundingBox())) {
        return false;
    }
    step = 20;
    Round_dust->setVisible(false);
    park(Round_dust);
    sound::play("open_the_popup.mp3");
    layout::later(this, 1, [] { sound::play("trees_shake2.mp3"); });
    dust_pan->runAction(engine::Sequence::create(engine::JumpTo::create(1, layout::at(kScoopJumpTo), 100, 1), shake()));
    show_later::show(dust_pan_use, 2);
    show_later::hide(greenari[1], 2);
    slide::comeIn(dustbin, 1, kSlideSeconds, {kSlideDistance, 0});
    scheduleOnce(&Pool_Cleaning_View::ToolBack_Sound, 1);
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, 3);
    hintFrom = kBinHintFrom;
    hintTo = kBinHintTo;
    layout::later(this, 2, [this] { GenRightPointer_Method(1); });
    stepLater(2.1f, 21);
    return false;
}

bool Pool_Cleaning_View::dustPanCarry() {
    const int trip = step == 22 ? 1 : step == 25 ? 2 : 3;
    dust_pan->setPosition(finger);
    dust_pan_use->setPosition(finger + kLoadOffset);
    Gen_efault_dustPan->setPosition(finger);
    Sprite* bin = Round_bin[static_cast<size_t>(trip)];
    if (!Gen_efault_dustPan->getBoundingBox().intersectsRect(bin->getBoundingBox())) {
        return false;
    }
    step += 1;
    bin->setVisible(false);
    park(bin);
    sound::play("open_the_popup.mp3");
    if (trip < 3) {
        dustPanTrip(trip);
    } else {
        dustPanLastTrip();
    }
    return false;
}

void Pool_Cleaning_View::dustPanTrip(int trip) {
    layout::later(this, 1, [] { sound::play("trees_shake2.mp3"); });
    layout::later(this, 3, [] { sound::play("trees_shake2.mp3"); });
    dust_pan->runAction(
        engine::Sequence::create(tipOut(), engine::EaseBackIn::create(engine::MoveTo::create(1, toolHome)), shake()));
    dust_pan_use->runAction(engine::Sequence::create(intoTheBin(), engine::ScaleTo::create(0.01f, 1),
                                                     engine::MoveTo::create(2, toolHome2), engine::Show::create()));
    // One algae patch goes with the first load, two with the second.
    if (trip == 1) {
        show_later::hide(greenari[2], 4);
    } else {
        show_later::hide(greenari[3], 4);
        show_later::hide(greenari[4], 4);
    }
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, 2);
    hintFrom = kBinHintFrom;
    hintTo = kBinHintTo;
    layout::later(this, 4, [this] { GenRightPointer_Method(1); });
    stepLater(4.1f, trip == 1 ? 24 : 27);
}

void Pool_Cleaning_View::dustPanLastTrip() {
    dust_pan->runAction(
        engine::Sequence::create(tipOut(), fly_home::easedTo(layout::at(kPanAway), 1), engine::Hide::create()));
    dust_pan_use->runAction(intoTheBin());
    layout::later(this, 1, [] { sound::play("trees_shake2.mp3"); });
    layout::later(this, 2, [] { sound::play("general_tools_back_to_place.mp3"); });
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, 2);
    slide::leave(dustbin, 2, kSlideSeconds, {-kSlideDistance, 0});
    hintFrom = kFrogHintFrom;
    hintTo = kFrogHintTo;
    endRow({.thumb = &Pool_Cleaning_View::dust_pan_thume,
            .at = 3,
            .next = &Pool_Cleaning_View::frog_net_thume,
            .nextAt = 7.3f,
            .hint = 1,
            .step = 30,
            .changesPanel = true});
    layout::later(this, 7.3f, [this] {
        for (Sprite* ring : std::span(Round_frog).subspan(1)) {
            ring->setVisible(true);
        }
    });
}
