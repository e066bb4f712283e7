/*
 * Drives a button with simulated touches and checks which touches it takes, what it reports and
 * how it looks while held. The fixture puts the button in a holder node and a listener for the
 * whole scene beneath it, so each touch ends up either in the list of button events or in the
 * floor count. Tests send touches through the headless host in design points, then compare the
 * event names in order. Pictures are put straight into the texture cache, and must be there before
 * a button asks for them by name. The later tests cover a held button that is disabled, covered by
 * another scene or removed in its own callback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureCache.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Button.h"

namespace eng = engine;
using Button = eng::ui::Button;
using Type = Button::TouchEventType;

namespace {

// Registers a plain picture of `width` x `height` under `name`, so the button's
// size is known exactly without any file.
void addPicture(const std::string& name, int width, int height) {
    // Four bytes a pixel, so the buffer fits the size that the texture is told. The content
    // doesn't matter to these tests, only the size and the name.
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 200);
    eng::Director::getInstance()->getTextureCache()->addTexture(
        eng::Texture::createFromPixels(name, width, height, std::move(pixels)));
}

// Events are kept as words so that a failed comparison prints a readable list.
const char* typeName(Type type) {
    switch (type) {
        case Type::BEGAN:
            return "BEGAN";
        case Type::MOVED:
            return "MOVED";
        case Type::ENDED:
            return "ENDED";
        case Type::CANCELED:
            return "CANCELED";
    }
    // Reached only by a value that is none of the four named events.
    return "?";
}

// The fixture tree (design points, origin bottom left):
//
//   scene ............ a floor listener that claims every touch the button lets through
//    └─ holder ....... plain node at (100, 100), scale and visibility per case
//        └─ button ... 100 x 40 picture, anchor centre, at (200, 100) in the holder
//
// With the holder at scale 1 the button covers x 250..350, y 180..220.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The names must be in the cache before the button is created, or it would look for files
        // and end up with a placeholder of another size.
        addPicture("btn_normal.png", 100, 40);
        addPicture("btn_pressed.png", 100, 40);
        addPicture("btn_disabled.png", 100, 40);
        scene = eng::Scene::create();
        holder = eng::Node::create();
        holder->setPosition(100, 100);
        scene->addChild(holder);
        button = Button::create("btn_normal.png", "btn_pressed.png", "btn_disabled.png");
        button->setPosition(200, 100);
        button->addTouchEventListener([this](eng::Ref* sender, Type type) {
            // Checked at every event of every test that keeps this callback: the sender is the
            // button itself.
            EXPECT_EQ(sender, button);
            events.push_back(typeName(type));
        });
        holder->addChild(button);

        // The floor hangs on the scene, which lies below the button, so it hears only what the
        // button doesn't swallow. It claims what it hears and counts presses, not moves or
        // releases.
        auto* floor = eng::EventListenerTouchOneByOne::create();
        floor->onTouchBegan = [this](eng::Touch*, eng::Event*) {
            ++floorTouches;
            return true;
        };
        host.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(floor, scene);
        host.director().runWithScene(scene);
        host.frames(1);
    }

    eng::testing::HeadlessHost host;
    // Plain pointers: the running scene keeps the tree alive. A test that takes the button out of
    // the tree has to hold it itself.
    eng::Scene* scene = nullptr;
    eng::Node* holder = nullptr;
    Button* button = nullptr;
    std::vector<std::string> events;
    int floorTouches = 0;
};

struct HitCase {
    const char* name;
    eng::Vec2 point;
    float holderScale;
    bool holderVisible;
    bool buttonVisible;
    bool enabled;
    bool touchEnabled;
    bool hit;
};

TEST_F(ButtonTest, TakesAndSwallowsOnlyTouchesInsideWhileShownAndEnabled) {
    // Each case that is not hit breaks one condition and leaves the other switches on, so a
    // failure points to that condition. The half-point misses, 249.5 against an edge at 250 and
    // 220.5 against 220, pin the box down closely.
    const HitCase cases[] = {
        {"centre", {300, 200}, 1, true, true, true, true, true},
        {"bottom-left corner (edges count)", {250, 180}, 1, true, true, true, true, true},
        {"top-right corner", {350, 220}, 1, true, true, true, true, true},
        {"just left of the box", {249.5f, 200}, 1, true, true, true, true, false},
        {"just above the box", {300, 220.5f}, 1, true, true, true, true, false},
        {"far away", {900, 700}, 1, true, true, true, true, false},
        {"invisible parent", {300, 200}, 1, false, true, true, true, false},
        {"invisible button", {300, 200}, 1, true, false, true, true, false},
        {"disabled", {300, 200}, 1, true, true, false, true, false},
        {"touch switched off", {300, 200}, 1, true, true, true, false, false},
        // Scale 2 about the holder's origin: the button covers x 400..600, y 260..340.
        {"scaled parent, inside only when scaled", {590, 335}, 2, true, true, true, true, true},
        {"scaled parent, outside", {610, 300}, 2, true, true, true, true, false},
        {"scaled parent, old place", {300, 200}, 2, true, true, true, true, false},
        {"parent at scale 0", {100, 100}, 0, true, true, true, true, false},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All five settings are written for every case, so nothing is carried over from the case
        // before.
        holder->setScale(c.holderScale);
        holder->setVisible(c.holderVisible);
        button->setVisible(c.buttonVisible);
        button->setEnabled(c.enabled);
        button->setTouchEnabled(c.touchEnabled);
        events.clear();
        floorTouches = 0;

        // At scale 0 the holder and the button shrink to the holder's origin, (100, 100). That
        // case taps exactly there and must still miss.
        host.tap(c.point);

        if (c.hit) {
            EXPECT_EQ(events, (std::vector<std::string>{"BEGAN", "ENDED"}));
            EXPECT_EQ(floorTouches, 0) << "the button must swallow the touch";
        } else {
            EXPECT_TRUE(events.empty());
            // A miss is checked on both sides: the button stays silent and the floor hears the
            // touch once, so it was passed on and not lost.
            EXPECT_EQ(floorTouches, 1) << "a touch the button does not take goes on below";
        }
    }
}

TEST_F(ButtonTest, EventOrderFollowsTheFinger) {
    struct OrderCase {
        const char* name;
        std::vector<eng::Vec2> moves;
        eng::Vec2 release;
        std::vector<std::string> expected;
    };
    // Only the place of the release decides between ENDED and CANCELED. A finger that went out and
    // came back still ends with ENDED, and one released at (10, 10) without a move is cancelled.
    // Moves are reported outside the box as well.
    const OrderCase cases[] = {
        {"tap", {}, {300, 200}, {"BEGAN", "ENDED"}},
        {"moves inside", {{310, 205}, {320, 210}}, {320, 210}, {"BEGAN", "MOVED", "MOVED", "ENDED"}},
        {"out and back in", {{500, 500}, {300, 200}}, {300, 200}, {"BEGAN", "MOVED", "MOVED", "ENDED"}},
        {"released outside", {{500, 500}}, {500, 500}, {"BEGAN", "MOVED", "CANCELED"}},
        {"released outside without moves", {}, {10, 10}, {"BEGAN", "CANCELED"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        host.press({300, 200});
        for (eng::Vec2 point : c.moves) {
            host.move(point);
        }
        host.release(c.release);
        EXPECT_EQ(events, c.expected);
        // The pressed look must be gone after every ending, cancelled ones included, or the next
        // case would start from a swollen button.
        EXPECT_FALSE(button->isHighlighted());
        EXPECT_FLOAT_EQ(button->getScale(), 1);
    }
}

TEST_F(ButtonTest, ASecondFingerOnAHeldButtonIsSwallowedAndReportsNothing) {
    host.press({300, 200}, 0);
    // The second finger lands inside the box while finger 0 holds the button. Its press, move and
    // release add no event, and its release must not end the hold of the first.
    host.press({320, 210}, 1);
    host.move({330, 210}, 1);
    host.release({330, 210}, 1);
    EXPECT_EQ(floorTouches, 0) << "the second finger must not reach what lies beneath";
    EXPECT_EQ(events, (std::vector<std::string>{"BEGAN"}));
    EXPECT_TRUE(button->isHighlighted()) << "the button still follows its first finger";
    host.release({300, 200}, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"BEGAN", "ENDED"}));
    // A second finger outside the button still goes on below.
    host.press({300, 200}, 0);
    host.tap({900, 700});
    // The floor count was 0 up to here, so this one touch is the tap outside. A held button blocks
    // only its own area.
    EXPECT_EQ(floorTouches, 1);
    host.release({300, 200}, 0);
}

TEST_F(ButtonTest, SwellsAndShowsThePressedPictureWhileHeld) {
    // Uneven scales show that the zoom multiplies the button's own scale and doesn't replace it: 2
    // becomes 2.2 and 3 becomes 3.3.
    button->setScale(2, 3);
    host.press({300, 200});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->getShownPicture(), "btn_pressed.png");
    EXPECT_FLOAT_EQ(button->getScaleX(), 2 * 1.1f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 3 * 1.1f);
    EXPECT_EQ(button->pictureName(), "btn_normal.png") << "tests find a button by its normal picture";

    // Out of the box the pressed look goes; back in it returns.
    host.move({900, 700});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_FLOAT_EQ(button->getScaleX(), 2);
    host.move({300, 200});
    // Coming back gives 2.2 again and not 2.42: the zoom starts from the scale the button had
    // before the press, so it can't pile up.
    EXPECT_FLOAT_EQ(button->getScaleX(), 2 * 1.1f);

    host.release({300, 200});
    EXPECT_EQ(button->getShownPicture(), "btn_normal.png");
    EXPECT_FLOAT_EQ(button->getScaleX(), 2);
    EXPECT_FLOAT_EQ(button->getScaleY(), 3);
}

TEST_F(ButtonTest, ZoomCanBeChangedOrTurnedOff) {
    button->setZoomScale(1.5f);
    host.press({300, 200});
    EXPECT_FLOAT_EQ(button->getScale(), 1.5f);
    host.release({300, 200});
    EXPECT_FLOAT_EQ(button->getScale(), 1);

    // Neither value is a usable factor. Both are refused with a log line and the 1.5 set above
    // stays.
    button->setZoomScale(std::nanf(""));
    button->setZoomScale(-1);
    EXPECT_FLOAT_EQ(button->getZoomScale(), 1.5f);
    EXPECT_TRUE(host.logContains("zoom scale"));

    // This turns off the swelling only. The pressed picture still shows, and the events are the
    // same as before.
    button->setPressedActionEnabled(false);
    host.press({300, 200});
    EXPECT_FLOAT_EQ(button->getScale(), 1);
    EXPECT_EQ(button->getShownPicture(), "btn_pressed.png");
    host.release({300, 200});
    EXPECT_EQ(events, (std::vector<std::string>{"BEGAN", "ENDED", "BEGAN", "ENDED"}));
}

TEST_F(ButtonTest, DisabledShowsItsPictureAndLetsGoOfAHeldTouch) {
    button->setEnabled(false);
    EXPECT_EQ(button->getShownPicture(), "btn_disabled.png");
    button->setEnabled(true);
    EXPECT_EQ(button->getShownPicture(), "btn_normal.png");

    host.press({300, 200});
    // Disabling a held button ends the touch at once: the scale goes back and CANCELED is
    // reported. The release that follows finds nothing to end, so the list has no third entry.
    button->setEnabled(false);
    EXPECT_FLOAT_EQ(button->getScale(), 1);
    host.release({300, 200});
    EXPECT_EQ(events, (std::vector<std::string>{"BEGAN", "CANCELED"}));

    // Without a disabled picture a disabled button keeps its normal one.
    Button* plain = Button::create("btn_normal.png");
    plain->setEnabled(false);
    EXPECT_EQ(plain->getShownPicture(), "btn_normal.png");
    EXPECT_EQ(plain->getShownTexture()->getName(), "btn_normal.png");
}

TEST_F(ButtonTest, AButtonOfAPushedOverSceneGetsNothing) {
    host.press({300, 200});  // held when the next scene is pushed over it
    host.director().pushScene(eng::Scene::create());
    host.frames(1);
    // The finger is still down, so it is the push itself that must end the hold. Otherwise the
    // button would still be swollen when its scene comes back.
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_FLOAT_EQ(button->getScale(), 1);

    // Whatever the push reported is dropped here, so the check below sees only the tap made while
    // the scene is covered.
    events.clear();
    host.tap({300, 200});
    EXPECT_TRUE(events.empty());

    host.director().popScene();
    host.frames(1);
    // After the pop the button answers a full tap again, although the first press was never
    // released.
    host.tap({300, 200});
    EXPECT_EQ(events, (std::vector<std::string>{"BEGAN", "ENDED"}));
}

TEST_F(ButtonTest, CallbackMayRemoveTheButtonAndItCanComeBack) {
    // Removal gives up the parent's hold on the button, which could delete it in the middle of its
    // own callback. This extra reference keeps it alive until it has a parent again.
    button->retain();
    // A new callback takes the place of the one from the set-up. If both were kept, the single
    // press below would be listed twice.
    button->addTouchEventListener([this](eng::Ref*, Type type) {
        events.push_back(typeName(type));
        if (type == Type::BEGAN) {
            button->removeFromParent();
        }
    });
    host.press({300, 200});
    host.frames(1);
    host.release({300, 200});
    // Once removed, the button reports neither ENDED nor CANCELED for the touch that was under
    // way.
    EXPECT_EQ(events, (std::vector<std::string>{"BEGAN"}));

    // Put back, the button registers its listener again.
    events.clear();
    // The callback that removes the button has to go first, or the tap below would take it out
    // again at BEGAN.
    button->addTouchEventListener([this](eng::Ref*, Type type) { events.push_back(typeName(type)); });
    holder->addChild(button);
    // The holder now has its own reference, so the extra one can be given back. Before addChild
    // this could have deleted the button.
    button->release();
    host.tap({300, 200});
    EXPECT_EQ(events, (std::vector<std::string>{"BEGAN", "ENDED"}));
}

TEST_F(ButtonTest, MissingPictureGivesAPlaceholderFoundByItsName) {
    Button* missing = Button::create("no_such_button.png");
    missing->setPosition(700, 600);
    // The tag marks this button, so the check on the found node shows that it is the right one and
    // not just any with that picture name.
    missing->setTag(7);
    missing->setTitleText("Go");
    scene->addChild(missing);
    EXPECT_EQ(missing->getContentSize().width, eng::Texture::kPlaceholderSize.width);
    EXPECT_TRUE(missing->getShownTexture()->isPlaceholder());
    EXPECT_EQ(host.director().getFileUtils()->missingAssets().count("no_such_button.png"), 1u);

    // The name asked for is kept even though its picture is a placeholder, so a test can still
    // find the button while the artwork is missing.
    const std::vector<eng::Node*> found = host.findByPicture("no_such_button.png");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->kind(), eng::NodeKind::Button);
    EXPECT_EQ(found[0]->getTag(), 7);
    EXPECT_EQ(missing->getTitleText(), "Go");

    // Tapping where the test host says the button is reaches it.
    int began = 0;
    // Only BEGAN is counted, so a whole tap adds 1 and the ENDED that follows adds nothing.
    missing->addTouchEventListener([&began](eng::Ref*, Type type) { began += type == Type::BEGAN ? 1 : 0; });
    host.tap(host.centreOnScreen(missing));
    EXPECT_EQ(began, 1);
}

}  // namespace
