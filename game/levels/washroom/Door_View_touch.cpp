// The washroom's touch frame: the three handlers, the top buttons, how each
// touch is handed to the blocks of the drawn problem's current step, the
// tool-step helpers all four problems share (pick-up, scrub, finishing a
// target, the completion window, sending a tool home, badges, unlock bursts,
// slides), and the release frame that walks each problem's release stages.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"
#include "game/app/Globals.h"
#include "game/levels/washroom/Door_View.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/levels/washroom/Door_View_moves.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace washroom;

namespace {
using layout::later;
using sound::audio;
using sound::play;

// Each half of a blink: a full cycle takes 0.5 s, and both sides of startInUseBlink share the
// value so that they stay in opposite phase.
constexpr float kBlinkSeconds = 0.25f;
// The star voice comes halfway through a badge's growth.
constexpr float kStarAfterGrowth = 0.5f;
}  // namespace

// --- Touch handlers -----------------------------------------------------------------------

bool Door_View::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Blocks and helpers read the finger member, not the touch, so it has to be set before
    // anything else runs.
    finger = convertToNodeSpace(touch->getLocation());
    topButtonsTouched();
    for (std::span<const StepBlock> blocks : {kToiletBegan, kLeakBegan, kFireBegan, kHiddenBegan}) {
        if (runBlocks(*this, blocks)) {
            break;
        }
    }
    return true;
}

void Door_View::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    finger = convertToNodeSpace(touch->getLocation());
    for (std::span<const StepBlock> blocks : {kToiletMoved, kLeakMoved, kFireMoved, kHiddenMoved}) {
        if (runBlocks(*this, blocks)) {
            break;
        }
    }
}

void Door_View::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    finger = convertToNodeSpace(touch->getLocation());
    // No stage ends this walk: every problem's stages run, each rule before its check, so a check
    // sees the counter already lowered. Stage order matters: once a rule lowers 5 to 4, a later
    // rule of that problem holding 4 would match in the same release.
    for (std::span<const ReleaseStage> stages : {kToiletRelease, kLeakRelease, kFireRelease, kHiddenRelease}) {
        for (const ReleaseStage& stage : stages) {
            if (stage.rule != nullptr) {
                applyReleaseRule(*stage.rule);
            }
            if (stage.check != nullptr) {
                (this->*stage.check)();
            }
        }
    }
}

// Every block re-reads its counter; one that ends the event stops the chain.
bool Door_View::runBlocks(Door_View& view, std::span<const StepBlock> blocks) {
    // The counter is read afresh for each row, so a block that moves its problem from 3 to 4 lets
    // a later row for 4 run within the same event, unless its own row ends the event.
    for (const StepBlock& row : blocks) {
        if (row.value != kAnyValue && view.problemStep[static_cast<size_t>(row.problem)] != row.value) {
            continue;
        }
        // The block call stays on the left of the test: behind endsEvent, rows that don't end the
        // event would never run.
        if ((view.*row.block)() && row.endsEvent) {
            return true;
        }
    }
    return false;
}

// The three top buttons, tested before the steps; the touch goes on to them.
bool Door_View::topButtonsTouched() {
    bool hit = false;
    if (levelButton->getBoundingBox().containsPoint(finger)) {
        openPopUp();
        play(kPressSound);
        hit = true;
    }
    if (moreGamesButton->getBoundingBox().containsPoint(finger)) {
        play(kPressSound);
        hit = true;
    }
    // The button hides at once, so a second tap during the fade finds nothing.
    if (nextButton->isVisible() && !m_leaving && nextButton->getBoundingBox().containsPoint(finger)) {
        m_leaving = true;
        LEVELNO += 1;
        // The press sound is started after this stop, which would otherwise cut it off.
        audio()->stopAllEffects();
        play(kPressSound);
        nextButton->setVisible(false);
        engine::Director::getInstance()->replaceScene(
            engine::TransitionFade::create(kFadeSeconds, Loading_AD::createScene()));
        hit = true;
    }
    return hit;
}

// --- The release frame --------------------------------------------------------------------

