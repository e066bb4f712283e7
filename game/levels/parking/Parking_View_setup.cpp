// The parking area's set-up: the widgets, every node of the level (the node
// table, then the guest, the cars, the tools, the fire and litter and the
// bar), the touch listener, the delayed key handling, the banner squeeze, the
// icon ad, the drip and the light's blink, the fire sound and the first car's
// arrow; and the key handler that opens the exit pop-up.
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/levels/parking/Parking_View.h"
#include "game/levels/parking/Parking_View_data.h"
#include "game/levels/parking/Parking_View_nodes.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/NodeTable.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/coin_panal.h"
#include "game/widgets/viewScale.h"

using namespace parking;

namespace {
using layout::numbered;

constexpr const char* kHandPicture = "PV_Hand_Indication.png";
// Puts the picture's horizontal middle, nine tenths along its height, on the point a hint is
// given.
constexpr Vec2 kHandAnchor{0.5f, 0.9f};

// Handed to the table builder as its row callback. The tag and opacity come from the row as well,
// so a row that names neither starts kArmed and at 255.
void applyStart(engine::Node* node, const NodeRow& row) {
    node_table::applyStart(node, row.start, row.scaleX, row.scaleY);
    node->setTag(row.tag);
    node->setOpacity(static_cast<uint8_t>(row.opacity));
}

// Takes a design point and maps it itself, so a point that has already been through layout::at
// would be mapped twice. The scale it sets is the plain sprite scale; a caller wanting another
// must multiply that in again, as buildCharacter does for the injury spots.
engine::Sprite* sprite(engine::Node* parent, const std::string& picture, Vec2 at, int z) {
    engine::Sprite* s = engine::Sprite::create(picture);
    s->setPosition(layout::at(at));
    s->setScale(design::spriteScale());
    parent->addChild(s, z);
    return s;
}

engine::ParticleSystem* particle(engine::Node* parent, const char* file, Vec2 at, int z) {
    engine::ParticleSystem* p = engine::ParticleSystem::create(file);
    p->setPosition(layout::at(at));
    p->setScale(design::spriteScale());
    parent->addChild(p, z);
    return p;
}
}  // namespace

engine::Scene* Parking_View::createScene() { return sceneHolding(create()); }

Parking_View* Parking_View::create() { return initOrDelete(new Parking_View()); }

// The order matters: the hand widget must exist before the arrow is shown, and buildNodes must
// have run before the drip timer, the first car and the guest are used.
bool Parking_View::init() {
    if (!Layer::init()) {
        return false;
    }
    Vantiro::removeVantiroRewardListener();
    // Loaded ahead so that the looping fire sound started further down need not wait for its file.
    sound::audio()->preloadEffect("QM_fire_burning.mp3");

    Hand_Parking_View = Hand_Indication::create();
    // 1010 keeps the hints above the nodes built at z 1000 and the pipe tools at 1001.
    addChild(Hand_Parking_View, 1010);
    for (engine::Sprite* marker : {Hand_Parking_View->hand, Hand_Parking_View->singleArrow}) {
        marker->setAnchorPoint(kHandAnchor);
        marker->setTexture(kHandPicture);
    }
    coin_Parking_View = coin_panal::create();
    addChild(coin_Parking_View, 1000);
    coin_Parking_View->levelButton->setPosition(design::point(845, 704));
    coin_Parking_View->moreGamesButton->setPosition(design::point(955, 704));

    buildNodes();

    listenWithHandlers(this, false, &Parking_View::onTouchesBegan, &Parking_View::onTouchesMoved,
                       &Parking_View::onTouchesEnded);

    scheduleOnce(&Parking_View::EnabledKeyBack, kKeysAfter);
    viewScale(this);

    iconAdFrame = placeIconAd(this, cornerIconAd({950, 100}));

    // The drip keeps one period, 3 s or 4 s, for the whole visit.
    dripSeconds = engine::random::uniformInt(3, 4);
    // dripTimer is a sprite used as a clock: the repeating action lives on it, and Tool6_Action
    // ends the dripping by stopping its actions. The sound comes before the wait, so with a period
    // of 3 s the drops fall at 0, 3 and 6 s.
    dripTimer->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::CallFunc::create([] { sound::play("GZ_Drop.mp3"); }),
                                 engine::DelayTime::create(static_cast<float>(dripSeconds)))));

    // The sound loops until it is stopped, so its id is kept.
    fireSoundId = sound::audio()->playEffect("QM_fire_burning.mp3", true);

    // buildCars left each car kWaiting; car 1 alone is armed here and gets the arrow.
    carIndex = 1;
    car[1]->setTag(kArmed);
    Hand_Parking_View->Arrow1Indi(layout::at(kCarRows[1].pos), 0, 1, -1);
    Enter_Character();
    return true;
}

