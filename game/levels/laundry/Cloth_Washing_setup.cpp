// The laundry's set-up: every node of the eleven phases from the node table,
// the guests and customers, the icon ad, the listeners; the intro in which a
// guest brings the basket and drops the clothes on the floor; and the key
// handler that opens the exit pop-up.
#include <span>

#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/laundry/Cloth_Washing_data.h"
#include "game/levels/laundry/Cloth_Washing_nodes.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/Sound.h"
#include "game/widgets/viewScale.h"

using namespace laundry;

namespace {

using layout::later;

// Slots blanked on every guest and customer. findSlot's result is used directly, so each skeleton
// in kGuests and kCustomers has to contain all of these names.
constexpr const char* kHiddenSlots[] = {"Face_Cream_Drop", "Patto_Use",      "Tap_Use",
                                        "Face_injari",     "left_hand_Dust", "Right_hand_Dust"};
constexpr float kFigureTimeScale = 0.5f;
constexpr float kRingTurnSeconds = 5;
constexpr float kBobSeconds = 0.5f;
constexpr float kBob = 20;
constexpr float kWatchJump = 50;

// Both arguments are absolute scales, not factors, so the caller multiplies in the sprite scale.
// Each round takes one second and ends on `back`, which makes the loop seamless.
engine::Action* pulse(float to, float back) {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, to), engine::ScaleTo::create(0.5f, back)));
}

// An arrow bobs along the way it points: straight up and down when it is
// turned upside down, diagonally when it is turned -135 degrees.
engine::Action* bob(float rotation) {
    // The comparison is exact, which works because the angle comes unchanged from a table
    // constant. For -135 the step is (20, 20); for 180 or -180 it is (0, 20). The second move is
    // the exact opposite, so the arrow does not drift.
    const Vec2 by = rotation == -135 ? Vec2{kBob, kBob} : Vec2{0, kBob};
    return engine::RepeatForever::create(engine::Sequence::create(engine::MoveBy::create(kBobSeconds, by),
                                                                  engine::MoveBy::create(kBobSeconds, by * -1.0f)));
}

// Shared by every node kind. The scale must be set before the start state, or it would undo
// ScaleZero. The scales come as parameters and not from the row because member 1 of a family may
// have its own.
void applyStart(engine::Node* node, const NodeRow& row, float scaleX, float scaleY) {
    const float s = design::spriteScale();
    node->setScale(scaleX * s, scaleY * s);
    node->setRotation(row.rotation);
    node->setAnchorPoint(row.anchor);
    switch (row.start) {
        case Start::Shown:
            break;
        case Start::Hidden:
            node->setVisible(false);
            break;
        case Start::ScaleZero:
            node->setScale(0);
            break;
        case Start::Transparent:
            node->setOpacity(0);
            break;
    }
    switch (row.motion) {
        case Motion::None:
            break;
        case Motion::Pulse:
            // With s = 1 and scaleX = 1, the node swings between row.pulse and 1. Only scaleX is
            // used, for both axes, so a pulsing row needs equal scales.
            node->runAction(pulse(row.pulse * scaleX * s, scaleX * s));
            break;
        case Motion::Bob:
            node->runAction(bob(row.rotation));
            break;
        case Motion::Turn:
            node->runAction(engine::RepeatForever::create(engine::RotateBy::create(kRingTurnSeconds, 360)));
            break;
        case Motion::JumpInPlace:
            // The jump has no net displacement, so it can repeat for ever on the spot. The watch
            // and its two sticks use the same height and duration, which keeps them together.
            node->runAction(engine::RepeatForever::create(engine::JumpBy::create(1, {0, 0}, kWatchJump, 1)));
            break;
    }
}

