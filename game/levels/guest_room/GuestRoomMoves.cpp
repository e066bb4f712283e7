/*
 * Builds the timed moves that both scenes play, and keeps no state between calls. fallInto only
 * returns its action, so the caller runs it and can add a step after the landing, while the other
 * moves start at once on the nodes passed in. The delayed steps hold plain node pointers, so those
 * nodes must live until the steps have run.
 */
#include "game/levels/guest_room/GuestRoomMoves.h"

#include <utility>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"
#include "game/widgets/SoundAction.h"
#include "game/widgets/Squash.h"

namespace guest_room {

namespace {
constexpr int kUnlockBurstZ = 10;
}  // namespace

void squashOnLanding(engine::Node* node) { squash::run(node, kSquash, kSquashStepSeconds); }

engine::FiniteTimeAction* fallInto(const DropZone& drop, engine::Sprite* piece, engine::Vec2 to) {
    // The z changes at the top of the lift, between rise and fall. The four parts of the fall
    // share kFallSeconds, so a step the caller adds after this one comes at the landing.
    return engine::Sequence::create(
        engine::MoveTo::create(kLiftSeconds, layout::at({drop.landing.x, drop.liftY})),
        engine::CallFunc::create([piece, z = drop.zAfterLift] { piece->setLocalZOrder(z); }),
        engine::Spawn::create(
            engine::MoveTo::create(kFallSeconds, to), engine::RotateTo::create(kFallSeconds, kFallTurn),
            engine::ScaleTo::create(kFallSeconds, 1), SoundAction::create("XK_Dustbin_Catch.mp3", kFallSeconds)));
}

void flyBigTick(engine::Sprite* tick, engine::Vec2 from, engine::Vec2 to, float lead, const char* sound,
                bool starAtEnd) {
    tick->setPosition(from);
    std::vector<engine::FiniteTimeAction*> steps;
    if (lead > 0) {
        steps.push_back(engine::DelayTime::create(lead));
    }
    steps.push_back(engine::Show::create());
    // Only the pointer is kept, so the text must still exist when the step runs; a string literal
    // does.
    steps.push_back(engine::CallFunc::create([sound] { sound::play(sound); }));
    steps.push_back(engine::ScaleTo::create(kTickGrowSeconds, 1));
    // The tick ends at kTickSmallScale and is not reset here, so a second flight grows from that
    // size and not from 0.
    steps.push_back(engine::Spawn::create(engine::EaseBackIn::create(engine::MoveTo::create(kTickFlightSeconds, to)),
                                          engine::ScaleTo::create(kTickFlightSeconds, kTickSmallScale)));
    steps.push_back(engine::Hide::create());
    if (starAtEnd) {
        steps.push_back(engine::CallFunc::create([] { sound::play("character give star.mp3"); }));
    }
    tick->runAction(engine::Sequence::create(steps));
}

engine::ParticleSystem* unlockSlot(engine::Node* scene, const engine::Sprite* slot, engine::Sprite* lock,
                                   std::function<void()> hint) {
    sound::play("character give star.mp3");
    engine::ParticleSystem* burst = engine::ParticleSystem::create("success.plist");
    burst->setPosition(slot->getPosition());
    burst->setScale(1);
    burst->stopSystem();
    scene->addChild(burst, kUnlockBurstZ);
    // Hint and burst start from the lock's own action, so stopping the lock's actions early would
    // cancel both.
    lock->runAction(engine::Sequence::create(engine::DelayTime::create(kUnlockHideAfter), engine::Hide::create(),
                                             engine::CallFunc::create([burst, hint = std::move(hint)] {
                                                 sound::play("starTouch 3.mp3");
                                                 hint();
                                                 burst->resetSystem();
                                             })));
    return burst;
}

}  // namespace guest_room
