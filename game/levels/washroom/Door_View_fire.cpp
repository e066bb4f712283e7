// The fire room: its dust, wall patch, stains, fires and smoke, its timed
// start with the tool panel sliding in, and its five tools in their fixed
// order: the fan blows the smoke out, the extinguisher puts the four fires
// out, the cleaning machine scrubs the stains, the paper wipes the wall and the
// broom sweeps the floor. Each is a scrub step of the common tool step; after
// the broom the panel leaves and the electric box on the wall waits to be
// opened (Door_View_fire_box.cpp). The touch tables of both halves are here.
#include <array>
#include <span>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/levels/washroom/Door_View_moves.h"
#include "game/levels/washroom/Door_View_nodes.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace washroom;

namespace {
using engine::Vec2;
using layout::at;
using layout::later;
using sound::audio;
using sound::play;

// The problem number that selects this room's step counter, and the last of the three Etc_Method
// goes through.
constexpr int kFire = 3;
// Used twice by buildFireRoom, for the burning and the put-out particles, so that entry k of both
// lists stands on the same spot.
constexpr Vec2 kFirePoints[] = {
    {225.352005f, 181.200256f}, {402.929535f, 274.800262f}, {611.154968f, 282.000275f}, {493.971832f, 86.400169f}};
constexpr Vec2 kSmokePoints[] = {{200, -30}, {800, -30}};
constexpr Vec2 kBroomDustPoints[] = {{321.802765f, 82.800163f}, {566.084595f, 70.800171f}, {899.605835f, 126.000206f}};
constexpr Vec2 kStainPoints[] = {{492.169006f, 260.400269f}, {789.633972f, 128.400177f}, {227.1548f, 156.000229f}};
constexpr Vec2 kPaperDirtPoint{576.901489f, 525.600403f};
constexpr Vec2 kCo2SprayPoint{40.563194f, 510.000397f};
// Distance each cloud moves for one blowing move. Ten such moves shift the left cloud 18.3 to the
// left and the right one 18.3 to the right, widening the gap by 36.6.
constexpr float kSmokeDrift = 1.83f;
// Serves both as the tool's flight time and as the delay before its panel icon reappears, so the
// icon comes back as the tool lands. Change one use without the other and the two would overlap or
// leave a gap.
constexpr float kUsedToolHomeSeconds = 1;
// Slightly later than kFirstUnlock, so the fan can't be picked up before its lock has begun to
// open.
constexpr float kStartReady = 2.9f;
constexpr float kFirstUnlock = 2.8f;

// Where each finished stain and dust heap sparkles, and how big.
constexpr PatchSparkle kStainSparkles[] = {
    {{482.25351f, 255.60025f}, 0.5f}, {{798.64801f, 121.200226f}, 0.4f}, {{227.1548f, 168.000214f}, 0.25f}};
// Entry 0 belongs to dust heap 1, as the heap list itself keeps slot 0 empty.
constexpr PatchSparkle kDustSparkles[] = {
    {{319.098541f, 85.200218f}, 0.4f}, {{581.408508f, 80.400162f}, 0.5f}, {{833.802917f, 168.000214f}, 0.25f}};

/// What every fire-room tool does when its bar reaches the window, beyond its
/// own targets and its flight home: the slot it came from, what unlocks next,
/// the hint that points there and when the next tool is ready.
struct FireToolEnd {
    // The step while the tool is held. It is also the key toolEnd searches by, and the next tool's
    // ready step is computed from it as inUse + 2.
    int inUse;
    // Pointers to members let the table be a compile-time constant that names the view's sprites;
    // fireToolFinished applies them to the actual view.
    DV::Sprite* DV::*icon;
    DV::Sprite* DV::*lock;
    DV::Sprite* DV::*tick;
    DV::Sprite* DV::*nextLock;     // null after the broom
    DV::Sprites DV::*nextMarkers;  // shown when the next tool unlocks, or null
    // Kept shorter than readyDelay in every row, so Etc_Method looks at the counter before the
    // next ready step is set.
    float etcDelay;
    // 1 gives a sliding hint between the two points; any other value gives a jumping hint, which
    // uses hintFrom and ignores hintTo.
    int hintMode;
    Vec2 hintFrom;  // A for a slide, C for a jump
    Vec2 hintTo;
    float hintDelay;
    // In every row 0.1 s after hintDelay, so the hint is started just before the next touch is
    // accepted.
    float readyDelay;
};
// clang-format off
constexpr FireToolEnd kFireToolEnds[] = {
    {7,  &DV::fanIcon,       &DV::fanLock,       &DV::fanTick,       &DV::co2Lock,       &DV::fireMarkers,      1,    1, {63.098427f, 434.40033f},  {374.084442f, 244.800232f}, 2.5f, 2.6f},
    {10, &DV::co2Icon,       &DV::co2Lock,       &DV::co2Tick,       &DV::cleanerLock,   &DV::stainMarkers,     0.5f, 1, {65.802673f, 318.000305f}, {435.380249f, 247.200287f}, 2.5f, 2.6f},
    {13, &DV::cleanerIcon,   &DV::cleanerLock,   &DV::cleanerTick,   &DV::paperLock,     nullptr,               1,    1, {61.295601f, 196.800217f}, {510.197174f, 514.800354f}, 2.5f, 2.6f},
    {16, &DV::paperIcon,     &DV::paperLock,     &DV::paperTick,     &DV::fireBroomLock, &DV::broomDustMarkers, 1,    1, {55.887154f, 70.800171f},  {274.929474f, 49.200207f},  2.5f, 2.6f},
    {19, &DV::fireBroomIcon, &DV::fireBroomLock, &DV::fireBroomTick, nullptr,            nullptr,               1,    2, {873.464905f, 700.800476f}, {},                        4.3f, 4.4f},
};
// clang-format on

const FireToolEnd& toolEnd(int inUse) {
    // Falls back to the fan's row for an unknown step, so a new tool needs its own row here or it
    // would end like the fan. The five steps passed in this file (7, 10, 13, 16 and 19) all have
    // one.
    for (const FireToolEnd& end : kFireToolEnds) {
        if (end.inUse == inUse) return end;
    }
    return kFireToolEnds[0];
}

}  // namespace