// A pop-up's pointer is set when its Layer row is built, so in kNodeRows that row must stand
// before the rows that name it as their parent.
engine::Node* Parking_View::parentOf(const NodeRow& row) {
    switch (row.parent) {
        case Parent::Scene:
            return this;
        case Parent::PipePopup:
            return pipePopup;
        case Parent::WheelPopup:
            return wheelPopup;
        case Parent::LightPopup:
            return lightPopup;
    }
    return this;
}

// Walks kNodeRows from top to bottom, calling the special builders at their place in the table.
// Moving a row can therefore change what covers what: the guest and the main car both have z 4,
// and the car covers the guest because the Cars row comes after the Character row.
void Parking_View::buildNodes() {
    const node_table::Builder<Parking_View, NodeRow> build(this, applyStart, &Parking_View::parentOf);
    for (const NodeRow& row : kNodeRows) {
        switch (row.kind) {
            case NodeKind::Sprite:
                build.place(row, engine::Sprite::create(row.picture), row.sprite);
                break;
            case NodeKind::Particle:
                build.place(row, engine::ParticleSystem::create(row.picture), row.system,
                            [&row](engine::ParticleSystem* system) {
                                // A row's tag defaults to kArmed and no particle row names
                                // another, so the systems are marked invalid here instead.
                                system->setTag(engine::Node::kInvalidTag);
                                if (row.endless) {
                                    system->setDuration(-1);
                                }
                                // The system stays silent until resetSystem starts it, as
                                // placeTool does for the heart and Tool4_Action for the dust.
                                if (row.stopped) {
                                    system->stopSystem();
                                }
                            });
                break;
            case NodeKind::Layer:
                build.layer(row);
                break;
            case NodeKind::Family:
                build.family(row);
                break;
            case NodeKind::Character:
                buildCharacter();
                break;
            case NodeKind::Cars:
                buildCars();
                break;
            case NodeKind::Tools:
                buildTools();
                break;
            case NodeKind::FireAndLitter:
                buildFireAndLitter();
                break;
            case NodeKind::Bar:
                buildBar();
                break;
        }
    }
    // Set after the loop because dustBurst has to exist first. Start and end share one colour, so
    // the dust keeps its tint as it ages.
    dustBurst->setStartColor(kDrillDust);
    dustBurst->setEndColor(kDrillDust);
    // The second burn mark lies over the car's door.
    burnSpot[2]->setLocalZOrder(4);
    // The light blinks with one lit phase, 1 s or 2 s, for the whole visit.
    blinkSeconds = engine::random::uniformInt(1, 2);
    // The row starts the lamp at opacity 0, which suits the opening fade-in. One round lasts two
    // fades plus the lit phase, with no dark pause. Close_Light_Popup stops this action before its
    // own last fade-in; otherwise the blink would go on.
    lightBlink->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(kBlinkFade), engine::DelayTime::create(static_cast<float>(blinkSeconds)),
        engine::FadeOut::create(kBlinkFade))));
}

