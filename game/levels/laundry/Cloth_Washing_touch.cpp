// The laundry's touch frame: the three handlers, the top buttons, the tables
// that hand each event to the blocks of every phase in order, and the rules
// every phase shares: the pick-up of a tool from its thumbnail, the early
// release, the drop test and the scrub.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"
#include "game/app/Globals.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/laundry/Cloth_Washing_data.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/FlyHome.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Sound.h"

using namespace laundry;

namespace {
using layout::later;
using sound::audio;
using sound::play;

// The tag of the hint an early release restarts, which a pick-up cancels.
constexpr int kHintTag = 5002;
// The tag of a flag-driven job's flight home, which a pick-up cuts short.
constexpr int kFlightTag = 5003;

constexpr int kStain2 = kStainLiquid1 + kStainSteps;
constexpr int kStain3 = kStain2 + kStainSteps;

constexpr CW::StepBlock kBegan[] = {
    {kGathering, &CW::pickUpFloorCloths},
    {kStainLiquid1, &CW::takeLiquid, kStainSteps, kStain3},
    {kStainLiquid1 + kBrushReady, &CW::takeBrush, kStainSteps, kStain3 + kBrushReady},
    {kMachineDoors, &CW::openDoor},
    {kGarmentReady, &CW::takeGarment, kLoadSteps, kLastGarment},
    {kGarmentReady + kIconReady, &CW::tickOffGarment, kLoadSteps, kLastGarment + kIconReady},
    {kDoorsToClose, &CW::closeDoor},
    {kDetergent, &CW::openDrawer},
    {kColourBottle, &CW::takeBottle},
    {kWhiteBottle, &CW::takeBottle},
    {kPowder, &CW::bringPowder},
    {kSpoon, &CW::takeSpoon},
    {kDrawersToShut, &CW::shutDrawer},
    {kDials, &CW::switchOn},
    {kDialsOff, &CW::switchOff},
    {kUnloadDoors, &CW::openForUnloading},
    {kPiles, &CW::pickPile},
    {kHanging, &CW::takeHangCloth, kHangSteps, kLastHangCloth},
    {kDryer, &CW::takeDryer},
    {kTakingDown, &CW::takeDownCloth},
    {kIroning, &CW::takeIron, kIronSteps, kLastIronRound},
    {kIroning + kFoldReady, &CW::foldHalf, kIronSteps, kLastIronRound + kFoldReady},
    {kHandOver, &CW::takePackage},
};
constexpr CW::StepBlock kMoved[] = {
    {CW::kAnyValue, &CW::carryFloorCloths},
    {CW::kAnyValue, &CW::gatheringDone},
    {kStainLiquid1 + kLiquidHeld, &CW::pourLiquid, kStainSteps, kStain3 + kLiquidHeld},
    {kStainLiquid1 + kBrushHeld, &CW::scrubStain, kStainSteps, kStain3 + kBrushHeld},
    {CW::kAnyValue, &CW::stainsClean},
    {kGarmentReady + 1, &CW::carryGarment, kLoadSteps, kLastGarment + 1},
    {kColourBottle + 1, &CW::pourDetergent},
    {kWhiteBottle + 1, &CW::pourDetergent},
    {kSpoonHeld, &CW::deliverPowder},
    {CW::kAnyValue, &CW::powderDone},
    {CW::kAnyValue, &CW::carryPiles},
    {CW::kAnyValue, &CW::pilesDone},
    {kHanging + 1, &CW::carryHangCloth, kHangSteps, kLastHangCloth + 1},
    {kDryer + 1, &CW::dryClothes},
    {CW::kAnyValue, &CW::rewardDryClothes},
    {CW::kAnyValue, &CW::dryingDone},
    {CW::kAnyValue, &CW::carryDownCloths},
    {CW::kAnyValue, &CW::takingDownDone},
    {kIroning + kIronHeld, &CW::ironCloth, kIronSteps, kLastIronRound + kIronHeld},
    {CW::kAnyValue, &CW::ironingChecks},
    {CW::kAnyValue, &CW::carryPackages},
};

// The stain liquid flies home and hides, its thumbnail comes back and the hint restarts.
constexpr ReleaseRule liquidRule(int held) {
    return {.held = held,
            .tool = {.family = &CW::liquidBottles, .member = 1},
            .comesBack = {.sprite = &CW::liquidThumb},
            .hint = true};
}
// The brush too, with its bubbles and its rubbing loop.
template <int Garment>
constexpr ReleaseRule brushRule() {
    return {.held = kStainLiquid1 + kStainSteps * (Garment - 1) + kBrushHeld,
            .tool = {.sprite = &CW::brush},
            .comesBack = {.sprite = &CW::brushThumb},
            .companion = {.particle = &CW::brushBubbles},
            .way = CompanionWay::EasedThenHidden,
            .loop = [](CW& view) -> unsigned& { return view.scrubSoundId[Garment]; },
            .hint = true};
}
// A detergent bottle, as the liquid.
constexpr ReleaseRule bottleRule(const BottleRow& row) {
    return {.held = row.ready + 1,
            .tool = {.family = row.bottles, .member = 1},
            .comesBack = {.sprite = row.thumb},
            .hint = true};
}
constexpr ReleaseRule kReleaseRules[] = {
    liquidRule(kStainLiquid1 + kLiquidHeld),
    liquidRule(kStain2 + kLiquidHeld),
    liquidRule(kStain3 + kLiquidHeld),
    brushRule<1>(),
    brushRule<2>(),
    brushRule<3>(),
    // A garment let go before its machine goes back onto the pile and stays in view.
    {.held = kGarmentReady + 1,
     .stride = kLoadSteps,
     .last = kLastGarment + 1,
     .tool = {.now = &CW::loadingGarment},
     .hint = true},
    bottleRule(kBottleRows[0]),
    bottleRule(kBottleRows[1]),
    // The spoon and its powder fly back and stay in view; no hint.
    {.held = kSpoonHeld,
     .tool = {.sprite = &CW::spoon},
     .companion = {.sprite = &CW::spoonPowder},
     .way = CompanionWay::Eased},
    // A cloth let go before its place on the line flies back into the basket,
    // its basket cloth shows again and the outline of its place hides; no hint.
    {.held = kHanging + 1,
     .stride = kHangSteps,
     .last = kLastHangCloth + 1,
     .tool = {.now = &CW::lineCloth},
     .comesBack = {.now = &CW::lineBasketCloth},
     .companion = {.now = &CW::lineShadow},
     .way = CompanionWay::HiddenInPlace},
    // The dryer: its air hides at once and goes straight home; its loop stops; no hint.
    {.held = kDryer + 1,
     .tool = {.sprite = &CW::dryer},
     .comesBack = {.sprite = &CW::dryerThumb},
     .companion = {.particle = &CW::dryerParticle},
     .way = CompanionWay::HiddenToParticle,
     .loop = [](CW& view) -> unsigned& { return view.dryerSoundId; }},
    // The iron goes back to its stand and stays in view; its steam hides at
    // once and goes straight there too; its loop stops; no hint.
    {.held = kIroning + kIronHeld,
     .stride = kIronSteps,
     .last = kLastIronRound + kIronHeld,
     .tool = {.sprite = &CW::iron},
     .companion = {.particle = &CW::ironSteam},
     .way = CompanionWay::HiddenToParticle,
     .loop = [](CW& view) -> unsigned& { return view.ironSoundId[static_cast<size_t>(view.ironingRound())]; }},
};

// The release handler's stages, phase by phase, in the order they are tested.
// clang-format off
constexpr CW::ReleaseStage kRelease[] = {
    {nullptr, &CW::returnFloorCloths},
    {&kReleaseRules[0], nullptr},
    {&kReleaseRules[1], nullptr},
    {&kReleaseRules[2], nullptr},
    {&kReleaseRules[3], nullptr},
    {&kReleaseRules[4], nullptr},
    {&kReleaseRules[5], nullptr},
    {nullptr, &CW::doorsOpened},
    {&kReleaseRules[6], nullptr},
    {nullptr, &CW::doorsClosed},
    {nullptr, &CW::drawersOpened},
    {&kReleaseRules[7], nullptr},
    {&kReleaseRules[8], nullptr},
    {&kReleaseRules[9], nullptr},
    {nullptr, &CW::drawersShut},
    {nullptr, &CW::washStarts},
    {nullptr, &CW::machinesOff},
    {nullptr, &CW::basketComes},
    {nullptr, &CW::returnPile},
    {&kReleaseRules[10], nullptr},
    {&kReleaseRules[11], nullptr},
    {nullptr, &CW::returnDownCloths},
    {&kReleaseRules[12], nullptr},
    {nullptr, &CW::foldChecks},
    {nullptr, &CW::returnPackages},
};
// clang-format on
}  // namespace

