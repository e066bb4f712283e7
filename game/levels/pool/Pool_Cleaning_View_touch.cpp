// The pool's touch frame: the three top buttons, the pick-up table (a tap on
// the ready row's thumb takes its tool), the scrubbing tools' table, the drag
// table (the held value's work on every move event), the checks every move
// runs, and the early release (a tool let go flies home and its ready value
// comes back).
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"
#include "game/app/Globals.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/FlyHome.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {

using P = Pool_Cleaning_View;
// Drives all tools from tables keyed by one shared value, step. A touch that begins on a ready
// target moves step from ready to held, moves run the blocks listed for the held value, and a
// release puts step back to ready unless a block has already moved it on when the job was done.
// The tables hold member pointers, so one pickUp, tap and release serve every row. A tool's held
// value must agree across the pick-up, move and release tables, and for scrubbing tools in the
// scrub table too. finger, toolHome and toolHome2 carry the touch's state between the handlers.
constexpr const char* kClick = "button_touch123.mp3";
constexpr const char* kReturnSound = "general_tools_back_to_place.mp3";

// In the order the began handler tests them; each pick-up moves `step` to a
// value no later row tests, so one touch takes at most one tool.
constexpr P::PickUp kPickUpRows[] = {
    {.ready = 1,
     .held = 2,
     .target = &P::garbeg_cleaner_thume,
     .tool = &P::garbeg_cleaner,
     .second = &P::garbeg_cleaner_top,
     .home2 = &P::garbeg_cleaner_top,
     .homeFromTool = true},
    {.ready = 4,
     .held = 5,
     .target = &P::rake_thume,
     .tool = &P::rake,
     .sound = "Vimor_p8_water_movement2.mp3",
     .soundId = &P::rakeSoundId},
    {.ready = 10, .held = 11, .target = &P::water_pipe_thume, .tool = &P::water_pipe},
    {.ready = 13,
     .held = 14,
     .target = &P::sponge_mop_thume,
     .tool = &P::sponge_mop,
     .sound = "brush_brushing_hairk.mp3",
     .soundId = &P::mopSoundId},
    {.ready = 16,
     .held = 17,
     .target = &P::squeegee_thume,
     .tool = &P::squeegee,
     .sound = "brush_spider.mp3",
     .soundId = &P::squeegeeSoundId},
    {.ready = 1900, .held = 19, .target = &P::dust_pan_thume, .tool = &P::dust_pan},
    {.ready = 21,
     .held = 22,
     .target = &P::dust_pan,
     .tool = &P::dust_pan,
     .keepsThumb = true,
     .home2 = &P::dust_pan_use,
     .homeFromTool = true},
    {.ready = 24,
     .held = 25,
     .target = &P::dust_pan,
     .tool = &P::dust_pan,
     .keepsThumb = true,
     .home2 = &P::dust_pan_use,
     .homeFromTool = true},
    {.ready = 27,
     .held = 28,
     .target = &P::dust_pan,
     .tool = &P::dust_pan,
     .keepsThumb = true,
     .home2 = &P::dust_pan_use,
     .homeFromTool = true},
    {.ready = 30, .held = 31, .target = &P::frog_net_thume, .tool = &P::frog_net},
    {.ready = 37, .held = 38, .target = &P::buket_thume, .toolFamily = &P::buket},
    {.ready = 40, .held = 41, .target = &P::washing_powder_thume, .toolFamily = &P::washing_powder},
    {.ready = 45,
     .held = 46,
     .target = &P::soap_gun_thume,
     .tool = &P::soap_gun,
     .particles = {&P::SoapSpray, &P::Bubble_Particle},
     .sound = "watergun.mp3",
     .soundId = &P::soapGunSoundId,
     .soundPlays = true},
    {.ready = 48,
     .held = 49,
     .target = &P::brush_thume,
     .tool = &P::brush,
     .particles = {&P::BrushBubblek, nullptr},
     .sound = "rubbing_soap.mp3",
     .soundId = &P::brushSoundId},
    {.ready = 51,
     .held = 52,
     .target = &P::water_gun_thume,
     .tool = &P::water_gun,
     .particles = {&P::cleaningSpray, nullptr},
     .sound = "watergun.mp3",
     .soundId = &P::waterGunSoundId,
     .soundPlays = true},
    {.ready = 56, .held = 57, .target = &P::pluker_thume, .toolFamily = &P::pluker},
    {.ready = 59,
     .held = 60,
     .target = &P::clay_remover_thume,
     .tool = &P::clay_remover,
     .sound = "Cement.mp3",
     .soundId = &P::claySoundId},
};