// --- Set-up -------------------------------------------------------------------------------

void Door_View::buildFireRoom() {
    // Each list starts with a null slot 0 so that indices match the picture numbers, which is why
    // loops and spans over these lists begin at 1. Everything here is built hidden and Problem3
    // shows it, apart from the put-out particles, which wait for co2Scrub.
    broomDusts.assign(1, nullptr);
    for (int k = 1; k <= 3; ++k) {
        broomDusts.push_back(
            addSprite(this, layout::numbered("Broom_Dust%dqxvj.png", k), kBroomDustPoints[k - 1], 0, false));
    }
    paperDirt = addSprite(this, "Paper_Dirtqxvj.png", kPaperDirtPoint, 0, false);
    stains.assign(1, nullptr);
    for (int k = 1; k <= 3; ++k) {
        stains.push_back(addSprite(this, layout::numbered("Dirt_Cleaner%dqxvj.png", k), kStainPoints[k - 1], 0, false));
    }
    // Fires and put-out bursts are parallel lists: index k also matches fireBoxes[k] and
    // fireMarkers[k], and co2Scrub relies on that when it swaps one picture for the other.
    fireParticles.assign(1, nullptr);
    putOutParticles.assign(1, nullptr);
    for (const Vec2 point : kFirePoints) {
        fireParticles.push_back(addParticle(this, "Vimor_fire.plist", point, 0, false));
    }
    for (const Vec2 point : kFirePoints) {
        putOutParticles.push_back(addParticle(this, "Olvayeluk.plist", point, 0, false));
    }
    smokeParticles.assign(1, nullptr);
    for (const Vec2 point : kSmokePoints) {
        smokeParticles.push_back(addParticle(this, "Smoke3.plist", point, 0, false));
    }
}

