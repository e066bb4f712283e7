// The toilet clean-up's second half: the sponge over the sprayed spots, the
// fly spray over the two swarms, the pipe close-up with its five dirt pieces,
// the bowl close-up with its foam and brush, the flush, and the ducks carried
// into the basket and back to their places, which ends the problem. The
// dispatch and release tables that call these blocks are in Door_View_toilet.cpp.
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/levels/washroom/Door_View_moves.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace washroom;

namespace {
using layout::later;
using sound::audio;
using Method = void (Door_View::*)(float);

/// Lowers (or raises) a sprite's opacity by `change`, added in double and cut toward zero.
void changeOpacity(engine::Sprite* sprite, double change) {
    // The sum is cut, not rounded, so a fractional step loses its fraction on each call: 100 +
    // 2.94 gives 102, and the next call gives 104, not 105.
    const int value = static_cast<int>(sprite->getOpacity() + change);
    // The clamp has to come before the narrowing to uint8_t. 254 + 2.94 is cut to 256, which would
    // wrap to 0 and make a full sprite vanish; clamped, it stays at 255.
    sprite->setOpacity(static_cast<uint8_t>(std::clamp(value, 0, 255)));
}
}  // namespace

// --- The sponge ------------------------------------------------------------------------------
namespace {
constexpr PatchSparkle kSpongeSparkles[] = {{{314.591492f, 243.600266f}, 0.5f}, {{677.859253f, 220.800217f}, 0.5f}};
}  // namespace

bool Door_View::spongePickUp() {
    // The hit box is handed over with the sponge but is not shown below, since it serves as the
    // area that spongeScrub tests against the spots.
    if (!pickUpTool(1, 32, spongeIcon, {spongeTool, spongeBubbles, spongeHitBox})) {
        return false;
    }
    spongeTool->setVisible(true);
    spongeBubbles->setVisible(true);
    // The pair 1, 32 selects the scrub family here, in spongeScrub and in the completion test of
    // spongeDone, so the three places must change together.
    startScrubLoop(scrubStep(1, 32));
    return true;
}

// Each sprayed spot is scrubbed on its own, with the toilet dust around it:
// dust 1 for spot 1, dusts 2 and 3 for spot 2. One move over both counts twice.
bool Door_View::spongeScrub() {
    spongeTool->setPosition(finger);
    spongeHitBox->setPosition(finger);
    spongeBubbles->setPosition(finger);
    const ScrubFamily& family = scrubStep(1, 32);
    for (size_t k = 1; k <= 2; ++k) {
        Sprite* const spot[] = {sprayMarks[k]};
        // Handing over one spot at a time tells this loop which spot was hit. With both in one
        // call the count could not say which dusts should fade along.
        if (scrub(family, spongeHitBox, spot) == 0) {
            continue;
        }
        // The bounds depend on k: for k = 1 the loop runs over dust 1 alone, for k = 2 over dusts
        // 2 and 3.
        for (size_t dust = k == 1 ? 1 : 2; dust <= (k == 1 ? 1 : 3); ++dust) {
            changeOpacity(toiletDusts[dust], family.change);
        }
    }
    return true;
}

// Finishes single spots while the job goes on; the job as a whole is closed by spongeDone, which
// clears the same marks and markers again.
bool Door_View::spongeSpots() {
    finishTargets(sprayMarks, kSpongeSparkles, spongeMarkers);
    return true;
}

