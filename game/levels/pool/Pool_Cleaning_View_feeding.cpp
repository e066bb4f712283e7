// The end of the level: the refill shows clean water and the chosen character,
// the fourth panel leaves, the food tray floats in, the music turns to the
// beach tune and the next button comes on-screen. Then the thought bubble asks
// for the burger, the hotdog and the fries in turn: the wanted food carried to
// the mouth is eaten, another is refused and flies back to its plate.
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/widgets/FlyHome.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {

using P = Pool_Cleaning_View;

/// One food of the feeding: its state, its sprite(s) on the plate, in the
/// finger and in the thought bubble, where its drag hint starts and the prompt
/// that follows once it is eaten (none after the fries).
struct Food {
    int P::*state;
    P::Sprite* P::*plate;
    P::Sprites P::*plates;  // the fries lie on their plate as two sprites
    P::Sprite* P::*use;
    P::Sprite* P::*bubble;
    P::Sprites P::*bubbles;
    Vec2 hintFrom;
    void (P::*nextPrompt)(float);
};

constexpr int kBurger = 0;
constexpr int kHotdog = 1;
constexpr int kFries = 2;
constexpr Food kFoods[] = {
    {&P::burgerState,
     &P::burgar_plate,
     nullptr,
     &P::burgaruse,
     &P::burgar,
     nullptr,
     {779.72f, 157.2f},
     &P::Thinking_FoodHotdog},
    {&P::hotdogState,
     &P::hotdog_plate,
     nullptr,
     &P::hotdoguse,
     &P::hotdog,
     nullptr,
     {697.69f, 97.2f},
     &P::Thinking_FoodFries},
    {&P::friesState,
     nullptr,
     &P::french_fries_box_plate,
     &P::french_friesuse,
     nullptr,
     &P::french_fries_box,
     {870.76f, 117.6f},
     nullptr},
};

constexpr int kOnPlate = 0;
constexpr int kInFinger = 1;
constexpr int kBeingEaten = 2;
constexpr int kRefused = 5;
constexpr Vec2 kMouth{452.51f, 235.2f};
constexpr Vec2 kHintToMouth{423.66f, 216.0f};
constexpr float kTrayDistance = 800;
constexpr float kBurstScale = 0.25f;

// The character methods by number, from 1.
constexpr void (P::*kEating[])(float) = {nullptr,          &P::Char1_Eating, &P::Char2_Eating,
                                         &P::Char3_Eating, &P::Char4_Eating, &P::Char5_Eating};
constexpr void (P::*kHappy[])(float) = {nullptr,         &P::Char1_Happy, &P::Char2_Happy,
                                        &P::Char3_Happy, &P::Char4_Happy, &P::Char5_Happy};

}  // namespace

namespace {

std::vector<P::Sprite*> platesOf(P& view, const Food& food) {
    if (food.plate != nullptr) {
        return {view.*food.plate};
    }
    const P::Sprites& plates = view.*food.plates;
    return {plates[1], plates[2]};
}

std::vector<P::Sprite*> bubblesOf(P& view, const Food& food) {
    if (food.bubble != nullptr) {
        return {view.*food.bubble};
    }
    const P::Sprites& bubbles = view.*food.bubbles;
    return {bubbles[1], bubbles[2]};
}

}  // namespace

engine::Skeleton* Pool_Cleaning_View::characterSkeleton(int number) const {
    switch (number) {
        case 1:
            return pexal;
        case 2:
            return fennit;
        case 3:
            return gorvint;
        case 4:
            return girl;
        case 5:
            return tulwesh;
        default:
            return nullptr;
    }
}