// The basket's way in: walk, wait, shake, drop, vanish. The three basket
// sprites go on to their place by the wall; the clothes end here, faded out.
engine::FiniteTimeAction* basketArrives() {
    // Each call builds a fresh sequence, one for every node that takes part. The four shake steps
    // cancel out, so the net movement is kWalkIn plus kBasketDrop. The whole lasts kWalkSeconds +
    // kBasketWait + 4 * kShakeMoveSeconds + 1.01 seconds, a sum that other intro delays depend on.
    return engine::Sequence::create(engine::MoveBy::create(kWalkSeconds, kWalkIn),
                                    engine::DelayTime::create(kBasketWait),
                                    engine::MoveBy::create(kShakeMoveSeconds, {kShakeStep, 0}),
                                    engine::MoveBy::create(kShakeMoveSeconds, {-kShakeStep, 0}),
                                    engine::MoveBy::create(kShakeMoveSeconds, {kShakeStep, 0}),
                                    engine::MoveBy::create(kShakeMoveSeconds, {-kShakeStep, 0}),
                                    engine::MoveBy::create(1, kBasketDrop), engine::FadeOut::create(0.01f));
}

}  // namespace

engine::Scene* Cloth_Washing::createScene() { return sceneHolding(create()); }

Cloth_Washing* Cloth_Washing::create() { return initOrDelete(new Cloth_Washing()); }

// The order of the build calls is the draw order among nodes of equal z, so a new group has to be
// inserted at its place and not simply appended. The intro follows the build because it works on
// the finished nodes.
bool Cloth_Washing::init() {
    if (!Layer::init()) {
        return false;
    }
    viewScale(this);
    Vantiro::removeVantiroRewardListener();
    for (const char* effect : kPreloaded) {
        sound::audio()->preloadEffect(effect);
    }

    buildNodes(kRoomRows);
    addFigures(kGuests, &CW::guests, 0);
    buildNodes(kBasketRows);
    viewScale(this);

    IconAdPlacement icon;
    icon.adPoint = kIconAdPoint;
    icon.restingSpot = kIconFrameParked;
    icon.adSpot = kIconFrameShown;
    icon.pulseFactor = kIconPulse;
    icon.pulse = IconAdPlacement::Pulse::FromStart;
    icon.z = kTopZ;
    iconAdFrame = placeIconAd(this, icon);

    buildNodes(kTopButtonRows);
    buildNodes(kStainRows);
    buildNodes(kMachineRows);
    // The pile falls between the doors and dials before it and the dial arrows after it; all of
    // them share z 10.
    buildLoadPile();
    buildNodes(kMachinePanelRows);
    buildNodes(kHangRows);
    buildNodes(kIronRows);
    buildNodes(kCounterRows);
    addFigures(kCustomers, &CW::customers, 10);
    for (std::span<const NodeRow> rows : {std::span<const NodeRow>(kCounterBubbleRows),
                                          std::span<const NodeRow>(kArrowRows), std::span<const NodeRow>(kPanelRows),
                                          std::span<const NodeRow>(kToolRows), std::span<const NodeRow>(kTimerRows),
                                          std::span<const NodeRow>(kHotSpotRows), std::span<const NodeRow>(kBarRows)}) {
        buildNodes(rows);
    }

    startIntro();
    slideHintLater(kFirstHintDelay, layout::at(kFirstHintFrom), layout::at(kFirstHintTo));
    // Until this fires, `step` keeps its earlier value while the intro plays.
    later(this, kGatheringStarts, [this] { step = kGathering; });

    // Input is connected last, when every node pointer the handlers could reach has been set.
    listenWithOwnHandlers(this);
    setKeypadEnabled(true);
    return true;
}