void Door_View::buildFireCloseUp() {
    // Everything below becomes a child of the close-up layer rather than of the room, so the layer
    // has to exist before this runs.
    engine::Layer* box = electricBoxCloseUp;
    constexpr Vec2 kSwitchPoints[] = {
        {419.281677f, 492.000366f}, {564.281677f, 492.000366f}, {709.281677f, 492.000366f}};
    constexpr Vec2 kScrewPoints[] = {
        {366.873169f, 343.200287f}, {718.422607f, 346.800293f}, {715.718384f, 250.800247f}, {365.971802f, 253.200302f}};
    constexpr Vec2 kPlugInPoints[] = {
        {423.661896f, 144.000214f}, {547.154907f, 144.000214f}, {667.943787f, 139.200241f}};
    constexpr Vec2 kSparkPoints[] = {{425.464722f, 277.200256f}, {549.859131f, 283.200256f}, {672.450745f, 279.60025f}};
    constexpr Vec2 kPlugOutPoints[] = {
        {423.661896f, 104.000214f}, {547.154907f, 104.000214f}, {667.943787f, 99.200241f}};
    // The on and off pictures of a switch share one point, and flipping it means showing one and
    // hiding the other. All three start in the on state.
    switchesOn.assign(1, nullptr);
    switchesOff.assign(1, nullptr);
    for (const Vec2 point : kSwitchPoints) {
        switchesOn.push_back(addSprite(box, "Switch_onqxvj.png", point, 0, true));
    }
    for (const Vec2 point : kSwitchPoints) {
        switchesOff.push_back(addSprite(box, "Switch_offqxvj.png", point, 0, false));
    }
    dirtyBoard = addSprite(box, "Green_Board_Dirtyqxvj.png", {544.450684f, 290.400299f}, 0, true);
    // Built hidden at a negative height, away from the dirty board whose place is near y 290.
    cleanBoard = addSprite(box, "Green_Boardqxvj.png", {549.859131f, -407.599854f}, 0, false);
    coverBoard = addSprite(box, "Boardqxvj.png", {545.352112f, 290.400299f}, 0, true);
    // Outer and inner lists both keep slot 0 empty, so screws[2][1] is the first frame of the
    // second screw. The three frames of a screw lie on one point and only frame 1 starts visible.
    screws.assign(1, {});
    for (const Vec2 point : kScrewPoints) {
        Sprites frames(1, nullptr);
        for (int frame = 1; frame <= 3; ++frame) {
            frames.push_back(addSprite(box, layout::numbered("Screw_Ani%dqxvj.png", frame), point, 20, frame == 1));
        }
        screws.push_back(frames);
    }
    plugsIn.assign(1, nullptr);
    for (int k = 1; k <= 3; ++k) {
        plugsIn.push_back(addSprite(box, layout::numbered("Green_Half%dqxvj.png", k), kPlugInPoints[k - 1], 0, true));
    }
    sparkParticles.assign(1, nullptr);
    for (const Vec2 point : kSparkPoints) {
        sparkParticles.push_back(addParticle(box, "Electric_Particle.plist", point, 0, false));
    }
    // Pulled-out plugs start hidden, exactly 40 design units from the matching plugged-in picture
    // in y: 144 against 104 for the first, 139.2 against 99.2 for the third.
    plugsOut.assign(1, nullptr);
    for (int k = 1; k <= 3; ++k) {
        Sprite* plug = addSprite(box, layout::numbered("Green_Full%dqxvj.png", k), kPlugOutPoints[k - 1], 0, false);
        // Positions of this sprite refer to a point at 83% of its height instead of its middle, so
        // the points above, and anything that later moves the plug, must be read that way.
        plug->setAnchorPoint({0.5f, 0.83f});
        plugsOut.push_back(plug);
    }
}

// The close-up's contents only need to come after the box picture in their
// layer, so they are built here with the rest, once every node exists.
void Door_View::finishFireNodes() {
    buildFireCloseUp();
    // Where it is placed here matters later: co2PickUp stores the spray's position as toolHome2,
    // the point it flies back to.
    co2Spray = addParticle(this, "Fire_Extinguisherk.plist", kCo2SprayPoint, 12, false);
    // The fan's blades spin about their hub.
    fanParts[2]->setAnchorPoint({0.44f, 0.52f});
    boxDriverIcon->setFlippedX(true);
}

// --- The timed start ----------------------------------------------------------------------

void Door_View::Problem3(float /*seconds*/) {
    // Runs as a timeline from this call: room pictures at once, crackle and first slide sound at 1
    // s, the bar frame at 1.8 s, the fan's lock and the hint at 2.8 s, and step 6 at 2.9 s. Step 6
    // is what the fan's touch row waits for.
    startProblem(kFire);
    fireRoomBg->setVisible(true);
    for (size_t k = 1; k < smokeParticles.size(); ++k) {
        smokeParticles[k]->setVisible(true);
    }
    for (size_t k = 1; k < fireParticles.size(); ++k) {
        fireParticles[k]->setVisible(true);
    }
    paperDirt->setVisible(true);
    // The members are listed by number because slot 0 of both lists is null and must not be
    // touched.
    for (Sprite* patch : {broomDusts[1], broomDusts[2], broomDusts[3], stains[1], stains[2], stains[3]}) {
        patch->setVisible(true);
    }
    // Slot k comes in 0.2 s after slot k - 1, each with its background, icon and lock.
    Sprite* const slots[][2] = {{fanIcon, fanLock},
                                {co2Icon, co2Lock},
                                {cleanerIcon, cleanerLock},
                                {paperIcon, paperLock},
                                {fireBroomIcon, fireBroomLock}};
    // Panel buttons count from 1 and the local slots table from 0, hence k - 1. The last slot
    // starts 0.8 s after the first.
    for (size_t k = 1; k <= 5; ++k) {
        const float delay = kSlideSeconds + 0.2f * static_cast<float>(k - 1);
        for (Sprite* node : {firePanelButtons[k], slots[k - 1][0], slots[k - 1][1]}) {
            slideBy(node, delay, kSlide, true);
        }
    }
    unlockBurst(fanLock, kFirstUnlock);
    // Moves the bar frame in by -kSlide. Each tool's end later pushes it out by +kSlide and,
    // except after the broom, brings it back by the same distance, so the moves must cancel out.
    slideBy(fireBarFrame, 1.8f, -kSlide, false);
    // The id is stored when the callback runs, a second from now; co2Done uses it to silence the
    // looping crackle.
    later(this, 1, [this] { fireLoopId = audio()->playEffect("p6_firek.mp3", true); });
    // One "tool comes back" sound per slot as it starts to slide.
    schedule(&Door_View::ToolBack_Sound, 0.2f, 4, 1);
    slideHintLater(kFirstUnlock, {71.211113f, 556.800415f}, {475.943634f, 398.400299f});
    stepLater(kFire, kStartReady, 6);
}

