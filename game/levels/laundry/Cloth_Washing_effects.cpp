// The laundry's effects: the hint hand's two moves, the praise voice, the end
// burst, the per-step burst Etc_Method looks up by `step`, the hint sparkles
// and success bursts, the pulses of the floor clothes and the washed piles,
// and the one-sound methods. Every burst is a new particle node that stays in
// the scene; `effectParticle` points at the last one.
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/laundry/Cloth_Washing_data.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/HintMoves.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Praise.h"
#include "game/widgets/Sound.h"

using namespace laundry;

namespace {
// The rest values of 1 and the peak of 1.05 are factors on the design scale, so a pile swells by a
// twentieth and returns to its normal size.
constexpr float kPileHigh = 1.05f;
constexpr float kPileRest = 1;
// Seconds after Etc_Method runs, so the leaving sound is heard one second before the arriving one.
constexpr float kLeaveSound = 1;
constexpr float kArriveSound = 2;

// One beat takes a second, half up and half down. Both scales are absolute, so the beat settles on
// the same two sizes whatever scale the sprite starts from. It repeats without end: it lasts until
// the sprite's actions are stopped, as throwIntoBasket does.
engine::Action* pulse(float high, float rest) {
    const float s = design::spriteScale();
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, high * s), engine::ScaleTo::create(0.5f, rest * s)));
}
}  // namespace

// The common end of every burst here. The scale is multiplied by the design scale, so tables and
// callers give it without that factor, while `at` must already be a scene position.
CW::Particle* Cloth_Washing::burst(const char* plist, engine::Vec2 at, float scale, int z) {
    Particle* particle = engine::ParticleSystem::create(plist);
    particle->setPosition(at);
    particle->setScale(scale * design::spriteScale());
    particle->setVisible(true);
    addChild(particle, z);
    effectParticle = particle;
    return particle;
}

// For bursts at a fixed place: the row holds a design point, which layout::at turns into a scene
// position. A praised row sounds at once and the voice follows after kPraiseDelay, so the two do
// not start together.
void Cloth_Washing::sparkle(const BurstRow& row) {
    burst(row.plist, layout::at(row.point), row.scale, row.z);
    if (row.praised) {
        sound::play("particles_sound.mp3");
        scheduleOnce(&CW::rendomsound, kPraiseDelay);
    }
}

// For bursts on something that moves. The sprite's position is read when the burst starts and goes
// in without layout::at, since it is a scene position already; the burst does not follow the
// sprite afterwards.
void Cloth_Washing::sparkleAt(const char* plist, const Sprite* sprite, float scale, int z, bool praised) {
    burst(plist, sprite->getPosition(), scale, z);
    if (praised) {
        sound::play("particles_sound.mp3");
        scheduleOnce(&CW::rendomsound, kPraiseDelay);
    }
}

// The targets are read from the fields at the time of the call, so a caller that delays this must
// leave them alone until then: gatheringDone sets hintFrom and hintTo first and calls mode 1
// later. Any mode but 1 and 2 does nothing.
void Cloth_Washing::GenRightPointer_Method(int mode) {
    if (mode == 1) {
        hint_moves::slide(hintHand, hintFrom, hintTo);
    } else if (mode == 2) {
        hint_moves::jump(hintHand, hintAt);
    }
}

void Cloth_Washing::rendomsound(float /*seconds*/) { praise::play(); }

void Cloth_Washing::View_End_Method(float /*seconds*/) {
    burst(kEndBurst.plist, layout::at(kEndBurst.point), kEndBurst.scale, kEndBurst.z);
    sound::play("particles_sound.mp3");
    sound::play("cheer.mp3");
    sound::play("Claping.mp3");
    scheduleOnce(&CW::rendomsound, kPraiseDelay);
}