// The taps that work a close-up; tested after the pick-ups.
constexpr P::Tap kTapRows[] = {
    {33, 34, &P::soap_gun_bw_thume, nullptr, 0, kClick, &P::soapZoomOpened},
    {35, 36, nullptr, &P::soap_machin, 1, "button_touch_Wood.mp3", &P::soapMachineOpened},
    {43, 44, nullptr, &P::soap_machin, 2, "button_touch_Wood.mp3", &P::soapMachineStarted},
    {54, 55, &P::pipe_zoom_view_bw_thume, nullptr, 0, kClick, &P::pipeZoomOpened},
};

// In the order the release handler tests them.
constexpr P::Release kReleaseRows[] = {
    {.held = 2,
     .ready = 1,
     .tool = &P::garbeg_cleaner,
     .second = &P::garbeg_cleaner_top,
     .thumb = &P::garbeg_cleaner_thume,
     .takeOver = &P::garbageReleasedWithItem},
    {.held = 5, .ready = 4, .tool = &P::rake, .thumb = &P::rake_thume, .soundId = &P::rakeSoundId},
    {.held = 11, .ready = 10, .tool = &P::water_pipe, .thumb = &P::water_pipe_thume, .hint = true},
    {.held = 14, .ready = 13, .tool = &P::sponge_mop, .thumb = &P::sponge_mop_thume, .soundId = &P::mopSoundId},
    {.held = 17, .ready = 16, .tool = &P::squeegee, .thumb = &P::squeegee_thume, .soundId = &P::squeegeeSoundId},
    {.held = 19, .ready = 1900, .tool = &P::dust_pan, .thumb = &P::dust_pan_thume, .hint = true},
    {.held = 22, .ready = 21, .tool = &P::dust_pan, .second = &P::dust_pan_use, .hint = true, .staysShown = true},
    {.held = 25, .ready = 24, .tool = &P::dust_pan, .second = &P::dust_pan_use, .hint = true, .staysShown = true},
    {.held = 28, .ready = 27, .tool = &P::dust_pan, .second = &P::dust_pan_use, .hint = true, .staysShown = true},
    {.held = 31, .ready = 30, .tool = &P::frog_net, .thumb = &P::frog_net_thume, .takeOver = &P::frogReleasedWithFrog},
    {.held = 38, .ready = 37, .toolFamily = &P::buket, .thumb = &P::buket_thume, .hint = true},
    {.held = 41, .ready = 40, .toolFamily = &P::washing_powder, .thumb = &P::washing_powder_thume, .hint = true},
    {.held = 46,
     .ready = 45,
     .tool = &P::soap_gun,
     .thumb = &P::soap_gun_thume,
     .soundId = &P::soapGunSoundId,
     .hint = true},
    {.held = 49, .ready = 48, .tool = &P::brush, .thumb = &P::brush_thume, .soundId = &P::brushSoundId, .hint = true},
    {.held = 52,
     .ready = 51,
     .tool = &P::water_gun,
     .thumb = &P::water_gun_thume,
     .soundId = &P::waterGunSoundId,
     .hint = true},
    {.held = 57,
     .ready = 56,
     .toolFamily = &P::pluker,
     .thumb = &P::pluker_thume,
     .hint = true,
     .extra = &P::pluckerReleased},
    {.held = 60,
     .ready = 59,
     .tool = &P::clay_remover,
     .thumb = &P::clay_remover_thume,
     .soundId = &P::claySoundId,
     .hint = true},
};