void Door_View::DustParticle_Method(float /*seconds*/) {
    // Each timer tick adds another particle node, and dustParticle keeps only the latest.
    dustParticle = engine::ParticleSystem::create("Dust_Particle.plist");
    // The dirt's position is already in this layer's coordinates, so it isn't passed through at()
    // as design points are.
    dustParticle->setPosition(paperDirt->getPosition());
    dustParticle->setScale(0.7f * design::spriteScale());
    dustParticle->setVisible(true);
    addChild(dustParticle, 11);
}

// Shared by paperDone and the paper's release rule, so the puffs end whether the tool is finished
// or merely let go. Puffs already added are left in place.
void Door_View::stopDustPuffs() { unschedule(&Door_View::DustParticle_Method); }

// --- What every fire-room tool does at its end --------------------------------------------

namespace {
// What a fire-room completion does beyond the tool's own targets, hit box and
// flight home, which each done block does before calling this.
void fireToolFinished(Door_View& view, const FireToolEnd& end, Door_View::Bar* bar, unsigned loopId) {
    // Timeline with a next tool: the bar frame leaves from 0.5 to 1.5 s and returns by 2.5 s, when
    // the next lock opens, its markers appear and the hint is due. The step moves on at 2.6 s, so
    // the next pick-up waits until the frame is back.
    showLater(view.*end.icon, kUsedToolHomeSeconds);
    audio()->stopEffect(loopId);
    showLater(view.*end.lock, 2.5f);
    view.flyBadge(view.*end.tick, view.*end.lock, 1);
    // Only the broom's row has no next lock. This one flag keeps the frame from returning and
    // skips the unlocking below.
    const bool last = end.nextLock == nullptr;
    // Both branches must yield one pointer type for the conditional, so the zero wait is cast to
    // the common action base. It fills the third place in the sequence without moving the frame.
    view.fireBarFrame->runAction(engine::Sequence::create(
        wait(0.5f), engine::MoveBy::create(1, {kSlide, 0}),
        last ? static_cast<engine::FiniteTimeAction*>(wait(0)) : engine::MoveBy::create(1, {-kSlide, 0})));
    // The finished bar goes out beside the frame but doesn't come back with it.
    bar->runAction(engine::Sequence::create(wait(0.5f), engine::MoveBy::create(1, {kSlide, 0})));
    if (!last) {
        Door_View::Sprite* nextLock = view.*end.nextLock;
        hideLater(nextLock, 2.5f);
        view.unlockBurst(nextLock, 2.5f);
        if (end.nextMarkers != nullptr) {
            const Door_View::Sprites& markers = view.*end.nextMarkers;
            showLater(markers, 2.5f);
        }
    }
    // Runs on the view's own timer, so the sparkle depends on the step the counter holds after
    // etcDelay, not on this row.
    view.scheduleOnce(&Door_View::Etc_Method, end.etcDelay);
    if (end.hintMode == 1) {
        view.slideHintLater(end.hintDelay, end.hintFrom, end.hintTo);
    } else {
        view.jumpHintLater(end.hintDelay, end.hintFrom);
    }
    // Steps go up by three per tool: the fan in use is 7, so 9 is next, which is the
    // extinguisher's ready step in the touch table. After the broom 19 leads to 21, the step for
    // opening the electric box.
    view.stepLater(kFire, end.readyDelay, end.inUse + 2);
}
}  // namespace

// --- The fan ------------------------------------------------------------------------------

bool Door_View::fanPickUp() {
    // A failed pick-up returns before anything is shown or started, so a touch elsewhere leaves no
    // sound or spinning blades behind.
    if (!pickUpTool(kFire, 7, fanIcon, {fanParts[1], fanParts[2], fanParts[3], fanHitBox})) {
        return false;
    }
    for (size_t k = 1; k <= 3; ++k) {
        fanParts[k]->setVisible(true);
    }
    // Turns endlessly at one turn a second, so each way of ending the hold has to stop it: fanDone
    // does so directly and the release table through stopFirst.
    fanParts[2]->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 360)));
    startScrubLoop(scrubStep(kFire, 7));
    // The blades and the third part rest at places of their own, so their homes are kept
    // separately and must be stored before fanScrub moves them to the finger.
    toolHome2 = fanParts[2]->getPosition();
    toolHome3 = fanParts[3]->getPosition();
    return true;
}