void Cloth_Washing::buildNodes(std::span<const NodeRow> rows) {
    for (const NodeRow& row : rows) {
        switch (row.kind) {
            case NodeKind::Sprite: {
                engine::Sprite* sprite = engine::Sprite::create(row.picture);
                sprite->setPosition(layout::at(row.position));
                applyStart(sprite, row, row.scaleX, row.scaleY);
                addChild(sprite, row.z);
                this->*row.sprite = sprite;
                break;
            }
            case NodeKind::Family: {
                Sprites& family = this->*row.family;
                // Slot 0 stays null so that members count from 1, like the picture numbers and the
                // tables. Loops over a family must start at 1.
                family.assign(1, nullptr);
                for (int k = 1; k <= row.count; ++k) {
                    engine::Sprite* sprite = engine::Sprite::create(
                        row.pattern.empty() ? std::string(row.picture) : layout::numbered(row.pattern, k));
                    // Member k uses points[k - 1] while there are enough points. With three
                    // points, k = 3 reads index 2 and k = 4 would fall back to the row's position.
                    const bool ownPoint = static_cast<size_t>(k) <= row.points.size();
                    sprite->setPosition(layout::at(ownPoint ? row.points[static_cast<size_t>(k - 1)] : row.position));
                    const bool ownScale = k == 1 && row.firstScale > 0;
                    applyStart(sprite, row, ownScale ? row.firstScale : row.scaleX,
                               ownScale ? row.firstScale : row.scaleY);
                    addChild(sprite, row.z);
                    family.push_back(sprite);
                }
                break;
            }
            case NodeKind::Particle: {
                Particle* particle = engine::ParticleSystem::create(row.picture);
                particle->setPosition(layout::at(row.position));
                applyStart(particle, row, row.scaleX, row.scaleY);
                addChild(particle, row.z);
                this->*row.particle = particle;
                break;
            }
            case NodeKind::Bar: {
                // A row for a single bar leaves its count at 0 and stores through `bar`. Rows with
                // a count store through `bars`, again with an empty slot 0.
                const int count = row.count > 0 ? row.count : 1;
                if (row.bars != nullptr) {
                    (this->*row.bars).assign(1, nullptr);
                }
                for (int k = 1; k <= count; ++k) {
                    // A bar fills upwards from its bottom edge and draws nothing at 0 %.
                    Bar* bar = Bar::create(engine::Sprite::create(row.picture));
                    bar->setType(Bar::Type::Bar);
                    bar->setMidpoint({0.5f, 0});
                    bar->setBarChangeRate({0, 1});
                    bar->setPercentage(0);
                    bar->setPosition(layout::at(row.position));
                    applyStart(bar, row, row.scaleX, row.scaleY);
                    addChild(bar, row.z);
                    if (row.bars != nullptr) {
                        (this->*row.bars).push_back(bar);
                    } else {
                        this->*row.bar = bar;
                    }
                }
                break;
            }
        }
    }
}

// Fills a family counted from 1 in the order of the table. Guests join at z 0, before the basket;
// customers join at z 10, after the counter background.
void Cloth_Washing::addFigures(std::span<const Figure> figures, Skeletons CW::*family, int z) {
    Skeletons& skeletons = this->*family;
    skeletons.assign(1, nullptr);
    for (const Figure& figure : figures) {
        const std::string name = figure.name;
        engine::Skeleton* skeleton = engine::Skeleton::createWithFile(name + ".json", name + ".atlas", 1);
        skeleton->setPosition(layout::at(figure.position));
        if (figure.mirrored) {
            skeleton->setScaleX(-1);
        }
        // One skeleton loops "happy" and the others "normal", so each file must contain the
        // animation chosen for it. The time scale set next plays it at half speed.
        skeleton->setAnimation(0, name == "3_bhai_bhai" ? "happy" : "normal", true);
        skeleton->setTimeScale(kFigureTimeScale);
        for (const char* slot : kHiddenSlots) {
            skeleton->findSlot(slot)->color.a = 0;
        }
        addChild(skeleton, z);
        skeletons.push_back(skeleton);
    }
}

