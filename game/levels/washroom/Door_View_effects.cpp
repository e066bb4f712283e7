// The washroom's step effects: the end burst, the praise voice, the sparkle
// Etc_Method looks up by the counters, the fixed sparkles and markers, the
// garbage pulses and the one-sound methods. None keeps state of its own; every
// burst is a new particle node that stays in the scene.
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Praise.h"
#include "game/widgets/Sound.h"

using namespace washroom;

namespace {
// Drawn at z 5000 so the finale lies above bursts with a lower z, such as the green spray's
// sparkles at z 10.
constexpr SparkleRow kEndBurst{kViewEnd, {384, 512}, 1, 1, 5000};
}  // namespace

// Takes the point and the scales in design units and converts both here, so callers pass table
// values unconverted: a scale of 0.25 becomes 0.25 times the sprite scale. Each call overwrites
// burstParticle, which therefore names the newest burst alone; earlier ones can no longer be
// reached through it.
Door_View::Particle* Door_View::burst(const char* plist, engine::Vec2 at, float scaleX, float scaleY, int z) {
    Particle* particle = engine::ParticleSystem::create(plist);
    particle->setPosition(layout::at(at));
    particle->setScale(scaleX * design::spriteScale(), scaleY * design::spriteScale());
    particle->setVisible(true);
    addChild(particle, z);
    burstParticle = particle;
    return particle;
}

// The common path for table-driven bursts. A row without the praised flag gives a silent burst; a
// praised one also plays the particle sound at once and leaves the voice to rendomsound after
// kPraiseDelay, so the two don't start together.
void Door_View::sparkle(const SparkleRow& row) {
    burst(row.plist, row.point, row.scaleX, row.scaleY, row.z);
    if (row.praised) {
        sound::play("particles_sound.mp3");
        scheduleOnce(&Door_View::rendomsound, kPraiseDelay);
    }
}

// Calls burst directly instead of sparkle because the finale has its own set of sounds. All three
// clips start in the same call, and the praise voice follows after kPraiseDelay.
void Door_View::View_End_Method(float /*seconds*/) {
    burst(kEndBurst.plist, kEndBurst.point, kEndBurst.scaleX, kEndBurst.scaleY, kEndBurst.z);
    sound::play("particles_sound.mp3");
    sound::play("cheer.mp3");
    sound::play("Claping.mp3");
    scheduleOnce(&Door_View::rendomsound, kPraiseDelay);
}

// Has the timer signature so that scheduleOnce can take it; sparkle, View_End_Method and the
// extinguisher's scrub all delay the voice this way.
void Door_View::rendomsound(float /*seconds*/) { praise::play(); }

// Reads the counters when the timer fires, not when it was scheduled, so the delay a caller picks
// decides which step is looked up. The fire room's tools schedule it 0.5 to 1 s after finishing,
// well before their next step is due at 2.6 or 4.4 s.
void Door_View::Etc_Method(float /*seconds*/) {
    // The toilet's rows first, then the water leak's, then the fire room's; the
    // hidden-object counter is never read. Idle counters hold 1000 and match none.
    for (int problem = 1; problem <= 3; ++problem) {
        // The first row matching both problem and value wins, and the break leaves only this inner
        // scan. One call can therefore show up to three sparkles, one for each problem.
        for (const EtcRow& row : kEtcRows) {
            if (row.problem == problem && row.value == problemStep[static_cast<size_t>(problem)]) {
                sparkle(row.sparkle);
                break;
            }
        }
    }
}

// These one-line methods give each fixed table row a timer callback of its own, so it can be
// scheduled by name. Names count from 1 and tables from 0, so Plug_Particle1 shows entry 0.
void Door_View::Plug_Particle1(float) { sparkle(kPlugSparkles[0]); }
void Door_View::Plug_Particle2(float) { sparkle(kPlugSparkles[1]); }
void Door_View::Plug_Particle3(float) { sparkle(kPlugSparkles[2]); }
void Door_View::Switch_Particle1(float) { sparkle(kSwitchSparkles[0]); }
void Door_View::Switch_Particle2(float) { sparkle(kSwitchSparkles[1]); }
void Door_View::Switch_Particle3(float) { sparkle(kSwitchSparkles[2]); }
void Door_View::Bolt1_ETC(float) { sparkle(kBoltSparkles[0]); }
void Door_View::Bolt2_ETC(float) { sparkle(kBoltSparkles[1]); }
void Door_View::Bolt3_ETC(float) { sparkle(kBoltSparkles[2]); }
void Door_View::Bolt4_ETC(float) { sparkle(kBoltSparkles[3]); }
void Door_View::Crack_Particle1(float) { sparkle(kCrackSparkles[0]); }
void Door_View::Crack_Particle2(float) { sparkle(kCrackSparkles[1]); }
void Door_View::Thinking_Particle1(float) { sparkle(kThinkingSparkle); }
void Door_View::Pipe_Particle1(float) { sparkle(kPipeSparkles[0]); }
void Door_View::Pipe_Particle2(float) { sparkle(kPipeSparkles[1]); }
void Door_View::Pipe_Particle3(float) { sparkle(kPipeSparkles[2]); }
void Door_View::Pipe_Particle4(float) { sparkle(kPipeSparkles[3]); }
void Door_View::Pipe_Particle5(float) { sparkle(kPipeSparkles[4]); }
void Door_View::BeeSpray_Particle1(float) { sparkle(kBeeSpraySparkles[0]); }
void Door_View::BeeSpray_Particle2(float) { sparkle(kBeeSpraySparkles[1]); }
void Door_View::Liquid_Particle1(float) { sparkle(kLiquidSparkles[0]); }
void Door_View::Liquid_Particle2(float) { sparkle(kLiquidSparkles[1]); }
void Door_View::Dustbin_Particle(float) { sparkle(kDustbinSparkle); }
void Door_View::Towel_Particle1(float) { sparkle(kTowelSparkles[0]); }
void Door_View::Towel_Particle2(float) { sparkle(kTowelSparkles[1]); }
void Door_View::TowelIndicator_Method1(float) { sparkle(kTowelIndicators[0]); }
void Door_View::TowelIndicator_Method2(float) { sparkle(kTowelIndicators[1]); }
void Door_View::Trash_Particle1(float) { sparkle(kTrashIndicators[0]); }
void Door_View::Trash_Particle2(float) { sparkle(kTrashIndicators[1]); }
void Door_View::Trash_Particle3(float) { sparkle(kTrashIndicators[2]); }
void Door_View::Trash_Particle4(float) { sparkle(kTrashIndicators[3]); }
void Door_View::Trash_Particle5(float) { sparkle(kTrashIndicators[4]); }
void Door_View::Trash_Particle6(float) { sparkle(kTrashIndicators[5]); }
void Door_View::Trash_Particle7(float) { sparkle(kTrashIndicators[6]); }
void Door_View::Splash_Particle(float) { sparkle(kSplashMarker); }