// The scrubbing tools: each hit adds 100/245 to the tool's bar.
constexpr double kScrubGain = 100.0 / 245.0;
// Each held value here has a matching scrubDrag row in the move table. A tool names either spots,
// a family, or spot, a single node. With this gain, 237 hits bring an empty bar to about 96.7 and
// the 238th to about 97.1, which passes the low bound of 97 that rakeBar uses.
constexpr P::Scrub kScrubRows[] = {
    // The rake wears three hidden spots and the green patches over them.
    {.held = 5,
     .tool = &P::rake,
     .hotSpot = &P::Gen_efault_rake,
     .offset = {80, -30},
     .spots = &P::Gen_efault_rakeSpot,
     .twins = &P::water_green_part,
     .wear = 2.94,
     .bar = &P::progressbar_2_rake,
     .gain = kScrubGain,
     .soundId = &P::rakeSoundId},
    {.held = 17,
     .tool = &P::squeegee,
     .hotSpot = &P::Gen_efault_squeegee,
     .offset = {0, 30},
     .spots = &P::squeegee_use,
     .wear = 3.92,
     .bar = &P::progressbar_2_squeegee,
     .gain = kScrubGain,
     .soundId = &P::squeegeeSoundId},
    {.held = 49,
     .tool = &P::brush,
     .hotSpot = &P::Gen_efault_brush,
     .offset = {0, 30},
     .spots = &P::Gen_efault_brushSpot,
     .particle = &P::BrushBubblek,
     .wear = 0.5,
     .bar = &P::progressbar_2_brush,
     .gain = kScrubGain,
     .soundId = &P::brushSoundId},
    {.held = 60,
     .tool = &P::clay_remover,
     .hotSpot = &P::Gen_efault_clayRemover,
     .offset = {-75, -50},
     .spot = &P::clay,
     .wear = 1,
     .bar = &P::progressbar_2_clayRemover,
     .gain = kScrubGain,
     .soundId = &P::claySoundId},
};

// In the order the move handler walks them.
constexpr P::MoveBlock kMoveRows[] = {
    // Panel 1: the garbage net, the rake, the drain pipe.
    {2, &P::garbageDrag},
    {5, &P::scrubDrag},
    {P::kAnyStep, &P::rakePatches},
    {P::kAnyStep, &P::rakeBar},
    {11, &P::drainDrag},
    // Panel 2: the sponge mop, the squeegee, the dust pan.
    {14, &P::mopDrag},
    {P::kAnyStep, &P::mopBar},
    {17, &P::scrubDrag},
    {P::kAnyStep, &P::squeegeePatches},
    {P::kAnyStep, &P::squeegeeBar},
    {19, &P::dustPanScoop},
    {22, &P::dustPanCarry},
    {25, &P::dustPanCarry},
    {28, &P::dustPanCarry},
    // Panel 3 and the soap machine: the frog net, the bucket, the powder, the soap gun, the brush.
    {31, &P::frogNetDrag},
    {38, &P::bucketDrag},
    {41, &P::powderDrag},
    {46, &P::soapGunDrag},
    {P::kAnyStep, &P::soapGunBar},
    {49, &P::scrubDrag},
    {P::kAnyStep, &P::brushBar},
    // Panel 4: the water gun.
    {52, &P::waterGunDrag},
    {P::kAnyStep, &P::waterGunBar},
    // The pipe close-up, then the feeding.
    {57, &P::pluckerDrag},
    {60, &P::scrubDrag},
    {P::kAnyStep, &P::clayBar},
    {P::kAnyStep, &P::foodDrag},
};

}  // namespace

// These spans only point at the arrays above, which live as long as the program, and take their
// length from them. Adding a row to a table needs no change here.
const std::span<const P::PickUp> Pool_Cleaning_View::kPickUps = kPickUpRows;
const std::span<const P::Tap> Pool_Cleaning_View::kTaps = kTapRows;
const std::span<const P::Release> Pool_Cleaning_View::kReleases = kReleaseRows;
const std::span<const P::MoveBlock> Pool_Cleaning_View::kMoveBlocks = kMoveRows;
const std::span<const P::Scrub> Pool_Cleaning_View::kScrubs = kScrubRows;

// Handles the top buttons first, then offers the touch to the pick-ups, the taps and, at step 63,
// the food. It returns true even when nothing was hit, so the engine goes on sending this touch's
// moves and its end.
bool Pool_Cleaning_View::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Touch locations are in screen terms; the boxes tested below belong to this view's children,
    // so the point is converted first.
    finger = convertToNodeSpace(touch->getLocation());
    topButtons();
    bool taken = false;
    for (const PickUp& row : kPickUps) {
        // Once a row has taken the touch, the short circuit keeps the remaining rows, and the taps
        // after them, from being tried. Without it a changed step could be tested again by a later
        // row.
        taken = taken || pickUp(row);
    }
    for (const Tap& row : kTaps) {
        taken = taken || tap(row);
    }
    // Food has its own pick-up, outside the tables.
    if (step == 63) {
        foodPickUp();
    }
    return true;
}

