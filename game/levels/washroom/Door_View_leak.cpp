// The water leak: the room's taps, water, towels and pipe, its two close-ups,
// its timed start, and the five jobs in their fixed order: close the basin
// tap, carry the two towels to the rack, drain the standing water with the
// pipe, seal the pipe's cracks between closing and opening its valve, and put
// a new core into the bath tap and screw it tight. Every step is a tap, or a
// tool or towel dropped on its target on the first move that meets it.
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/GridActions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/NodeGrid.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/levels/washroom/Door_View_moves.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace washroom;

namespace {
using engine::Vec2;
using layout::at;
using layout::later;
using sound::play;

// Index of this problem in problemStep, and the key of the rows in the touch tables at the end.
// The step numbers below run from 6 to 30 and are shared between the methods and those tables, so
// a changed number must change in both.
constexpr int kLeak = 2;
constexpr Vec2 kOffScreen{1200, 2000};
// Entry k - 1 places towel k. The soaked towel and its carried twin both start here, so the swap
// at pick-up happens on one spot.
constexpr Vec2 kSoakedTowelPlaces[] = {{770.704346f, 139.200241f}, {390.309814f, 140.400177f}};
constexpr Vec2 kRackPlaces[] = {{994.253723f, 614.400452f}, {954.591675f, 614.400452f}};
// The screwdriver's tip is left of and below the finger.
constexpr Vec2 kDriverTipOffset{-85, -30};
// Last leg of the used tube and screwdriver. Both tools take 1 s to jump, 2 s to work and this 1 s
// to fly home, which is why their thumbnails are shown again at 4 s; change this and those delays
// must follow.
constexpr float kUsedToolHomeSeconds = 1;
// The new core's place in the tap close-up, where it bobs and where it goes back to.
constexpr Vec2 kTapCorePlace{633.690186f, 222.000259f};

// A grid node holding `child`, rippling in 10 s cycles with an instant lens
// between them, whether the child shows or not. The grid covers the child's
// box only, widened to whole points so its picture lines up with the screen's
// pixels: a grid over the whole window would draw a full-screen picture every
// frame for a small puddle. The grid node stays at the scene's origin, so the
// waves and the lens are where they would be over the whole window.
void addRipple(engine::Node* parent, engine::Node* child, engine::Size waveGrid, unsigned waves, float amplitude) {
    engine::NodeGrid* grid = engine::NodeGrid::create();
    grid->addChild(child);
    // The box is measured once, here, so the child must already have its position and scale. A box
    // from x 100.4 to 300.2 gives left 100 and width 301 - 100 = 201.
    const engine::Rect box = child->getBoundingBox();
    const float left = std::floor(box.getMinX());
    const float bottom = std::floor(box.getMinY());
    grid->setGridRect({left, bottom, std::ceil(box.getMaxX()) - left, std::ceil(box.getMaxY()) - bottom});
    parent->addChild(grid);
    // The loop runs on the grid node, not on the child. Stopping the child's actions, as
    // dragDrainPipe does with the water, therefore leaves the ripple running.
    grid->runAction(
        engine::RepeatForever::create(engine::Sequence::create(engine::Waves3D::create(10, waveGrid, waves, amplitude),
                                                               engine::Lens3D::create(0.01f, {12, 4}, {50, 90}, 75))));
}

// Goes out by dy in 1 s and back in the next, so there is no drift however long it runs. A
// negative dy starts downwards.
engine::Action* bob(float dy) {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(1, {0, dy}), engine::MoveBy::create(1, {0, -dy})));
}

// The flow below the basin: six frames on one spot, each on its own loop of
// shows, hides and waits. Frames 3 and 4 loop every second, the others every
// 1.5 s, so they drift against each other.
engine::Action* flowLoop(int frame) {
    using engine::Hide;
    using engine::Sequence;
    using engine::Show;
    // In each loop the waits add up to the cycle: frame 2 has 0.25 + 0.25 + 1 = 1.5 s, frame 4 has
    // 0.75 + 0.25 = 1 s. Every frame shows for 0.25 s per cycle. Frames 1, 2, 5 and 6 share the
    // 1.5 s cycle and show from 0, 0.25, 1 and 1.25 s, so they never overlap one another.
    switch (frame) {
        case 1:
            return engine::RepeatForever::create(
                Sequence::create(Show::create(), wait(0.25f), Hide::create(), wait(1.25f)));
        case 2:
            return engine::RepeatForever::create(
                Sequence::create(wait(0.25f), Show::create(), wait(0.25f), Hide::create(), wait(1)));
        case 3:
            return engine::RepeatForever::create(
                Sequence::create(Show::create(), wait(0.25f), Hide::create(), wait(0.75f)));
        case 4:
            return engine::RepeatForever::create(
                Sequence::create(wait(0.75f), Show::create(), wait(0.25f), Hide::create()));
        case 5:
            return engine::RepeatForever::create(
                Sequence::create(wait(1), Show::create(), wait(0.25f), Hide::create(), wait(0.25f)));
        default:
            return engine::RepeatForever::create(
                Sequence::create(wait(1.25f), Show::create(), wait(0.25f), Hide::create()));
    }
}

}  // namespace