bool Door_View::applyReleaseRule(const ReleaseRule& rule) {
    int& counter = problemStep[static_cast<size_t>(rule.problem)];
    // The rule acts only while the counter still holds the in-use value. A step that
    // scrubCompleted has moved on no longer matches, so its tool is not sent back by this rule.
    if (counter != rule.held) {
        return false;
    }
    // One below in use is the waiting value: with held at 8, a release gives 7, while a completed
    // scrub would have given 9.
    counter = rule.held - 1;
    play(kReturnSound);
    for (const FlyBack& flight : rule.flights) {
        flyBack(flight);
    }
    // Two tests: the table row may name no thumbnail, and the named member may hold no sprite.
    if (rule.thumbnail != nullptr && this->*rule.thumbnail != nullptr) {
        showLater(this->*rule.thumbnail, kIconBackSeconds);
    }
    if (rule.loop != nullptr) {
        audio()->stopEffect(this->*rule.loop);
    }
    if (rule.extra != nullptr) {
        (this->*rule.extra)();
    }
    // No points are set here, so the mode 1 hint works with whatever hintPointA and hintPointB
    // hold when it runs.
    if (rule.hint) {
        afterRelease(this, kHintAfterRelease, [this] { GenRightPointer_Method(1); });
    }
    return true;
}

// The first pointer set wins, in the order sprite, particle, family; an empty reference gives
// null, which flyBack skips.
engine::Node* Door_View::nodeOf(const NodeRef& ref) {
    if (ref.sprite != nullptr) {
        return this->*ref.sprite;
    }
    if (ref.particle != nullptr) {
        return this->*ref.particle;
    }
    if (ref.family != nullptr) {
        const Sprites& family = this->*ref.family;
        // Members count from 1: a family of size 4 accepts 1 to 3, and 0 or 4 gives null.
        return ref.member > 0 && static_cast<size_t>(ref.member) < family.size()
                   ? family[static_cast<size_t>(ref.member)]
                   : nullptr;
    }
    return nullptr;
}

void Door_View::flyBack(const FlyBack& flight) {
    engine::Node* node = nodeOf(flight.node);
    if (node == nullptr) {
        return;
    }
    // Endless actions such as the in-use blink would otherwise run on during the flight home.
    if (flight.stopFirst) {
        node->stopAllActions();
    }
    // The cast gives null for plain sprites. A particle system stopped here is started again by
    // takeUp, which resets inactive ones.
    if (auto* particle = dynamic_cast<Particle*>(node); particle != nullptr && flight.stopFirst) {
        particle->stopSystem();
    }
    // toolHome is where takeUp recorded the tool's place at the last pick-up.
    engine::Vec2 home = toolHome;
    switch (flight.home) {
        case Home::First:
            break;
        case Home::Second:
            home = toolHome2;
            break;
        case Home::Third:
            home = toolHome3;
            break;
        case Home::Point:
            home = layout::at(flight.point);
            break;
    }
    washroom::flyHome(node, flight.flight, home, kHomeSeconds, flight.ease == Ease::BackInOut);
}

// --- Tool-step helpers --------------------------------------------------------------------

bool Door_View::takeUp(const Sprite* touched, std::initializer_list<engine::Node*> held,
                       std::initializer_list<Sprite*> standIns, engine::Vec2 home, std::span<const int> job) {
    if (touched == nullptr || !touched->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    // A job whose entries are all 2 refuses the pick-up before any sound, hint or node is touched.
    if (allAre(job, 2)) {
        return false;
    }
    acceptTap();
    // Drops actions under the release tag, so that what an earlier release left pending doesn't
    // fire while the tool is in hand.
    stopAllActionsByTag(kReleaseTag);
    for (engine::Node* node : held) {
        if (node == nullptr) {
            continue;
        }
        // A flight home still under way would pull the tool off the finger.
        node->stopAllActions();
        if (auto* particle = dynamic_cast<Particle*>(node); particle != nullptr && !particle->isActive()) {
            particle->resetSystem();
        }
    }
    for (Sprite* standIn : standIns) {
        if (standIn != nullptr) {
            standIn->stopAllActionsByTag(kShowTag);
            standIn->setVisible(false);
        }
    }
    toolHome = home;
    return true;
}

void Door_View::acceptTap(const char* sound) {
    hintOff(hintHand);
    play(sound != nullptr ? sound : kPressSound);
}

bool Door_View::pickUpTool(int problem, int inUse, Sprite* icon, std::initializer_list<engine::Node*> held,
                           std::span<const int> job) {
    if (!takeUp(icon, held, {icon}, icon->getPosition(), job)) {
        return false;
    }
    problemStep[static_cast<size_t>(problem)] = inUse;
    return true;
}

void Door_View::startInUseBlink(Sprite* first, Sprite* second, engine::Node* blinking) {
    // From 0 to 0.25 s only the first sprite shows, from 0.25 to 0.5 s only the others, then it
    // repeats. The first is required; the other two may be null.
    first->setVisible(true);
    first->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(kBlinkSeconds), engine::Hide::create(),
                                 engine::DelayTime::create(kBlinkSeconds), engine::Show::create())));
    for (engine::Node* node : {static_cast<engine::Node*>(second), blinking}) {
        if (node == nullptr) {
            continue;
        }
        node->setVisible(false);
        node->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::DelayTime::create(kBlinkSeconds), engine::Show::create(),
                                     engine::DelayTime::create(kBlinkSeconds), engine::Hide::create())));
    }
}