bool Door_View::fanScrub() {
    // The parts are placed from the finger with fixed offsets at each move, so they stay together
    // however far the finger jumps between events.
    fanParts[1]->setPosition(finger);
    fanParts[2]->setPosition(finger + Vec2{10, -15});
    fanParts[3]->setPosition(finger + Vec2{5, -10});
    fanHitBox->setPosition(finger);
    // Progress is measured on the smokeTarget sprite; the two smoke particles are moved for show
    // and don't count towards the bar.
    Sprite* const targets[] = {smokeTarget};
    if (scrub(scrubStep(kFire, 7), fanHitBox, targets) > 0) {
        // The two smoke clouds part a little with every move that blows.
        smokeParticles[1]->runAction(engine::MoveBy::create(0.01f, {-kSmokeDrift, 0}));
        smokeParticles[2]->runAction(engine::MoveBy::create(0.01f, {kSmokeDrift, 0}));
    }
    return true;
}

bool Door_View::fanDone() {
    // The touch table calls this for any step value, so this check is what keeps the ending from
    // running on moves before the bar is full. The other tools' done methods open the same way.
    if (!scrubCompleted(kFire, 7)) {
        return false;
    }
    smokeTarget->setOpacity(0);
    smokeParticles[1]->runAction(engine::MoveBy::create(1, {-kSlide, 0}));
    smokeParticles[2]->runAction(engine::MoveBy::create(1, {kSlide, 0}));
    // Moves the hit box out of the way so it can't meet a target after the tool is finished.
    park(fanHitBox);
    // Must come before the flights below, since stopping all actions afterwards would also cancel
    // the blades' trip home.
    fanParts[2]->stopAllActions();
    // Order follows the parts: homes[k - 1] belongs to fanParts[k].
    const Vec2 homes[] = {toolHome, toolHome2, toolHome3};
    for (size_t k = 1; k <= 3; ++k) {
        flyHome(fanParts[k], DV::Flight::ShowFlyHide, homes[k - 1], kUsedToolHomeSeconds, true);
    }
    fireToolFinished(*this, toolEnd(7), smokeBar, fanLoopId);
    return true;
}

// --- The extinguisher ---------------------------------------------------------------------

bool Door_View::co2PickUp() {
    if (!pickUpTool(kFire, 10, co2Icon, {co2Tool, co2Spray, co2HitBox})) {
        return false;
    }
    startScrubLoop(scrubStep(kFire, 10));
    co2Spray->setVisible(true);
    co2Tool->setVisible(true);
    // The spray hangs at a different place from the extinguisher body, so it needs a second home,
    // stored before the first scrub moves it.
    toolHome2 = co2Spray->getPosition();
    return true;
}

// Each fire box under the spray loses 10; one already below 21 goes out instead
// and adds nothing to the bar. A fire that is out has its box far away.
bool Door_View::co2Scrub() {
    // The hit box lies further out than the spray picture (-150 against -80), so fires are hit at
    // the far end of the jet and not under the finger.
    co2Tool->setPosition(finger);
    co2Spray->setPosition(finger + Vec2{-80, 40});
    co2HitBox->setPosition(finger + Vec2{-150, 50});
    const ScrubFamily& family = scrubStep(kFire, 10);
    for (size_t k = 1; k <= 4; ++k) {
        Sprite* box = fireBoxes[k];
        if (!dropsOn(co2HitBox, box)) {
            continue;
        }
        // Tested before scrubbing, so a box that drops below the floor burns on until the next
        // hit. A box at 25 is scrubbed to 15 and stays lit; the following hit finds 15 under 21
        // and puts it out.
        if (box->getOpacity() < family.floor) {
            // Being far away makes dropsOn fail from now on, so the same fire can't be put out, or
            // praised, a second time.
            box->setPosition(at({5000, 5000}));
            box->setOpacity(0);
            fireParticles[k]->setVisible(false);
            putOutParticles[k]->setVisible(true);
            scheduleOnce(&Door_View::rendomsound, kTargetPraiseDelay);
            fireMarkers[k]->setVisible(false);
            continue;
        }
        // Scrubbed one at a time as a single-entry list, so a box going out in this move doesn't
        // stop the others under the spray from losing opacity.
        Sprite* const target[] = {box};
        scrub(family, co2HitBox, target);
    }
    return true;
}

bool Door_View::co2Done() {
    if (!scrubCompleted(kFire, 10)) {
        return false;
    }
    // The bar can fill while some boxes are still above the floor, so all four fires are forced
    // out here, whether or not the spray finished them.
    for (size_t k = 1; k <= 4; ++k) {
        fireBoxes[k]->setOpacity(0);
        park(fireBoxes[k]);
        fireParticles[k]->setVisible(false);
        fireMarkers[k]->setVisible(false);
        hideLater(putOutParticles[k], 1.5f);
    }
    // Hidden first, then moved to a set point and slid out by kSlide, instead of being parked as
    // the other tools' hit boxes are.
    co2HitBox->setVisible(false);
    co2HitBox->runAction(engine::Sequence::create(engine::MoveTo::create(1, at({173.070312f, 198.000244f})),
                                                  engine::MoveBy::create(1, {-kSlide, 0})));
    // The spray is hidden before its flight, so only the extinguisher body is seen going home; the
    // spray still has to travel so that it rests at toolHome2.
    co2Spray->setVisible(false);
    flyHome(co2Spray, DV::Flight::Fly, toolHome2, kUsedToolHomeSeconds, false);
    flyHome(co2Tool, DV::Flight::FlyHide, toolHome, kUsedToolHomeSeconds, false);
    // The fire's crackle ends with the fires.
    audio()->stopEffect(fireLoopId);
    fireToolFinished(*this, toolEnd(10), co2Bar, extinguisherLoopId);
    return true;
}