const std::span<const CW::StepBlock> Cloth_Washing::kBeganBlocks = kBegan;
const std::span<const CW::StepBlock> Cloth_Washing::kMovedBlocks = kMoved;
const std::span<const CW::ReleaseStage> Cloth_Washing::kReleaseStages = kRelease;

// --- Touch handlers -----------------------------------------------------------------------

// Every block of an event runs in order and re-reads `step`, so a later block
// sees what an earlier one changed; a block that moves `step` on sets a value
// no later block of the same handler tests.
bool Cloth_Washing::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    finger = convertToNodeSpace(touch->getLocation());
    topButtons();
    for (const StepBlock& row : kBeganBlocks) {
        if (row.matches(step)) {
            (this->*row.block)();
        }
    }
    return true;
}

void Cloth_Washing::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    finger = convertToNodeSpace(touch->getLocation());
    for (const StepBlock& row : kMovedBlocks) {
        if (row.matches(step)) {
            (this->*row.block)();
        }
    }
}

void Cloth_Washing::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    finger = convertToNodeSpace(touch->getLocation());
    for (const ReleaseStage& stage : kReleaseStages) {
        if (stage.rule != nullptr) {
            releaseTool(*stage.rule);
        }
        if (stage.check != nullptr) {
            (this->*stage.check)();
        }
    }
}