void Pool_Cleaning_View::refill() {
    swmming_pool_water->setVisible(true);
    water_top->setVisible(true);
    if (engine::Skeleton* character = characterSkeleton(whichCharacter)) {
        character->setVisible(true);
    }
    for (Particle* wave : std::span(WaterWave_Particle).subspan(1)) {
        wave->setVisible(true);
    }
    slideOut(Panel::P4, 6.7f);
    std::vector<engine::Node*> tray{
        pool_eating_tube,          plate[1],    plate[2], plate[3], burgar_plate, french_fries_box_plate[1],
        french_fries_box_plate[2], hotdog_plate};
    for (engine::Node* node : tray) {
        slide::comeIn(node, 7.9f, kSlideSeconds, {-kTrayDistance, 0});
    }
    layout::later(this, 8.9f, [] {
        // The beach tune stays for the rest of the run: the music watch only
        // restarts its own track when nothing plays.
        sound::audio()->stopBackgroundMusic();
        sound::audio()->playBackgroundMusic("Beach_Mood.mp3", true);
        sound::audio()->resumeBackgroundMusic();
    });
    barMove(next_button, kSlideDistance, 8.9f);
    scheduleOnce(&Pool_Cleaning_View::Thinking_FoodBurger, 8.9f);
    // The burger's prompt sets 63 at the same moment; should it land first,
    // a plain 62 here would leave no food to pick up for good.
    stepLaterFrom(10.0f, 61, 62);
}

void Pool_Cleaning_View::prompt(int food) {
    const Food& row = kFoods[food];
    thume_panel->setVisible(true);
    for (Sprite* wanted : bubblesOf(*this, row)) {
        wanted->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(1, 1)));
    }
    hintFrom = row.hintFrom;
    hintTo = kHintToMouth;
    layout::later(this, 1, [this] { GenRightPointer_Method(1); });
    stepLater(1.1f, 63);
}

void Pool_Cleaning_View::Thinking_FoodBurger(float /*seconds*/) { prompt(kBurger); }
void Pool_Cleaning_View::Thinking_FoodHotdog(float /*seconds*/) { prompt(kHotdog); }
void Pool_Cleaning_View::Thinking_FoodFries(float /*seconds*/) { prompt(kFries); }

void Pool_Cleaning_View::Thinking_Food(float /*seconds*/) {
    const int food = static_cast<int>(engine::random::arc4random() % 3);
    thinkingFood = food + 1;
    prompt(food);
}

void Pool_Cleaning_View::foodPickUp() {
    for (const Food& food : kFoods) {
        if (this->*food.state != kOnPlate) {
            continue;
        }
        const std::vector<Sprite*> plates = platesOf(*this, food);
        bool under = false;
        for (Sprite* onPlate : plates) {
            under = under || onPlate->getBoundingBox().containsPoint(finger);
        }
        if (!under) {
            continue;
        }
        this->*food.state = kInFinger;
        hideHint();
        sound::play("button_touch123.mp3");
        // As with the tools: a return flight or a plate's delayed show from an
        // early release stops, or it would undo this pick-up.
        Sprite* use = this->*food.use;
        use->stopAllActions();
        for (Sprite* onPlate : plates) {
            onPlate->stopAllActions();
            onPlate->setVisible(false);
        }
        use->setVisible(true);
        toolHome = plates.back()->getPosition();
        return;
    }
}

bool Pool_Cleaning_View::foodDrag() {
    for (int food = kBurger; food <= kFries; ++food) {
        const Food& row = kFoods[food];
        if (this->*row.state != kInFinger) {
            continue;
        }
        Sprite* use = this->*row.use;
        use->setPosition(finger);
        if (!use->getBoundingBox().intersectsRect(Gen_efault_mouth->getBoundingBox())) {
            continue;
        }
        // The bubble says what is wanted: at 1 this food, at 0 another; while
        // it grows or shrinks, neither, and the food stays in the finger.
        const float asked = bubblesOf(*this, row).front()->getScaleX();
        if (asked == 1) {
            eat(food);
        } else if (asked == 0) {
            refuse(food);
        }
    }
    return false;
}

