// The lift's set-up: the widgets, every node, the tools with their particles,
// the animations that run from the start, the bar, the banner squeeze, the
// icon ad, the listeners and the garbage hints; and the key handler.
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/levels/reception/LiftcleaningView.h"
#include "game/levels/reception/LiftcleaningView_data.h"
#include "game/levels/reception/ReceptionScenes.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/coin_panal.h"
#include "game/widgets/viewScale.h"

using namespace lift;

namespace {
using layout::addSprite;
using layout::at;
using layout::numbered;

constexpr float kFrameSeconds = 1;

// Gives an endless action that the caller must run on a sprite. It swaps the sprite's picture, so
// whatever picture the sprite was created with is replaced.
engine::Action* twoPictureLoop(const char* first, const char* second) {
    return engine::RepeatForever::create(
        engine::Animate::create(engine::Animation::create({first, second}, kFrameSeconds)));
}

// Rebuilds the family from scratch with null at index 0, so points[0] belongs to member 1: the
// garbage point (462, 96) goes to trash[1]. The picture function also gets the number counted from
// 1.
void buildFamily(engine::Node* layer, std::vector<engine::Sprite*>& family, std::span<const Vec2> points,
                 const std::function<std::string(int)>& picture) {
    family.assign(1, nullptr);
    for (size_t i = 0; i < points.size(); ++i) {
        family.push_back(addSprite(layer, picture(static_cast<int>(i) + 1), points[i]));
    }
}
}  // namespace

engine::Scene* LiftcleaningView::createScene() { return sceneHolding(create()); }

LiftcleaningView* LiftcleaningView::create() { return initOrDelete(new LiftcleaningView()); }

bool LiftcleaningView::init() {
    if (!Layer::init()) {
        return false;
    }
    Vantiro::removeVantiroRewardListener();
    Hand_LiftcleaningView_View = Hand_Indication::create();
    addChild(Hand_LiftcleaningView_View, 10);
    coin_LiftcleaningView_View = coin_panal::create();
    addChild(coin_LiftcleaningView_View, 10);
    coin_LiftcleaningView_View->levelButton->setPosition(at({80, 704}));
    coin_LiftcleaningView_View->moreGamesButton->setPosition(at({80, 594}));

    buildNodes();
    startAnimations();
    viewScale(this);

    iconFrame = placeIconAd(this, cornerIconAd({237, 666}));

    reception::listenToHandlers(this);
    setKeypadEnabled(true);

    // Each piece has a method of its own because the scheduler tells timers apart by their method;
    // one shared method could not hold nine timers. The first hints come at 14 s and the last at
    // 14 + 19 * 10 = 204 s.
    void (LiftcleaningView::*const hints[kTrashPieces])(float) = {
        &LiftcleaningView::Trash_Particle1, &LiftcleaningView::Trash_Particle2, &LiftcleaningView::Trash_Particle3,
        &LiftcleaningView::Trash_Particle4, &LiftcleaningView::Trash_Particle5, &LiftcleaningView::Trash_Particle6,
        &LiftcleaningView::Trash_Particle7, &LiftcleaningView::Trash_Particle8, &LiftcleaningView::Trash_Particle9};
    for (auto hint : hints) {
        schedule(hint, kTrashHintInterval, kTrashHintRepeats, kTrashHintDelay);
    }
    // Comes last, once the nodes, animations and listeners are in place. init does not set
    // liftStep itself, so it is still 0 when this first stage is called.
    ToolCome(1);
    return true;
}

// The order of the calls is the drawing order for nodes of equal z-order: dirt goes over the
// backdrop, and the garbage lies between the back of the bin and binFront, so a piece dropped in
// appears inside it. The bins and the thumbnail start outside the left edge, at x -336 and -335.
void LiftcleaningView::buildNodes() {
    liftBackdrop = addSprite(this, "lift_zoompwz.png", {512, 384});
    smoke = addSprite(this, "Smoke_messpwz.png", {552, 266});
    // The members count from 1 but the picture table from 0, hence the i - 1.
    buildFamily(this, paperDirt, kPaperDirtPoints, [](int i) { return std::string(kPaperDirtPictures[i - 1]); });
    buildFamily(this, spongeDirt, kSpongeDirtPoints, [](int) { return std::string("sponge_use_2pwz.png"); });
    buildFamily(this, dustDirt, kDustDirtPoints, [](int i) { return numbered("dust_clenar_u_%dpwz.png", i); });
    buildFamily(this, glassDirt, kGlassDirtPoints, [](int i) { return numbered("glass_clener_%ddustpwz.png", i); });
    buildFamily(this, broomDirt, kBroomDirtPoints, [](int i) { return numbered("w_b_use_%dpwz.png", i); });
    stain = addSprite(this, "dustpwz.png", {532, 280});
    crack = addSprite(this, "Crackpwz.png", {653, 490});
    // The flies are created with the stain's picture; startAnimations gives them their own two
    // pictures.
    fly1 = addSprite(this, "dustpwz.png", kFly1Home);
    fly2 = addSprite(this, "dustpwz.png", kFly2Home);
    // fly2 sets off to the left, from x 668 to 409, while fly1 goes right from 450 to 699, so fly2
    // starts mirrored.
    fly2->setFlippedX(true);
    dustbin = addSprite(this, "dustbinpwz.png", kBinsOut);
    buildFamily(this, trash, kTrashPoints, [](int i) { return numbered("garbeg_%dpwz.png", i); });
    binFront = addSprite(this, "dustbinpwz_2pwz.png", kBinsOut);
    thumbName = kToolTable[1].thumb;
    toolThumb = addSprite(this, thumbName, kThumbOut);
    buildTools();

    barTimer = reception::addProgressBar(this, kBarOut, kBarTimerSpot, &barFrame);

    // Hidden by the next line; it serves as a position and a box to test against, not as a
    // picture.
    hotSpot = addSprite(this, "CloseNormal.png", {523, 563}, 20, 1.5f);
    hotSpot->setVisible(false);
}