void Door_View::startScrubLoop(const ScrubFamily& family) {
    // The loop starts at pick-up in either case, so its id is ready for scrub to resume and for
    // the release rule to stop. Families that sound only on contact are paused at once.
    const unsigned id = audio()->playEffect(family.loop, true);
    this->*family.loopId = id;
    if (family.loopPlaysAtPickUp) {
        audio()->resumeEffect(id);
    } else {
        audio()->pauseEffect(id);
    }
}

int Door_View::scrub(const ScrubFamily& family, const Sprite* hitBox, std::span<Sprite* const> targets) {
    int hits = 0;
    Bar* bar = this->*family.bar;
    for (Sprite* target : targets) {
        // Null slots are skipped, and a target faded below the family's floor no longer counts as
        // hit or moves the bar.
        if (target == nullptr || !hitBox->getBoundingBox().intersectsRect(target->getBoundingBox()) ||
            target->getOpacity() < family.floor) {
            continue;
        }
        // Whole steps stay integer; the others are added in double and cut toward zero.
        const int opacity = target->getOpacity();
        // A change of -2.5 takes opacity 200 to 197.5, cut to 197; from 1 it gives -1.5, cut to
        // -1.
        const int lowered = family.change == -1 ? opacity - 1 : static_cast<int>(opacity + family.change);
        // Without the clamp, -1 would wrap to 255 in uint8_t and the nearly erased target would
        // turn fully opaque.
        target->setOpacity(static_cast<uint8_t>(std::max(lowered, 0)));
        // The bar advances once per target, so one move across two targets adds two increments.
        bar->setPercentage(static_cast<float>(static_cast<double>(bar->getPercentage()) + family.increment));
        if (family.resumesOnHit) {
            audio()->resumeEffect(this->*family.loopId);
        }
        ++hits;
    }
    return hits;
}

bool Door_View::finishTarget(Sprite* target, engine::Vec2 sparklePoint, float scale, Sprite* marker) {
    if (target == nullptr || target->getOpacity() > kTargetGone) {
        return false;
    }
    burst(kGenPar, sparklePoint, scale, scale, 5000);
    play("particles_sound.mp3");
    scheduleOnce(&Door_View::rendomsound, kTargetPraiseDelay);
    // The opacity test at the top is the sole gate, so kTargetDone has to lie above kTargetGone
    // for a target to finish just once.
    target->setOpacity(kTargetDone);
    target->setPosition(layout::at(kTargetParking));
    if (marker != nullptr) {
        retire(marker);
    }
    return true;
}