void Pool_Cleaning_View::eat(int food) {
    const Food& row = kFoods[food];
    this->*row.state = kBeingEaten;
    step = 65;
    sound::play("open_the_popup.mp3");
    Sprite* use = this->*row.use;
    use->runAction(engine::Sequence::create(
        engine::JumpTo::create(1, layout::at(kMouth), 100, 1), engine::ScaleTo::create(2.5f, 0), engine::Hide::create(),
        engine::MoveTo::create(0.01f, toolHome), engine::ScaleTo::create(0.01f, 1)));
    for (Sprite* wanted : bubblesOf(*this, row)) {
        wanted->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(1, 0)));
    }
    layout::later(this, 1, [this] {
        sound::play("maker_eating_cake.mp3");
        thume_panel->setVisible(false);
    });
    const bool known = whichCharacter >= 1 && whichCharacter <= 5;
    if (known) {
        scheduleOnce(kEating[whichCharacter], 1);
        scheduleOnce(kHappy[whichCharacter], 3.5f);
    }
    for (Sprite* onPlate : platesOf(*this, row)) {
        show_later::show(onPlate, 3.5f);
    }
    scheduleOnce(&Pool_Cleaning_View::Food_Particle, 3.5f);
    if (row.nextPrompt != nullptr) {
        scheduleOnce(row.nextPrompt, 4);
    } else {
        barMove(next_button, kSlideDistance, 4);
        scheduleOnce(&Pool_Cleaning_View::View_End_Method, 4);
    }
    int Pool_Cleaning_View::*state = row.state;
    layout::later(this, 5, [this, state] { this->*state = kOnPlate; });
}

void Pool_Cleaning_View::refuse(int food) {
    const Food& row = kFoods[food];
    this->*row.state = kRefused;
    sound::play("no.mp3");
    (this->*row.use)->runAction(engine::Sequence::create(fly_home::easedTo(toolHome, 1), engine::Hide::create()));
    for (Sprite* onPlate : platesOf(*this, row)) {
        show_later::show(onPlate, 1);
    }
    layout::later(this, 1, [this] { GenRightPointer_Method(1); });
    int Pool_Cleaning_View::*state = row.state;
    layout::later(this, 1.1f, [this, state] { this->*state = kOnPlate; });
}

void Pool_Cleaning_View::foodRelease() {
    for (const Food& food : kFoods) {
        if (this->*food.state != kInFinger) {
            continue;
        }
        this->*food.state = kOnPlate;
        sound::play("general_tools_back_to_place.mp3");
        (this->*food.use)
            ->runAction(engine::Sequence::create(fly_home::easedTo(toolHome, kReturnSeconds), engine::Hide::create()));
        for (Sprite* onPlate : platesOf(*this, food)) {
            show_later::show(onPlate, kReturnSeconds);
        }
        hintAfterRelease();
    }
}

void Pool_Cleaning_View::characterPlays(int number, const char* animation) {
    engine::Skeleton* character = characterSkeleton(number);
    if (character == nullptr) {
        return;
    }
    character->setBonesToSetupPose();
    character->setSlotsToSetupPose();
    character->setToSetupPose();
    character->runAction(engine::Sequence::create(engine::CallFunc::create([character, animation] {
        character->clearTracks();
        character->setAnimation(1, animation, true);
    })));
}

void Pool_Cleaning_View::Char1_Eating(float) { characterPlays(1, "eating"); }
void Pool_Cleaning_View::Char2_Eating(float) { characterPlays(2, "eating"); }
void Pool_Cleaning_View::Char3_Eating(float) { characterPlays(3, "eating"); }
void Pool_Cleaning_View::Char4_Eating(float) { characterPlays(4, "eating"); }
void Pool_Cleaning_View::Char5_Eating(float) { characterPlays(5, "eating"); }
void Pool_Cleaning_View::Char1_Happy(float) { characterPlays(1, "happy"); }
void Pool_Cleaning_View::Char2_Happy(float) { characterPlays(2, "happy"); }
void Pool_Cleaning_View::Char3_Happy(float) { characterPlays(3, "happy"); }
void Pool_Cleaning_View::Char4_Happy(float) { characterPlays(4, "happy"); }
void Pool_Cleaning_View::Char5_Happy(float) { characterPlays(5, "happy"); }

void Pool_Cleaning_View::Food_Particle(float /*seconds*/) {
    effectParticle = burst("Gen_Par.plist", layout::at(kMouth), kBurstScale, 10);
    sound::play("particles_sound.mp3");
    scheduleOnce(&Pool_Cleaning_View::rendomsound, kPraiseDelay);
}