// Walks the blocks in order and stops at the first that returns true. step is read afresh for each
// row, so a block that ends a job affects the rows after it within the same move: once rakeBar has
// set step to 6, the drain's row for 11 still doesn't match.
void Pool_Cleaning_View::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    finger = convertToNodeSpace(touch->getLocation());
    for (const MoveBlock& row : kMoveBlocks) {
        // kAnyStep blocks run on every move, whatever is held, so they must decide for themselves
        // whether there is work, as rakeBar does with rakeDone. They stand after their tool's drag
        // so that they see the wear and gain of this very move.
        if ((row.held == kAnyStep || step == row.held) && (this->*row.block)()) {
            return;
        }
    }
}

// If a job was finished during the drag, step no longer equals a held value, so no row matches and
// the tool's own ending animation is left alone.
void Pool_Cleaning_View::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    finger = convertToNodeSpace(touch->getLocation());
    for (const Release& row : kReleases) {
        // Stops at the first match, since release has by then changed step.
        if (release(row)) {
            break;
        }
    }
    // Runs on every release, whether or not a tool row matched.
    foodRelease();
}

// The three top buttons come before the steps; the touch goes on to them.
void Pool_Cleaning_View::topButtons() {
    if (level_button->getBoundingBox().containsPoint(finger)) {
        openPopUp();
        sound::play(kClick);
    }
    if (more_games_button->getBoundingBox().containsPoint(finger)) {
        sound::play(kClick);
    }
    // The button hides at once, so a second touch during the fade finds nothing.
    if (next_button->isVisible() && !m_leaving && next_button->getBoundingBox().containsPoint(finger)) {
        // Set before anything else so that this branch can't run twice and raise the level number
        // by two.
        m_leaving = true;
        // Raised before the loading scene is created, so code that reads it while that scene is
        // built finds the new number.
        LEVELNO += 1;
        // Silences running loops such as the frogs' croak. It has to come before the click, which
        // would otherwise be cut off as well.
        sound::audio()->stopAllEffects();
        sound::play(kClick);
        next_button->setVisible(false);
        engine::Director::getInstance()->replaceScene(
            engine::TransitionFade::create(kFadeSeconds, Loading_AD::createScene()));
    }
}

// Clears the hand that is showing and also the one still to come: stopping the tagged action drops
// a hint that hintAfterRelease has queued. Without that, a tool picked up again quickly would have
// the hand appear while it is being dragged.
void Pool_Cleaning_View::hideHint() {
    hintHand->stopAllActions();
    hintHand->setVisible(false);
    stopAllActionsByTag(kHintAfterReleaseTag);
}