bool Door_View::spongeDone() {
    // This test guards the whole ending. While it fails nothing below has run, so the method can
    // be asked again after later strokes.
    if (!scrubCompleted(1, 32)) {
        return false;
    }
    clearTargets(sprayMarks, spongeMarkers, spongeHitBox);
    // The dusts fade just on strokes that hit their spot, so some opacity can be left when the job
    // counts as complete. Setting 0 removes that rest.
    for (Sprite* wiped : {toiletDusts[1], toiletDusts[2], toiletDusts[3]}) {
        wiped->setOpacity(0);
    }
    flyHome(spongeTool, DV::Flight::FlyHide, toolHome, 1);
    flyHome(spongeBubbles, DV::Flight::FlyHide, toolHome);
    // The flight home takes 1 s, so the icon reappears in the panel as the sponge arrives there.
    showLater(spongeIcon, 1);
    audio()->stopEffect(spongeLoopId);
    slideBy(toiletBarFrame, 1, kSlide, false);
    slideBy(spongeBar, 1, kSlide, false);
    // The badge starts at 1 s and the lock shows at 2.5 s. The same 1.5 s gap separates the two in
    // the endings of the other tools, so move both times together.
    showLater(spongeLock, 2.5f);
    flyBadge(spongeBadge, spongeLock, 1);

    // The second panel leaves slot by slot; the fly spray's panel comes in.
    const std::array<std::array<Sprite*, 4>, 5> slots = {{{toolPanelFrames[1], liquidIcon, liquidLock, liquidBadge},
                                                          {toolPanelFrames[2], broomIcon, broomLock, broomBadge},
                                                          {toolPanelFrames[3], netIcon, netLock, netBadge},
                                                          {toolPanelFrames[4], sprayIcon, sprayLock, sprayBadge},
                                                          {toolPanelFrames[5], spongeIcon, spongeLock, spongeBadge}}};
    // Slots start 0.2 s apart: slot 0 at 2.5 s, slot 4 at 2.5 + 0.8 = 3.3 s. The sound scheduled
    // below uses the same start and spacing, so it keeps pace with them.
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        for (Sprite* node : slots[slot]) {
            slideOut(node, 2.5f + 0.2f * static_cast<float>(slot));
        }
    }
    // The new panel starts in at 4.3 s, one second after the last old slot began to leave, so the
    // two do not cross.
    for (Sprite* node : {flySprayFrame, flySprayIcon, flySprayLock}) {
        slideBy(node, 4.3f, kSlide, true);
    }
    showLater(flyMarkers, 5.3f);
    unlockBurst(flySprayLock, 5.3f);
    scheduleOnce(&DV::ToolBack_Sound2, 4.3f);
    schedule(&DV::ToolBack_Sound, 0.2f, 4, 2.5f);
    slideHintLater(5.3f, {77.520935f, 48.000198f}, {637.295837f, 396.000336f});
    // The counter moves 0.1 s after the markers, the unlock burst and the hint of 5.3 s, so step
    // 34 begins with the scene already set up. The other endings keep the same small gap.
    stepLater(1, 5.4f, 34);
    return true;
}

// --- The fly spray ---------------------------------------------------------------------------
namespace {
constexpr Vec2 kFlySprayAt[] = {{246.084412f, 661.200378f}, {548.957764f, 447.600372f}};
constexpr Vec2 kFlyMistAt[] = {{285.746399f, 706.800415f}, {586.816956f, 496.800354f}};
// The three flies of each swarm fall 2, 2.5 and 3 s after it is sprayed.
constexpr std::array<std::array<Method, 3>, 2> kFliesGone = {
    {{&DV::Bee1_Gone, &DV::Bee2_Gone, &DV::Bee3_Gone}, {&DV::Bee4_Gone, &DV::Bee5_Gone, &DV::Bee6_Gone}}};
// Entry k - 1 belongs to swarm k, as in the position tables and kFliesGone above, so a reordering
// has to be made in all four.
constexpr Method kSwarmSparkles[] = {&DV::BeeSpray_Particle1, &DV::BeeSpray_Particle2};
}  // namespace

bool Door_View::flySprayPickUp() {
    // The state array goes along with the tool here, as it does for the liquid and the spray
    // bottle, which also work on two separate spots. The scrubbing tools pass none.
    if (!pickUpTool(1, 35, flySprayIcon, {flySprayTool, flySprayMist}, flyGroupState)) {
        return false;
    }
    // The mist is left as it is at this point; it first shows when the action list in flySprayMove
    // turns it on.
    flySprayTool->setVisible(true);
    return true;
}