// Looks at `step` when the timer fires, not when it was set. Callers therefore keep the step until
// the burst is due: carryHangCloth asks for it after 1 s and moves on only after 1.1 s. The first
// matching row wins, and a step with no match shows nothing.
void Cloth_Washing::Etc_Method(float /*seconds*/) {
    for (const EtcRow& row : kEtcRows) {
        if (row.step != step) {
            continue;
        }
        sparkle({kGenPar, row.point, row.scale, row.z});
        if (row.leaveAndArrive) {
            scheduleOnce(&CW::ToolBack_Sound, kLeaveSound);
            scheduleOnce(&CW::ToolCome_Sound, kArriveSound);
        }
        return;
    }
    // A hung cloth's burst stands at its spot on the line.
    const int hung = step - kFirstHungStep;
    // Hung steps lie three apart: an offset of 0 gives outline 1, 6 gives outline 3, and 7 is no
    // hung step. The test for a negative offset is needed because -3 % 3 is also 0 and would pick
    // outline 0; the last test keeps the index within the hung cloths.
    if (hung >= 0 && hung % 3 == 0 && hung / 3 < kHungSteps) {
        sparkleAt(kGenPar, hangShadows[static_cast<size_t>(hung / 3 + 1)], kHungBurstScale, kHungBurstZ, true);
    }
}

// Silent hints, one method per cloth because a timer callback receives only the seconds and cannot
// be told which cloth it serves. dryingDone schedules them through kHangClothParticles.
void Cloth_Washing::HangCloth_Particle1(float) { sparkleAt(kIndication, hangShadows[1], 0.5f, kBurstZ, false); }
void Cloth_Washing::HangCloth_Particle2(float) { sparkleAt(kIndication, hangShadows[2], 0.5f, kBurstZ, false); }
void Cloth_Washing::HangCloth_Particle3(float) { sparkleAt(kIndication, hangShadows[3], 0.5f, kBurstZ, false); }
void Cloth_Washing::HangCloth_Particle4(float) { sparkleAt(kIndication, hangShadows[4], 0.5f, kBurstZ, false); }
void Cloth_Washing::HangCloth_Particle5(float) { sparkleAt(kIndication, hangShadows[5], 0.5f, kBurstZ, false); }
void Cloth_Washing::HangCloth_Particle6(float) { sparkleAt(kIndication, hangShadows[6], 0.5f, kBurstZ, false); }
void Cloth_Washing::HangCloth_Particle7(float) { sparkleAt(kIndication, hangShadows[7], 0.5f, kBurstZ, false); }
void Cloth_Washing::HangCloth_Particle8(float) { sparkleAt(kIndication, hangShadows[8], 0.5f, kBurstZ, false); }
void Cloth_Washing::HangCloth_Particle9(float) { sparkleAt(kIndication, hangShadows[9], 0.5f, kBurstZ, false); }
void Cloth_Washing::HangCloth_Particle10(float) { sparkleAt(kIndication, hangShadows[10], 0.5f, kBurstZ, false); }
void Cloth_Washing::Color_Particle1(float) { sparkleAt(kIndication, colourPiles[1], 1, kBurstZ, false); }
void Cloth_Washing::White_Particle2(float) { sparkleAt(kIndication, whitePiles[1], 1, kBurstZ, false); }
// Used when a door opens or shuts and also when a garment lands in that door's machine.
void Cloth_Washing::Door_Particle1(float) { sparkle(kDoorBursts[0]); }
void Cloth_Washing::Door_Particle2(float) { sparkle(kDoorBursts[1]); }
void Cloth_Washing::Bucket_Particle1(float) { sparkle(kBucketBursts[0]); }
void Cloth_Washing::Bucket_Particle2(float) { sparkle(kBucketBursts[1]); }
void Cloth_Washing::Button_Particle1(float) { sparkle(kButtonBursts[0]); }
void Cloth_Washing::Button_Particle2(float) { sparkle(kButtonBursts[1]); }
void Cloth_Washing::Wrap_Particle(float) { sparkle(kWrapBursts[0]); }
void Cloth_Washing::Wrap_Particle2(float) { sparkle(kWrapBursts[1]); }
void Cloth_Washing::Thinking_Particle1(float) { sparkle(kThinkingBurst); }
void Cloth_Washing::Thinking_Particle2(float) { sparkle(kThinkingBurst); }
void Cloth_Washing::Dustbin_Particle(float) { sparkle(kDustbinBurst); }
void Cloth_Washing::Basket_Particle(float) { sparkle(kBasketBurst); }