// Takes the row's tool if its step is ready and the finger is on its target; otherwise it changes
// nothing and returns false. Visibility is not tested. After an early release the step is ready
// again while the thumb is still hidden, so a touch on the thumb's place takes the tool in
// mid-flight.
bool Pool_Cleaning_View::pickUp(const PickUp& row) {
    Sprite* target = this->*row.target;
    if (step != row.ready || !target->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    // The held value turns on this tool's drag block and its release row.
    step = row.held;
    hideHint();
    sound::play(kClick);
    // A row gives either tool or toolFamily. For a family the carried picture is member 1, as
    // index 0 is the null placeholder.
    Sprite* tool = row.tool != nullptr ? this->*row.tool : (this->*row.toolFamily)[1];
    Sprite* second = row.second != nullptr ? this->*row.second : nullptr;
    // A re-pick soon after an early release would otherwise let the return
    // flight hide the tool in the finger and the thumb's delayed show bring
    // the thumb back under it: whatever still runs on them stops here.
    tool->stopAllActions();
    target->stopAllActions();
    // The second part travels with the tool, so its own return flight has to be stopped too.
    if (second != nullptr) {
        second->stopAllActions();
        second->setVisible(true);
    }
    if (row.home2 != nullptr) {
        (this->*row.home2)->stopAllActions();
        // Read after its actions are stopped, so the stored place is the one the node really
        // stands at. release sends the second part back to it.
        toolHome2 = (this->*row.home2)->getPosition();
    }
    // In the keepsThumb rows the target is the dust pan itself, so there is no separate thumb to
    // hide.
    if (!row.keepsThumb) {
        target->setVisible(false);
    }
    tool->setVisible(true);
    for (Particle* P::*particle : row.particles) {
        if (particle != nullptr) {
            (this->*particle)->stopAllActions();
            (this->*particle)->setVisible(true);
        }
    }
    // A row with a sound must also name a soundId, because the id is stored through it for the
    // release to use.
    if (row.sound != nullptr) {
        unsigned& id = this->*row.soundId;
        id = sound::audio()->playEffect(row.sound, true, 1, 0, 1);
        // The loop is started and paused at once, so a valid id exists from the pick-up on while
        // nothing is heard yet. Only the rows with soundPlays, the soap gun and the water gun, are
        // heard straight away.
        sound::audio()->pauseEffect(id);
        if (row.soundPlays) {
            sound::audio()->resumeEffect(id);
        }
    }
    // Most tools return to their thumb's place, wherever they stood before. With homeFromTool the
    // tool goes back to the spot where it was picked up.
    toolHome = row.homeFromTool ? tool->getPosition() : target->getPosition();
    return true;
}

// Brings the drag hint back once the flight home is over. The tag is what lets hideHint cancel it
// if the tool is taken again before then.
void Pool_Cleaning_View::hintAfterRelease() {
    layout::later(this, kReturnSeconds, [this] { GenRightPointer_Method(1); })->setTag(kHintAfterReleaseTag);
}

// Works like pickUp but takes no tool. The target is either a single sprite or one member of a
// family, where member is the 1-based index.
bool Pool_Cleaning_View::tap(const Tap& row) {
    Sprite* target = row.target != nullptr ? this->*row.target : (this->*row.family)[row.member];
    if (step != row.ready || !target->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    // step is set before the row's action runs, so a step change made or queued by that action is
    // not overwritten. The tap at 33, for example, sets 34, and soapZoomOpened then queues 35.
    step = row.tapped;
    hideHint();
    sound::play(row.click);
    (this->*row.then)();
    return true;
}

// Undoes a pick-up whose job isn't finished: the tool flies home, its thumb returns and the ready
// step is restored. Returns true when the row matched, which ends the search in onTouchEnded.
bool Pool_Cleaning_View::release(const Release& row) {
    if (step != row.held) {
        return false;
    }
    // A takeOver that returns true has dealt with the release itself. Nothing below runs then, and
    // step stays whatever it left. If it returns false, the normal flight home follows.
    if (row.takeOver != nullptr && (this->*row.takeOver)()) {
        return true;
    }
    // Ready again at once, before the flight has landed, so the player needn't wait for it. pickUp
    // stops the leftover actions for this reason.
    step = row.ready;
    sound::play(kReturnSound);
    Sprite* tool = row.tool != nullptr ? this->*row.tool : (this->*row.toolFamily)[1];
    // Both parts use the same flight and arrive together. With staysShown the sprite remains
    // visible at its place; otherwise it is hidden on arrival, just as its thumb comes back.
    auto flyHome = [this, &row](Sprite* sprite, engine::Vec2 home) {
        engine::FiniteTimeAction* flight = fly_home::easedTo(home, kReturnSeconds);
        sprite->runAction(row.staysShown ? flight : engine::Sequence::create(flight, engine::Hide::create()));
    };
    // toolHome and toolHome2 are single values shared by all tools. That works because one touch
    // takes at most one tool and pickUp stores them anew each time.
    flyHome(tool, toolHome);
    if (row.second != nullptr) {
        flyHome(this->*row.second, toolHome2);
    }
    if (row.thumb != nullptr) {
        // The delay equals the flight time, so the thumb doesn't show while its tool is still on
        // the way.
        show_later::show(this->*row.thumb, kReturnSeconds);
    }
    if (row.soundId != nullptr) {
        // Ends the loop that pickUp started. The next pick-up overwrites the id, and after that
        // this loop could no longer be stopped through it.
        sound::audio()->stopEffect(this->*row.soundId);
    }
    if (row.hint) {
        hintAfterRelease();
    }
    particlesHome(row.held, kReturnSeconds);
    // Extra work comes last, when step is already back at its ready value and the flights have
    // been started.
    if (row.extra != nullptr) {
        (this->*row.extra)();
    }
    return true;
}