// Both swarms are tested in the same move, so one move over both markers sprays both.
bool Door_View::flySprayMove() {
    flySprayTool->setPosition(finger);
    for (size_t k = 1; k <= 2; ++k) {
        // The state is tested first, so a swarm that has been sprayed is passed over even if the
        // spray is moved across its place again.
        if (flyGroupState[k] != 0 || !dropsOn(flySprayTool, flyMarkers[k])) {
            continue;
        }
        // Step 36 holds while the spraying plays; the timer at the end of this block puts the
        // counter back to 34 for the other swarm.
        problemStep[1] = 36;
        flyGroupState[k] = 1;
        park(flyMarkers[k]);
        sound::play(kDropSound);
        // One second of jump, two of spraying and one of flight make 4 s, which is when the icon
        // comes back below. A change to any part has to be carried over to the icon and to the 4.1
        // s step.
        flySprayTool->runAction(engine::Sequence::create(jumpTo(1, kFlySprayAt[k - 1], 100),
                                                         engine::DelayTime::create(2), flyTo(toolHome, 1),
                                                         engine::Hide::create()));
        // After the 1 s jump the mist shows at 1.25 s, hides at 1.5 s, shows at 1.75 s and hides
        // at 2 s, so it puffs twice and then travels home unseen.
        std::vector<engine::FiniteTimeAction*> cloud{jumpTo(1, kFlyMistAt[k - 1], 100)};
        for (int toggle = 0; toggle < 4; ++toggle) {
            cloud.push_back(engine::DelayTime::create(0.25f));
            // Show and Hide are different types, so one arm is cast to their common base; without
            // the cast the conditional has no single type and does not compile.
            cloud.push_back(toggle % 2 == 0 ? static_cast<engine::FiniteTimeAction*>(engine::Show::create())
                                            : engine::Hide::create());
        }
        cloud.push_back(flyTo(toolHome, 1));
        cloud.push_back(engine::Hide::create());
        flySprayMist->runAction(engine::Sequence::create(cloud));
        for (size_t fly = 0; fly < 3; ++fly) {
            scheduleOnce(kFliesGone[k - 1][fly], 2 + 0.5f * static_cast<float>(fly));
        }
        scheduleOnce(&DV::Spray_Sound, 1);
        // At 3 s the last of the swarm's three flies has begun to fall, so the sparkle marks the
        // end of the swarm.
        scheduleOnce(kSwarmSparkles[k - 1], 3);
        showLater(flySprayIcon, 4);
        stepLater(1, 4.1f, 34);
    }
    return true;
}

bool Door_View::flySprayDone() {
    // 1 is the value that flySprayMove leaves on a sprayed swarm, so it must match the state
    // handed to closeJob here.
    if (!closeJob(flyGroupState, 1, 2)) {
        return false;
    }
    problemStep[1] = 37;
    // The buzzing loop has to outlast the last fly, which falls up to 3 s after its swarm was
    // sprayed.
    later(this, 3, [this] { audio()->stopEffect(flyLoopId); });
    flyBadge(flySprayBadge, flySprayLock, 4.2f);
    showLater(flySprayLock, 5.7f);
    for (Sprite* node : {flySprayFrame, flySprayIcon, flySprayLock, flySprayBadge}) {
        slideOut(node, 5.7f);
    }
    scheduleOnce(&DV::ToolBack_Sound, 5.7f);
    jumpHintLater(6.7f, {679.662048f, 400.800323f});
    // The last spray still has a timer running that sets step 34 after 4.1 s. Writing 37 again at
    // 4.15 s overrides it; without this line the counter would stay at 34 until 6.8 s and the
    // finished tool's step would be back.
    stepLater(1, 4.15f, 37);
    stepLater(1, 6.8f, 38);
    return true;
}

// --- The pipe close-up -----------------------------------------------------------------------
namespace {
/// A pipe piece's pull: its turn, its crumbs and how far they fall, and the
/// smell that goes with it (0 for none).
struct PipePull {
    // Degrees, set on the four frames alike so that the piece keeps its tilt as one frame replaces
    // the next.
    float rotation;
    // First and last crumb are both included and index pipeCrumbs directly, counting from 1.
    int firstCrumb;
    int lastCrumb;
    // A distance, not a place: the crumbs of a piece move by the same amount and so keep their
    // arrangement.
    Vec2 fall;
    size_t smell;
};
// Row k - 1 belongs to piece k. The crumb ranges follow on without gap or overlap from 1 to 12, so
// widening one row means shifting the rows after it.
constexpr PipePull kPulls[] = {
    {-45, 1, 2, {300, -300}, 0}, {-45, 3, 4, {500, -600}, 1}, {45, 5, 6, {0, -200}, 0},
    {-45, 7, 9, {500, -900}, 0}, {45, 10, 12, {0, -500}, 2},
};
constexpr Method kPieceSparkles[] = {&DV::Pipe_Particle1, &DV::Pipe_Particle2, &DV::Pipe_Particle3, &DV::Pipe_Particle4,
                                     &DV::Pipe_Particle5};
// Far outside the pipe, so that the bounding box of a pulled piece can no longer lie under the
// finger.
constexpr Vec2 kPulledAway{4000, 4000};
}  // namespace

bool Door_View::openPipeCloseUp() {
    if (!openCloseUp(1, 39, toilet, pipeCloseUp)) {
        return false;
    }
    showLater(pipeDirtMarkers, 1);
    stepLater(1, 1.1f, 40);
    return true;
}