// --- The cleaning machine -----------------------------------------------------------------

bool Door_View::cleanerPickUp() {
    if (!pickUpTool(kFire, 13, cleanerIcon, {cleanerTool[1], cleanerTool[2], cleanerHitBox})) {
        return false;
    }
    // The blink runs on both pictures of the machine until their actions are stopped, in
    // cleanerDone or by stopFirst on release.
    startInUseBlink(cleanerTool[1], cleanerTool[2]);
    startScrubLoop(scrubStep(kFire, 13));
    return true;
}

bool Door_View::cleanerScrub() {
    // Both pictures follow the finger, as the blink may show either one at any moment.
    cleanerTool[1]->setPosition(finger);
    cleanerTool[2]->setPosition(finger);
    cleanerHitBox->setPosition(finger);
    // subspan(1) drops the null slot 0, so scrub gets the three real stains only.
    scrub(scrubStep(kFire, 13), cleanerHitBox, std::span(stains).subspan(1));
    return true;
}

bool Door_View::stainsFinished() {
    // Runs on moves at any step of this problem, not just while the machine is held. The three
    // lists passed here describe the same stains: sparkle entry 0 goes with stain 1.
    finishTargets(stains, kStainSparkles, stainMarkers);
    return true;
}

bool Door_View::cleanerDone() {
    if (!scrubCompleted(kFire, 13)) {
        return false;
    }
    clearTargets(stains, stainMarkers, cleanerHitBox);
    // The blink has to end before the flights start; stopped later, it would take the flights with
    // it.
    cleanerTool[1]->stopAllActions();
    cleanerTool[2]->stopAllActions();
    // The two pictures share one home. The first is shown and flies visibly, the second is hidden
    // and flies unseen, so a single machine appears to return.
    flyHome(cleanerTool[1], DV::Flight::ShowFlyHide, toolHome, kUsedToolHomeSeconds, false);
    flyHome(cleanerTool[2], DV::Flight::HideFly, toolHome, kUsedToolHomeSeconds, false);
    fireToolFinished(*this, toolEnd(13), stainBar, cleanerLoopId);
    return true;
}

// --- The paper ----------------------------------------------------------------------------

bool Door_View::paperPickUp() {
    // The dust timer and the scrub sound start only after a successful pick-up, and both are ended
    // by paperDone or by the release rule.
    if (!pickUpTool(kFire, 16, paperIcon, {paperTool, paperHitBox})) {
        return false;
    }
    paperTool->setVisible(true);
    // A dust puff every second for as long as the paper is held.
    schedule(&Door_View::DustParticle_Method, 1);
    startScrubLoop(scrubStep(kFire, 16));
    return true;
}

bool Door_View::paperScrub() {
    paperTool->setPosition(finger);
    paperHitBox->setPosition(finger);
    Sprite* const targets[] = {paperDirt};
    scrub(scrubStep(kFire, 16), paperHitBox, targets);
    return true;
}

bool Door_View::paperDone() {
    if (!scrubCompleted(kFire, 16)) {
        return false;
    }
    // A full bar doesn't mean the patch has faded completely, so any remainder is cleared here.
    paperDirt->setOpacity(0);
    park(paperHitBox);
    flyHome(paperTool, DV::Flight::ShowFlyHide, toolHome, kUsedToolHomeSeconds, false);
    // Without this the repeating timer would go on adding a puff each second after the paper has
    // gone home.
    stopDustPuffs();
    fireToolFinished(*this, toolEnd(16), paperBar, paperLoopId);
    return true;
}

// --- The broom ----------------------------------------------------------------------------

bool Door_View::fireBroomPickUp() {
    if (!pickUpTool(kFire, 19, fireBroomIcon, {fireBroomTool, fireBroomHitBox})) {
        return false;
    }
    fireBroomTool->setVisible(true);
    startScrubLoop(scrubStep(kFire, 19));
    return true;
}

bool Door_View::fireBroomScrub() {
    fireBroomTool->setPosition(finger);
    // The broom sweeps with its head, below the finger.
    fireBroomHitBox->setPosition(finger + Vec2{0, -140});
    // As with the stains, the empty slot 0 is cut off before the three dust heaps are scrubbed.
    scrub(scrubStep(kFire, 19), fireBroomHitBox, std::span(broomDusts).subspan(1));
    return true;
}

bool Door_View::dustsFinished() {
    // Pairs the heaps with kDustSparkles in the same order as stainsFinished does for the stains.
    finishTargets(broomDusts, kDustSparkles, broomDustMarkers);
    return true;
}

