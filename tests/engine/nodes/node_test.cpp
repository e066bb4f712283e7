// Nodes: what is set is stored exactly, drawing order among siblings, the
// transform of layers and scenes, bounding boxes in the parent's space, point
// conversion through singular transforms, and the tree's life cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/core_test_support.h"

namespace {
namespace eng = engine;
using coretest::CallAction;
using coretest::makeCounts;
using coretest::ProbeNode;

// Compares each coordinate on its own, so a failure names the axis. The tolerance covers float
// error from sines, cosines and matrix products.
void expectNear(eng::Vec2 actual, eng::Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Checks the lower left corner and the size; together they fix the whole rectangle, so the far
// edges need no check of their own.
void expectRectNear(const eng::Rect& actual, const eng::Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), tolerance);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), tolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, tolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, tolerance);
}

// The comparisons are exact on purpose. Odd values such as -33.3 would show a setter that
// converts, say, degrees to radians and back, or that rounds. A negative scale is a legal mirror,
// unlike a negative size, which is refused.
TEST(Node, DefaultsAndValuesAreStoredExactly) {
    eng::testing::HeadlessHost host;
    eng::Node* node = eng::Node::create();
    EXPECT_EQ(node->getTag(), -1);
    EXPECT_EQ(node->getName(), "");
    EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0, 0));
    EXPECT_EQ(node->getScaleX(), 1);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColor(), eng::Color3B::WHITE);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getLocalZOrder(), 0);
    EXPECT_EQ(node->getGlobalZOrder(), 0);

    node->setPosition(383.999969f, 151.200256f);
    node->setAnchorPoint({0.5f, 0});
    node->setContentSize({123.5f, 0.25f});
    node->setScale(0.94140625f, -2.5f);
    node->setRotation(-33.3f);
    node->setSkewX(12.5f);
    node->setSkewY(-7);
    node->setOpacity(253);
    node->setColor({12, 34, 56});
    node->setVisible(false);
    node->setTag(77);
    node->setName("cloth 3");
    node->setGlobalZOrder(4.5f);
    EXPECT_EQ(node->getPosition(), eng::Vec2(383.999969f, 151.200256f));
    EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0.5f, 0));
    EXPECT_EQ(node->getContentSize(), eng::Size(123.5f, 0.25f));
    EXPECT_EQ(node->getScaleX(), 0.94140625f);
    EXPECT_EQ(node->getScaleY(), -2.5f);
    EXPECT_EQ(node->getRotation(), -33.3f);
    EXPECT_EQ(node->getSkewX(), 12.5f);
    EXPECT_EQ(node->getSkewY(), -7);
    EXPECT_EQ(node->getOpacity(), 253);
    EXPECT_EQ(node->getColor(), (eng::Color3B{12, 34, 56}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getTag(), 77);
    EXPECT_EQ(node->getName(), "cloth 3");
    EXPECT_EQ(node->getGlobalZOrder(), 4.5f);

    // No cascade unless asked: a child keeps its own opacity and colour.
    eng::Node* child = eng::Node::create();
    // The parent has opacity 253 here. The switch sits on the child that takes the opacity, not on
    // the parent that gives it: off, the child shows its own 255; on, it shows 255 x 253 / 255 =
    // 253.
    node->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 253);
}

// With y pointing up, a clockwise quarter turn takes the child from (10, 0) on the right to (0,
// -10) below. The parent has no size and its anchor is (0, 0), so it turns about its own origin.
TEST(Node, RotationIsClockwiseInDegrees) {
    eng::testing::HeadlessHost host;
    eng::Node* parent = eng::Node::create();
    eng::Node* child = eng::Node::create();
    parent->addChild(child);
    child->setPosition(10, 0);
    parent->setRotation(90);
    expectNear(child->convertToWorldSpace({0, 0}), {0, -10});
}