// The first free piece under the finger comes out; all five are held until
// 2.2 s later, when the others are free again.
bool Door_View::pullPipePiece() {
    // The search stops at the first piece that has state 0 and contains the finger. If k runs past
    // the last piece, nothing was hit and the method returns before changing anything.
    size_t k = 1;
    while (k < pipePieces.size() &&
           (pipePieceState[k] != 0 || !pipePieces[k][1]->getBoundingBox().containsPoint(finger))) {
        ++k;
    }
    if (k >= pipePieces.size()) {
        return false;
    }
    problemStep[1] = 41;
    ++pipePieceCount;
    // The pulled piece is held too, and the loop at the end frees just the others. A second pull,
    // however, frees the first piece again, so the state alone does not keep it out; its move to
    // kPulledAway does.
    std::fill(pipePieceState.begin() + 1, pipePieceState.end(), 5);
    park(pipeDirtMarkers[k]);
    acceptTap();
    sound::play("metaldrop.mp3");
    later(this, 1.5f, [] { sound::play("put_on_tray_metal.mp3"); });
    later(this, 1.5f, [] { sound::play("throw.mp3"); });

    const PipePull& pull = kPulls[k - 1];
    // Smell numbers start at 1, which leaves 0 free to mean none. Piece 2 takes smell 1 with it
    // and piece 5 takes smell 2.
    if (pull.smell != 0) {
        pipeSmells[pull.smell]->setVisible(false);
    }
    Sprites& frames = pipePieces[k];
    for (size_t frame = 1; frame <= 4; ++frame) {
        // Actions still running on a frame would work against the new sequence, so they are
        // stopped before the turn is set.
        frames[frame]->stopAllActions();
        frames[frame]->setRotation(pull.rotation);
    }
    using engine::DelayTime;
    using engine::Hide;
    using engine::Show;
    // The four frames relay each other: frame 1 shows until 0.5 s, frame 2 until 1 s, frame 3
    // until 1.5 s, and frame 4 stays. Frame 1 is the one hit-tested above, so it is the one moved
    // away once hidden.
    frames[1]->runAction(engine::Sequence::create(Show::create(), DelayTime::create(0.5f), Hide::create(),
                                                  engine::MoveTo::create(0.01f, layout::at(kPulledAway))));
    frames[2]->runAction(engine::Sequence::create(Hide::create(), DelayTime::create(0.5f), Show::create(),
                                                  DelayTime::create(0.5f), Hide::create()));
    frames[3]->runAction(engine::Sequence::create(Hide::create(), DelayTime::create(1), Show::create(),
                                                  DelayTime::create(0.5f), Hide::create()));
    // The last frame keeps the tilt for half a second and is then set upright, at 2 s. It has no
    // closing hide and stays in view.
    frames[4]->runAction(engine::Sequence::create(Hide::create(), DelayTime::create(1.5f), Show::create(),
                                                  DelayTime::create(0.5f), engine::RotateTo::create(0.01f, 0)));
    // Crumbs appear at 1.5 s together with the last frame. For piece 4, crumbs 7, 8 and 9 then
    // each move by 500, -900 within one second.
    for (int crumb = pull.firstCrumb; crumb <= pull.lastCrumb; ++crumb) {
        pipeCrumbs[static_cast<size_t>(crumb)]->runAction(
            engine::Sequence::create(DelayTime::create(1.5f), Show::create(), engine::MoveBy::create(1, pull.fall)));
    }
    // The short delay lets this method finish first, so Pipe_Done finds the piece already counted.
    scheduleOnce(&DV::Pipe_Done, 0.01f);
    scheduleOnce(kPieceSparkles[k - 1], 2.1f);
    stepLater(1, 2.2f, 40);
    for (size_t other = 1; other < pipePieces.size(); ++other) {
        if (other != k) {
            // The index is captured by value because the callback runs 2.2 s later, long after the
            // loop variable is gone.
            later(this, 2.2f, [this, other] { pipePieceState[other] = 0; });
        }
    }
    return true;
}

// --- The bowl close-up: the foam -------------------------------------------------------------
namespace {
constexpr PatchSparkle kFoamSparkles[] = {
    {{334.422455f, 319.200287f}, 0.3f}, {{504.788727f, 379.200287f}, 0.3f}, {{684.169067f, 331.200287f}, 0.3f}};
constexpr Vec2 kFoamMistReach{45, 90};
// The reaching area lies 65 further right than the mist at the same height, so what gets foamed is
// ahead of the nozzle and not under the finger.
constexpr Vec2 kFoamReach{110, 90};
// Cut by changeOpacity, this adds 2 per stroke to a whole-number opacity: 50 strokes bring a foam
// from 0 to 100, not to 147.
constexpr double kFoamGrowth = 2.94;
}  // namespace