// The piles are numbered from 1, so entry 0 is skipped. All of them start in the same call and so
// beat together.
void Cloth_Washing::ColorScale_1(float) {
    for (size_t k = 1; k < colourPiles.size(); ++k) {
        colourPiles[k]->runAction(pulse(kPileHigh, kPileRest));
    }
}
void Cloth_Washing::WhiteScale_2(float) {
    for (size_t k = 1; k < whitePiles.size(); ++k) {
        whitePiles[k]->runAction(pulse(kPileHigh, kPileRest));
    }
}

// Old actions are stopped first, or an endless pulse would fight the new scaling. The turn is a
// full 360 degrees, so the cloth lands at the angle it had. With `hides` false it stays visible,
// as the floor clothes must, because gatheringDone slides them out along with the basket.
void Cloth_Washing::throwIntoBasket(Sprite* cloth, engine::Vec2 landing, float scale, bool hides) {
    cloth->stopAllActions();
    engine::FiniteTimeAction* fall = engine::Spawn::create(
        engine::JumpTo::create(kThrowSeconds, landing, kThrowHeight, 1), engine::RotateBy::create(kThrowSeconds, 360),
        engine::ScaleTo::create(kThrowSeconds, scale));
    cloth->runAction(hides ? engine::Sequence::create(fall, engine::Hide::create()) : fall);
}

// Goes with throwIntoBasket: the throw sounds at 0.5 s, and the landing sound, the basket's
// movement and the burst all come at 1 s. These times are written out here, not taken from
// kThrowSeconds, so a change to one needs the other checked.
void Cloth_Washing::landInBasket(void (CW::*burstMethod)(float), BasketMove move) {
    scheduleOnce(&CW::ThrowTrash_Sound, 0.5f);
    scheduleOnce(&CW::Dustbin_Sound, 1);
    for (Sprite* part : {basket, topBasket, basketOverlay}) {
        if (move == BasketMove::Shake) {
            // Two steps right and two left add up to zero, so the basket's parts end where they
            // were even when a second cloth lands during the shake.
            part->runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                                     engine::MoveBy::create(kBasketShakeMove, {kShakeStep, 0}),
                                                     engine::MoveBy::create(kBasketShakeMove, {-kShakeStep, 0}),
                                                     engine::MoveBy::create(kBasketShakeMove, {kShakeStep, 0}),
                                                     engine::MoveBy::create(kBasketShakeMove, {-kShakeStep, 0})));
        } else {
            // These angles are absolute and the last is 0, so the wobble ends upright from any
            // starting angle.
            part->runAction(engine::Sequence::create(
                engine::DelayTime::create(1), engine::RotateTo::create(kBasketShakeMove, -kWobble),
                engine::RotateTo::create(kBasketShakeMove, kWobble), engine::RotateTo::create(kBasketShakeMove, 0)));
        }
    }
    scheduleOnce(burstMethod, 1);
}

// The burst stands at `at`, which need not be where the patch is. The patch is then parked
// elsewhere, out of the tool's reach. The callers compare its opacity with kDryFloor, so the value
// set here decides whether their next check counts it as used up again.
void Cloth_Washing::rewardPatch(Sprite* patch, engine::Vec2 at, float scale, engine::Vec2 parked) {
    burst(kGenPar, at, scale, kBurstZ);
    sound::play("particles_sound.mp3");
    scheduleOnce(&CW::rendomsound, 0.01f);
    patch->setOpacity(kScrubFloor);
    patch->setPosition(parked);
}