bool Door_View::fireBroomDone() {
    if (!scrubCompleted(kFire, 19)) {
        return false;
    }
    // Clears heaps, markers and hit box together, so nothing of the sweeping step is left to be
    // hit once the bar is full.
    clearTargets(broomDusts, broomDustMarkers, fireBroomHitBox);
    flyHome(fireBroomTool, DV::Flight::ShowFlyHide, toolHome, kUsedToolHomeSeconds, false);
    // Row 19 has no next lock, so this call only retires the broom, sends the frame away for good
    // and sets step 21 after 4.4 s.
    fireToolFinished(*this, toolEnd(19), broomBar, fireBroomLoopId);
    // The panel leaves, slot k 0.2 s after slot k - 1, each with its tick.
    Sprite* const slots[][3] = {{fanIcon, fanLock, fanTick},
                                {co2Icon, co2Lock, co2Tick},
                                {cleanerIcon, cleanerLock, cleanerTick},
                                {paperIcon, paperLock, paperTick},
                                {fireBroomIcon, fireBroomLock, fireBroomTick}};
    // Slot 1 leaves at 2.5 s and slot 5 at 3.3 s. That puts the start of the last slide a full
    // second before the hint at 4.3 s, and the five sounds scheduled below use the same 0.2 s
    // spacing.
    for (size_t k = 1; k <= 5; ++k) {
        const float delay = 2.5f + 0.2f * static_cast<float>(k - 1);
        for (Sprite* node : {firePanelButtons[k], slots[k - 1][0], slots[k - 1][1], slots[k - 1][2]}) {
            slideOut(node, delay);
        }
    }
    schedule(&Door_View::ToolBack_Sound, 0.2f, 4, 2.5f);
    return true;
}

// --- The touch tables ---------------------------------------------------------------------