// The garments and their icons go in pairs, so each garment lies right over
// its own icon and the tenth garment tops the pile.
void Cloth_Washing::buildLoadPile() {
    // Both families get the empty slot 0, so garment k and icon k share an index. Only the array
    // of points is read from 0.
    loadCloths.assign(1, nullptr);
    drumCloths.assign(1, nullptr);
    for (int k = 1; k <= 10; ++k) {
        engine::Sprite* icon = layout::addSprite(this, layout::numbered("cloth_obj_%dqxvj.png", k),
                                                 kLoadClothPoints[k - 1], 10, design::spriteScale());
        icon->setVisible(false);
        loadCloths.push_back(icon);
        engine::Sprite* garment = layout::addSprite(this, layout::numbered("cloth_c_w%dqxvj.png", k), kDrumClothPoint,
                                                    10, design::spriteScale());
        garment->setVisible(false);
        drumCloths.push_back(garment);
    }
}

void Cloth_Washing::startIntro() {
    // Five guests make a vector of six, so 1 to 5 are accepted. Testing for at least 1 first keeps
    // a negative number from turning into a huge size_t. For any other value no guest walks in,
    // but the basket still arrives.
    if (whichCharacter >= 1 && static_cast<size_t>(whichCharacter) < guests.size()) {
        guests[static_cast<size_t>(whichCharacter)]->runAction(engine::Sequence::create(
            engine::MoveBy::create(kWalkSeconds, kWalkIn), engine::DelayTime::create(kGuestWait),
            engine::EaseBackIn::create(engine::MoveBy::create(1, kGuestLeaves))));
    }
    // After the fade-out the pieces jump to their resting place unseen, grow to full scale and
    // fade in. This last fade also reveals the overlay, which was transparent from the start.
    for (Sprite* part : {basket, basketOverlay, topBasket}) {
        part->runAction(
            engine::Sequence::create(basketArrives(), engine::MoveTo::create(0.01f, layout::at(kBasketRest)),
                                     engine::ScaleTo::create(0.01f, design::spriteScale()), engine::FadeIn::create(1)));
    }
    for (int k = 1; k <= kFloorClothCount; ++k) {
        Sprite* cloth = floorCloths[static_cast<size_t>(k)];
        cloth->runAction(basketArrives());
        // Runs side by side with basketArrives() on the same cloth. kClothLandDelay has to outlast
        // that sequence; otherwise its moves would still be shifting the cloth after it was put on
        // the floor. Adjust the two together when changing a walk, wait or shake time.
        cloth->runAction(engine::Sequence::create(engine::DelayTime::create(kClothLandDelay),
                                                  engine::MoveTo::create(0.01f, layout::at(kClothsOnFloor[k - 1])),
                                                  engine::ScaleTo::create(0.01f, design::spriteScale()),
                                                  engine::FadeIn::create(1)));
    }
    table->runAction(
        engine::Sequence::create(engine::DelayTime::create(kTableDelay), engine::MoveBy::create(1, kTableLeaves)));

    for (const IntroSound& intro : kIntroSounds) {
        // A sound with no repeats is scheduled once at `first`, and its interval is not read.
        if (intro.repeats == 0) {
            scheduleOnce(intro.method, intro.first);
        } else {
            schedule(intro.method, intro.interval, intro.repeats, intro.first);
        }
    }
    for (const IntroCall& call : kIntroCalls) {
        // The lambda takes its own copy of the sound entry, because it runs long after the loop
        // variable `call` is gone.
        later(this, call.at, [file = call.sound] { sound::play(file); });
    }
    for (auto method : kTrashScales) {
        scheduleOnce(method, kClothPulsesStart);
    }
    for (auto method : kTrashParticles) {
        schedule(method, kHintBurstEvery, kHintBurstRepeats, kHintBurstsStart);
    }
}

// The key code is not looked at, so the release of any key asks for the pop-up.
void Cloth_Washing::onKeyReleased(engine::KeyCode /*code*/, engine::Event* /*event*/) { openPopUp(); }

void Cloth_Washing::openPopUp() {
    // A non-zero open_check makes the request do nothing, which keeps a second pop-up from being
    // stacked on one that is already marked as open.
    if (open_check != 0) {
        return;
    }
    Exit_PopUp_Ad_View::open(this, Exit_PopUp_Ad_View::Placement::GlobalOrder1000);
}