void Parking_View::buildCharacter() {
    for (int i = 1; i <= 5; ++i) {
        characterName[i] = numbered("Character_%d", i);
    }
    // A choice outside 1 to 5 falls back to guest 1, so 0 and 6 both give Character_1; this keeps
    // the two table lookups below in range.
    const int which = whichCharacter >= 1 && whichCharacter <= 5 ? whichCharacter : 1;
    const CharacterRow& row = kCharacters[which];
    character = engine::Skeleton::createWithFile(characterName[which] + ".json", characterName[which] + ".atlas", 1);
    character->setTimeScale(kCharacterTimeScale);
    character->setAnimation(0, "normal", true);
    addChild(character, 4);
    // The two loops just log the skeleton's slot and animation names and change nothing on it.
    for (const std::string& slot : character->getSlotNames()) {
        engine::log("character->findSlot(\"%s\")->color.a=0;", slot.c_str());
    }
    for (const std::string& animation : character->getAnimationNames()) {
        engine::log("animation_name %s", animation.c_str());
    }
    // These slots start invisible by alpha, the same value showSlot changes later. Each name must
    // exist in whichever skeleton was loaded.
    for (const char* slot : kHiddenSlots) {
        character->findSlot(slot)->color.a = 0;
    }
    character->setScale(row.scale * design::spriteScale());
    // The three points are stored already mapped, so later code uses them as they are.
    characterPos = layout::at(row.pos);
    mouthSpot = layout::at(row.mouth);
    characterEndPos = layout::at(row.end);

    // Entry 0 is a null filler so that the spots count from 1, in step with kInjurySpotPos and
    // kInjurySlot.
    injurySpot.assign(1, nullptr);
    for (int i = 1; i <= 3; ++i) {
        engine::Sprite* spot = sprite(this, "A_dummy_dot.png", kInjurySpotPos[i], 0);
        spot->setScale(kInjurySpotScale[i] * design::spriteScale());
        injurySpot.push_back(spot);
    }
    // The guest waits off to the right, while characterPos keeps the place it belongs to. The
    // shift is added after the mapping, so it is not a design distance.
    character->setPosition(characterPos + Vec2(kCharacterOffRight, 0));
}

void Parking_View::buildCars() {
    mainCar = sprite(this, "PV_Main_Car_1.png", {536, 312}, 4);
    mainCarTyre.assign(1, nullptr);
    // The tyres are children of the car, so their points are measured inside it and they travel
    // with it.
    for (Vec2 at : {Vec2{152, 48.4f}, Vec2{642, 48.4f}}) {
        mainCarTyre.push_back(sprite(mainCar, "PV_Main_Car_Tyre_1.png", at, 0));
    }
    mainCarShadow = sprite(this, "PV_Main_Car_shadow.png", {579, 97}, 2);

    car.assign(1, nullptr);
    carTyreA.assign(1, nullptr);
    carTyreB.assign(1, nullptr);
    for (int i = 1; i <= kCars; ++i) {
        const CarRow& row = kCarRows[i];
        engine::Sprite* c = sprite(this, numbered("PV_Car_Extra_%d.png", i), row.pos, 0);
        c->setTag(kWaiting);
        const std::string tyre = numbered("PV_Car_Extra_%d_1.png", i);
        carTyreA.push_back(sprite(c, tyre, row.tyreA, 0));
        carTyreB.push_back(sprite(c, tyre, row.tyreB, 0));
        car.push_back(c);
    }
    // Replaces the z of 0 that the cars were created with by the one from their row.
    for (int i = 1; i <= kCars; ++i) {
        car[i]->setLocalZOrder(kCarRows[i].z);
    }
}

