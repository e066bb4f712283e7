// The dress-up's set-up, its outfit slots and its key handler.
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/levels/dressup/GirlDressupView.h"
#include "game/levels/dressup/GirlDressupView_data.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/coin_panal.h"
#include "game/widgets/viewScale.h"

namespace {
using layout::addSprite;
using layout::numbered;
}  // namespace

engine::Scene* GirlDressupView::createScene() { return sceneHolding(create()); }

GirlDressupView* GirlDressupView::create() { return initOrDelete(new GirlDressupView()); }

// Order matters in several places: the widgets must exist before their buttons are moved, the
// skeleton before its slots are set, and the thumbnails before a touch can test them.
bool GirlDressupView::init() {
    if (!Layer::init()) {
        return false;
    }
    Vantiro::removeVantiroRewardListener();
    // Kept in a global as well as in the tree, because choose later calls Appriciation through it.
    Hand_GirlDressupView_View = Hand_Indication::create();
    addChild(Hand_GirlDressupView_View, 10);
    coin_GirlDressupView_View = coin_panal::create();
    addChild(coin_GirlDressupView_View, 10);

    background = addSprite(this, "dressup_bg.png", {512, 384});
    shadow = addSprite(this, "girl_shadow.png", {528, 384});

    Character = engine::Skeleton::createWithFile("dressup.json", "dressup.atlas", 1);
    Character->setPosition(design::point(574, 67));
    Character->setTimeScale(0.2f);
    Character->setAnimation(0, "normal_animation", true);
    addChild(Character);

    lightOverlay = addSprite(this, "bg_lightdressup.png", {512, 384});
    // Only writes the slot names to the log. The alphas are set at the end of init.
    for (const std::string& slot : Character->getSlotNames()) {
        engine::log("Character->findSlot(%s)->color.a=0;", slot.c_str());
    }

    for (int f = 1; f <= kFamilies; ++f) {
        icons[f] = addSprite(this, numbered("DUThumb_Icon%d.png", f), dressup::kIconPositions[f]);
    }
    // Starts 1000 units to the right of its open position (x 945), until a family icon is tapped.
    panel = addSprite(this, "panaldressup.png", {1945, 365});
    downArrow = addSprite(this, "downdressup.png", {945, 45});
    downArrow->setVisible(false);
    upArrow = addSprite(this, "updressup.png", {945, 686});
    upArrow->setVisible(false);
    buildThumbnails();
    nextButton = addSprite(this, "next_button.png", {364, 656}, 100);

    viewScale(this);
    placeIconAd();

    listenToTouches(this, true, &touchPoint, [this](engine::Vec2 point) { return onTouchBegan(point); });
    setKeypadEnabled(true);

    coin_GirlDressupView_View->moreGamesButton->setPosition(design::point(58, 675));
    coin_GirlDressupView_View->levelButton->setPosition(design::point(58, 575));
    nextButton->setPosition(design::point(200, 675));

    // Hiding must come first: it clears all forty slots, then one slot per family is made visible.
    // The other way round, the character would end up with no outfit.
    Hide_All_Slot();
    Show_Character_Body_Slot();
    // Locks arrows and thumbnails while the panel is closed. Family icons still work, since
    // onTouchBegan tests them before this flag, and the first page's timer then clears it.
    busy = 1;
    return true;
}

void GirlDressupView::buildThumbnails() {
    for (int f : dressup::kThumbnailOrder) {
        for (int item = 1; item <= kItems; ++item) {
            engine::Sprite* thumbnail = addSprite(this, numbered(dressup::kFamilies[f].thumbnailPattern, item),
                                                  dressup::thumbnailSpot(f, item));
            // Items of different pages share a spot, such as hair 1 and hair 5 at y 550, so scale
            // alone decides which is seen. Scale 0 also makes a thumbnail impossible to choose, as
            // a touch needs exactly 1.
            thumbnail->setScale(0);
            thumbnails[f][item] = thumbnail;
        }
    }
}

void GirlDressupView::placeIconAd() {
    IconAdPlacement icon;
    icon.adPoint = {80, 100};
    icon.restingSpot = {2080, 90};
    icon.adSpot = {80, 90};
    icon.pulseFactor = 1.1f;
    icon.pulse = IconAdPlacement::Pulse::WhenShown;
    icon.z = 100;
    // The leading :: picks the free function. Without it, the name would find this member, which
    // takes no arguments.
    iconFrame = ::placeIconAd(this, icon);
}

void GirlDressupView::Hide_All_Slot() {
    // Dress, shoes, hair, earrings: the order the slots are cleared in.
    for (int f : {Dress, Shoes, Hair, Earrings}) {
        for (int item = 1; item <= kItems; ++item) {
            // The result is used directly, so the skeleton must contain a slot for each name the
            // pattern yields, from hair_1 to hair_10 and likewise for the other families.
            Character->findSlot(numbered(dressup::kFamilies[f].slotPattern, item))->color.a = 0;
        }
    }
}

void GirlDressupView::Show_Character_Body_Slot() {
    // An unchosen family (global below 1) wears its first item.
    for (int f : {Dress, Shoes, Earrings, Hair}) {
        const int chosen = *dressup::kFamilies[f].global;
        // Values outside 1 to 10 fall back to item 1: 0 gives 1, 7 stays 7 and 11 gives 1.
        const int item = chosen >= 1 && chosen <= kItems ? chosen : 1;
        Character->findSlot(numbered(dressup::kFamilies[f].slotPattern, item))->color.a = 1;
    }
}

void GirlDressupView::onKeyReleased(engine::KeyCode /*code*/, engine::Event* /*event*/) {
    Exit_PopUp_Ad_View::open(this, Exit_PopUp_Ad_View::Placement::Z100);
}

// The end of a timed lock. popFirstPage, turnPage and choose schedule it for when their animations
// are over.
void GirlDressupView::touchmanage(float /*seconds*/) { busy = 0; }