// Siblings are sorted by local z, and equal values by arrival. Adding a(1), b(0), c(1), d(-1)
// therefore draws d, b, a, c, with a before c because it came first.
TEST(Node, SiblingsDrawByLocalZThenOrderOfArrival) {
    eng::testing::HeadlessHost host;
    eng::Node* parent = eng::Node::create();
    eng::Node* a = eng::Node::create();
    eng::Node* b = eng::Node::create();
    eng::Node* c = eng::Node::create();
    eng::Node* d = eng::Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->addChild(d, -1);
    EXPECT_EQ(parent->getSortedChildren(), (std::vector<eng::Node*>{d, b, a, c}));

    // Setting z at run time puts the node after its new equals, even when the
    // value does not change.
    a->setLocalZOrder(1);
    EXPECT_EQ(parent->getSortedChildren(), (std::vector<eng::Node*>{d, b, c, a}));
    // From -1 to 0, d joins b as an equal and is drawn after it. The list from getChildren stays
    // in the order of adding, so sorting has to work on a separate list or order.
    d->setLocalZOrder(0);
    EXPECT_EQ(parent->getSortedChildren(), (std::vector<eng::Node*>{b, d, c, a}));
    EXPECT_EQ(parent->getChildren(), (std::vector<eng::Node*>{a, b, c, d})) << "children keep the order they came in";

    // Many equal z values keep their arrival order (the sort is stable).
    eng::Node* many = eng::Node::create();
    std::vector<eng::Node*> added;
    // Forty nodes, because common std::sort implementations use insertion sort on short ranges and
    // can look stable there by chance.
    for (int i = 0; i < 40; ++i) {
        added.push_back(eng::Node::create());
        many->addChild(added.back(), 5);
    }
    EXPECT_EQ(many->getSortedChildren(), added);
}