// The three top buttons, tested before the phases; the touch goes on to them.
void Cloth_Washing::topButtons() {
    if (touches(levelButton)) {
        openPopUp();
        play(kPress);
    }
    if (touches(moreGamesButton)) {
        play(kPress);
    }
    // The button hides at once, so a second tap during the fade finds nothing.
    if (nextButton->isVisible() && !m_leaving && touches(nextButton)) {
        m_leaving = true;
        LEVELNO += 1;
        audio()->stopAllEffects();
        play(kPress);
        nextButton->setVisible(false);
        engine::Director::getInstance()->replaceScene(
            engine::TransitionFade::create(kFadeSeconds, Loading_AD::createScene()));
    }
}

// --- The rules every phase shares ---------------------------------------------------------

bool Cloth_Washing::touches(const engine::Node* node) const {
    return node != nullptr && node->getBoundingBox().containsPoint(finger);
}

void Cloth_Washing::stopHint() {
    hintHand->stopAllActions();
    hintHand->setVisible(false);
    // A tool let go and taken again within half a second would otherwise get
    // its hint back while in the hand.
    stopAllActionsByTag(kHintTag);
}

void Cloth_Washing::pickUpTool(int held, Sprite* thumbnail, engine::Node* tool, engine::Node* companion) {
    step = held;
    stopHint();
    // A tool picked up again soon after an early release would otherwise still
    // be flying home (and hide when it lands) while in the hand, take the point
    // where it was caught for its home, and see its thumbnail show again beside
    // it: the flights stop on the homes and the pending show is cancelled.
    fly_home::cutShort(tool, toolHome);
    fly_home::cutShort(companion, particleHome);
    if (thumbnail != nullptr) {
        show_later::cancel(thumbnail);
        thumbnail->setVisible(false);
        toolHome = thumbnail->getPosition();
    } else {
        toolHome = tool->getPosition();
    }
    if (companion != nullptr) {
        particleHome = companion->getPosition();
    }
}

bool Cloth_Washing::takeUp(int& flag, Sprite* object) {
    if (flag != 0 || !touches(object)) {
        return false;
    }
    flag = 1;
    // Taken again while it flies home from a let-go (`toolHome` still holds
    // that home), it stands at its home first, so the home saved below is its
    // place and not the point on the way where the finger caught it.
    if (object->getActionByTag(kFlightTag) != nullptr) {
        object->setPosition(toolHome);
    }
    object->stopAllActions();
    play(kPress);
    stopHint();
    toolHome = object->getPosition();
    return true;
}

void Cloth_Washing::raise(const Sprites& family, size_t k, int held, int others) {
    for (size_t m = 1; m < family.size(); ++m) {
        family[m]->setLocalZOrder(m == k ? held : others);
    }
}