// The green spray's sparkle stands where the sprayed mark is when it runs.
void Door_View::GreenSpray_Particle1(float) { spraySparkle(1); }
void Door_View::GreenSpray_Particle2(float) { spraySparkle(2); }
// Spots count from 1. kSprayPlaces is indexed from 0 while sprayMarks leaves slot 0 unused, so
// spot 2 reads kSprayPlaces[1] and sprayMarks[2]. A spot below 1 would index before the table.
void Door_View::spraySparkle(int spot) {
    SparkleRow row{kGenPar, kSprayPlaces[spot - 1], 0.25f, 0.25f, 10};
    // The fixed place is the fallback for when the mark list is too short to hold this spot.
    if (static_cast<size_t>(spot) < sprayMarks.size()) {
        row.point = sprayMarks[static_cast<size_t>(spot)]->getPosition();
    }
    sparkle(row);
}

// Slot k of garbage and entry k of kGarbageRest belong to the same piece. The guard comes before
// the table is read; a negative k turns into a huge size_t and is turned away by the same size
// test.
void Door_View::pulseGarbage(int k) {
    if (static_cast<size_t>(k) >= garbage.size() || garbage[static_cast<size_t>(k)] == nullptr) {
        return;
    }
    // Both ends of the pulse are absolute scales, so the piece settles at its own resting size
    // each second, whatever scale it had when the pulse began.
    const float rest = kGarbageRest[k] * design::spriteScale();
    // The pulse is added before the sprite scale is applied, so the swelling keeps its proportion
    // to the design on any screen size.
    const float high = (kGarbageRest[k] + kGarbagePulse) * design::spriteScale();
    // Added on top of whatever the piece runs already, as a release may start a second pulse.
    garbage[static_cast<size_t>(k)]->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, high), engine::ScaleTo::create(0.5f, rest))));
}
void Door_View::TrashScale_1(float) { pulseGarbage(1); }
void Door_View::TrashScale_2(float) { pulseGarbage(2); }
void Door_View::TrashScale_3(float) { pulseGarbage(3); }
void Door_View::TrashScale_4(float) { pulseGarbage(4); }
void Door_View::TrashScale_5(float) { pulseGarbage(5); }
void Door_View::TrashScale_6(float) { pulseGarbage(6); }
void Door_View::TrashScale_7(float) { pulseGarbage(7); }
// Starts at 1 because slot 0 is a placeholder. The other slots are used directly, so they must
// hold nodes by the time this runs.
void Door_View::TrashZorder_Decrease(float) {
    for (size_t k = 1; k < garbage.size(); ++k) {
        garbage[k]->setLocalZOrder(0);
    }
}

// Sounds wrapped as timer callbacks so they can be delayed or repeated; the fire room, for
// instance, schedules ToolBack_Sound five times at 0.2 s intervals while its panel slides.
void Door_View::ThrowTrash_Sound(float) { sound::play("throw.mp3"); }
void Door_View::Dustbin_Sound(float) { sound::play("metaldrop.mp3"); }
void Door_View::BoltRotate_Sound(float) { sound::play("P043_screw_rotate.mp3"); }
void Door_View::BoltPut_Sound(float) { sound::play("P043_screw_putdown.mp3"); }
void Door_View::Spray_Sound(float) { sound::play("cleaningSprayk.mp3"); }
void Door_View::PopupOpen_Sound(float) { sound::play(kDropSound); }
void Door_View::Touchwood_Sound(float) { sound::play(kWoodSound); }
void Door_View::ToolCome_Sound(float) { sound::play("tool_aayu.mp3"); }
void Door_View::ToolBack_Sound(float) { sound::play("Pachhu_gayu.mp3"); }
// Plays the same clip as ToolBack_Sound, so a change of that sound has to be made in both.
void Door_View::ToolBack_Sound2(float) { sound::play("Pachhu_gayu.mp3"); }