// --- Set-up -------------------------------------------------------------------------------

void Door_View::buildLeakRoom() {
    // Slot 0 of each family stays null so that members are numbered from 1, like their pictures.
    // Loops over a family must start at 1.
    basinTap.assign(1, nullptr);
    for (int k = 1; k <= 2; ++k) {
        basinTap.push_back(addSprite(this, layout::numbered("Basiing_tap%dqxvj.png", k), kOffScreen, 0, false));
    }
    // Picture 1 is the running tap and picture 2 the closed one; closeBasinTap swaps which of them
    // is visible.
    basinTap[1]->setPosition(at({311.887268f, 525.600403f}));
    basinTap[2]->setPosition(at({319.098541f, 529.200378f}));
    basinWater = addSprite(this, "Basing_waterqxvj.png", {313.690094f, 458.40033f}, 0, false);
    bathTapLeak = addParticle(this, "Water_Leak.plist", {950.986023f, 418.800354f}, 0, false);
    bathTapSplash = addParticle(this, "Water_Pop.plist", {634.591614f, 334.800262f}, 0, false);
    bathTap = addSprite(this, "tub_tapqxvj.png", {934.760742f, 426.000305f}, 0, false);
    bathTapCore = addSprite(this, "Tub_inner_tapqxvj.png", {818.479065f, 373.200287f}, 0, false);
    bathTapCore->runAction(bob(-10));
    // The pipe hangs above the top edge; its anchor puts its lower end on its position.
    drainPipe = addSprite(this, "pipeqxvj.png", {522.816895f, 926.400452f}, 0, true);
    drainPipe->setAnchorPoint({0.5f, 0.05f});
    // Made by hand instead of with addSprite because its parent is the grid node that addRipple
    // creates. Position and scale are set first, since addRipple measures the box.
    upperWater = engine::Sprite::create("up_Waterqxvj.png");
    upperWater->setPosition(at({517.408447f, 245.200287f}));
    upperWater->setScale(design::spriteScale());
    upperWater->setVisible(false);
    addRipple(this, upperWater, {10, 5}, 7, 2);
    pipeLeak = addParticle(this, "Water_Leak2.plist", {283.042175f, 382.800323f}, 0, false);
    pipeLeakSplash = addParticle(this, "Water_Pop.plist", {187.73262f, 208.356125f}, 0, false);
    risingWater = addSprite(this, "upqxvj.png", {518.309875f, 319.200287f}, 0, false);
    lowerWater = engine::Sprite::create("Dawn_Waterqxvj.png");
    lowerWater->setPosition(at({520.112671f, 86.400169f}));
    lowerWater->setScale(design::spriteScale());
    lowerWater->setVisible(false);
    addRipple(this, lowerWater, {10, 5}, 7, 2);
    suctionSplash = addParticle(this, "Water_Pop.plist", {519.211243f, 276.800217f}, 0, false);
    flowFrames.assign(1, nullptr);
    for (int k = 1; k <= 6; ++k) {
        // The frames start hidden and are not in the list that Problem2 shows; each becomes
        // visible through its own flowLoop.
        Sprite* frame = addSprite(this, layout::numbered("Flow_Ani%dqxvj.png", k), kOffScreen, 0, false);
        frame->setPosition(at({297.464722f, 344.400299f}));
        flowFrames.push_back(frame);
    }
    soakedTowels.assign(1, nullptr);
    carriedTowels.assign(1, nullptr);
    for (int k = 1; k <= 2; ++k) {
        Sprite* towel = engine::Sprite::create(layout::numbered("Water_towel%dqxvj.png", k));
        towel->setScale(design::spriteScale());
        towel->setVisible(false);
        towel->setPosition(at(kSoakedTowelPlaces[k - 1]));
        addRipple(this, towel, {5, 2}, 9, 7);
        soakedTowels.push_back(towel);
    }
    // The carried twins are plain children of the layer, outside the ripple grids, because they
    // must follow the finger while a grid covers just the box its towel had at set-up.
    for (int k = 1; k <= 2; ++k) {
        Sprite* towel = addSprite(this, layout::numbered("Side_towel%dqxvj.png", k), kOffScreen, 0, false);
        towel->setPosition(at(kSoakedTowelPlaces[k - 1]));
        carriedTowels.push_back(towel);
    }
}

