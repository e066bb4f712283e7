// The pool's set-up: the banner squeeze, the preloads, every node from the node
// table with its endless motion, the intro that slides the first panel and the
// bin in and makes the net ready at 1.5 s, the listeners; and the key handler
// that opens the exit pop-up.
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/levels/pool/Pool_Cleaning_View_nodes.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"
#include "game/widgets/viewScale.h"

using namespace pool;

namespace {

// Turns table rows into the pool's nodes and starts them moving. init runs buildNodes first, and
// buildNode creates each node by its row's kind, places it under the parent parentOf picks and
// stores it through the row's member pointer. startIntro and the touch handlers then reach the
// nodes through those members, so neither can come before the build. Families keep a null at index
// 0, so member k sits at index k and loops start at 1. The intro ends by queuing the step change
// that lets the first tool be picked up.
constexpr const char* kPreloads[] = {"cheer.mp3", "Claping.mp3", "watchAlarm.mp3", "rubbing_cream.mp3", "Frog.mp3"};
constexpr float kCharacterTimeScale = 0.5f;

// Plays the two actions in turn without end. Moves passed here must cancel out, as {0, bob} and
// {0, -bob} do, or the node drifts a little further on each round.
engine::Action* forever(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second) {
    return engine::RepeatForever::create(engine::Sequence::create(first, second));
}

engine::Action* turning() { return engine::RepeatForever::create(engine::RotateBy::create(kRingTurnSeconds, 360)); }

// The member number picks the direction and the route: odd members bob by +kBobHeight first and
// even ones by -kBobHeight, so neighbours in a family move against each other. Single sprites come
// in as member 1.
void startMotion(engine::Node* node, const NodeRow& row, int member) {
    const float bob = member % 2 == 1 ? kBobHeight : -kBobHeight;
    switch (row.motion) {
        case Motion::None:
            break;
        case Motion::Turn:
            node->runAction(turning());
            break;
        case Motion::ArrowBob:
            node->runAction(forever(engine::MoveBy::create(kPulseSeconds, row.bob),
                                    engine::MoveBy::create(kPulseSeconds, Vec2{-row.bob.x, -row.bob.y})));
            break;
        case Motion::Pulse: {
            // ScaleTo takes absolute scales, so the pulse swings between row.pulse times the
            // sprite scale and the plain sprite scale. The row's own scale factors play no part in
            // it.
            const float s = design::spriteScale();
            node->runAction(forever(engine::ScaleTo::create(kPulseSeconds, row.pulse * s),
                                    engine::ScaleTo::create(kPulseSeconds, s)));
            break;
        }
        case Motion::Bob:
        case Motion::BobTurn:
            node->runAction(
                forever(engine::MoveBy::create(kBobSeconds, {0, bob}), engine::MoveBy::create(kBobSeconds, {0, -bob})));
            if (row.motion == Motion::BobTurn) {
                node->runAction(turning());
            }
            break;
        case Motion::Hop:
        case Motion::HopTurn:
            // A member with an empty route stays where it is; hopLoop is not given an empty list
            // of legs. The turn below does not depend on the route.
            if (!kFrogHops[member].empty()) {
                node->runAction(hopLoop(kFrogHops[member]));
            }
            if (row.motion == Motion::HopTurn) {
                node->runAction(turning());
            }
            break;
    }
}

// Runs before startMotion, so a motion starts from the look set here. The row's scale multiplies
// both axes and scaleX and scaleY then stretch them separately.
void applyLook(engine::Node* node, const NodeRow& row, int member) {
    const float s = design::spriteScale() * row.scale;
    node->setScale(s * row.scaleX, s * row.scaleY);
    node->setRotation(row.rotation);
    // A negative anchor.x means the row gives no anchor and the node keeps its default one.
    if (row.anchor.x >= 0) {
        node->setAnchorPoint(row.anchor);
    }
    if (row.start == Start::Hidden) {
        node->setVisible(false);
    } else if (row.start == Start::ScaleZero) {
        // This overrides the scale set above, so whoever opens such a node must scale it up to the
        // full value, not just show it.
        node->setScale(0);
    }
    // Only the first 31 members of a family can be marked mirrored.
    const bool mirrored = member < 32 && (row.mirrored & (1u << member)) != 0;
    // Bit k of row.mirrored stands for member k: a value of 10, bits 1 and 3, flips members 1 and
    // 3. The bound of 32 above keeps the shift within the width of the mask. The cast is needed
    // because particle systems and bars pass through here too, and they are left unflipped.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite != nullptr && mirrored) {
        sprite->setFlippedX(true);
    }
}

}  // namespace