bool Door_View::openToiletCloseUp() {
    if (!openCloseUp(1, 44, toilet, toiletCloseUp)) {
        return false;
    }
    for (Sprite* node : {bowlPanelFrames[1], foamIcon, foamLock}) {
        slideBy(node, 1, kSlide, true);
    }
    for (Sprite* node : {bowlPanelFrames[2], brushIcon, brushLock}) {
        slideBy(node, 1.2f, kSlide, true);
    }
    // The bar frame comes in with -kSlide and leaves with kSlide. These are relative moves, so
    // each departure needs one matching return: spongeDone sent the frame out, this brings it
    // back, and brushDone sends it out again.
    slideBy(toiletBarFrame, 1.2f, -kSlide, false);
    showLater(foamMarkers, 2.2f);
    // The second panel starts in at 1.2 s; one second later come the markers, the burst and the
    // hint, and step 45 follows at 2.3 s.
    unlockBurst(foamLock, 2.2f);
    schedule(&DV::ToolBack_Sound, 0.2f, 1, 1);
    slideHintLater(2.2f, {45.070267f, 470.40033f}, {265.014008f, 262.800262f});
    stepLater(1, 2.3f, 45);
    return true;
}

bool Door_View::foamPickUp() {
    if (!pickUpTool(1, 46, foamIcon, {foamTool[1], foamTool[2], foamMist, foamHitBox})) {
        return false;
    }
    // The blink keeps running on both frames until foamDone stops it, so an ending that leaves out
    // the stop would leave the tool flickering.
    startInUseBlink(foamTool[1], foamTool[2], foamMist);
    startScrubLoop(scrubStep(1, 46));
    return true;
}

// A foamed spot fades as its foam sprite grows: 3 less on the spot, 2 more on the foam.
bool Door_View::foamScrub() {
    // Frames count from 1, so element 0 is skipped. Both frames follow the finger because the
    // blink may show either of them.
    for (Sprite* frame : std::span(foamTool).subspan(1)) {
        frame->setPosition(finger);
    }
    foamMist->setPosition(finger + kFoamMistReach);
    foamHitBox->setPosition(finger + kFoamReach);
    const ScrubFamily& family = scrubStep(1, 46);
    for (size_t k = 1; k <= 3; ++k) {
        Sprite* const spot[] = {foamSpots[k]};
        if (scrub(family, foamHitBox, spot) > 0) {
            changeOpacity(bowlFoams[k], kFoamGrowth);
        }
    }
    return true;
}

bool Door_View::foamSpotsDone() {
    // The foam is filled up here because it lags behind its spot: fading from 255 by 3 takes 85
    // strokes, and 85 strokes add just 170 to the foam.
    finishTargets(foamSpots, kFoamSparkles, foamMarkers, [this](size_t k) { bowlFoams[k]->setOpacity(255); });
    return true;
}

bool Door_View::foamDone() {
    if (!scrubCompleted(1, 46)) {
        return false;
    }
    clearTargets(foamSpots, foamMarkers, foamHitBox);
    for (size_t k = 1; k <= 3; ++k) {
        // Repeated for the three foams so that the ending does not depend on the callback in
        // foamSpotsDone having run for each spot.
        bowlFoams[k]->setOpacity(255);
    }
    // The blink has to stop before the flights start, or it would go on switching the frames'
    // visibility on the way. Frame 1 then flies in view while frame 2 flies hidden, so a single
    // tool is seen.
    foamTool[1]->stopAllActions();
    foamTool[2]->stopAllActions();
    flyHome(foamTool[1], DV::Flight::ShowFlyHide, toolHome, 1);
    flyHome(foamTool[2], DV::Flight::HideFly, toolHome, 1);
    foamMist->stopAllActions();
    // Hidden first, because the mist travels to its rest and then on by kSlide, and neither move
    // should be seen.
    foamMist->setVisible(false);
    foamMist->runAction(engine::Sequence::create(flyTo(layout::at(kMistRest), 1),
                                                 engine::EaseBackIn::create(engine::MoveBy::create(1, {kSlide, 0}))));
    audio()->stopEffect(foamLoopId);
    showLater(foamIcon, 1);
    showLater(foamLock, 2.5f);
    flyBadge(foamBadge, foamLock, 1);
    // The bar frame goes out and comes back for the brush's bar.
    toiletBarFrame->runAction(engine::Sequence::create(
        engine::DelayTime::create(1), engine::MoveBy::create(1, {kSlide, 0}), engine::MoveBy::create(1, {-kSlide, 0})));
    // Leaves at the same moment as the frame, but does not come back with it, since its job is
    // over.
    slideBy(foamBar, 1, kSlide, false);
    unlockBurst(brushLock, 2.5f);
    hideLater(brushLock, 2.5f);
    slideHintLater(2.5f, {63.098427f, 312.000305f}, {480.450714f, 334.800262f});
    stepLater(1, 2.6f, 48);
    return true;
}