// A full-window node sits with its lower left corner at its position, since the anchor is ignored
// for placing. The anchor still acts as the pivot for scaling, which is what the second half
// relies on.
TEST(Node, LayersAndScenesHaveTheWindowSizeAndPivotAboutTheirAnchor) {
    eng::testing::HeadlessHost host;
    for (eng::Node* full : std::vector<eng::Node*>{eng::Layer::create(), eng::Scene::create()}) {
        EXPECT_EQ(full->getContentSize(), eng::Size(1024, 768));
        EXPECT_EQ(full->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        EXPECT_TRUE(full->isIgnoreAnchorPointForPosition());
        expectRectNear(full->getBoundingBox(), {0, 0, 1024, 768});
    }

    // A layer scaled from 0 grows from the screen centre.
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    eng::Node* child = eng::Node::create();
    child->setPosition(100, 100);
    layer->addChild(child);
    struct GrowCase {
        float scale;
        eng::Vec2 world;
    };
    // The pivot is the centre (512, 384). At scale 0.5 the child at (100, 100) lands at 512 + 0.5
    // x (100 - 512) = 306 and 384 + 0.5 x (100 - 384) = 242. At 0 it falls onto the centre itself.
    const GrowCase cases[] = {{0, {512, 384}}, {0.5f, {306, 242}}, {1, {100, 100}}};
    for (const GrowCase& c : cases) {
        SCOPED_TRACE(c.scale);
        layer->setScale(c.scale);
        expectNear(child->convertToWorldSpace({0, 0}), c.world);
    }

    // The banner squeeze: anchored at the bottom centre, the bottom edge stays
    // put and the top edge comes down by the banner's share.
    layer->setScale(1);
    layer->setAnchorPoint({0.5f, 0});
    // 768 x 0.94140625 = 723, so the top edge drops by 45 and the middle goes from 384 to 361.5.
    // With the pivot at y = 0 the bottom edge does not move.
    layer->setScaleY(0.94140625f);
    expectNear(layer->convertToWorldSpace({0, 0}), {0, 0});
    expectNear(layer->convertToWorldSpace({1024, 768}), {1024, 723});
    expectNear(layer->convertToWorldSpace({512, 384}), {512, 361.5f});
    layer->setPosition(0, 0);  // moving it does not change the squeeze
    expectNear(layer->convertToWorldSpace({300, 768}), {300, 723});
}

// The box is the upright rectangle around the four transformed corners. It includes the node's own
// position, anchor, rotation and scale, but nothing from the parent, so it must be compared with
// points in the parent's space.
TEST(Node, BoundingBoxIsTheTransformedContentInTheParentsSpace) {
    eng::testing::HeadlessHost host;
    struct BoxCase {
        const char* what;
        float rotation;
        float scaleX;
        float scaleY;
        eng::Vec2 anchor;
        eng::Rect box;
    };
    // A 100 x 50 sprite turned by 45 degrees reaches (100 + 50) / 2 x cos 45, about 53.03, from
    // its centre in both axes, so its box is a square of about 106.07.
    const float half = 75 * std::sqrt(2.0f) / 2;  // (100 + 50) / 2 * cos 45
    // Some rows worth tracing: with the anchor at (0, 0) a clockwise quarter turn swings the
    // content below the position, so y runs from 100 to 200. A negative scale swaps the edges, and
    // the box must still come out with a positive size.
    const BoxCase cases[] = {
        {"plain", 0, 1, 1, {0.5f, 0.5f}, {150, 175, 100, 50}},
        {"rotation 90", 90, 1, 1, {0.5f, 0.5f}, {175, 150, 50, 100}},
        {"rotation 45", 45, 1, 1, {0.5f, 0.5f}, {200 - half, 200 - half, 2 * half, 2 * half}},
        {"scale 2", 0, 2, 2, {0.5f, 0.5f}, {100, 150, 200, 100}},
        {"scale -1", 0, -1, -1, {0.5f, 0.5f}, {150, 175, 100, 50}},
        {"scale x -1", 0, -1, 1, {0, 0}, {100, 200, 100, 50}},
        {"anchor (0, 0)", 0, 1, 1, {0, 0}, {200, 200, 100, 50}},
        {"anchor (0, 0), rotation 90", 90, 1, 1, {0, 0}, {200, 100, 50, 100}},
        {"scale 0", 0, 0, 0, {0.5f, 0.5f}, {200, 200, 0, 0}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Sprite* sprite = eng::Sprite::create();
        // Without a texture, the texture rectangle is what gives the sprite its content size of
        // 100 x 50.
        sprite->setTextureRect({0, 0, 100, 50});
        sprite->setPosition(200, 200);
        sprite->setAnchorPoint(c.anchor);
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scaleX, c.scaleY);
        expectRectNear(sprite->getBoundingBox(), c.box);

        // Visibility and opacity do not matter, and a parent's transform does not either.
        sprite->setVisible(false);
        sprite->setOpacity(0);
        eng::Node* parent = eng::Node::create();
        // If the parent's scale of 3 or its offset of 40 leaked in, the same expected box would no
        // longer match.
        parent->setScale(3);
        parent->setPosition(40, 40);
        parent->addChild(sprite);
        expectRectNear(sprite->getBoundingBox(), c.box);
    }
}

// Scale 0 shrinks the box to the single point (300, 200). As edges count as inside, that point is
// still a hit, and a point 0.01 away is not.
TEST(Node, ContainmentIsInclusiveSoAScaleZeroBoxHoldsItsPosition) {
    eng::testing::HeadlessHost host;
    eng::Sprite* sprite = eng::Sprite::create();
    sprite->setTextureRect({0, 0, 80, 40});
    sprite->setPosition(300, 200);
    sprite->setScale(0);
    const eng::Rect box = sprite->getBoundingBox();
    EXPECT_TRUE(box.containsPoint({300, 200}));
    EXPECT_FALSE(box.containsPoint({300.01f, 200}));

    sprite->setScale(1);
    const eng::Rect full = sprite->getBoundingBox();
    // The 80 x 40 box is centred on (300, 200), so it runs from (260, 180) to (340, 220), both
    // corners included.
    EXPECT_TRUE(full.containsPoint({260, 180})) << "corners belong to the box";
    EXPECT_TRUE(full.containsPoint({340, 220}));
    EXPECT_FALSE(full.containsPoint({340.01f, 220}));
}

// A layer at scale 0 has no inverse. The conversion must still return finite numbers, and ones far
// enough away that a hit test misses, so nothing inside a collapsed layer can be touched.
TEST(Node, ConvertingThroughAScaleZeroParentGivesAPointNoBoxContains) {
    eng::testing::HeadlessHost host;
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    eng::Sprite* tool = eng::Sprite::create();
    tool->setTextureRect({0, 0, 100, 100});
    tool->setPosition(512, 384);
    layer->addChild(tool);

    // 1e-30 is not zero, but its square, the determinant, is too small for a float and becomes 0.
    // Testing the scale against zero would therefore not be enough. Negative zero must act like
    // zero too.
    for (float scale : {0.0f, 1e-30f, -0.0f}) {
        SCOPED_TRACE(scale);
        layer->setScale(scale);
        for (eng::Vec2 world : {eng::Vec2(512, 384), eng::Vec2(0, 0), eng::Vec2(1024, 768)}) {
            const eng::Vec2 local = tool->convertToNodeSpace(world);
            EXPECT_TRUE(local.isFinite());
            EXPECT_FALSE(eng::Rect(0, 0, 100, 100).containsPoint(local));
            // A box reaching 5000 in every direction still misses, so the returned point cannot be
            // something near the origin such as (0, 0).
            EXPECT_FALSE(eng::Rect(-5000, -5000, 10000, 10000).containsPoint(local));
            // This is the usual form of a hit test: the point is converted to the parent's space,
            // because that is the space of the bounding box.
            EXPECT_FALSE(tool->getBoundingBox().containsPoint(layer->convertToNodeSpace(world)));
            EXPECT_TRUE(tool->convertToNodeSpaceAR(world).isFinite());
        }
    }
    // Squeezed only in y, the conversion still works.
    layer->setScale(1, 0.5f);
    layer->setAnchorPoint({0.5f, 0});
    // With the pivot at the bottom, world y 192 is 192 / 0.5 = 384 in the layer. That is the
    // tool's centre, hence (50, 50) in its own 100 x 100 space.
    expectNear(tool->convertToNodeSpace({512, 192}), {50, 50});
}

// A node has at most one parent and must be detached before it is added elsewhere. A refused call
// logs one line and changes nothing.
TEST(Node, AddChildRefusesNullAParentedNodeAndItself) {
    eng::testing::HeadlessHost host;
    eng::Node* parent = eng::Node::create();
    eng::Node* other = eng::Node::create();
    eng::Node* child = eng::Node::create();
    parent->addChild(child);
    const size_t before = host.log().size();
    parent->addChild(nullptr);
    other->addChild(child);
    // The overloads with a tag and a name must do their check before they store anything;
    // otherwise the child would end up with tag 9 or the name "taken" although it stayed where it
    // was.
    other->addChild(child, 3, 9);
    other->addChild(child, 3, std::string("taken"));
    parent->addChild(parent);
    // Five refusals: null, three tries with a child that has a parent, and the node itself.
    EXPECT_EQ(host.log().size(), before + 5);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(child->getTag(), -1) << "a refused add leaves the child as it was";
    EXPECT_EQ(child->getName(), "");
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

// The tree is root, middle, leaf. Once root is loose again it has no parent, so the check for a
// parent lets it through; only a walk up from leaf finds root above it. A cycle would leave walks
// through the tree without an end.
TEST(Node, AddingAnAncestorAsAChildIsRefused) {
    eng::testing::HeadlessHost host;
    eng::Node* root = eng::Node::create();
    eng::Node* middle = eng::Node::create();
    eng::Node* leaf = eng::Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    const size_t before = host.log().size();
    eng::Node* loose = eng::Node::create();
    loose->addChild(root);  // fine: root had no parent
    EXPECT_EQ(root->getParent(), loose);
    root->removeFromParent();
    leaf->addChild(root);  // a cycle
    // One new line since the count was taken, so the legal add and the removal in between logged
    // nothing.
    EXPECT_EQ(host.log().size(), before + 1);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(leaf->getChildrenCount(), 0u);
}

// NaN and infinity are stopped at the setter, because once stored they would spread through the
// transform to boxes and children. Legal values are set first so that a lost old value shows.
TEST(Node, BadPlacementValuesAreRefusedWithOneLogLineAndTheOldValueKept) {
    eng::testing::HeadlessHost host;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    eng::Node* node = eng::Node::create();
    node->setPosition(10, 20);
    node->setScale(2);
    node->setRotation(30);
    node->setContentSize({5, 6});
    node->setAnchorPoint({0.25f, 0.75f});
    struct BadCall {
        const char* what;
        std::function<void()> call;
    };
    const BadCall calls[] = {
        {"position NaN", [&] { node->setPosition(nan, 1); }},
        {"position infinite", [&] { node->setPositionY(inf); }},
        {"scale NaN", [&] { node->setScale(nan); }},
        {"scale x infinite", [&] { node->setScaleX(-inf); }},
        {"rotation NaN", [&] { node->setRotation(nan); }},
        {"skew NaN", [&] { node->setSkewX(nan); }},
        {"size NaN",
         [&] {
             node->setContentSize({nan, 1});
         }},
        {"size negative",
         [&] {
             node->setContentSize({-4, 1});
         }},
        {"anchor NaN",
         [&] {
             node->setAnchorPoint({0, nan});
         }},
        {"null action", [&] { node->runAction(nullptr); }},
    };
    for (const BadCall& c : calls) {
        SCOPED_TRACE(c.what);
        // The count is taken again for each case, so a call that logs twice cannot make up for one
        // that logs nothing.
        const size_t before = host.log().size();
        c.call();
        EXPECT_EQ(host.log().size(), before + 1);
    }
    EXPECT_EQ(node->getPosition(), eng::Vec2(10, 20));
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(node->getScaleY(), 2);
    EXPECT_EQ(node->getRotation(), 30);
    EXPECT_EQ(node->getSkewX(), 0);
    EXPECT_EQ(node->getContentSize(), eng::Size(5, 6));
    EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0.25f, 0.75f));
    // A NaN that slipped into any of the placement values would surface in the box computed from
    // them.
    EXPECT_TRUE(node->getBoundingBox().origin.isFinite());
}