void Door_View::buildLeakCloseUps() {
    valve = addSprite(pipeRepairCloseUp, "Cockqxvj.png", {638.197266f, 668.400452f}, 0, true);
    cracks.assign(1, nullptr);
    // Crack 1 is the upper one and crack 2 the lower. The patch points further down are in the
    // opposite order, so crack k belongs to patch 3 - k.
    constexpr Vec2 kCrackPoints[] = {{427.267548f, 384.000336f}, {428.168976f, 135.60022f}};
    for (int k = 1; k <= 2; ++k) {
        Sprite* crack = addSprite(pipeRepairCloseUp, layout::numbered("Crack0%dqxvj.png", k), kOffScreen, 0, true);
        crack->setPosition(at(kCrackPoints[k - 1]));
        cracks.push_back(crack);
    }
    crackJet = addParticle(pipeRepairCloseUp, "Water_Leak3.plist", {419.154907f, 379.200287f}, 0, true);
    // Patch 2 lies on crack 1 and patch 1 on crack 2.
    patches.assign(1, nullptr);
    constexpr Vec2 kPatchPoints[] = {{428.168976f, 122.400177f}, {432.676056f, 386.400299f}};
    for (int k = 1; k <= 2; ++k) {
        Sprite* patch = addSprite(pipeRepairCloseUp, layout::numbered("fix0%dqxvj.png", k), kOffScreen, 0, true);
        // Transparent but visible, because sealCrack brings the patch in with a fade, which
        // changes opacity and not visibility.
        patch->setOpacity(0);
        patch->setPosition(at(kPatchPoints[k - 1]));
        patches.push_back(patch);
    }
    tapJet = addParticle(tapCloseUp, "Water_Leak5.plist", {269.521027f, 534.400391f}, 0, true);
    tapCore = addSprite(tapCloseUp, "Cock_innerqxvj.png", kTapCorePlace, 0, true);
    tapCore->runAction(bob(10));
    // The hidden twin that follows the finger. The bobbing tapCore stays behind as the thumbnail,
    // so the bob never fights with the drag.
    tapCoreTool = addSprite(tapCloseUp, "Cock_useqxvj.png", kTapCorePlace, 0, false);
}

// --- The timed start ----------------------------------------------------------------------

void Door_View::Problem2(float /*seconds*/) {
    startProblem(kLeak);
    // The list type is spelled out because sprites, particle systems and plain nodes are mixed,
    // and a bare braced list of different pointer types would not compile.
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             leakRoom, upperWater, lowerWater, basinWater, bathTap, bathTapCore, pipeLeak, pipeLeakSplash, bathTapLeak,
             bathTapSplash, basinTap[1], soakedTowels[1], soakedTowels[2]}) {
        node->runAction(engine::Show::create());
    }
    // The id is kept because the loop sounds through the first four jobs, until placeTapCore stops
    // it.
    waterLoopId = sound::audio()->playEffect("Effect_water.mp3", true);
    for (int k = 1; k <= 6; ++k) {
        flowFrames[static_cast<size_t>(k)]->runAction(flowLoop(k));
    }
    scheduleOnce(&Door_View::ToolBack_Sound, 1);
    jumpHintLater(1, {303.60556f, 591.200378f});
    // Step 6 is what the closeBasinTap row waits for, so taps on the basin tap count from 1.1 s
    // on.
    stepLater(kLeak, 1.1f, 6);
}

// --- Job 1, the basin tap -----------------------------------------------------------------