namespace {
// clang-format off
constexpr DV::StepBlock kFireBeganRows[] = {
    {kFire, 6,  &DV::fanPickUp},
    {kFire, 9,  &DV::co2PickUp},
    {kFire, 12, &DV::cleanerPickUp},
    {kFire, 15, &DV::paperPickUp},
    {kFire, 18, &DV::fireBroomPickUp},
    {kFire, 21, &DV::openElectricBox, true},
    {kFire, 23, &DV::switchOff, true},
    {kFire, 25, &DV::pullPlug, true},
    {kFire, 27, &DV::pickBoxDriver},
    {kFire, 31, &DV::coverOff, true},
    {kFire, 33, &DV::swapBoard, true},
    {kFire, 35, &DV::pickCleanBoard},
    {kFire, 38, &DV::pickCoverBoard},
    {kFire, 41, &DV::pickBoxDriver},
    {kFire, 45, &DV::pickPlug, true},
    {kFire, 48, &DV::switchOn, true},
};
// A screw hit or a plug meeting a socket lets the all-screws and all-plugs
// checks run in the same move event (see screwsOut).
constexpr DV::StepBlock kFireMovedRows[] = {
    {kFire, 7,             &DV::fanScrub},
    {kFire, DV::kAnyValue, &DV::fanDone},
    {kFire, 10,            &DV::co2Scrub},
    {kFire, DV::kAnyValue, &DV::co2Done},
    {kFire, 13,            &DV::cleanerScrub},
    {kFire, DV::kAnyValue, &DV::stainsFinished},
    {kFire, DV::kAnyValue, &DV::cleanerDone},
    {kFire, 16,            &DV::paperScrub},
    {kFire, DV::kAnyValue, &DV::paperDone},
    {kFire, 19,            &DV::fireBroomScrub},
    {kFire, DV::kAnyValue, &DV::dustsFinished},
    {kFire, DV::kAnyValue, &DV::fireBroomDone},
    {kFire, 28,            &DV::unscrew},
    {kFire, DV::kAnyValue, &DV::screwsOut},
    {kFire, 36,            &DV::carryCleanBoard},
    {kFire, 39,            &DV::carryCoverBoard},
    {kFire, 42,            &DV::screwIn},
    {kFire, DV::kAnyValue, &DV::screwsIn},
    {kFire, DV::kAnyValue, &DV::carryPlug1},
    {kFire, DV::kAnyValue, &DV::carryPlug2},
    {kFire, DV::kAnyValue, &DV::carryPlug3},
    {kFire, DV::kAnyValue, &DV::plugsInDone},
};
// clang-format on

using F = DV::Flight;
using H = DV::Home;
using E = DV::Ease;
// Used when the fan is let go before its bar is full. Each part names its own home, matching
// toolHome, toolHome2 and toolHome3 in fanDone, and the blades are stopped first because their
// rotation never ends by itself.
constexpr DV::FlyBack kFanBack[] = {
    {.node = {.family = &DV::fanParts, .member = 1}, .flight = F::FlyHide, .home = H::First},
    {.node = {.family = &DV::fanParts, .member = 2}, .flight = F::FlyHide, .home = H::Second, .stopFirst = true},
    {.node = {.family = &DV::fanParts, .member = 3}, .flight = F::FlyHide, .home = H::Third}};
// The spray vanishes at once while the body flies visibly, and each returns to the home co2PickUp
// relies on.
constexpr DV::FlyBack kCo2Back[] = {
    {.node = {.particle = &DV::co2Spray}, .flight = F::HideFly, .home = H::Second, .ease = E::Linear},
    {.node = {.sprite = &DV::co2Tool}, .flight = F::FlyHide, .ease = E::Linear}};
// Both pictures carry the endless blink, so both are stopped before flying; the first is shown for
// the trip and the second hidden.
constexpr DV::FlyBack kCleanerBack[] = {
    {.node = {.family = &DV::cleanerTool, .member = 1}, .flight = F::ShowFlyHide, .ease = E::Linear, .stopFirst = true},
    {.node = {.family = &DV::cleanerTool, .member = 2}, .flight = F::HideFly, .ease = E::Linear, .stopFirst = true}};
constexpr DV::FlyBack kPaperBack[] = {
    {.node = {.sprite = &DV::paperTool}, .flight = F::ShowFlyHide, .ease = E::Linear}};
constexpr DV::FlyBack kFireBroomBack[] = {
    {.node = {.sprite = &DV::fireBroomTool}, .flight = F::ShowFlyHide, .ease = E::Linear}};
// Shared by two rules, for unscrewing (step 28) and for screwing back in (step 42), so a change
// here affects both.
constexpr DV::FlyBack kBoxDriverBack[] = {
    {.node = {.family = &DV::boxDriverTool, .member = 1}, .flight = F::FlyHide, .ease = E::Linear},
    {.node = {.family = &DV::boxDriverTool, .member = 2}, .flight = F::HideFly, .ease = E::Linear}};
// The boards fly without being hidden afterwards, as they have no panel icon to take their place
// and must remain there to be picked up again.
constexpr DV::FlyBack kCleanBoardBack[] = {{.node = {.sprite = &DV::cleanBoard}, .flight = F::Fly}};
constexpr DV::FlyBack kCoverBoardBack[] = {{.node = {.sprite = &DV::coverBoard}, .flight = F::Fly}};

// clang-format off
constexpr DV::ReleaseRule kFireRules[] = {
    {.problem = kFire, .held = 7,  .flights = kFanBack,       .thumbnail = &DV::fanIcon,       .loop = &DV::fanLoopId,          .hint = true},
    {.problem = kFire, .held = 10, .flights = kCo2Back,       .thumbnail = &DV::co2Icon,       .loop = &DV::extinguisherLoopId},
    {.problem = kFire, .held = 13, .flights = kCleanerBack,   .thumbnail = &DV::cleanerIcon,   .loop = &DV::cleanerLoopId},
    {.problem = kFire, .held = 16, .flights = kPaperBack,     .thumbnail = &DV::paperIcon,     .loop = &DV::paperLoopId,        .hint = true, .extra = &DV::stopDustPuffs},
    {.problem = kFire, .held = 19, .flights = kFireBroomBack, .thumbnail = &DV::fireBroomIcon, .loop = &DV::fireBroomLoopId},
    {.problem = kFire, .held = 28, .flights = kBoxDriverBack, .thumbnail = &DV::boxDriverIcon},
    {.problem = kFire, .held = 36, .flights = kCleanBoardBack, .hint = true},
    {.problem = kFire, .held = 39, .flights = kCoverBoardBack, .hint = true},
    {.problem = kFire, .held = 42, .flights = kBoxDriverBack, .thumbnail = &DV::boxDriverIcon},
};
// clang-format on
constexpr DV::ReleaseStage kFireStages[] = {
    {.rule = &kFireRules[0]},       {.rule = &kFireRules[1]}, {.rule = &kFireRules[2]},
    {.rule = &kFireRules[3]},       {.rule = &kFireRules[4]}, {.check = &DV::switchesOffDone},
    {.check = &DV::plugsOutDone},   {.rule = &kFireRules[5]}, {.rule = &kFireRules[6]},
    {.rule = &kFireRules[7]},       {.rule = &kFireRules[8]}, {.check = &DV::returnPlugs},
    {.check = &DV::switchesOnDone},
};
}  // namespace

// The spans only point at the tables above, which have static storage and so outlive every view.
const std::span<const Door_View::StepBlock> Door_View::kFireBegan{kFireBeganRows};
// Row order matters: each tool's scrub row stands before its done row, so a move that fills the
// bar can be followed by the ending in that order.
const std::span<const Door_View::StepBlock> Door_View::kFireMoved{kFireMovedRows};
// Stages mix release rules with checks. The checks for switches and plugs stand between the rules
// in the order the steps are played, and each rule is referred to by its index, so inserting a row
// in kFireRules shifts the ones after it.
const std::span<const Door_View::ReleaseStage> Door_View::kFireRelease{kFireStages};