// Removing a node drops the scene's hold on it while its own callback is still running. The node
// has to stay alive until that callback returns, and its deletion must then happen exactly once.
// The counts live outside the nodes, so they can be read after the nodes are gone.
TEST(Node, ANodeMayRemoveItselfFromInsideItsOwnCallbacks) {
    eng::testing::HeadlessHost host;
    eng::Scene* scene = eng::Scene::create();
    host.director().runWithScene(scene);
    host.frames(1);

    auto timerCounts = makeCounts();
    ProbeNode* byTimer = ProbeNode::create(timerCounts);
    scene->addChild(byTimer);
    int timerCalls = 0;
    byTimer->schedule(
        [&, byTimer](float) {
            ++timerCalls;
            byTimer->removeFromParent();
        },
        0, "go");

    auto actionCounts = makeCounts();
    ProbeNode* byAction = ProbeNode::create(actionCounts);
    scene->addChild(byAction);
    int actionCalls = 0;
    byAction->runAction(CallAction::create([&, byAction] {
        ++actionCalls;
        byAction->removeFromParent();
        // This call uses the node after its removal and would touch freed memory if
        // removeFromParent had deleted it at once. It also stops the very action that is running.
        byAction->stopAllActions();
    }));
    auto updateCounts = makeCounts();
    ProbeNode* byUpdate = ProbeNode::create(updateCounts);
    scene->addChild(byUpdate);
    byUpdate->scheduleUpdate();
    // The node has both a per-frame update and a timer, and the timer removes it. One update is
    // expected: the one from the frame of the removal, and none after it.
    byUpdate->schedule([byUpdate](float) { byUpdate->removeFromParent(); }, 0, "also");

    host.frames(5);
    EXPECT_EQ(timerCalls, 1);
    EXPECT_EQ(actionCalls, 1);
    EXPECT_EQ(timerCounts->exits, 1);
    EXPECT_EQ(timerCounts->deletes, 1);
    EXPECT_EQ(actionCounts->deletes, 1);
    EXPECT_EQ(updateCounts->updates, 1);
    EXPECT_EQ(updateCounts->deletes, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Removal without cleanup pauses a node's callbacks, and removal with cleanup, the default of
// removeFromParent, drops them for good.
TEST(Node, RemovingAChildWithCleanupEndsItsWorkAndWithoutKeepsIt) {
    eng::testing::HeadlessHost host;
    eng::Scene* scene = eng::Scene::create();
    host.director().runWithScene(scene);
    host.frames(1);
    auto counts = makeCounts();
    ProbeNode* node = ProbeNode::create(counts);
    // The test needs a hold of its own, since the node spends two frames outside the scene and
    // could otherwise be deleted there. The release at the end gives it back.
    node->retain();
    scene->addChild(node);
    EXPECT_EQ(counts->enters, 1) << "a child added to a running parent enters";
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0, "count");
    host.frames(2);
    // The timer has run twice by now. It stays at 2 during the two frames outside, reaches 4 after
    // the return, and remains at 4 once a removal with cleanup has dropped it.
    node->removeFromParentAndCleanup(false);
    EXPECT_EQ(counts->exits, 1);
    host.frames(2);
    EXPECT_EQ(calls, 2) << "out of the scene: stands still";
    scene->addChild(node);
    host.frames(2);
    EXPECT_EQ(calls, 4) << "without cleanup it goes on when it comes back";
    node->removeFromParent();
    scene->addChild(node);
    host.frames(2);
    EXPECT_EQ(calls, 4) << "with cleanup its callbacks are gone";
    node->release();
}

// A tag or a name can be given while adding, and either finds or removes the child later. A lookup
// that finds nothing returns null.
TEST(Node, ChildrenByTagAndName) {
    eng::testing::HeadlessHost host;
    eng::Node* parent = eng::Node::create();
    eng::Node* a = eng::Node::create();
    eng::Node* b = eng::Node::create();
    parent->addChild(a, 0, 5);
    parent->addChild(b, 0, std::string("basket"));
    EXPECT_EQ(parent->getChildByTag(5), a);
    EXPECT_EQ(parent->getChildByName("basket"), b);
    EXPECT_EQ(parent->getChildByTag(6), nullptr);
    parent->removeChildByTag(5);
    parent->removeChildByName("basket");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    const size_t before = host.log().size();
    // The tag is gone, so this removal finds nothing and logs one line, unlike the lookup by tag
    // above, whose miss is reported through its null result.
    parent->removeChildByTag(5);
    EXPECT_EQ(host.log().size(), before + 1);
    parent->removeChild(nullptr);
    parent->removeChild(a);  // not a child any more: ignored
}

}  // namespace