// Each leg is a jump, an optional flip on landing and a wait, so it lasts kHopSeconds plus
// leg.wait. Jumps are relative: the dx values of a route must add up to 0, say 100 and then -100,
// or the node wanders off as the loop repeats. The list must not be empty.
engine::Action* pool::hopLoop(std::span<const HopLeg> legs) {
    std::vector<engine::FiniteTimeAction*> actions;
    for (const HopLeg& leg : legs) {
        actions.push_back(engine::JumpBy::create(kHopSeconds, {leg.dx, 0}, leg.height, 1));
        if (leg.mirror != Mirror::Keep) {
            // Mirror::Keep adds no action, so the sprite goes on facing the way the previous leg
            // left it, also across the start of the next round.
            actions.push_back(engine::FlipX::create(leg.mirror == Mirror::On));
        }
        actions.push_back(engine::DelayTime::create(leg.wait));
    }
    return engine::RepeatForever::create(engine::Sequence::create(actions));
}

// The sign of firstRise decides whether the node goes up or down first; it returns to its starting
// height after 2 * kBobSeconds.
engine::Action* pool::bobbing(float firstRise) {
    return forever(engine::MoveBy::create(kBobSeconds, {0, firstRise}),
                   engine::MoveBy::create(kBobSeconds, {0, -firstRise}));
}

engine::Scene* Pool_Cleaning_View::createScene() { return sceneHolding(create()); }

Pool_Cleaning_View* Pool_Cleaning_View::create() { return initOrDelete(new Pool_Cleaning_View()); }

// The order matters. buildNodes fills the members that startIntro uses, and the touch handlers
// read buttons such as level_button without a null check, so the listeners are added only once the
// nodes exist.
bool Pool_Cleaning_View::init() {
    if (!Layer::init()) {
        return false;
    }
    viewScale(this);
    Vantiro::removeVantiroRewardListener();
    for (const char* effect : kPreloads) {
        sound::audio()->preloadEffect(effect);
    }
    buildNodes(kNodeRows);
    startIntro();
    listenWithOwnHandlers(this);
    setKeypadEnabled(true);
    return true;
}

// Reads the close-up layers at the moment a row is built, so a layer's own row must stand in the
// table before the rows that name it as parent.
engine::Node* Pool_Cleaning_View::parentOf(const NodeRow& row) {
    switch (row.parent) {
        case Parent::Pool:
            return this;
        case Parent::SoapZoom:
            return soapZoomLayer;
        case Parent::PipeZoom:
            return pipeZoomLayer;
    }
    // A parent value with no case above puts the node on the view itself.
    return this;
}

void Pool_Cleaning_View::buildNodes(std::span<const NodeRow> rows) {
    for (const NodeRow& row : rows) {
        buildNode(row);
    }
}