void Parking_View::buildTools() {
    toolThumb.assign(1, nullptr);
    toolUse.assign(1, nullptr);
    for (int t = 1; t <= kTools; ++t) {
        const ToolRow& row = kToolRows[t];
        thumbFile[t] = row.thumb;
        useFile[t] = row.use;
        toolPos[t] = layout::at(row.home);
        engine::Sprite* thumb = sprite(this, thumbFile[t], kThumbWaiting, 9);
        engine::Sprite* use = sprite(this, useFile[t], design::kParked, 20);
        // sprite() mapped the parking point; it is set again unmapped, the way the rest of the
        // level parks its nodes.
        use->setPosition(design::kParked);
        // The pipe tools belong to the scene and not to the pop-up, so they need a z above the
        // pop-up layer's 90 to be seen over it.
        if (row.start == ThumbStart::PipeSide) {
            thumb->setPosition(toolPos[t] + Vec2(kPipeSideShift, 0));
            thumb->setLocalZOrder(201);
            use->setLocalZOrder(1001);
        }
        if (row.grey) {
            thumb->setColor(kGrey);
            thumb->setTag(kUsed);
        }
        // Comes after the grey test on purpose of order: a grey tool that starts at home ends up
        // kWaiting, not kUsed.
        if (row.start == ThumbStart::Home) {
            thumb->setPosition(toolPos[t]);
            thumb->setTag(kWaiting);
            thumb->setLocalZOrder(3);
        }
        toolThumb.push_back(thumb);
        toolUse.push_back(use);
    }

    // The effects and drill parts hang on the sprites of their tools and move with them, so this
    // must follow the loop that fills toolUse.
    extinguisherSpray = particle(toolUse[2], "PV_Fire_Tool.plist", {7.92f, 152.7f}, 0);
    extinguisherSpray->setVisible(false);
    extinguisherSpray->stopSystem();
    drillBody = sprite(toolUse[4], "PV_Use_Tool_4.png", {209, 56}, 1);
    drillBit = sprite(toolUse[4], "PV_Use_Tool_4_1.png", {204, 89}, 1);
    hoseSpray = particle(toolUse[7], "PV_CR_shower.plist", {1281, 962}, 0);
    soapBubbles = particle(toolUse[8], "bubblesSoap.plist", {38, 17}, 0);
    hoseRinse = particle(toolUse[9], "MJ_water_pipe.plist", {1296, 965}, 0);
    sprayMist = particle(toolUse[11], "L3_spray.plist", {45, 120}, -1);
    // Duration -1 lets the hoses run until they are stopped.
    for (engine::ParticleSystem* hose : {hoseSpray, hoseRinse}) {
        hose->setDuration(-1);
        hose->setVisible(false);
    }
    sprayMist->setVisible(false);
    for (engine::ParticleSystem* system : {hoseSpray, soapBubbles, hoseRinse, sprayMist}) {
        system->stopSystem();
    }
}

void Parking_View::buildFireAndLitter() {
    litter.assign(1, nullptr);
    fireSpot.assign(1, nullptr);
    fireParticle.assign(1, nullptr);
    fireSmoke.assign(1, nullptr);
    for (int i = 1; i <= kFires; ++i) {
        engine::Sprite* item = sprite(this, numbered("PV_Tool_1_Dirt_%d.png", i), kLitterPos[i], 5);
        item->setTag(kLitterNotInPlay);
        litter.push_back(item);
        // Invisible, but it still has a position and a box at the fire's place.
        engine::Sprite* spot = sprite(this, "TW_Fire_Animation_1.png", kFireSpotPos[i], 1000);
        spot->setVisible(false);
        fireSpot.push_back(spot);
        fireParticle.push_back(particle(this, "PV_Fire_Particle_1.plist", kFirePos[i], 5));
        engine::ParticleSystem* smoke = particle(this, "PV_Fire_Smoke.plist", kFirePos[i], 5);
        smoke->setVisible(false);
        fireSmoke.push_back(smoke);
    }
}

void Parking_View::buildBar() {
    barBack = sprite(this, "ProgressBarBack.png", {-300, 384}, 1000);
    bar = engine::ProgressTimer::create(engine::Sprite::create("ProgressBarUp.png"));
    bar->setType(engine::ProgressTimer::Type::Bar);
    // The bar grows in height alone, from the bottom edge up: at 50 percent the lower half shows.
    bar->setBarChangeRate({0, 1});
    bar->setMidpoint({0.5f, 0});
    bar->setPercentage(0);
    bar->setTag(kArmed);
    const engine::Size back = barBack->getContentSize();
    // The bar is a child of its back, so half the back's size centres it whatever the screen
    // mapping.
    bar->setPosition({back.width / 2, back.height / 2});
    barBack->addChild(bar, 0);
}

// init schedules this once, after kKeysAfter; it is what switches the key handling on.
void Parking_View::EnabledKeyBack(float /*seconds*/) { setKeypadEnabled(true); }

// Acts on the release of Back alone, and not while open_check is non-zero.
void Parking_View::onKeyReleased(engine::KeyCode code, engine::Event* /*event*/) {
    if (code != engine::KeyCode::Back || open_check != 0) {
        return;
    }
    Exit_PopUp_Ad_View::open(this, Exit_PopUp_Ad_View::Placement::Z100);
}