// --- The bowl close-up: the brush ------------------------------------------------------------
namespace {
// Bubbles, foam and hit box share this one offset, right of and below the finger, so the lather is
// drawn exactly where the brush cleans.
constexpr Vec2 kBrushReach{80, -45};
}  // namespace

bool Door_View::brushPickUp() {
    if (!pickUpTool(1, 49, brushIcon, {brushTool, brushFoam, brushBubbles, brushHitBox})) {
        return false;
    }
    // The list mixes sprites and particle systems. Casting each to Node gives the list a single
    // element type, which the loop needs.
    for (engine::Node* node : {static_cast<engine::Node*>(brushTool), static_cast<engine::Node*>(brushBubbles),
                               static_cast<engine::Node*>(brushFoam)}) {
        node->setVisible(true);
    }
    // The two homes must be read before brushScrub moves the nodes to the finger. brushDone flies
    // them back there: the bubbles to toolHome2, the foam to toolHome3.
    toolHome2 = brushBubbles->getPosition();
    toolHome3 = brushFoam->getPosition();
    startScrubLoop(scrubStep(1, 49));
    return true;
}

bool Door_View::brushScrub() {
    brushTool->setPosition(finger);
    brushHitBox->setPosition(finger + kBrushReach);
    brushBubbles->setPosition(finger + kBrushReach);
    brushFoam->setPosition(finger + kBrushReach);
    Sprite* const bowlDirtArea[] = {bowlArea};
    // Progress is kept by bowlArea, while the dirt drops by 1 on each stroke that hits. 100 such
    // strokes take it from 255 to 155, so the two need not end together.
    if (scrub(scrubStep(1, 49), brushHitBox, bowlDirtArea) > 0) {
        changeOpacity(bowlDirt, -1);
    }
    return true;
}

bool Door_View::brushDone() {
    if (!scrubCompleted(1, 49)) {
        return false;
    }
    // The bowl's dirt keeps whatever the brushing left of it.
    bowlArea->setOpacity(0);
    // Parked away from the bowl, the hit box can no longer score on a target.
    brushHitBox->setPosition(layout::at(kTargetParking));
    flyHome(brushFoam, DV::Flight::ShowFlyHide, toolHome3, 1);
    flyHome(brushBubbles, DV::Flight::HideFly, toolHome2, 1);
    flyHome(brushTool, DV::Flight::ShowFlyHide, toolHome, 1);
    audio()->stopEffect(brushLoopId);
    showLater(brushIcon, 1);
    showLater(brushLock, 2.5f);
    flyBadge(brushBadge, brushLock, 1);
    for (Sprite* node : {bowlPanelFrames[1], foamIcon, foamLock, foamBadge}) {
        slideOut(node, 2.5f);
    }
    // The brush's slot follows the foam's by 0.2 s, the same spacing as the sound scheduled below.
    for (Sprite* node : {bowlPanelFrames[2], brushIcon, brushLock, brushBadge}) {
        slideOut(node, 2.7f);
    }
    slideBy(toiletBarFrame, 1, kSlide, false);
    slideBy(brushBar, 1, kSlide, false);
    schedule(&DV::ToolBack_Sound, 0.2f, 1, 2.5f);
    scheduleOnce(&DV::Etc_Method, 1);
    jumpHintLater(3.7f, {845.521301f, 615.600403f});
    stepLater(1, 3.8f, 51);
    return true;
}

// --- The flush -------------------------------------------------------------------------------