void Pool_Cleaning_View::buildNode(const NodeRow& row) {
    engine::Node* parent = parentOf(row);
    // The shared finish for most kinds: position, look, parent, motion. The look comes before the
    // motion because applyLook sets the scale outright.
    auto place = [&](engine::Node* node, Vec2 at, int member) {
        node->setPosition(layout::at(at));
        applyLook(node, row, member);
        parent->addChild(node, row.z);
        startMotion(node, row, member);
    };
    switch (row.kind) {
        case NodeKind::Sprite: {
            engine::Sprite* sprite = engine::Sprite::create(row.picture);
            place(sprite, row.position, 1);
            this->*row.sprite = sprite;
            break;
        }
        case NodeKind::Family: {
            Sprites& family = this->*row.family;
            if (family.empty()) {
                // The unused index 0 lets code elsewhere use the 1-based member number directly.
                family.push_back(nullptr);
            }
            // Several rows may fill one family, each going on where the last stopped. A new family
            // with count 3 gets members 1 to 3; a second row with count 5 then adds only 4 and 5.
            // Here count is the last member's number, not how many to add, and the row's points
            // start again at its own first new member.
            const int first = static_cast<int>(family.size());
            for (int k = first; k <= row.count; ++k) {
                engine::Sprite* sprite = engine::Sprite::create(row.pattern.empty() ? std::string(row.picture)
                                                                                    : layout::numbered(row.pattern, k));
                place(sprite, row.points.empty() ? row.position : row.points[static_cast<size_t>(k - first)], k);
                family.push_back(sprite);
            }
            break;
        }
        case NodeKind::Particle: {
            engine::ParticleSystem* system = engine::ParticleSystem::create(row.picture);
            place(system, row.position, 1);
            this->*row.particle = system;
            break;
        }
        case NodeKind::Particles: {
            Particles& systems = this->*row.particles;
            if (systems.empty()) {
                systems.push_back(nullptr);
            }
            const int first = static_cast<int>(systems.size());
            // Unlike in a sprite family, count here is how many systems this row adds. There is no
            // shared position to fall back on, so points needs at least count entries.
            for (int k = first; k < first + row.count; ++k) {
                engine::ParticleSystem* system = engine::ParticleSystem::create(row.picture);
                place(system, row.points[static_cast<size_t>(k - first)], k);
                systems.push_back(system);
            }
            break;
        }
        case NodeKind::Skeleton: {
            const std::string name = row.picture;
            engine::Skeleton* skeleton = engine::Skeleton::createWithFile(name + ".json", name + ".atlas", 1);
            // Skeletons do not go through place: the row's parent, rotation, anchor, start and
            // motion are not used, and the character starts hidden on the view itself while its
            // animation already loops.
            skeleton->setPosition(layout::at(row.position));
            const float s = design::spriteScale() * row.scale;
            skeleton->setScale(s, s);
            skeleton->setVisible(false);
            addChild(skeleton, row.z);
            skeleton->setAnimation(0, "happy", true);
            skeleton->setTimeScale(kCharacterTimeScale);
            this->*row.skeleton = skeleton;
            break;
        }
        case NodeKind::Layer: {
            // A close-up covers the screen and opens from its centre, scaled from 0.
            engine::Layer* layer = engine::Layer::create();
            layer->setPosition({0, 0});
            layer->setScale(0);
            addChild(layer, row.z);
            // From here on parentOf can hand this layer to the rows that belong in the close-up.
            this->*row.layer = layer;
            break;
        }
        case NodeKind::Bar: {
            // Fills from the bottom up over its full width; empty, it draws nothing.
            engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create(kBarFront));
            bar->setType(engine::ProgressTimer::Type::Bar);
            bar->setMidpoint({0.5f, 0});
            bar->setBarChangeRate({0, 1});
            bar->setPercentage(0);
            place(bar, row.position, 1);
            this->*row.bar = bar;
            break;
        }
        case NodeKind::IconAd: {
            IconAdPlacement icon;
            icon.adPoint = {949, 688};
            icon.restingSpot = {999980.4f, 678};
            icon.adSpot = {949, 678};
            icon.pulseFactor = 1.05f;
            icon.pulse = IconAdPlacement::Pulse::FromStart;
            icon.z = 50;
            ovu_Frame = placeIconAd(this, icon);
            break;
        }
        case NodeKind::PanelSlots: {
            Sprites& slots = this->*row.family;
            // Starts the list afresh instead of appending. Slots are stored in the order of the
            // panel's rows, so index and slot number agree only while those rows are listed in
            // slot order.
            slots.assign(1, nullptr);
            for (const PanelRow& panelRow : rowsOf(row.panel)) {
                engine::Sprite* slot = engine::Sprite::create("panel_buttonqxvj.png");
                place(slot, rowPoint(panelRow), panelRow.slot);
                slots.push_back(slot);
            }
            break;
        }
        case NodeKind::PanelThumbs:
            // Each colour thumb, then its grey twin over it; the first row is current.
            for (const PanelRow& panelRow : rowsOf(row.panel)) {
                engine::Sprite* thumb = engine::Sprite::create(panelRow.thumbPicture);
                place(thumb, rowPoint(panelRow), 1);
                engine::Sprite* grey = engine::Sprite::create(panelRow.greyPicture);
                place(grey, rowPoint(panelRow), 1);
                grey->setVisible(panelRow.slot != 1);
                this->*panelRow.thumb = thumb;
                this->*panelRow.grey = grey;
            }
            break;
    }
}

// Queues everything by time and returns at once. Until the step becomes 1 no pick-up row matches,
// so touches on the sliding panel take nothing.
void Pool_Cleaning_View::startIntro() {
    // The first panel's rows slide in 0.2 s apart, slots and thumbs together.
    slideIn(Panel::P1, 0, &Pool_Cleaning_View::ToolBack_Sound);
    // Skips the null at index 0; buildNodes must have run, since subspan(1) needs at least that
    // one entry.
    for (engine::Sprite* ring : std::span(Round_garbeg).subspan(1)) {
        show_later::show(ring, kRingsShownAt);
    }
    slide::plain(dustbin, kDustbinInAfter, kSlideSeconds, {kSlideDistance, 0});
    // The hand's path is set before the hint that is queued below.
    hintFrom = kFirstHintFrom;
    hintTo = kFirstHintTo;
    layout::later(this, kFirstHintAt, [this] { GenRightPointer_Method(1); });
    stepLater(kStepOneAt, 1);
    layout::later(this, kFirstHintAt, [this] { readySparkle(garbeg_cleaner_bw_thume); });
}

// The key code is not looked at, so releasing any key asks for the pop-up.
void Pool_Cleaning_View::onKeyReleased(engine::KeyCode /*code*/, engine::Event* /*event*/) { openPopUp(); }

void Pool_Cleaning_View::openPopUp() {
    // A nonzero open_check turns the call into nothing, so a repeated key or button press does not
    // stack a second pop-up.
    if (open_check != 0) {
        return;
    }
    Exit_PopUp_Ad_View::open(this, Exit_PopUp_Ad_View::Placement::GlobalOrder1000);
}

// Ends the director, and with it the whole game loop, not just this scene.
void Pool_Cleaning_View::menuCloseCallback(engine::Ref* /*sender*/) { engine::Director::getInstance()->end(); }