// Cloths are numbered from 1 but the scale table from 0. Each cloth has its own peak and rest
// size. returnFloorCloths starts the pulse again only after kHomeSeconds, once the cloth has had
// time to fly back.
void Cloth_Washing::pulseFloorCloth(int k) {
    const PulseScales& scales = kClothPulses[k - 1];
    floorCloths[static_cast<size_t>(k)]->runAction(pulse(scales.high, scales.rest));
}
void Cloth_Washing::TrashScale_1(float) { pulseFloorCloth(1); }
void Cloth_Washing::TrashScale_2(float) { pulseFloorCloth(2); }
void Cloth_Washing::TrashScale_3(float) { pulseFloorCloth(3); }
void Cloth_Washing::TrashScale_4(float) { pulseFloorCloth(4); }
void Cloth_Washing::TrashScale_5(float) { pulseFloorCloth(5); }
void Cloth_Washing::TrashScale_6(float) { pulseFloorCloth(6); }
void Cloth_Washing::TrashScale_7(float) { pulseFloorCloth(7); }
void Cloth_Washing::TrashScale_8(float) { pulseFloorCloth(8); }
void Cloth_Washing::TrashScale_9(float) { pulseFloorCloth(9); }
void Cloth_Washing::TrashScale_10(float) { pulseFloorCloth(10); }
// carryFloorCloths unschedules a cloth's own hint through kTrashParticles when it drops into the
// basket, so it no longer sparkles there.
void Cloth_Washing::Trash_Particle1(float) { sparkleAt(kIndication, floorCloths[1], 0.5f, kBurstZ, false); }
void Cloth_Washing::Trash_Particle2(float) { sparkleAt(kIndication, floorCloths[2], 0.5f, kBurstZ, false); }
void Cloth_Washing::Trash_Particle3(float) { sparkleAt(kIndication, floorCloths[3], 0.5f, kBurstZ, false); }
void Cloth_Washing::Trash_Particle4(float) { sparkleAt(kIndication, floorCloths[4], 0.5f, kBurstZ, false); }
void Cloth_Washing::Trash_Particle5(float) { sparkleAt(kIndication, floorCloths[5], 0.5f, kBurstZ, false); }
void Cloth_Washing::Trash_Particle6(float) { sparkleAt(kIndication, floorCloths[6], 0.5f, kBurstZ, false); }
void Cloth_Washing::Trash_Particle7(float) { sparkleAt(kIndication, floorCloths[7], 0.5f, kBurstZ, false); }
void Cloth_Washing::Trash_Particle8(float) { sparkleAt(kIndication, floorCloths[8], 0.5f, kBurstZ, false); }
void Cloth_Washing::Trash_Particle9(float) { sparkleAt(kIndication, floorCloths[9], 0.5f, kBurstZ, false); }
void Cloth_Washing::Trash_Particle10(float) { sparkleAt(kIndication, floorCloths[10], 0.5f, kBurstZ, false); }
// Undoes the raising done in pickUpFloorCloths. It lowers every floor cloth, not just the one that
// flew back.
void Cloth_Washing::TrashZorder_Decrease(float) {
    for (size_t k = 1; k < floorCloths.size(); ++k) {
        floorCloths[k]->setLocalZOrder(0);
    }
}

// Same sound as ToolBack_Sound. gatheringDone has both scheduled at once, this one repeating for
// the two panels and the other for the basket.
void Cloth_Washing::ToolBack_Sound2(float) { sound::play("Pachhu_gayu.mp3"); }
void Cloth_Washing::ToolBack_Sound(float) { sound::play("Pachhu_gayu.mp3"); }
void Cloth_Washing::Walking_Sound(float) { sound::play("walking.mp3"); }
void Cloth_Washing::Shake_Sound(float) { sound::play("Shaker_1_Kelvodrunt_MZ.mp3"); }
void Cloth_Washing::ToolCome_Sound(float) { sound::play("tool_aayu.mp3"); }
void Cloth_Washing::ThrowTrash_Sound(float) { sound::play("throw.mp3"); }
void Cloth_Washing::Dustbin_Sound(float) { sound::play("metaldrop.mp3"); }
void Cloth_Washing::Oven_Done_Sound(float) { sound::play("particles_sparkle12.mp3"); }
void Cloth_Washing::Oven_Timer_Sound(float) { sound::play("timer_clock_tick_loop12.mp3"); }
void Cloth_Washing::Touchwood_Sound(float) { sound::play("button_touch_Wood.mp3"); }