bool Door_View::flush() {
    // The handle has no tool, so the finger itself is tested against its box. A touch elsewhere
    // returns before the step changes.
    if (!flushHandle->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    problemStep[1] = 52;
    acceptTap();
    sound::play("Flush.mp3");
    // The two turns are relative and cancel out, which leaves the handle at the angle it had
    // before.
    flushHandle->runAction(engine::Sequence::create(engine::RotateBy::create(0.01f, 20), engine::DelayTime::create(2),
                                                    engine::RotateBy::create(0.01f, -20)));
    for (size_t k = 1; k < waterfalls.size(); ++k) {
        waterfalls[k]->runAction(
            engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(1.5f), engine::Hide::create()));
    }
    // foamDone left the foams at full opacity; they are washed out here during the first second of
    // the flush.
    for (size_t k = 1; k < bowlFoams.size(); ++k) {
        bowlFoams[k]->runAction(engine::FadeOut::create(1));
    }
    // The water waits 0.5 s, swells for 1 s and settles for 1 s. It is at rest at 2.5 s, one
    // second before the close-up shuts.
    bowlWater->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                  engine::EaseBackOut::create(engine::ScaleTo::create(1, 1.2f)),
                                                  engine::ScaleTo::create(1, 1)));
    toiletCloseUp->runAction(after(3.5f, closeUpTo(0)));
    // The basket is two sprites so that ducks can be drawn between them. Each move must go to both
    // halves, or the basket comes apart.
    for (Sprite* basket : {basketBack, basketFront}) {
        basket->runAction(after(4, engine::EaseBackOut::create(engine::MoveBy::create(1, {-800, 0}))));
    }
    scheduleOnce(&DV::Etc_Method, 2.5f);
    slideHintLater(5, {358.760498f, 624.000427f}, {490.366241f, 123.600204f});
    stepLater(1, 5.1f, 53);
    return true;
}

// --- The ducks -------------------------------------------------------------------------------
namespace {
constexpr Vec2 kIntoBasket[] = {{543.549316f, 79.200211f}, {511.098602f, 78.000183f}};
constexpr Vec2 kDuckHome[] = {{379.492889f, 660.000427f}, {267.718231f, 645.600464f}};
// A dirty duck is in hand at 54 or 57, a clean one at 60 or 63; duck 1 first.
constexpr int kDirtyHeld[] = {54, 57};
// The steps run 53, 54, 55 for dirty duck 1 (waiting, held, dropped), 56 to 58 for dirty duck 2,
// 59 to 61 and 62 to 64 for the clean ones, then 65. A drop is therefore the held value plus 1.
constexpr int kCleanHeld[] = {60, 63};
// A clean duck in hand draws in front of the basket's front: duck 1 at z 2, duck 2 at z 3.
constexpr int kCleanDuckZ[] = {2, 3};
constexpr int kBasketFrontZ = 2;
constexpr int kBehindBasketZ = 1;
}  // namespace

bool Door_View::dirtyDuckPickUp() {
    // Any step but 53 counts as duck 2, so this must be called at 53 or 56 alone; cleanDuckPickUp
    // relies on 59 or 62 in the same way.
    const size_t duck = problemStep[1] == 53 ? 1 : 2;
    Sprite* picked = dirtyDucks[duck];
    if (!takeUp(picked, {picked}, {}, picked->getPosition())) {
        return false;
    }
    problemStep[1] = kDirtyHeld[duck - 1];
    return true;
}

bool Door_View::cleanDuckPickUp() {
    const size_t duck = problemStep[1] == 59 ? 1 : 2;
    Sprite* picked = cleanDucks[duck];
    // The touch is tested on the basket's back and not on the duck, which sits partly hidden
    // inside, so a tap on the basket brings out the duck whose turn it is.
    if (!takeUp(basketBack, {picked}, {}, picked->getPosition())) {
        return false;
    }
    problemStep[1] = kCleanHeld[duck - 1];
    // Raised while in the hand; cleanDuckBehind later puts the duck back between the two halves.
    picked->setLocalZOrder(kCleanDuckZ[duck - 1]);
    return true;
}

