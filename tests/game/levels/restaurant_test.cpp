// The restaurant's own rules: its set-up and layout, a guest's patience and
// sad exit, serving, cooking and burning with the bin, the unit rule, the help
// pop-up's lock on the kitchen, the end of the level and the key handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Storage.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/app/GameApp.h"
#include "game/app/Globals.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/levels/restaurant/Shop_item_purchase_View.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/coin_panal.h"
#include "support/GameHost.h"

namespace {

using namespace restaurant;
// One frame at 60 frames a second, about 0.0167 s. Timed checks add or subtract a few of these so
// that they fall clearly before or after the moment a change is due.
constexpr float kFrame = 1.0f / 60;

// GoogleTest builds a new fixture for each test, so the host and the view start fresh every time.
// The view comes from the host's showLayer, and the fixture holds only a plain pointer that it
// never deletes.
struct RestaurantTest : ::testing::Test {
    gametest::GameHost host;
    Restaurant_View* view = nullptr;

    void SetUp() override { view = host.showLayer<Restaurant_View>(); }
    void tap(const engine::Node* node) { host.tap(host.centreOnScreen(node)); }
    // No random waves: each test seats the guests it needs.
    void quietWaves() { view->unschedule(&Restaurant_View::Custmor_Gernarate); }
    // Guest `guest` sits at `seat` and orders order `o` (1..5), as Enter_Custmor
    // and Think_popup would, but with the order chosen by the test.
    void seatGuest(int seat, int guest, int o) {
        // The guest and the seat are marked by hand because Enter_Custmor does not run here. Seat
        // and guest numbers both start at 1, and seat_guest is what links the two.
        view->guest_present[guest] = 1;
        view->seat_taken[seat] = true;
        view->seat_guest[seat] = guest;
        view->Think_popup(seat);
        // The picture and name are written after Think_popup so that they replace whatever it
        // chose. The name is the part that decides which dish is wanted: order 2 gives "Coffy",
        // order 4 gives "Donut".
        view->bubbles[seat]->setTexture(kOrderTable[o].bubblePicture);
        view->bubbles[seat]->setName(kOrderTable[o].dish);
    }
    // Looks for the file anywhere in the recorded effects, so a true result says nothing about
    // when or how often it played.
    bool played(const std::string& file) {
        const auto effects = host.audio().effectsPlayed();
        return std::find(effects.begin(), effects.end(), file) != effects.end();
    }
    // The default of -1 keeps a key that was never written apart from a stored balance of 0.
    int storedCoins() { return host.director().getKeyValueStore()->getIntegerForKey(GameApp::kCoinKey, -1); }
};

TEST_F(RestaurantTest, SetUpBuildsTheSceneAtRest) {
    // Seats and guests are counted from 1 up to and including kSeats and kGuests, unlike the
    // thumbnails, which start at 0.
    for (int i = 1; i <= kSeats; ++i) {
        EXPECT_FLOAT_EQ(view->bubbles[i]->getScale(), 0);
        EXPECT_EQ(view->bubbles[i]->getName(), "");
        EXPECT_FLOAT_EQ(view->patienceBars[i]->getPercentage(), 100);
        EXPECT_FLOAT_EQ(view->seat_x[i], kSeatTable[i].guestX);
    }
    for (int c = 1; c <= kGuests; ++c) {
        EXPECT_EQ(view->guests[c]->getPosition(), engine::Vec2(kGuestSides[c].waitX, 33));
        EXPECT_EQ(view->guests[c]->getCurrentAnimationName(0), "normal");
        EXPECT_FLOAT_EQ(view->guests[c]->findSlot("Patto_Use")->color.a, 0);
    }
    EXPECT_EQ(view->icecreamDish->getName(), "Icecream");
    EXPECT_EQ(view->coffeeCup->getName(), "Coffy");
    EXPECT_EQ(view->donut->getName(), "Donut");
    EXPECT_EQ(view->trayChicken->getName(), "Chiken");
    EXPECT_EQ(view->hotdogTray->getName(), "Hotdog");
    EXPECT_EQ(view->icecream_step, 1);
    EXPECT_EQ(view->wave_max, 3);
    EXPECT_FLOAT_EQ(view->coin_y, 456);

    coin_panal* panel = coin_Restaurant_View_View;
    EXPECT_EQ(panel->moreGamesButton->getPosition(), engine::Vec2(55, 704));
    EXPECT_EQ(panel->levelButton->getPosition(), engine::Vec2(155, 704));
    EXPECT_TRUE(panel->counterPanel->isVisible());
    EXPECT_TRUE(panel->counterLabel->isVisible());
    // With no icon ad the frame is parked 2000 to the right of its shown x (2950 against 950),
    // while StoreiconadX and StoreiconadY already hold the shown place.
    EXPECT_EQ(view->iconFrame->getPosition(), engine::Vec2(2950, 670));
    EXPECT_FLOAT_EQ(StoreiconadX, 950);
    EXPECT_FLOAT_EQ(StoreiconadY, 680);

    // The goal pop-up shows for its 3 s intro; the first wave comes at 5 s.
    host.advance(0.6f);
    // The three checks fall at 0.6 s (pop-up open), 3.1 s (closed, seat still free) and 5.2 s
    // (first guest seated). Seat 1 is the one to watch, as every seat is empty when the wave
    // starts.
    EXPECT_FLOAT_EQ(view->goalPopup->getScale(), 1);
    host.advance(2.5f);
    EXPECT_FLOAT_EQ(view->goalPopup->getScale(), 0);
    EXPECT_FALSE(view->seat_taken[1]);
    host.advance(2.1f);
    EXPECT_TRUE(view->seat_taken[1]);
}

TEST(RestaurantIconAd, TheFrameComesOnOnlyForALoadedAdAndATallBanner) {
    struct Case {
        const char* loaded;
        const char* banner;
        engine::Vec2 frame;
    };
    // The first case fails on the ad alone and the second on the banner alone, so each condition
    // is shown to hold the frame back by itself. Only the third case meets both.
    for (const Case& c :
         {Case{"NO", "50", {2950, 670}}, Case{"YES", "20", {2950, 670}}, Case{"YES", "50", {950, 670}}}) {
        gametest::GameOptions options;
        options.iconLoaded = c.loaded;
        options.bannerHeight = c.banner;
        // The options go in through the constructor, so every case needs its own host, which is
        // destroyed at the end of the loop pass along with its scene.
        gametest::GameHost host(options);
        Restaurant_View* view = nullptr;
        view = host.showLayer<Restaurant_View>();
        EXPECT_EQ(view->iconFrame->getPosition(), c.frame) << c.loaded << " " << c.banner;
        EXPECT_FLOAT_EQ(StoreiconadX, 950);
        EXPECT_FLOAT_EQ(StoreiconadY, 680);
    }
}

TEST_F(RestaurantTest, NoTwoTappableTargetsOverlap) {
    std::vector<std::pair<std::string, const engine::Node*>> targets;
    for (int t = 0; t < kThumbCount; ++t) {
        targets.emplace_back(view->thumbnails[t]->getPictureName(), view->thumbnails[t]);
    }
    for (const engine::Sprite* s : {view->panChicken, view->sausage, view->icecreamDish, view->coffeeCup, view->donut,
                                    view->trayChicken, view->hotdogTray, view->helpButton}) {
        targets.emplace_back(s->getPictureName(), s);
    }
    coin_panal* panel = coin_Restaurant_View_View;
    // Until the level ends this button waits below the screen at y -300, where it could not
    // overlap anything. It is moved to its end-of-level place so that the comparison means
    // something.
    panel->nextButton->setPosition(kNextButton);
    for (const engine::Sprite* s : {panel->levelButton, panel->moreGamesButton, panel->nextButton}) {
        targets.emplace_back(s->getPictureName(), s);
    }
    // Starting b at a + 1 compares each pair once and never a target with itself.
    for (size_t a = 0; a < targets.size(); ++a) {
        for (size_t b = a + 1; b < targets.size(); ++b) {
            EXPECT_FALSE(targets[a].second->getBoundingBox().intersectsRect(targets[b].second->getBoundingBox()))
                << targets[a].first << " overlaps " << targets[b].first;
        }
    }
}

TEST_F(RestaurantTest, AGuestLeavesSadWhenThePatienceBarEmpties17Point5SecondsAfterWalkingIn) {
    // The first wave arrives at 5 s, so the 6 s limit leaves room for it. The patience time is
    // then measured from the frame in which the seat is seen taken.
    ASSERT_TRUE(host.runUntil([this] { return view->seat_taken[1]; }, 6));
    const double walkIn = host.now();
    // Kept now because the wave, not the test, picked the guest, and the later checks need the
    // guest's number as well as the seat's.
    const int guest = view->seat_guest[1];
    ASSERT_TRUE(host.runUntil([this] { return view->bubbles[1]->getName() == kLeftSeat; }, 20));
    const double left = host.now() - walkIn;
    // The accepted window runs from about 17.483 s to 17.633 s: one frame of slack below, and a
    // tenth of a second plus two frames above.
    EXPECT_GE(left, 17.5 - kFrame);
    EXPECT_LE(left, 17.6 + 2 * kFrame);
    EXPECT_FLOAT_EQ(view->bubbles[1]->getScale(), 0);
    EXPECT_FLOAT_EQ(view->patienceBars[1]->getPercentage(), 0);
    EXPECT_TRUE(played("Sad.mp3"));
    EXPECT_EQ(view->guests[guest]->getCurrentAnimationName(0), "sad");
    EXPECT_EQ(view->served_count, 0);

    // Checks follow at 0.9 s, 4.9 s and 5.1 s after the exit began. The face is back to normal
    // early, but seat and guest stay reserved until the 5 s mark, so neither can be used again
    // while the guest is walking out.
    host.advance(0.9f);
    EXPECT_EQ(view->guests[guest]->getCurrentAnimationName(0), "normal");
    host.advance(4.0f);
    EXPECT_TRUE(view->seat_taken[1]);
    EXPECT_EQ(view->guest_present[guest], 1);
    host.advance(0.2f);
    EXPECT_FALSE(view->seat_taken[1]) << "the seat is freed 5 s after the guest starts to leave";
    EXPECT_EQ(view->guest_present[guest], 0);
    EXPECT_EQ(view->guests[guest]->getPosition(), engine::Vec2(kGuestSides[guest].waitX, 33));
}

TEST_F(RestaurantTest, AGrowingBubbleNeverSetsOffASadExit) {
    quietWaves();
    seatGuest(1, 2, 2);
    // The running countdown has to be stopped first, or it would go on driving the bar after the 0
    // is set. The bar is then empty while the bubble is still growing: at 0.3 s the order stands,
    // and by 0.7 s the guest has left.
    view->patienceBars[1]->stopAllActions();
    view->patienceBars[1]->setPercentage(0);
    host.advance(0.3f);
    EXPECT_EQ(view->bubbles[1]->getName(), "Coffy");
    host.advance(0.4f);
    EXPECT_EQ(view->bubbles[1]->getName(), kLeftSeat);
}

TEST_F(RestaurantTest, APresentGuestOrAFullCounterCostsARetryAndChangesNothingElse) {
    quietWaves();
    for (int c = 1; c <= kGuests; ++c) {
        view->guest_present[c] = 1;
    }
    // Two guests are still owed. A failed attempt must leave that number alone and book another
    // try, otherwise the wave would come up one guest short.
    view->guests_to_come = 2;
    view->Enter_Custmor(0);
    EXPECT_FALSE(view->seat_taken[1]);
    EXPECT_EQ(view->guests_to_come, 2);
    EXPECT_TRUE(view->isScheduled(&Restaurant_View::Enter_Custmor));

    for (int c = 1; c <= kGuests; ++c) {
        view->guest_present[c] = 0;
    }
    // The opposite block: every guest is free but no seat is. This catches a guest being marked
    // present before a seat is found, which would keep that guest out of later picks.
    for (int i = 1; i <= kSeats; ++i) {
        view->seat_taken[i] = true;
    }
    view->Enter_Custmor(0);
    EXPECT_EQ(view->guests_to_come, 2);
    for (int c = 1; c <= kGuests; ++c) {
        EXPECT_EQ(view->guest_present[c], 0) << "a guest with no seat is not marked present";
    }
    // Nothing calls Enter_Custmor by hand from here on. The pending retry has to fill seat 2
    // within about a second, and only then does guests_to_come drop from 2 to 1.
    view->seat_taken[2] = false;
    host.advance(1.0f + 2 * kFrame);
    EXPECT_TRUE(view->seat_taken[2]);
    EXPECT_EQ(view->guests_to_come, 1);
}

TEST_F(RestaurantTest, AGuestWhoseBarEmptiesJustAfterTheServeLeavesSadYetPays) {
    quietWaves();
    seatGuest(1, 4, 2);
    tap(view->thumbnails[CoffeeThumb]);
    host.advance(2.0f + kFrame);
    tap(view->coffeeCup);
    ASSERT_EQ(view->coffee_state, 3);
    // Empties the bar while the served cup is still on its way. Counted from here, the guest turns
    // sad by 0.2 s, the serve counts by 1.1 s, the coins are in by 2.1 s, the seat is still taken
    // at 4.8 s and is free at 5.2 s.
    view->patienceBars[1]->stopAllActions();
    view->patienceBars[1]->setPercentage(0);
    host.advance(0.2f);
    EXPECT_EQ(view->bubbles[1]->getName(), kLeftSeat);
    EXPECT_FLOAT_EQ(view->bubbles[1]->getScale(), 0);
    host.advance(0.9f);
    EXPECT_EQ(view->served_count, 1);
    EXPECT_EQ(view->coffee_state, 0);
    host.advance(1.0f);
    EXPECT_EQ(Total_Coin, 30);
    // Only the sad exit's call frees the seat, 5 s after the guest left.
    host.advance(2.7f);
    EXPECT_TRUE(view->seat_taken[1]);
    host.advance(0.4f);
    EXPECT_FALSE(view->seat_taken[1]);
}

TEST_F(RestaurantTest, AServedGuestPaysThirtyAndLeavesHappy) {
    quietWaves();
    seatGuest(1, 3, 2);
    host.advance(0.5f);
    tap(view->thumbnails[CoffeeThumb]);
    EXPECT_EQ(view->coffee_state, 1);
    host.advance(2.0f + kFrame);
    ASSERT_EQ(view->coffee_state, 2);
    tap(view->coffeeCup);
    EXPECT_EQ(view->coffee_state, 3);
    EXPECT_FALSE(view->coffeeShadow->isVisible());

    // The serve is followed in stages: after about 0.5 s the cup is gone and the guest is happy,
    // after 1 s the serve is counted and the station reset, and after 2 s the coins are paid.
    host.advance(0.5f + kFrame);
    EXPECT_FALSE(view->coffeeCup->isVisible());
    EXPECT_FALSE(view->patienceBars[1]->isVisible());
    EXPECT_EQ(view->guests[3]->getCurrentAnimationName(0), "happy");
    host.advance(0.5f);
    EXPECT_EQ(view->served_count, 1);
    EXPECT_EQ(view->bubbles[1]->getName(), kLeftSeat);
    EXPECT_EQ(view->coffee_state, 0);
    EXPECT_EQ(view->coffeeCup->getPosition(), kCoffeeCupHome);
    EXPECT_EQ(view->coffeeFill->getOpacity(), 0);
    // quietWaves had removed this callback, so finding it scheduled again shows that the serve
    // itself books the next wave.
    EXPECT_TRUE(view->isScheduled(&Restaurant_View::Custmor_Gernarate));
    host.advance(1.0f);
    // The payment must reach three places that could drift apart: the running total, the saved
    // value and the label on the coin panel.
    EXPECT_EQ(Total_Coin, 30);
    EXPECT_EQ(storedCoins(), 30);
    EXPECT_EQ(coin_Restaurant_View_View->counterLabel->getString(), "30");
}

TEST_F(RestaurantTest, ADishGoesToTheLowestSeatThatOrderedItAndWaitsWhenNobodyDid) {
    quietWaves();
    seatGuest(2, 1, 4);
    seatGuest(3, 2, 4);
    tap(view->thumbnails[Ice4]);  // nothing yet: the donut is not placed
    EXPECT_EQ(view->donut_state, 0);
    tap(view->thumbnails[DonutThumb]);
    tap(view->thumbnails[Ice4]);
    tap(view->thumbnails[Ice7]);
    ASSERT_EQ(view->donut_state, 3);
    EXPECT_EQ(coffycreambuy, 4);
    tap(view->donut);
    EXPECT_EQ(view->donut_state, 5);
    host.advance(1.0f + kFrame);
    EXPECT_EQ(view->bubbles[2]->getName(), kLeftSeat);
    EXPECT_EQ(view->bubbles[3]->getName(), "Donut");
    EXPECT_EQ(view->donut_state, 0);

    // A ready ice cream that nobody ordered stays where it is.
    for (int k = 1; k <= 6; ++k) {
        // Relies on the six ice cream thumbnails being consecutive in the enum: k = 1 taps Ice1
        // and k = 6 taps the fifth one after it. Each tap in the right order moves the step on by
        // one, from 1 to 7.
        tap(view->thumbnails[Ice1 + k - 1]);
    }
    ASSERT_EQ(view->icecream_step, 7);
    tap(view->icecreamDish);
    EXPECT_EQ(view->icecream_step, 7);
    EXPECT_TRUE(view->icecreamDish->isVisible());
}

// Describes one frying station through pointers to members, so a single test body can drive both.
// The state numbers differ by station: cooked is 2 for chicken and 3 for sausage, burnt is 5 and
// 10. The counter points at the global stock, so it reads the current value.
struct GrillCase {
    const char* name;
    Thumb bowl;
    engine::Sprite* Restaurant_View::*food;
    int Restaurant_View::*state;
    int Restaurant_View::*burnt;
    int cooked;
    int burntState;
    const char* burntPicture;
    int32_t* counter;
};
const GrillCase kGrills[] = {
    {"chicken", ChickenBowl, &Restaurant_View::panChicken, &Restaurant_View::chicken_state,
     &Restaurant_View::chicken_burnt, 2, 5, "Damaged_Chiken.png", &chikenbuy},
    {"sausage", SausageBowl, &Restaurant_View::sausage, &Restaurant_View::hotdog_state, &Restaurant_View::hotdog_burnt,
     3, 10, "Dog_Dirtywqk.png", &hotdogbowlbuy},
};

TEST_F(RestaurantTest, FoodCooksInThreeSecondsBurnsAtThirteenAndGoesIntoTheBin) {
    quietWaves();
    for (const GrillCase& g : kGrills) {
        SCOPED_TRACE(g.name);
        engine::Sprite* food = view->*g.food;
        tap(view->thumbnails[g.bowl]);
        EXPECT_TRUE(food->isVisible());
        EXPECT_EQ(*g.counter, 4);
        // The four waits add up to checks at 3 s less two frames (raw), 3 s plus one (cooked), 13
        // s less three (still good) and 13 s plus one (burnt).
        host.advance(3.0f - 2 * kFrame);
        EXPECT_NE(view->*g.state, g.cooked);
        host.advance(3 * kFrame);
        EXPECT_EQ(view->*g.state, g.cooked);
        host.advance(10.0f - 4 * kFrame);
        EXPECT_EQ(view->*g.state, g.cooked);
        EXPECT_EQ(view->*g.burnt, 0);
        host.advance(4 * kFrame);
        EXPECT_EQ(view->*g.state, g.burntState);
        EXPECT_EQ(view->*g.burnt, 1);
        EXPECT_EQ(food->getPictureName(), g.burntPicture);

        // Burnt food blocks the station until it is tapped into the bin.
        tap(view->thumbnails[g.bowl]);
        EXPECT_EQ(*g.counter, 4);
        tap(food);
        // The burnt flag goes from 0 to 1 when the food burns, and to 2 once it has been tapped
        // and is on its way to the bin.
        EXPECT_EQ(view->*g.burnt, 2);
        EXPECT_TRUE(played("item_dust.mp3"));
        host.advance(1.25f);
        EXPECT_FALSE(food->isVisible());
        EXPECT_EQ(view->binLid->getPictureName(), "Door3wqk.png");
        // The food is already hidden here, yet the station keeps its burnt state a moment longer.
        // Only the drop to 0 opens it for new food.
        EXPECT_EQ(view->*g.state, g.burntState);
        host.advance(0.1f);
        EXPECT_EQ(view->*g.state, 0);
        EXPECT_EQ(Hand_Restaurant_View_View->burstParticle->getPlistName(), "okiconsnow.plist");
    }
}

TEST_F(RestaurantTest, FoodTakenOffInTimeNeverBurns) {
    quietWaves();
    tap(view->thumbnails[ChickenBowl]);
    tap(view->thumbnails[SausageBowl]);
    // Both foods are then 12.9 s old, cooked since 3 s and just short of burning at 13 s. The
    // extra second further down carries the clock past that point, so a burn that had not been
    // cancelled would show.
    host.advance(12.9f);
    tap(view->panChicken);
    tap(view->sausage);
    EXPECT_EQ(view->chicken_state, 3);
    EXPECT_EQ(view->hotdog_state, 4);
    EXPECT_TRUE(view->trayChicken->isVisible());
    EXPECT_EQ(view->hotdogTray->getPictureName(), "Step3_Fryrest.png");
    EXPECT_FLOAT_EQ(view->chickenBars.burnBar->getPercentage(), 0);
    EXPECT_TRUE(host.audio().playingEffects().empty());
    host.advance(1.0f);
    EXPECT_EQ(view->chicken_state, 3);
    EXPECT_EQ(view->hotdog_state, 4);
    EXPECT_EQ(view->chicken_burnt, 0);
}

TEST_F(RestaurantTest, TheLastUnitLocksAtOnceAndEmptiesTwoSecondsLater) {
    quietWaves();
    Coffybuy = 1;
    tap(view->thumbnails[CoffeeThumb]);
    EXPECT_EQ(view->thumbnails[CoffeeThumb]->getPictureName(), "Cofee_thumb_lockrest.png");
    EXPECT_EQ(Coffybuy, 1);
    EXPECT_TRUE(view->lastUnitPending(CoffeeRow));
    // Still 1: a tap on the locked thumbnail opens no shop in those 2 s.
    host.advance(2.0f - 2 * kFrame);
    EXPECT_EQ(Coffybuy, 1);
    // The count still reads 1 while the last unit is pending, so this tap must neither open the
    // shop nor use another unit.
    tap(view->thumbnails[CoffeeThumb]);
    host.frames(1);
    EXPECT_EQ(host.director().getSceneCount(), 1u);
    host.advance(3 * kFrame);
    EXPECT_EQ(Coffybuy, 0);
    EXPECT_FALSE(view->lastUnitPending(CoffeeRow));

    // Empty now: the next tap opens the shop, whatever the station is doing.
    ASSERT_EQ(view->coffee_state, 2);
    tap(view->thumbnails[CoffeeThumb]);
    host.frames(1);
    EXPECT_EQ(host.director().getSceneCount(), 2u);
    EXPECT_NE(host.shownLayer<Shop_item_purchase_View>(), nullptr);
}

TEST_F(RestaurantTest, OneTapOnTheCoffeeCreamServesBothStationsFromTheLastUnit) {
    quietWaves();
    coffycreambuy = 1;
    // Three taps bring the ice cream to step 4, and with a donut placed both stations are waiting
    // for the same thumbnail. The one tap must advance both but charge a single unit, so the stock
    // ends at 0 and not at -1.
    for (int k = 1; k <= 3; ++k) {
        tap(view->thumbnails[Ice1 + k - 1]);
    }
    tap(view->thumbnails[DonutThumb]);
    ASSERT_EQ(view->icecream_step, 4);
    ASSERT_EQ(view->donut_state, 1);
    tap(view->thumbnails[Ice4]);
    EXPECT_EQ(view->icecream_step, 5);
    EXPECT_EQ(view->donut_state, 2);
    EXPECT_EQ(coffycreambuy, 1);
    host.advance(2.0f + kFrame);
    EXPECT_EQ(coffycreambuy, 0);
}

TEST_F(RestaurantTest, TheHelpPopUpLocksTheKitchenWhileItIsOpenOrMoving) {
    quietWaves();
    tap(view->helpButton);
    EXPECT_EQ(view->helpButton->getOpacity(), 254);
    // At 0.2 s the pop-up is still growing, so this tap checks the lock during the movement and
    // not just once the page is fully open.
    host.advance(0.2f);
    tap(view->thumbnails[CoffeeThumb]);
    EXPECT_EQ(view->coffee_state, 0);
    host.advance(0.4f);
    ASSERT_FLOAT_EQ(view->helpPopup->getScale(), 1);
    // The help page covers the kitchen: a tap where the coffee thumbnail is does nothing.
    host.tap(kCoffeeThumb);
    EXPECT_EQ(view->coffee_state, 0);
    // The stock is checked as well as the station, since a blocked tap must not use up a unit
    // either.
    EXPECT_EQ(Coffybuy, 5);

    host.tap(host.centreOnScreen(view->closeButton));
    EXPECT_EQ(view->closeButton->getOpacity(), 254);
    host.advance(0.3f);
    host.tap(kCoffeeThumb);
    EXPECT_EQ(view->coffee_state, 0) << "still closing";
    host.advance(0.3f);
    ASSERT_FLOAT_EQ(view->helpPopup->getScale(), 0);
    host.tap(kCoffeeThumb);
    EXPECT_EQ(view->coffee_state, 1);
}

TEST_F(RestaurantTest, TheTenthServeEndsTheLevelAndTheNextButtonMovesOn) {
    quietWaves();
    host.advance(3.1f);  // past the goal pop-up's intro
    LEVELNO = 3;
    for (int n = 1; n <= 9; ++n) {
        // Calls the end of a serve directly, without cooking or seating anyone. Nine calls stop
        // one short of the ten that finish the level.
        view->go_cutomer(1);
    }
    EXPECT_EQ(coin_Restaurant_View_View->nextButton->getPositionY(), -300);
    EXPECT_EQ(Hand_Restaurant_View_View->burstParticle->getPlistName(), "end_part.plist");
    // Makes sure a wave is pending, so that the check after the tenth serve can show it being
    // cancelled.
    view->scheduleOnce(&Restaurant_View::Custmor_Gernarate, 5);
    view->go_cutomer(1);
    EXPECT_EQ(view->served_count, 10);
    EXPECT_EQ(coin_Restaurant_View_View->nextButton->getPosition(), kNextButton);
    EXPECT_FALSE(view->isScheduled(&Restaurant_View::Custmor_Gernarate));

    host.advance(2.0f - 2 * kFrame);
    EXPECT_FALSE(view->levelCompletePicture->isVisible());
    host.advance(3 * kFrame);
    EXPECT_TRUE(view->levelCompletePicture->isVisible());
    EXPECT_FALSE(view->goalPicture->isVisible());
    EXPECT_TRUE(played("Claping.mp3"));
    EXPECT_TRUE(played("particles_sound.mp3"));
    const auto& children = view->getChildren();
    // The closing particle effect is searched for among the children by kind, z-order and file.
    // The kind is compared first, and && stops there on a mismatch, so the cast is reached only
    // for a real ParticleSystem.
    EXPECT_TRUE(std::any_of(children.begin(), children.end(), [](const engine::Node* child) {
        return child->kind() == engine::NodeKind::ParticleSystem && child->getLocalZOrder() == 5000 &&
               static_cast<const engine::ParticleSystem*>(child)->getPlistName() == "View_End.plist";
    }));
    host.advance(0.5f + kFrame);
    EXPECT_FLOAT_EQ(view->goalPopup->getScale(), 1);

    // Serves after the tenth still count, but do not end the level again.
    view->go_cutomer(2);
    EXPECT_EQ(view->served_count, 11);

    tap(coin_Restaurant_View_View->nextButton);
    host.advance(0.5f);
    EXPECT_EQ(LEVELNO, 4);
    EXPECT_NE(host.shownLayer<Loading_AD>(), nullptr);
}

TEST_F(RestaurantTest, AnyKeyOpensTheExitPopUpOnce) {
    host.keyRelease(engine::KeyCode::Menu);
    EXPECT_EQ(open_check, 1);
    EXPECT_TRUE(host.director().isPaused());
    // Taken with the first pop-up already open. A second one would add a child to the view, so an
    // equal count after the other key shows that it was ignored.
    const size_t children = view->getChildrenCount();
    host.keyRelease(engine::KeyCode::Back);
    EXPECT_EQ(view->getChildrenCount(), children);
}

}  // namespace