bool Door_View::closeBasinTap() {
    if (!basinTap[1]->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    // No row in the touch tables asks for step 7, so a second tap during the next 1.1 s cannot
    // close the tap again. The other jobs use the same pattern: an in-between step at once, the
    // next open step by timer.
    problemStep[kLeak] = 7;
    acceptTap("put_on_tray_metal.mp3");
    basinTap[1]->setVisible(false);
    basinTap[2]->setVisible(true);
    for (size_t k = 1; k < flowFrames.size(); ++k) {
        // The loop has to be stopped before hiding, or its next Show would bring the frame back.
        flowFrames[k]->stopAllActions();
        flowFrames[k]->setVisible(false);
    }
    // The soaked towels' places are marked from 5 s on, twenty times, 10 s apart.
    schedule(&Door_View::TowelIndicator_Method1, 10, 19, 5);
    schedule(&Door_View::TowelIndicator_Method2, 10, 19, 5);
    scheduleOnce(&Door_View::rendomsound, 0.5f);
    slideHintLater(1, {359.661896f, 111.600197f}, {927.5495f, 688.800476f});
    stepLater(kLeak, 1.1f, 8);
    return true;
}

// --- Job 2, the towels --------------------------------------------------------------------

bool Door_View::pickTowel1() { return pickTowel(1); }
bool Door_View::pickTowel2() { return pickTowel(2); }

// A towel's state is 0 on the floor, 1 in the hand, 2 on its way to or on the rack, and 3 once the
// job is closed. The step stays at 8 throughout, so the towels can go in either order and the
// state alone keeps a racked one from being picked up again.
bool Door_View::pickTowel(int k) {
    const auto i = static_cast<size_t>(k);
    if (towelState[i] != 0 ||
        !takeUp(soakedTowels[i], {carriedTowels[i]}, {soakedTowels[i]}, soakedTowels[i]->getPosition())) {
        return false;
    }
    towelState[i] = 1;
    carriedTowels[i]->setVisible(true);
    // 3 - i is the other towel: 2 for 1 and 1 for 2. The one in the hand gets the higher z and is
    // drawn over it.
    carriedTowels[3 - i]->setLocalZOrder(1);
    carriedTowels[i]->setLocalZOrder(2);
    towelMarkers[i]->setVisible(true);
    return true;
}

bool Door_View::carryTowel1() { return carryTowel(1); }
bool Door_View::carryTowel2() { return carryTowel(2); }

bool Door_View::carryTowel(int k) {
    const auto i = static_cast<size_t>(k);
    Sprite* towel = carriedToFinger(towelState, carriedTowels, i);
    if (towel == nullptr) {
        return false;
    }
    Sprite* marker = towelMarkers[i];
    // True here means the drag was handled although the towel has not reached its marker yet.
    if (!dropsOn(towel, marker)) {
        return true;
    }
    // Set on the first contact, so later moves of the same drag no longer treat the towel as
    // carried and the jump to the rack is left undisturbed.
    towelState[i] = 2;
    marker->setVisible(false);
    play(kDropSound);
    towel->stopAllActions();
    towel->runAction(engine::JumpTo::create(1, at(kRackPlaces[i - 1]), 100, 1));
    // The delay matches the 1 s jump, so the particles come as the towel lands.
    scheduleOnce(k == 1 ? &Door_View::Towel_Particle1 : &Door_View::Towel_Particle2, 1);
    // Each towel stops the marking of the other towel's place, as the game always did.
    unschedule(k == 1 ? &Door_View::TowelIndicator_Method2 : &Door_View::TowelIndicator_Method1);
    return true;
}

// Tried on moves at any step, so the states are its guard. States 2 and 0 do nothing; 2 and 2
// become 3 and 3, after which the test fails and the job cannot close twice.
bool Door_View::towelsDone() {
    if (!closeJob(towelState, 2, 3)) {
        return false;
    }
    problemStep[kLeak] = 9;
    // The pipe comes down from 2 s to 3 s, the ring shows at 3 s and step 10 opens at 3.1 s. The
    // order matters because pickDrainPipe reads the pipe's position at the touch, which must be
    // its resting place.
    drainPipe->runAction(engine::Sequence::create(wait(2), engine::MoveBy::create(1, {0, -300})));
    later(this, 2, [] { play("mechanical.mp3"); });
    showLater(pipeDropRing, 3);
    scheduleOnce(&Door_View::ToolBack_Sound, 1);
    scheduleOnce(&Door_View::Etc_Method, 1.5f);
    slideHintLater(3, {483.154907f, 614.400452f}, {494.87323f, 148.800201f});
    stepLater(kLeak, 3.1f, 10);
    return true;
}

void Door_View::returnTowels() {
    returnCarried(towelState, [this](size_t k) {
        towelMarkers[k]->setVisible(false);
        flyHome(carriedTowels[k], DV::Flight::FlyHide, toolHome);
        // The soaked towel reappears after kHomeSeconds, the flight time flyHome uses by default,
        // so it replaces its twin just as that one arrives and hides. showLater tags the action,
        // so a new pick-up can cancel it.
        showLater(soakedTowels[k], kHomeSeconds);
    });
}

// --- Job 3, the drain pipe ----------------------------------------------------------------

bool Door_View::pickDrainPipe() {
    // Unlike the other tools the pipe has no twin: the sprite itself is dragged, so nothing is
    // hidden. Its hit box is taken along as a second node.
    if (!takeUp(drainPipe, {drainPipe, pipeHitBox}, {}, drainPipe->getPosition())) {
        return false;
    }
    problemStep[kLeak] = 11;
    return true;
}

bool Door_View::dragDrainPipe() {
    drainPipe->setPosition(finger);
    pipeHitBox->setPosition(finger);
    // The drop is tested with the hit box and not the pipe's own box, so both must be moved to the
    // finger before this line.
    if (!dropsOn(pipeHitBox, pipeDropRing)) {
        return true;
    }
    problemStep[kLeak] = 12;
    park(pipeDropRing);
    play(kDropSound);
    later(this, 0.5f, [] { play("splash_on_water.mp3"); });
    later(this, 1, [] { play("water_suck.mp3"); });
    later(this, 4, [] { play("mechanical.mp3"); });
    stepLater(kLeak, 5.1f, 13);
    scheduleOnce(&Door_View::Splash_Particle, 0.5f);
    suctionSplash->runAction(
        engine::Sequence::create(wait(1), engine::Show::create(), wait(2), engine::Hide::create()));
    // The timeline the other delays here follow: jump to 1 s, suck until 3 s, fly back until 4 s,
    // rise out of view until 5 s. The suction splash shows from 1 s to 3 s, the water fades in the
    // same span, and step 13 opens at 5.1 s.
    drainPipe->runAction(engine::Sequence::create(engine::JumpTo::create(1, at({520.112671f, 84.000191f}), 100, 1),
                                                  wait(2), flyTo(toolHome, 1), engine::MoveBy::create(1, {0, 300})));
    // Two strokes of 0.9 s. Between them the sprite is hidden for 0.1 s while it drops back 450,
    // so the return is not seen; the second stroke ends at 2.9 s.
    risingWater->runAction(engine::Sequence::create(wait(1), engine::Show::create(),
                                                    engine::MoveBy::create(0.9f, {0, 450}), engine::Hide::create(),
                                                    engine::MoveBy::create(0.1f, {0, -450}), engine::Show::create(),
                                                    engine::MoveBy::create(0.9f, {0, 450}), engine::Hide::create()));
    for (Sprite* water : {upperWater, lowerWater}) {
        water->stopAllActions();
        water->runAction(engine::Sequence::create(wait(1), engine::FadeOut::create(2)));
    }
    scheduleOnce(&Door_View::Etc_Method, 3);
    jumpHintLater(5, {276.7323f, 451.200348f});
    return true;
}

// --- Job 4, the pipe repair ---------------------------------------------------------------

bool Door_View::openLeakCloseUp(Sprite* place, engine::Layer* closeUp, Sprite* marker, int opening) {
    if (!openCloseUp(kLeak, opening, place, closeUp)) {
        return false;
    }
    park(place);
    showLater(marker, 1);
    stepLater(kLeak, 1.1f, opening + 1);
    return true;
}

bool Door_View::openPipeRepair() { return openLeakCloseUp(pipeRepairRing, pipeRepairCloseUp, valveMarker, 14); }

bool Door_View::closeValve() {
    if (!valve->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    problemStep[kLeak] = 16;
    // Hidden but not parked, because cracksDone shows this marker again in the same place for the
    // valve's opening. openValve parks it for good.
    valveMarker->setVisible(false);
    acceptTap();
    play("Valve.mp3");
    // The angles are absolute: 100 here and -100 in openValve. The jet is hidden after 1 s, when
    // the turn is complete.
    valve->runAction(engine::RotateTo::create(1, 100));
    hideLater(crackJet, 1);
    for (Sprite* node : {tubeFrame, tubeIcon, tubeLock}) {
        slideBy(node, kSlideSeconds, kSlide, true);
    }
    unlockBurst(tubeLock, 2);
    showLater(crackMarkers[1], 2);
    showLater(crackMarkers[2], 2);
    scheduleOnce(&Door_View::ToolBack_Sound, 1);
    scheduleOnce(&Door_View::Etc_Method, 1);
    slideHintLater(2, {68.506874f, 313.200256f}, {400.225311f, 345.600311f});
    // Follows the tube's unlocking and the crack markers, both at 2 s, so the tube cannot be taken
    // before its targets show.
    stepLater(kLeak, 2.1f, 17);
    return true;
}

bool Door_View::pickTube() {
    if (!pickUpTool(kLeak, 18, tubeIcon, {tubeTool}, crackState)) {
        return false;
    }
    // The tool starts on its thumbnail and must be shown at each pick-up, since both its release
    // flight and its run in sealCrack end with a Hide.
    tubeTool->setPosition(tubeIcon->getPosition());
    tubeTool->setVisible(true);
    return true;
}

bool Door_View::sealCrack() {
    tubeTool->setPosition(finger);
    // The rub on each crack: where the tube lands, and where it rubs to and back from.
    constexpr Vec2 kLand[] = {{512, 417.600342f}, {485.859161f, 158.400192f}};
    constexpr Vec2 kRub[] = {{469.633789f, 346.800293f}, {485.859161f, 74.400154f}};
    for (size_t k = 1; k <= 2; ++k) {
        Sprite* marker = crackMarkers[k];
        // A sealed crack is skipped, and the return below ends the search at the first hit, so one
        // drop seals one crack even if the tube meets both markers.
        if (crackState[k] != 0 || !dropsOn(tubeTool, marker)) {
            continue;
        }
        // Step 19 stops the drag and blocks a new pick-up while the tube works. The timer below
        // goes back to 17, where the tube can be taken for the other crack.
        problemStep[kLeak] = 19;
        crackState[k] = 1;
        park(marker);
        play(kDropSound);
        later(this, 1, [] { play("Rubbing_Short.mp3"); });
        tubeTool->stopAllActions();
        // Lands at 1 s, rubs until 3 s and is home at 4 s. Meanwhile the patch fades in from 1 s
        // to 3 s and the crack fades out from 3 s to 4 s, so the patch is fully there before the
        // crack goes.
        tubeTool->runAction(engine::Sequence::create(engine::JumpTo::create(1, at(kLand[k - 1]), 100, 1),
                                                     engine::MoveTo::create(1, at(kRub[k - 1])),
                                                     engine::MoveTo::create(1, at(kLand[k - 1])),
                                                     flyTo(toolHome, kUsedToolHomeSeconds), engine::Hide::create()));
        showLater(tubeIcon, 4);
        patches[3 - k]->runAction(engine::Sequence::create(wait(1), engine::FadeIn::create(2)));
        cracks[k]->runAction(engine::Sequence::create(wait(3), engine::FadeOut::create(1)));
        scheduleOnce(k == 1 ? &Door_View::Crack_Particle1 : &Door_View::Crack_Particle2, 3);
        stepLater(kLeak, 4.1f, 17);
        return true;
    }
    return false;
}

// The second crack's sealing lets this check run in the same move event: were
// it to wait for a later move, a child who lifts the finger at once would find
// the tube back in its panel and no crack left to seal, with nothing to move
// the problem on until some later drag happened to pass this way.
bool Door_View::cracksDone() {
    // Crack states go 0 open, 1 sealed, 2 job closed. Moving both from 1 to 2 makes this run once,
    // though it is tried on moves at any step.
    if (!closeJob(crackState, 1, 2)) {
        return false;
    }
    problemStep[kLeak] = 19;
    // The tube job closes without the star voice.
    flyBadge(tubeBadge, tubeLock, 4.2f, 0);
    showLater(tubeLock, 5.7f);
    for (Sprite* node : {tubeFrame, tubeIcon, tubeLock, tubeBadge}) {
        slideOut(node, 5.7f);
    }
    showLater(valveMarker, 6.7f);
    scheduleOnce(&Door_View::ToolBack_Sound, 5.7f);
    // The second sealing has its own timer that sets step 17 at 4.1 s. This one sets 19 again
    // right after it, so the tube is not offered while its panel leaves; step 20 then opens the
    // valve at 6.8 s, just after its marker shows. Keep this delay above the 4.1 s in sealCrack.
    stepLater(kLeak, 4.15f, 19);
    stepLater(kLeak, 6.8f, 20);
    return true;
}

bool Door_View::openValve() {
    if (!valve->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    problemStep[kLeak] = 21;
    park(valveMarker);
    acceptTap();
    play("Valve.mp3");
    valve->runAction(engine::RotateTo::create(1, -100));
    pipeLeak->setVisible(false);
    pipeLeakSplash->setVisible(false);
    // Waits for the 1 s turn, then shrinks for 0.5 s. Step 22 comes at 2.1 s, when the room is in
    // view again.
    pipeRepairCloseUp->runAction(engine::Sequence::create(wait(1), closeUpTo(0)));
    scheduleOnce(&Door_View::Etc_Method, 1.5f);
    jumpHintLater(2, {950.986023f, 468.800354f});
    stepLater(kLeak, 2.1f, 22);
    return true;
}

// --- Job 5, the tap repair ----------------------------------------------------------------

bool Door_View::openTapRepair() {
    if (!openLeakCloseUp(tapRepairRing, tapCloseUp, tapDropRing, 23)) {
        return false;
    }
    slideHintLater(1, {621.070496f, 178.800201f}, {238.873138f, 493.200348f});
    return true;
}

bool Door_View::pickTapCore() {
    // The home is the fixed place and not getPosition(), because the core is bobbing and could be
    // up to 10 points off at the touch.
    if (!takeUp(tapCore, {tapCoreTool}, {tapCore}, at(kTapCorePlace))) {
        return false;
    }
    problemStep[kLeak] = 25;
    tapCoreTool->setVisible(true);
    return true;
}

bool Door_View::placeTapCore() {
    tapCoreTool->setPosition(finger);
    if (!dropsOn(tapCoreTool, tapDropRing)) {
        return true;
    }
    problemStep[kLeak] = 26;
    // Not parked: the ring's box stays the screwdriver's target.
    tapDropRing->setVisible(false);
    play(kDropSound);
    later(this, 1, [] { play("put_on_tray_metal.mp3"); });
    // Ends the loop Problem2 started. The leak in the room view stays visible until tightenTapCore
    // hides it.
    sound::audio()->stopEffect(waterLoopId);
    hideLater(tapJet, 1);
    tapCoreTool->runAction(engine::JumpTo::create(1, at({269.521027f, 523.200378f}), 100, 1));
    for (Sprite* node : {leakDriverFrame, leakDriverIcon, leakDriverLock}) {
        slideBy(node, kSlideSeconds, kSlide, true);
    }
    unlockBurst(leakDriverLock, 2);
    scheduleOnce(&Door_View::Etc_Method, 1);
    slideHintLater(2, {27.943478f, 351.600311f}, {241.577362f, 498.000366f});
    stepLater(kLeak, 2.1f, 27);
    return true;
}

bool Door_View::pickLeakDriver() {
    // Both frames and the hit box are taken, but just frame 1 is shown; frame 2 stays hidden until
    // the two take turns in tightenTapCore.
    if (!pickUpTool(kLeak, 28, leakDriverIcon, {leakDriverTool[1], leakDriverTool[2], leakDriverHitBox})) {
        return false;
    }
    leakDriverTool[1]->setVisible(true);
    return true;
}

bool Door_View::tightenTapCore() {
    leakDriverTool[1]->setPosition(finger);
    leakDriverTool[2]->setPosition(finger);
    // The hit box sits at the tip, not under the finger: with the finger at (500, 300) it is at
    // (415, 270). Frame 2 is moved along while hidden so that the later swap happens in place.
    leakDriverHitBox->setPosition(finger + kDriverTipOffset);
    if (!dropsOn(leakDriverHitBox, tapDropRing)) {
        return true;
    }
    problemStep[kLeak] = 29;
    park(tapDropRing);
    play(kDropSound);
    for (engine::Node* node : std::initializer_list<engine::Node*>{bathTapLeak, bathTapSplash, bathTapCore}) {
        node->setVisible(false);
    }
    // The two frames take turns every 0.25 s for 2 s, then fly home.
    for (size_t k = 1; k <= 2; ++k) {
        const bool first = k == 1;
        // One turn lasts 0.5 s and four make the 2 s. The frames run in opposite phase, and a turn
        // ends with frame 1 shown and frame 2 hidden, so a single screwdriver is seen flying home.
        engine::FiniteTimeAction* turn =
            first ? engine::Sequence::create(wait(0.25f), engine::Hide::create(), wait(0.25f), engine::Show::create())
                  : engine::Sequence::create(wait(0.25f), engine::Show::create(), wait(0.25f), engine::Hide::create());
        leakDriverTool[k]->stopAllActions();
        leakDriverTool[k]->runAction(engine::Sequence::create(
            engine::JumpTo::create(1, at({365.070374f, 568.800415f}), 100, 1), engine::Repeat::create(turn, 4),
            flyTo(toolHome, kUsedToolHomeSeconds), engine::Hide::create()));
    }
    // Three sounds, at 1, 1.5 and 2 s, beginning when the screwdriver lands.
    schedule(&Door_View::BoltRotate_Sound, 0.5f, 2, 1);
    showLater(leakDriverIcon, 4);
    showLater(leakDriverLock, 5.5f);
    flyBadge(leakDriverBadge, leakDriverLock, 4);
    later(this, 4.5f, [] { play("character give star.mp3"); });
    for (Sprite* node : {leakDriverIcon, leakDriverFrame, leakDriverLock, leakDriverBadge}) {
        slideOut(node, 5.5f);
    }
    // Starts when the panel slot, leaving from 5.5 s, has gone, and is done at 7 s, when the next
    // button slides in. Step 30 has no row in the touch tables, so the leak then takes no more
    // touches.
    tapCloseUp->runAction(engine::Sequence::create(wait(6.5f), closeUpTo(0)));
    slideBy(nextButton, 7, kSlide, false);
    scheduleOnce(&Door_View::View_End_Method, 7);
    stepLater(kLeak, 7.1f, 30);
    return true;
}

// --- The touch tables ---------------------------------------------------------------------

namespace {
// One row per step that accepts a touch, with two at step 8, one for each towel. Steps missing
// here, such as 7, 9 or 12, are the pauses while an animation plays. The rows with true are the
// plain taps; the others begin a drag.
constexpr DV::StepBlock kLeakBeganRows[] = {
    {kLeak, 6, &DV::closeBasinTap, true},
    {kLeak, 8, &DV::pickTowel1},
    {kLeak, 8, &DV::pickTowel2},
    {kLeak, 10, &DV::pickDrainPipe},
    {kLeak, 13, &DV::openPipeRepair, true},
    {kLeak, 15, &DV::closeValve, true},
    {kLeak, 17, &DV::pickTube},
    {kLeak, 20, &DV::openValve, true},
    {kLeak, 22, &DV::openTapRepair, true},
    {kLeak, 24, &DV::pickTapCore},
    {kLeak, 27, &DV::pickLeakDriver},
};
// Rows with a fixed step are drags of a single tool. The kAnyValue rows guard themselves by item
// states: cracksDone could not ask for step 18, for example, because sealCrack has already set 19
// by then.
constexpr DV::StepBlock kLeakMovedRows[] = {
    {kLeak, DV::kAnyValue, &DV::carryTowel1},
    {kLeak, DV::kAnyValue, &DV::carryTowel2},
    {kLeak, DV::kAnyValue, &DV::towelsDone},
    {kLeak, 11, &DV::dragDrainPipe},
    {kLeak, 18, &DV::sealCrack},
    {kLeak, DV::kAnyValue, &DV::cracksDone},
    {kLeak, 25, &DV::placeTapCore},
    {kLeak, 28, &DV::tightenTapCore},
};

// The pipe flies back and stays visible, being its own thumbnail. The tools below hide on arrival,
// where their thumbnail takes over.
constexpr DV::FlyBack kPipeBack[] = {{.node = {.sprite = &DV::drainPipe}, .flight = DV::Flight::Fly}};
constexpr DV::FlyBack kTubeBack[] = {{.node = {.sprite = &DV::tubeTool}, .flight = DV::Flight::FlyHide}};
constexpr DV::FlyBack kCoreBack[] = {{.node = {.sprite = &DV::tapCoreTool}, .flight = DV::Flight::FlyHide}};
constexpr DV::FlyBack kDriverBack[] = {
    {.node = {.family = &DV::leakDriverTool, .member = 1}, .flight = DV::Flight::FlyHide},
    {.node = {.family = &DV::leakDriverTool, .member = 2}, .flight = DV::Flight::FlyHide}};
// `held` is the step at which the tool is in the hand. A drop that landed has already moved the
// step on, 11 to 12 for the pipe, so lifting the finger afterwards does not match the rule and the
// tool's own animation goes on.
constexpr DV::ReleaseRule kLeakRules[] = {
    {.problem = kLeak, .held = 11, .flights = kPipeBack, .hint = true},
    {.problem = kLeak, .held = 18, .flights = kTubeBack, .thumbnail = &DV::tubeIcon},
    {.problem = kLeak, .held = 25, .flights = kCoreBack, .thumbnail = &DV::tapCore, .hint = true},
    {.problem = kLeak, .held = 28, .flights = kDriverBack, .thumbnail = &DV::leakDriverIcon, .hint = true},
};
// The towels come as a check because their carrying is kept in towelState and not in a step of its
// own; the four tools go by their rules.
constexpr DV::ReleaseStage kLeakStages[] = {
    {.check = &DV::returnTowels}, {.rule = &kLeakRules[0]}, {.rule = &kLeakRules[1]},
    {.rule = &kLeakRules[2]},     {.rule = &kLeakRules[3]},
};
}  // namespace

// The spans only point at the arrays above, which live as long as the program, and take their
// length from them, so a new row needs no count changed.
const std::span<const Door_View::StepBlock> Door_View::kLeakBegan{kLeakBeganRows};
const std::span<const Door_View::StepBlock> Door_View::kLeakMoved{kLeakMovedRows};
const std::span<const Door_View::ReleaseStage> Door_View::kLeakRelease{kLeakStages};