// Builds toolInUse and toolParticle in step, so index t means tool t in both. Tools 8 and 9 have
// no particle and get a null entry, which users of toolParticle must check for.
void LiftcleaningView::buildTools() {
    toolInUse.assign(1, nullptr);
    toolParticle.assign(1, nullptr);
    for (int t = 1; t <= kTools; ++t) {
        const Tool& tool = kToolTable[t];
        engine::Sprite* sprite = addSprite(this, tool.inUse, kThumbOut, 15);
        toolInUse.push_back(sprite);
        engine::ParticleSystem* system = nullptr;
        if (tool.particle != nullptr) {
            system = engine::ParticleSystem::create(tool.particle);
            system->setPosition(tool.particleAt);
            // A negative scale is a marker for mirroring, as for tools 5 to 7. Its size is not
            // used: the system is flipped sideways at full size.
            if (tool.particleScale < 0) {
                system->setScaleX(-1);
            } else {
                system->setScale(tool.particleScale);
            }
            system->setRotation(tool.particleRotation);
            system->setVisible(false);
            // A duration of -1 means the system emits without end, so showing or hiding it is
            // enough to turn the effect on and off. As a child of the sprite it moves with the
            // tool.
            system->setDuration(-1);
            sprite->addChild(system);
            system->setLocalZOrder(sprite->getLocalZOrder() - 1);
        }
        toolParticle.push_back(system);
    }
}

// Must follow buildNodes, which creates the tools and flies used here. The loops also run while a
// tool is parked. Tools 2, 5 and 7 have frames; tool 7 starts with the spray bottle's picture and
// gets its own from this loop.
void LiftcleaningView::startAnimations() {
    for (int t = 1; t <= kTools; ++t) {
        const Tool& tool = kToolTable[t];
        if (tool.frames[0] != nullptr) {
            toolInUse[static_cast<size_t>(t)]->runAction(twoPictureLoop(tool.frames[0], tool.frames[1]));
        }
    }
    for (engine::Sprite* fly : {fly1, fly2}) {
        fly->runAction(twoPictureLoop("Fly_Ani2pwz.png", "Fly_Ani1pwz.png"));
    }
    // Each flip comes at the end of a flight, so the fly faces the way it goes next. One round
    // takes 6 + 6 + 4 = 16 s; fly2's takes 7 + 7 + 5 = 19 s, which keeps the two out of step.
    fly1->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(6, at(kFly1Turn)), engine::FlipX::create(true), engine::MoveTo::create(6, at(kFly1Home)),
        engine::FlipX::create(false), engine::DelayTime::create(4))));
    fly2->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(7, at(kFly2Turn)), engine::FlipX::create(false),
        engine::MoveTo::create(7, at(kFly2Home)), engine::FlipX::create(true), engine::DelayTime::create(5))));
}

// Creates a new particle system on each call, at the place where the piece is at that moment. The
// layer owns it through addChild; trashHint keeps just the latest one, since the next call
// overwrites it. The z-order of 5000 puts it above the tools at 15.
void LiftcleaningView::trashHintAt(int piece) {
    trashHint = engine::ParticleSystem::create("indication_particle.plist");
    trashHint->setPosition(trash[static_cast<size_t>(piece)]->getPosition());
    trashHint->setScale(0.5f);
    trashHint->setVisible(true);
    addChild(trashHint, 5000);
}

void LiftcleaningView::Trash_Particle1(float /*seconds*/) { trashHintAt(1); }
void LiftcleaningView::Trash_Particle2(float /*seconds*/) { trashHintAt(2); }
void LiftcleaningView::Trash_Particle3(float /*seconds*/) { trashHintAt(3); }
void LiftcleaningView::Trash_Particle4(float /*seconds*/) { trashHintAt(4); }
void LiftcleaningView::Trash_Particle5(float /*seconds*/) { trashHintAt(5); }
void LiftcleaningView::Trash_Particle6(float /*seconds*/) { trashHintAt(6); }
void LiftcleaningView::Trash_Particle7(float /*seconds*/) { trashHintAt(7); }
void LiftcleaningView::Trash_Particle8(float /*seconds*/) { trashHintAt(8); }
void LiftcleaningView::Trash_Particle9(float /*seconds*/) { trashHintAt(9); }

// Clears either lock value, 1 or 2, and leaves liftStep alone, so touches resume in whatever stage
// is current.
void LiftcleaningView::touchmanage(float /*seconds*/) { dragState = 0; }

// Any key leads to the pop-up, unless open_check is nonzero.
void LiftcleaningView::onKeyReleased(engine::KeyCode /*code*/, engine::Event* /*event*/) {
    if (open_check != 0) {
        return;
    }
    Exit_PopUp_Ad_View::open(this, Exit_PopUp_Ad_View::Placement::Z100);
}