bool Cloth_Washing::carried(int flag, Sprite* object, const engine::Node* target) {
    if (flag != 1) {
        return false;
    }
    object->setPosition(finger);
    return dropsOn(object, target);
}

bool Cloth_Washing::letGo(int& flag, std::span<Sprite* const> sprites) {
    if (flag != 1) {
        return false;
    }
    flag = 0;
    play(kReturn);
    for (Sprite* sprite : sprites) {
        sprite->runAction(fly_home::easedTo(toolHome, kHomeSeconds))->setTag(kFlightTag);
    }
    return true;
}

namespace {
engine::Node* nodeOf(CW& view, const NodeRef& ref) {
    if (ref.sprite != nullptr) {
        return view.*ref.sprite;
    }
    if (ref.particle != nullptr) {
        return view.*ref.particle;
    }
    if (ref.now != nullptr) {
        return (view.*ref.now)();
    }
    if (ref.family != nullptr) {
        const CW::Sprites& family = view.*ref.family;
        return ref.member > 0 && static_cast<size_t>(ref.member) < family.size()
                   ? family[static_cast<size_t>(ref.member)]
                   : nullptr;
    }
    return nullptr;
}

engine::ActionInterval* easedHome(engine::Vec2 to) { return fly_home::easedTo(to, kHomeSeconds); }
}  // namespace

bool Cloth_Washing::releaseTool(const ReleaseRule& rule) {
    if (!rule.matches(step)) {
        return false;
    }
    // The object and its companion are read before the step goes back; the
    // step's round, turn or cloth is the same at both values.
    engine::Node* tool = nodeOf(*this, rule.tool);
    engine::Node* comesBack = nodeOf(*this, rule.comesBack);
    engine::Node* companion = nodeOf(*this, rule.companion);
    step -= 1;
    play(kReturn);
    if (tool != nullptr) {
        if (comesBack != nullptr) {
            tool->runAction(engine::Sequence::create(easedHome(toolHome), engine::Hide::create()));
            show_later::show(comesBack, kThumbBackSeconds);
        } else {
            tool->runAction(easedHome(toolHome));
        }
    }
    if (companion != nullptr) {
        switch (rule.way) {
            case CompanionWay::None:
                break;
            case CompanionWay::EasedThenHidden:
                companion->runAction(engine::Sequence::create(easedHome(particleHome), engine::Hide::create()));
                break;
            case CompanionWay::Eased:
                companion->runAction(easedHome(particleHome));
                break;
            case CompanionWay::HiddenToParticle:
                companion->setVisible(false);
                companion->runAction(engine::MoveTo::create(kHomeSeconds, particleHome));
                break;
            case CompanionWay::HiddenInPlace:
                companion->setVisible(false);
                break;
        }
    }
    if (rule.loop != nullptr) {
        audio()->stopEffect(rule.loop(*this));
    }
    if (rule.hint) {
        hintAfterRelease();
    }
    return true;
}

void Cloth_Washing::hintAfterRelease() {
    later(this, kHintAfterRelease, [this] { GenRightPointer_Method(1); })->setTag(kHintTag);
}

void Cloth_Washing::slideHintLater(float seconds, engine::Vec2 from, engine::Vec2 to) {
    hintFrom = from;
    hintTo = to;
    later(this, seconds, [this] { GenRightPointer_Method(1); });
}

size_t Cloth_Washing::tapPair(Flags<2>& flags, std::span<Sprite* const> places, size_t perSide) {
    for (size_t side = 1; side <= 2; ++side) {
        if (flags[side] != 0) {
            continue;
        }
        const std::span<Sprite* const> own = places.subspan((side - 1) * perSide, perSide);
        if (std::none_of(own.begin(), own.end(), [this](const Sprite* place) { return touches(place); })) {
            continue;
        }
        flags[side] = 1;
        stopHint();
        play("button_touch_Wood.mp3");
        return side;
    }
    return 0;
}

void Cloth_Washing::pairToNext(int busy, const Sprites& arrows, int next) {
    step = busy;
    show_later::show(arrows[1], 1);
    show_later::show(arrows[2], 1);
    stepLater(1.1f, next);
}