bool Door_View::openCloseUp(int problem, int opening, const Sprite* place, engine::Layer* closeUp) {
    if (!place->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    problemStep[static_cast<size_t>(problem)] = opening;
    acceptTap();
    play("tool_aayu.mp3");
    closeUp->runAction(closeUpTo(1));
    return true;
}

void Door_View::returnCarried(std::span<int> states, const std::function<void(size_t)>& sendHome) {
    // Slot 0 is unused. State 1 means carried and becomes 0 before sendHome runs; sendHome is
    // called untested, so it must hold a function.
    for (size_t k = 1; k < states.size(); ++k) {
        if (states[k] != 1) {
            continue;
        }
        states[k] = 0;
        play(kReturnSound);
        sendHome(k);
    }
}

Door_View::Sprite* Door_View::carriedToFinger(std::span<const int> states, const Sprites& items, size_t k) {
    // Null for an index outside either list or an item not being carried, so nothing moves unless
    // its state is 1.
    if (k >= states.size() || k >= items.size() || states[k] != 1) {
        return nullptr;
    }
    items[k]->setPosition(finger);
    return items[k];
}

bool Door_View::scrubCompleted(int problem, int inUse) {
    if (!completionReached(scrubStep(problem, inUse))) {
        return false;
    }
    // Going past inUse also keeps the release rule for that value from taking the step back.
    problemStep[static_cast<size_t>(problem)] = inUse + 1;
    return true;
}

void Door_View::finishTargets(const Sprites& targets, std::span<const PatchSparkle> sparkles, const Sprites& markers,
                              const std::function<void(size_t)>& finished) {
    // Targets and markers count from 1, sparkles from 0: three sparkles serve targets 1 to 3.
    // Markers must be at least as long as the targets visited; the finished callback may be empty.
    for (size_t k = 1; k < targets.size() && k <= sparkles.size(); ++k) {
        if (finishTarget(targets[k], sparkles[k - 1].point, sparkles[k - 1].scale, markers[k]) && finished) {
            finished(k);
        }
    }
}

void Door_View::clearTargets(const Sprites& targets, const Sprites& markers, Sprite* hitBox) {
    for (size_t k = 1; k < targets.size(); ++k) {
        targets[k]->setOpacity(0);
    }
    retireMarkers(markers);
    park(hitBox);
}

// The window's upper bound is not tested: one move over several targets can
// carry a bar past it (the extinguisher's 1.045 steps lie in [97, 99] only
// twice), which would leave the step unfinishable. A done flag per step makes
// the completion fire once instead.
bool Door_View::completionReached(const ScrubFamily& family) {
    bool& done = scrubDone[static_cast<size_t>(family.row)];
    Bar* bar = this->*family.bar;
    if (done || bar->getPercentage() < kWindowLow) {
        return false;
    }
    // The flag blocks a second completion; the bar can't, as it stays at 100, above the lower
    // bound.
    done = true;
    bar->setPercentage(100);
    return true;
}

bool Door_View::dropsOn(const Sprite* item, const Sprite* target) {
    return item != nullptr && target != nullptr && item->getBoundingBox().intersectsRect(target->getBoundingBox());
}

void Door_View::flyBadge(Sprite* badge, const Sprite* lock, float delay, int stars) {
    badge->setPosition(layout::at({512, 384}));
    // Scale 0 comes before showing, so the badge doesn't flash at its old size. With a delay of 2
    // it grows from 2 to 3 s, the star voice comes at 2.5 s, and it reaches the lock at 3.5 s.
    badge->setScale(0);
    badge->setVisible(true);
    badge->runAction(engine::Sequence::create(
        wait(delay), engine::EaseBackOut::create(engine::ScaleTo::create(1, 1)),
        engine::Spawn::create(engine::EaseBackIn::create(engine::MoveTo::create(0.5f, lock->getPosition())),
                              engine::ScaleTo::create(0.5f, 0.1f))));
    // All the stars sound at the same moment, not one after another.
    for (int star = 0; star < stars; ++star) {
        later(this, delay + kStarAfterGrowth, [] { play("character give star.mp3"); });
    }
}

void Door_View::stepLater(int problem, float seconds, int value) {
    // The value is written whatever the counter holds by then, so a step change made during the
    // wait is overwritten.
    later(this, seconds, [this, problem, value] { problemStep[static_cast<size_t>(problem)] = value; });
}

void Door_View::hintLater(float seconds, int mode) {
    later(this, seconds, [this, mode] { GenRightPointer_Method(mode); });
}

void Door_View::slideHintLater(float seconds, engine::Vec2 from, engine::Vec2 to) {
    // The points are stored at once but used later: a second call during the wait replaces them
    // for both hints.
    hintPointA = from;
    hintPointB = to;
    hintLater(seconds, 1);
}

void Door_View::jumpHintLater(float seconds, engine::Vec2 at) {
    hintPointC = at;
    hintLater(seconds, 2);
}

void Door_View::unlockBurst(const Sprite* lock, float seconds) {
    // The lock's position is read when the burst fires, not now, so the lock must still exist
    // then.
    later(this, seconds, [this, lock] { burst("success.plist", lock->getPosition(), 1, 1, 50); });
    later(this, seconds, [] { play("starTouch 3.mp3"); });
}

void Door_View::slideBy(engine::Node* node, float delay, float dx, bool eased) {
    // The move is relative, so repeated slides add up; easing makes it overshoot and settle back.
    engine::ActionInterval* move = engine::MoveBy::create(kSlideSeconds, {dx, 0});
    node->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), eased ? engine::EaseBackOut::create(move) : move));
}