bool Door_View::dirtyDuckCarry() {
    const size_t duck = problemStep[1] == kDirtyHeld[0] ? 1 : 2;
    Sprite* carried = dirtyDucks[duck];
    carried->setPosition(finger);
    if (!dropsOn(carried, basketFront)) {
        return false;
    }
    problemStep[1] = kDirtyHeld[duck - 1] + 1;
    sound::play(kDropSound);
    // Jump, full turn and shrinking run together for 1 s. The action is built before the branch
    // because duck 1 runs it alone and duck 2 runs it as the start of a longer sequence.
    engine::FiniteTimeAction* intoBasket = engine::Spawn::create(
        jumpTo(1, kIntoBasket[duck - 1], 250), engine::RotateBy::create(1, 360), engine::ScaleTo::create(1, 0.8f));
    scheduleOnce(&DV::Dustbin_Sound, 1);
    scheduleOnce(&DV::ThrowTrash_Sound, 0.5f);
    scheduleOnce(&DV::Etc_Method, 1);
    if (duck == 1) {
        carried->runAction(intoBasket);
        for (Sprite* basket : {basketBack, basketFront}) {
            basket->runAction(wobble());
        }
        slideHintLater(1, {228.056229f, 609.600403f}, {484.957733f, 99.600189f});
        stepLater(1, 1.1f, 56);
        return true;
    }
    // With both ducks in, the basket goes off with them and comes back with the clean ones.
    carried->runAction(engine::Sequence::create(intoBasket, engine::DelayTime::create(0.5f),
                                                engine::EaseBackIn::create(engine::MoveBy::create(1, {800, 0}))));
    dirtyDucks[1]->runAction(after(1.5f, engine::EaseBackIn::create(engine::MoveBy::create(1, {800, 0}))));
    // The ducks leave at 1.5 s by their own delays, but the basket leaves when wobble ends plus
    // 0.2 s. Changing the length of wobble would pull the basket apart from its ducks.
    for (Sprite* basket : {basketBack, basketFront}) {
        basket->runAction(engine::Sequence::create(wobble(), engine::DelayTime::create(0.2f),
                                                   engine::EaseBackIn::create(engine::MoveBy::create(1, {800, 0})),
                                                   engine::EaseBackOut::create(engine::MoveBy::create(1, {-800, 0}))));
    }
    for (size_t k = 1; k < cleanDucks.size(); ++k) {
        // The clean ducks start in at 2.5 s, when the basket is due to turn round, and move by the
        // same -800 so that they arrive inside it.
        cleanDucks[k]->runAction(after(2.5f, engine::EaseBackOut::create(engine::MoveBy::create(1, {-800, 0}))));
    }
    scheduleOnce(&DV::ToolBack_Sound, 1.5f);
    scheduleOnce(&DV::ToolCome_Sound, 2.5f);
    slideHintLater(3.5f, {526.422546f, 62.400146f}, {354.253448f, 614.400452f});
    stepLater(1, 3.6f, 59);
    return true;
}

bool Door_View::cleanDuckCarry() {
    const size_t duck = problemStep[1] == kCleanHeld[0] ? 1 : 2;
    Sprite* carried = cleanDucks[duck];
    carried->setPosition(finger);
    // Each duck is accepted at its own place alone; over the other one's place it stays in the
    // hand.
    if (!dropsOn(carried, duckPlaces[duck])) {
        return false;
    }
    problemStep[1] = kCleanHeld[duck - 1] + 1;
    sound::play(kDropSound);
    park(duckPlaces[duck]);
    // The landing point comes from the table, so the duck ends at the same spot wherever it
    // touched the marker.
    carried->runAction(jumpTo(1, kDuckHome[duck - 1], 100));
    scheduleOnce(&DV::Touchwood_Sound, 1);
    scheduleOnce(&DV::Etc_Method, 1);
    if (duck == 1) {
        slideHintLater(1, {457.915466f, 34.80014f}, {236.1689f, 616.800415f});
        stepLater(1, 1.1f, 62);
        return true;
    }
    // Both ducks home: the basket leaves, the next button comes and the end burst plays.
    for (Sprite* basket : {basketBack, basketFront}) {
        basket->runAction(after(1, engine::EaseBackIn::create(engine::MoveBy::create(1, {800, 0}))));
    }
    slideBy(nextButton, 1, kSlide, false);
    scheduleOnce(&DV::ToolBack_Sound, 1);
    scheduleOnce(&DV::View_End_Method, 2);
    stepLater(1, 3, 65);
    return true;
}

// The two wrappers take no argument, so each can be named as a plain method where a duck number
// could not be passed.
void Door_View::cleanDuck1Behind() { cleanDuckBehind(1); }
void Door_View::cleanDuck2Behind() { cleanDuckBehind(2); }

void Door_View::cleanDuckBehind(size_t duck) {
    // The reset waits for kHintAfterRelease so that a released duck is not put behind the basket's
    // front at once. The duck number is captured by value because the callback outlives this call.
    afterRelease(this, kHintAfterRelease, [this] { basketFront->setLocalZOrder(kBasketFrontZ); });
    afterRelease(this, kHintAfterRelease, [this, duck] { cleanDucks[duck]->setLocalZOrder(kBehindBasketZ); });
}