bool Cloth_Washing::pairDone(Flags<2>& flags) {
    if (flags[1] != 1 || flags[2] != 1) {
        return false;
    }
    flags[1] = flags[2] = 2;
    return true;
}

bool Cloth_Washing::dropsOn(const engine::Node* held, const engine::Node* target) {
    return held != nullptr && target != nullptr && held->getBoundingBox().intersectsRect(target->getBoundingBox());
}

int Cloth_Washing::scrub(const ScrubJob& job) {
    int hits = 0;
    for (size_t k = 0; k < job.dirts.size(); ++k) {
        Sprite* dirt = job.dirts[k];
        if (dirt == nullptr || dirt->getOpacity() < kScrubFloor || !dropsOn(job.probe, dirt)) {
            continue;
        }
        // Worked out in double and cut to a whole number: a step of 1.96 takes 2, 9.8 takes 10.
        const auto fade = [&job](Sprite* sprite) {
            const double lowered = std::trunc(static_cast<double>(sprite->getOpacity()) - job.decrement);
            sprite->setOpacity(static_cast<uint8_t>(std::clamp(lowered, 0.0, 255.0)));
        };
        fade(dirt);
        if (k < job.companions.size() && job.companions[k] != nullptr) {
            fade(job.companions[k]);
        }
        job.bar->setPercentage(static_cast<float>(static_cast<double>(job.bar->getPercentage()) + kScrubIncrement));
        if (job.resumesOnHit) {
            audio()->resumeEffect(job.loop);
        }
        ++hits;
    }
    return hits;
}

void Cloth_Washing::curtain(float delay) {
    blackScreen->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::FadeIn::create(kCurtainHalf), engine::FadeOut::create(kCurtainHalf)));
}

namespace {
// The pouring bottle's two frames take turns from 1 s on, one show or hide
// every 0.5 s: the first is seen at 1.0-1.5, 2.0-2.5 and 3.0-3.5 s, the
// second at 1.5-2.0 and 2.5-3.0 s. Both end hidden at 3.5 s, whichever they
// started with, so no frame stays standing at the pour point afterwards.
engine::FiniteTimeAction* pouringFrame(bool startShown) {
    bool shown = startShown;
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(1)};
    for (int i = 0; i < 5; ++i) {
        steps.push_back(shown ? static_cast<engine::FiniteTimeAction*>(engine::Show::create())
                              : engine::Hide::create());
        steps.push_back(engine::DelayTime::create(0.5f));
        shown = !shown;
    }
    steps.push_back(engine::Hide::create());
    return engine::Sequence::create(steps);
}
}  // namespace

void Cloth_Washing::startPour(const Sprites& bottles, engine::Vec2 at) {
    play("open_the_popup.mp3");
    bottles[2]->setPosition(at);
    bottles[3]->setPosition(at);
    bottles[1]->runAction(engine::Sequence::create(
        engine::JumpTo::create(1, at, kPourJumpHeight, 1), engine::Hide::create(), engine::DelayTime::create(2.5f),
        engine::Show::create(), fly_home::easedTo(toolHome, 1), engine::Hide::create()));
    bottles[2]->runAction(pouringFrame(true));
    bottles[3]->runAction(pouringFrame(false));
    playLater(1, "Effect_water.mp3");
}

void Cloth_Washing::flyTick(Sprite* tick, float delay, const Sprite* onto) {
    tick->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::EaseBackOut::create(engine::ScaleTo::create(1, 1)),
        engine::Spawn::create(engine::EaseBackIn::create(engine::MoveTo::create(0.5f, onto->getPosition())),
                              engine::ScaleTo::create(0.5f, 0.1f))));
}

void Cloth_Washing::resetTick(Sprite* tick, float delay) {
    tick->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Spawn::create(engine::ScaleTo::create(0.01f, 0),
                                                                engine::MoveTo::create(0.01f, layout::at(kTickHome)))));
}

void Cloth_Washing::playLater(float seconds, const char* file) {
    later(this, seconds, [file] { play(file); });
}

void Cloth_Washing::stepLater(float seconds, int value) {
    later(this, seconds, [this, value] { step = value; });
}

void Cloth_Washing::unlockBurst(const Sprite* at, float seconds) {
    later(this, seconds, [this, at] { burst("success.plist", at->getPosition(), 1, 50); });
    later(this, seconds, [] { play("starTouch 3.mp3"); });
}
