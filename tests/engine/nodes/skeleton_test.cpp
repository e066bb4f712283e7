// The skeleton node: pose and pictures from the fixture skeleton, tracks (set,
// queue, clear, time scale, listeners), set-up pose and slot lookups.
//
// The fixture "hero" (box 100 x 200, origin at the bottom centre):
//
//   root ── hip (0, 50) ─┬─ arm (10, 20), turned 90° ── slot "arm"  (picture 30 x 10 at x 15)
//                        │                            slot "body" on hip (40 x 60)
//                        └─ head (0, 40), x scale 2 ── slots "head" (20 x 20, region "face"), "hat"
//
//   walk (1 s): hip moves 0 → 10 in x; arm turns 0 → 90 → 0
//   idle (2 s): head x scale 1 → 2
//   fade (0.5 s): body alpha 1 → 0; hat shows hat1, then hat2 at 0.25, nothing at 0.5
//   stepped (1 s): arm holds 0 until it jumps to 90 at 1 s
//   turn (1 s): arm turns from 170 to -170 the short way, through 180

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/testing/HeadlessHost.h"

namespace eng = engine;

namespace {

// The environment variable wins when it is set. Otherwise the path climbs from this source file's
// folder, nodes, to tests/engine and goes down into fixtures/skeleton, which works only while the
// source is still found at its compile-time path.
std::string fixtureFolder() {
    if (const char* source = std::getenv("HOTEL_SOURCE_DIR")) {
        return std::string(source) + "/tests/engine/fixtures/skeleton";
    }
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "skeleton").string();
}

class SkeletonNode : public ::testing::Test {
protected:
    // The search path has to be in place before a test asks for hero.json by its bare name. The
    // single frame gets the scene running, so the frame counts in the tests start from a live
    // scene.
    SkeletonNode() {
        host.director().getFileUtils()->addSearchPath(fixtureFolder(), true);
        scene = eng::Scene::create();
        host.director().runWithScene(scene);
        host.frames(1);
    }

    /// A hero skeleton in the running scene.
    eng::Skeleton* addHero(float scale = 1) {
        eng::Skeleton* hero = eng::Skeleton::createWithFile("hero.json", "hero.atlas", scale);
        scene->addChild(hero);
        return hero;
    }

    eng::testing::HeadlessHost host;
    eng::Scene* scene = nullptr;
};

// Local x of the hip, 0 in the set-up pose. Walk moves it 10 units in 60 frames, so the tests read
// it as a clock: 5 means half a second into the animation.
float hipX(eng::Skeleton* skeleton) { return skeleton->findBone("hip")->x; }

// Finds the picture drawn for a slot, or null when the slot draws nothing. The result points into
// the caller's vector, so with a temporary vector it may only be compared with null; to read the
// quad, keep the vector in a variable first.
const eng::SkeletonQuad* quadOf(const std::vector<eng::SkeletonQuad>& quads, int slot) {
    for (const eng::SkeletonQuad& quad : quads) {
        if (quad.slot == slot) {
            return &quad;
        }
    }
    return nullptr;
}

}  // namespace

TEST_F(SkeletonNode, LoadsAtScaleWithContentSizeAnchorAndLists) {
    eng::Skeleton* hero = addHero(0.6f);
    EXPECT_EQ(hero->kind(), eng::NodeKind::Skeleton);
    EXPECT_TRUE(hero->isLoaded());
    // The scale reaches both the box and the bones: 100 x 200 becomes 60 x 120, and the hip's y
    // goes from 50 to 30.
    EXPECT_FLOAT_EQ(hero->getContentSize().width, 60);
    EXPECT_FLOAT_EQ(hero->getContentSize().height, 120);
    EXPECT_EQ(hero->getAnchorPoint(), eng::Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(hero->findBone("hip")->y, 30);
    EXPECT_EQ(hero->getSlotNames(), (std::vector<std::string>{"body", "arm", "head", "hat"}));
    EXPECT_EQ(hero->getAnimationNames(), (std::vector<std::string>{"walk", "idle", "fade", "stepped", "turn"}));
    EXPECT_FLOAT_EQ(hero->getAnimationDuration("idle"), 2);
    EXPECT_FLOAT_EQ(hero->getAnimationDuration("ghost"), 0);
    // Asking for the length of the unknown "ghost" gives 0 without a log line.
    EXPECT_TRUE(host.log().empty());
}

TEST_F(SkeletonNode, WorldTransformsAndPicturesFollowTheBones) {
    eng::Skeleton* hero = addHero();
    // Offsets add up along the parents: hip (0, 50) plus arm (10, 20) is (10, 70). These positions
    // count from the skeleton's origin, while the quads below are in node space, 50 further right.
    EXPECT_EQ(hero->findBone("arm")->getWorldPosition(), eng::Vec2(10, 70));
    EXPECT_EQ(hero->findBone("head")->getWorldPosition(), eng::Vec2(0, 90));
    EXPECT_EQ(hero->findBone("ghost"), nullptr);

    const std::vector<eng::SkeletonQuad> quads = hero->computeDrawQuads();
    // "hat" has no set-up attachment, so three pictures in slot order.
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].slot, 0);
    EXPECT_EQ(quads[2].slot, 2);

    // The arm picture lies along the turned bone: 15 up from the arm's origin,
    // 30 long upward and 10 wide; node space puts the skeleton origin at (50, 0).
    const eng::SkeletonQuad& arm = quads[1];
    EXPECT_EQ(arm.page->pictureName, "hero.png");
    EXPECT_EQ(arm.region->name, "arm");
    // Corners run bottom left, bottom right, top right, top left as seen in the unturned picture.
    // Its bottom left is (0, -5) from the bone; a 90° turn makes that (5, 0), and added to the
    // bone at (60, 70) in node space it gives (65, 70).
    const eng::Vec2 expected[4] = {{65, 70}, {65, 100}, {55, 100}, {55, 70}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(arm.corners[k].x, expected[k].x, 1e-4) << k;
        EXPECT_NEAR(arm.corners[k].y, expected[k].y, 1e-4) << k;
    }
    // The slot's set-up colour carries through to the quad.
    EXPECT_NEAR(arm.color.a, 128 / 255.0f, 1e-6);
    // A region stored turned: its footprint on the page is 10 wide, 30 high.
    EXPECT_NEAR(arm.uvs[0].x, 50 / 256.0f, 1e-6);
    EXPECT_NEAR(arm.uvs[0].y, 0, 1e-6);
    EXPECT_NEAR(arm.uvs[2].x, 60 / 256.0f, 1e-6);
    EXPECT_NEAR(arm.uvs[2].y, 30 / 128.0f, 1e-6);

    // The head is doubled in x by its bone; the trimmed region covers 16 of the
    // picture's 20 units, starting 2 in.
    const eng::SkeletonQuad& head = quads[2];
    EXPECT_EQ(head.region->name, "face");
    EXPECT_EQ(head.blend, eng::SlotBlend::Additive);
    // Left edge: half of 20 back from the bone is -10, the trim moves it to -8, and the doubling
    // makes -16, so x is 34. The right edge is at 8 * 2, so x is 66. In y there is no doubling:
    // the region is 18 high and starts 1 up, from 81 to 99.
    EXPECT_NEAR(head.corners[0].x, 50 + (-10 + 2) * 2, 1e-4);
    EXPECT_NEAR(head.corners[1].x, 50 + (-10 + 2 + 16) * 2, 1e-4);
    EXPECT_NEAR(head.corners[0].y, 90 - 10 + 1, 1e-4);
    EXPECT_NEAR(head.corners[2].y, 90 - 10 + 1 + 18, 1e-4);
}

TEST_F(SkeletonNode, SlotAlphaHidesAPictureAndAMissingSlotIsANoOp) {
    eng::Skeleton* hero = addHero();
    ASSERT_TRUE(hero->hasSlot("arm"));
    // findSlot gives access to the live slot, so a write shows up in getSlots and in the next
    // computeDrawQuads. A slot with alpha 0 yields no quad at all, not a transparent one.
    hero->findSlot("arm")->color.a = 0;
    EXPECT_FLOAT_EQ(hero->getSlots()[1].color.a, 0);
    EXPECT_EQ(quadOf(hero->computeDrawQuads(), 1), nullptr);
    hero->findSlot("arm")->color.a = 1;
    EXPECT_NE(quadOf(hero->computeDrawQuads(), 1), nullptr);

    EXPECT_FALSE(hero->hasSlot("Face_injari"));
    eng::SkeletonSlot* missing = hero->findSlot("Face_injari");
    ASSERT_NE(missing, nullptr);
    missing->color.a = 0;
    hero->findSlot("Face_injari")->color.a = 0;
    hero->findSlot("Tap_Use")->color.a = 0;
    EXPECT_EQ(hero->computeDrawQuads().size(), 3u);
    // The name was looked up more than once, but it is logged a single time.
    EXPECT_EQ(host.logLinesWith("Face_injari"), 1u);
    EXPECT_EQ(host.logLinesWith("Tap_Use"), 1u);
    // The stand-in comes back white, whatever was written to it.
    EXPECT_FLOAT_EQ(hero->findSlot("Face_injari")->color.a, 1);
    EXPECT_EQ(hero->findSlot("Face_injari")->index, -1);
}

TEST_F(SkeletonNode, AnimationPlaysOnlyInARunningUnpausedScene) {
    eng::Skeleton* hero = eng::Skeleton::createWithFile("hero.json", "hero.atlas");
    // Frames run before the hero has a parent, so the test holds its own reference until the scene
    // has taken the hero in.
    hero->retain();
    hero->setAnimation(0, "walk", true);
    host.frames(30);
    // Outside the scene the track is set but its time stands still, so joining the scene later
    // starts walk from its beginning.
    EXPECT_FLOAT_EQ(hero->getCurrent(0)->getTrackTime(), 0);
    EXPECT_FLOAT_EQ(hipX(hero), 0);

    scene->addChild(hero);
    hero->release();
    host.frames(30);
    EXPECT_NEAR(hipX(hero), 5, 1e-3);
    // Rotation keys are added to the set-up angle: at 0.5 s walk turns the arm by 90, on top of
    // the 90 it starts with.
    EXPECT_NEAR(hero->findBone("arm")->rotation, 90 + 90, 1e-2);

    host.director().pause();
    host.frames(30);
    EXPECT_NEAR(hipX(hero), 5, 1e-3);
    host.director().resume();
    host.frames(15);
    // The 30 paused frames are not made up afterwards: 30 + 15 played frames are 0.75 s, so x is
    // 7.5.
    EXPECT_NEAR(hipX(hero), 7.5f, 1e-3);
}

TEST_F(SkeletonNode, LoopingAnimationWrapsAndCompletesEachLoop) {
    eng::Skeleton* hero = addHero();
    eng::TrackEntry* walk = hero->setAnimation(0, "walk", true);
    int completions = 0;
    walk->setCompleteListener([&](eng::TrackEntry*) { ++completions; });
    // Stops one frame short of the 1 s loop, so the next step pins the completion to frame 60.
    host.frames(59);
    EXPECT_EQ(completions, 0);
    host.frames(1);
    EXPECT_EQ(completions, 1);
    host.frames(30);
    EXPECT_NEAR(hipX(hero), 5, 1e-3);
    // 90 frames are 1.5 s on the track, which wraps to 0.5 s in the animation.
    EXPECT_NEAR(walk->getAnimationTime(), 0.5f, 1e-3);
    host.frames(30);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(walk->getCompletedLoops(), 2);
    EXPECT_EQ(hero->getCurrentAnimationName(0), "walk");
}

TEST_F(SkeletonNode, AnimationThatDoesNotLoopHoldsItsLastPose) {
    eng::Skeleton* hero = addHero();
    eng::TrackEntry* walk = hero->setAnimation(0, "walk", false);
    int completions = 0;
    walk->setCompleteListener([&](eng::TrackEntry*) { ++completions; });
    // Half a second past the end: the pose stays on the last key, completion was reported once,
    // and the entry remains current and still counts as playing.
    host.frames(90);
    EXPECT_NEAR(hipX(hero), 10, 1e-3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(walk->isPlaying());
    EXPECT_EQ(hero->getCurrent(0), walk);
}

TEST_F(SkeletonNode, TimeScaleHalvesTheSpeed) {
    eng::Skeleton* hero = addHero();
    hero->setTimeScale(0.5f);
    EXPECT_FLOAT_EQ(hero->getTimeScale(), 0.5f);
    hero->setAnimation(0, "walk", true);
    host.frames(60);
    // 60 frames at half speed are 0.5 s of track time, so walk is half done.
    EXPECT_NEAR(hipX(hero), 5, 1e-3);
    EXPECT_NEAR(hero->getCurrent(0)->getTrackTime(), 0.5f, 1e-4);

    // An entry's own scale multiplies the skeleton's.
    hero->getCurrent(0)->setTimeScale(2);
    // 0.5 * 2 gives normal speed: 15 frames add 0.25 s to the 0.5 s already played.
    host.frames(15);
    EXPECT_NEAR(hipX(hero), 7.5f, 1e-3);

    // A negative scale and NaN are both refused, with a log line for each, and the 0.5 stays.
    hero->setTimeScale(-1);
    hero->setTimeScale(std::nanf(""));
    EXPECT_FLOAT_EQ(hero->getTimeScale(), 0.5f);
    EXPECT_EQ(host.logLinesWith("time scale"), 2u);
}

// addAnimation with delay 0 waits for the end of the current loop (looping) or
// the end of the animation (not looping); a positive delay counts from the
// start of the entry before.
TEST_F(SkeletonNode, QueuedAnimationsStartWhenTheEntryBeforeEnds) {
    struct Case {
        const char* what;
        const char* first;
        bool loop;
        int framesBeforeAdd;
        float delay;
        int switchFrame;  // frames from the first entry's start
    };
    // Switch frames count from the first entry's start. Added at frame 75, walk is in its second
    // loop, which ends at 120. Fade ended at frame 30, so something added at 45 starts on the next
    // frame, 46. A delay of -0.25 s is 15 frames before walk's end at 60, so 45.
    const Case cases[] = {
        {"looping, added at once", "walk", true, 0, 0, 60},
        {"looping, added mid-loop", "walk", true, 30, 0, 60},
        {"looping, added in the second loop", "walk", true, 75, 0, 120},
        {"not looping", "fade", false, 10, 0, 30},
        {"not looping, added after its end", "fade", false, 45, 0, 46},
        {"negative delay shifts the start earlier", "walk", false, 0, -0.25f, 45},
        {"positive delay counts from the start", "walk", true, 0, 0.25f, 15},
    };
    for (const Case& c : cases) {
        eng::Skeleton* hero = addHero();
        hero->setAnimation(0, c.first, c.loop);
        host.frames(c.framesBeforeAdd);
        eng::TrackEntry* next = hero->addAnimation(0, "idle", true, c.delay);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(hero->getQueuedCount(0), 1u) << c.what;
        // Steps to the last frame before the switch, so a start that is one frame early or late
        // fails. For the entry added after its predecessor's end this is 46 - 45 - 1 = 0 frames.
        const int before = c.switchFrame - c.framesBeforeAdd - 1;
        host.frames(before);
        EXPECT_EQ(hero->getCurrentAnimationName(0), c.first) << c.what;
        host.frames(1);
        EXPECT_EQ(hero->getCurrentAnimationName(0), "idle") << c.what;
        EXPECT_EQ(hero->getCurrent(0), next) << c.what;
        EXPECT_EQ(hero->getQueuedCount(0), 0u) << c.what;
        // Leaves the scene empty for the next case, which adds a new hero.
        hero->removeFromParent();
    }
}

TEST_F(SkeletonNode, QueueOfSeveralAndTheFirstEntryOnAnEmptyTrack) {
    eng::Skeleton* hero = addHero();
    // On an empty track an added animation starts after its delay.
    eng::TrackEntry* fade = hero->addAnimation(0, "fade", false, 0.5f);
    hero->addAnimation(0, "walk", false, 0);
    hero->addAnimation(0, "idle", true, 0);
    // The entry becomes current at once, even though it waits out its delay. Only the two behind
    // it count as queued.
    EXPECT_EQ(hero->getCurrent(0), fade);
    EXPECT_EQ(hero->getQueuedCount(0), 2u);
    // The 0.5 s delay is 30 frames, so fade starts playing on the 30th, lasts another 30, and walk
    // then takes 60.
    host.frames(29);
    EXPECT_FALSE(fade->isPlaying());
    host.frames(1);
    EXPECT_TRUE(fade->isPlaying());
    host.frames(30);
    EXPECT_EQ(hero->getCurrentAnimationName(0), "walk");
    host.frames(60);
    EXPECT_EQ(hero->getCurrentAnimationName(0), "idle");
    // One long frame that crosses several ends hands its leftover on.
    hero->setAnimation(1, "fade", false);
    hero->addAnimation(1, "stepped", false, 0);
    // Fade uses 0.5 s of the 0.75 s frame, and stepped begins with the remaining 0.25 s.
    host.director().mainLoop(0.75f);
    EXPECT_EQ(hero->getCurrentAnimationName(1), "stepped");
    EXPECT_NEAR(hero->getCurrent(1)->getTrackTime(), 0.25f, 1e-4);
}

TEST_F(SkeletonNode, ListenersHearStartCompleteAndEndAndMayChangeTracks) {
    eng::Skeleton* hero = addHero();
    std::vector<std::string> heard;
    hero->setStartListener([&](eng::TrackEntry* e) { heard.push_back("start " + e->getAnimationName()); });
    hero->setCompleteListener([&](eng::TrackEntry* e) { heard.push_back("complete " + e->getAnimationName()); });
    hero->setEndListener([&](eng::TrackEntry* e) { heard.push_back("end " + e->getAnimationName()); });

    eng::TrackEntry* fade = hero->setAnimation(0, "fade", false);
    // Kept past the frame it ends in, so it is retained.
    fade->retain();
    // The entry's own listener is heard before the skeleton's; it switches the
    // track from inside the callback.
    fade->setCompleteListener([&](eng::TrackEntry*) {
        // Fade is replaced while its own completion is being reported. The skeleton's listener
        // must still hear that completion, and the end has to come after it.
        heard.push_back("own complete");
        hero->setAnimation(0, "walk", true);
    });
    host.frames(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"start fade", "own complete", "complete fade", "end fade"}));
    EXPECT_TRUE(fade->hasEnded());
    fade->release();
    EXPECT_EQ(hero->getCurrentAnimationName(0), "walk");
    // The start of walk was not reported during the switch, so it is missing from the list above;
    // it is heard when the next frame runs.
    host.frames(1);
    EXPECT_EQ(heard.back(), "start walk");
}

TEST_F(SkeletonNode, ClearTracksEndsEveryEntryAndKeepsThePose) {
    eng::Skeleton* hero = addHero();
    hero->setAnimation(0, "walk", true);
    hero->addAnimation(0, "idle", true, 0);
    hero->setAnimation(1, "fade", true);
    int ends = 0;
    hero->setEndListener([&](eng::TrackEntry*) { ++ends; });
    host.frames(30);
    hero->clearTracks();
    // The three are walk, fade and the queued idle, so an entry that did not get to play is ended
    // too.
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(hero->getCurrent(0), nullptr);
    EXPECT_EQ(hero->getCurrent(1), nullptr);
    EXPECT_EQ(hero->getCurrentAnimationName(0), "");
    host.frames(30);
    // With no track left nothing moves the hip, and clearing does not put it back to 0.
    EXPECT_NEAR(hipX(hero), 5, 1e-3);

    // clearTrack ends one track only; the game's "eating, then normal" after a clear.
    hero->setAnimation(0, "walk", true);
    hero->setAnimation(1, "idle", true);
    hero->clearTrack(1);
    // Clearing a track that holds nothing is accepted and leaves the others alone.
    hero->clearTrack(7);
    EXPECT_EQ(hero->getCurrentAnimationName(0), "walk");
    EXPECT_EQ(hero->getCurrent(1), nullptr);
    hero->clearTracks();
    hero->setAnimation(0, "fade", false);
    hero->addAnimation(0, "walk", true, 0);
    host.frames(30);
    EXPECT_EQ(hero->getCurrentAnimationName(0), "walk");
}

TEST_F(SkeletonNode, SetUpPoseResetsBonesSlotsOrBoth) {
    eng::Skeleton* hero = addHero();
    hero->setAnimation(0, "walk", false);
    hero->setAnimation(1, "fade", false);
    host.frames(60);
    // Clearing keeps the final pose, hip at 10 and body transparent, which gives the resets below
    // something to undo.
    hero->clearTracks();
    hero->findSlot("arm")->color.a = 0;
    EXPECT_NEAR(hipX(hero), 10, 1e-3);
    EXPECT_FLOAT_EQ(hero->findSlot("body")->color.a, 0);

    hero->setBonesToSetupPose();
    EXPECT_FLOAT_EQ(hipX(hero), 0);
    EXPECT_FLOAT_EQ(hero->findBone("arm")->rotation, 90);
    // The bone reset leaves slot colours alone, so the alpha written by hand survives until the
    // slots are reset.
    EXPECT_FLOAT_EQ(hero->findSlot("arm")->color.a, 0);

    hero->setSlotsToSetupPose();
    // Reset means back to the skeleton's own set-up values, not to plain white: the arm's alpha is
    // 128 / 255 there, and the hat shows no attachment.
    EXPECT_NEAR(hero->findSlot("arm")->color.a, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(hero->findSlot("body")->color.a, 1);
    EXPECT_EQ(hero->findSlot("hat")->attachmentName, "");

    hero->findBone("head")->scaleX = 5;
    hero->findSlot("head")->color.g = 0;
    hero->setToSetupPose();
    EXPECT_FLOAT_EQ(hero->findBone("head")->scaleX, 2);
    EXPECT_FLOAT_EQ(hero->findSlot("head")->color.g, 1);
}

TEST_F(SkeletonNode, SlotColourAndAttachmentTimelines) {
    eng::Skeleton* hero = addHero();
    const int hat = 3;
    hero->setAnimation(0, "fade", false);
    host.frames(6);  // 0.1 s
    EXPECT_EQ(hero->findSlot("hat")->attachmentName, "hat1");
    // Alpha falls from 1 to 0 in 0.5 s, so after 0.1 s it is 1 - 0.1 / 0.5 = 0.8.
    EXPECT_NEAR(hero->findSlot("body")->color.a, 0.8f, 1e-3);
    // Kept in a variable because hatQuad points into it.
    const std::vector<eng::SkeletonQuad> quads = hero->computeDrawQuads();
    const eng::SkeletonQuad* hatQuad = quadOf(quads, hat);
    ASSERT_NE(hatQuad, nullptr);
    EXPECT_EQ(hatQuad->region->name, "hat1");
    // The hat's region lies on the second atlas page, so quads of one skeleton may need different
    // pictures.
    EXPECT_EQ(hatQuad->page->pictureName, "hero2.png");

    // A key takes effect at its exact time: hat2 shows at 0.25 s, not one frame later.
    host.frames(9);  // 0.25 s
    EXPECT_EQ(hero->findSlot("hat")->attachmentName, "hat2");
    EXPECT_NEAR(hero->findSlot("body")->color.a, 0.5f, 1e-3);
    host.frames(15);  // 0.5 s: the hat is gone, the body transparent
    EXPECT_EQ(hero->findSlot("hat")->attachment, nullptr);
    // Two different reasons for no quad: the hat has no attachment left, the body has alpha 0.
    EXPECT_EQ(quadOf(hero->computeDrawQuads(), hat), nullptr);
    EXPECT_EQ(quadOf(hero->computeDrawQuads(), 0), nullptr);

    // Set by hand; an unknown attachment is refused.
    hero->setAttachment("hat", "hat2");
    EXPECT_EQ(hero->findSlot("hat")->attachmentName, "hat2");
    // Neither an unknown attachment nor an unknown slot changes what the hat shows.
    hero->setAttachment("hat", "crown");
    hero->setAttachment("ghost", "hat2");
    EXPECT_EQ(hero->findSlot("hat")->attachmentName, "hat2");
    EXPECT_EQ(host.logLinesWith("setAttachment"), 1u);
    EXPECT_EQ(host.logLinesWith("crown"), 1u);
}

TEST_F(SkeletonNode, SteppedKeysHoldAndAnglesTurnTheShortWay) {
    eng::Skeleton* hero = addHero();
    hero->setAnimation(0, "stepped", false);
    // The arm holds its key up to frame 59 without blending and jumps at frame 60, from 90 + 0 to
    // 90 + 90.
    host.frames(59);
    EXPECT_FLOAT_EQ(hero->findBone("arm")->rotation, 90);
    host.frames(1);
    EXPECT_FLOAT_EQ(hero->findBone("arm")->rotation, 180);

    hero->setAnimation(0, "turn", false);
    host.frames(30);
    // Halfway from 170 to -170 by the short way is 180, plus the set-up 90. The long way would
    // pass through 0 and give 90.
    EXPECT_NEAR(hero->findBone("arm")->rotation, 90 + 180, 1e-2);
}

TEST_F(SkeletonNode, UnknownAnimationsAndBadTracks) {
    eng::Skeleton* hero = addHero();
    eng::TrackEntry* ghost = hero->setAnimation(0, "ghost", false);
    // An unknown name still gives a usable entry that keeps the name but has no animation, so
    // callers may set listeners or queue behind it. Null is returned for a bad track index
    // instead.
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->getAnimationName(), "ghost");
    EXPECT_EQ(ghost->getAnimation(), nullptr);
    hero->addAnimation(0, "walk", true, 0);
    hero->setAnimation(1, "ghost", true);
    // Used on two tracks, the unknown name is logged once.
    EXPECT_EQ(host.logLinesWith("ghost"), 1u);
    // An empty animation ends at once, so what is queued behind it follows.
    host.frames(1);
    EXPECT_EQ(hero->getCurrentAnimationName(0), "walk");

    EXPECT_EQ(hero->setAnimation(-1, "walk", true), nullptr);
    // Valid tracks run from 0 to kMaxTracks - 1. Setting or adding outside that range logs a
    // refusal, while getCurrent just returns null.
    EXPECT_EQ(hero->addAnimation(eng::Skeleton::kMaxTracks, "walk", true), nullptr);
    EXPECT_EQ(hero->getCurrent(-1), nullptr);
    EXPECT_EQ(host.logLinesWith("refused"), 2u);
}

TEST_F(SkeletonNode, MissingFileGivesAnEmptySkeletonThatKeepsItsTracks) {
    eng::Skeleton* guest = eng::Skeleton::createWithFile("Character_9.json", "Character_9.atlas", 0.6f);
    scene->addChild(guest);
    // Creation still returns a node when the file is missing. It has no size, slots or quads, but
    // callers can use it like a loaded one.
    EXPECT_FALSE(guest->isLoaded());
    EXPECT_EQ(guest->getContentSize(), eng::Size(0, 0));
    EXPECT_TRUE(guest->getSlotNames().empty());
    EXPECT_TRUE(guest->computeDrawQuads().empty());
    EXPECT_EQ(host.director().getFileUtils()->missingAssets().count("Character_9.json"), 1u);

    guest->setTimeScale(0.5f);
    guest->setAnimation(0, "normal", true);
    guest->findSlot("Face_injari")->color.a = 0;
    EXPECT_EQ(guest->getCurrentAnimationName(0), "normal");
    host.frames(2);
    guest->clearTracks();
    guest->setAnimation(0, "eating", false);
    guest->addAnimation(0, "normal", true, 0);
    // The entry set last is current until a frame runs. Having no animation data it has no length,
    // so one frame is enough to move on to the queued one.
    EXPECT_EQ(guest->getCurrentAnimationName(0), "eating");
    host.frames(1);
    EXPECT_EQ(guest->getCurrentAnimationName(0), "normal");
    // One line: the missing file.
    EXPECT_EQ(host.log().size(), 1u);
}

TEST_F(SkeletonNode, SkeletonsShareDataButNotPose) {
    eng::Skeleton* first = addHero();
    // Both nodes use one set of loaded data, but bones, slot colours and tracks belong to the
    // node: animating or hiding parts of the first must not show on the second.
    eng::Skeleton* second = eng::Skeleton::createWithData(first->getSharedData());
    scene->addChild(second);
    first->setAnimation(0, "walk", true);
    first->findSlot("arm")->color.a = 0;
    host.frames(30);
    EXPECT_NEAR(hipX(first), 5, 1e-3);
    EXPECT_FLOAT_EQ(hipX(second), 0);
    EXPECT_GT(second->findSlot("arm")->color.a, 0);

    // An entry kept past its skeleton stays readable.
    eng::TrackEntry* kept = first->getCurrent(0);
    // The reference has to be taken before the skeleton leaves the scene. Afterwards the test
    // touches only the entry, not the skeleton.
    kept->retain();
    first->removeFromParent();
    host.frames(2);
    EXPECT_EQ(kept->getAnimationName(), "walk");
    kept->release();
}

// The asset generator's placeholder skeletons are read without a problem.
TEST(GeneratedSkeleton, LoadsCleanlyAndPlays) {
    eng::testing::HeadlessHost host;
    // The generated files may be absent, so the test is skipped rather than failed. It does not
    // use the fixture, so the files are looked up without the fixture folder.
    if (!host.director().getFileUtils()->isFileExist("engine_dancer.json")) {
        GTEST_SKIP() << "no generated assets in " << eng::testing::defaultAssetRoot();
    }
    eng::Scene* scene = eng::Scene::create();
    eng::Skeleton* dancer = eng::Skeleton::createWithFile("engine_dancer.json", "engine_dancer.atlas", 0.6f);
    scene->addChild(dancer);
    host.director().runWithScene(scene);
    ASSERT_TRUE(dancer->isLoaded());
    // Loading alone is not enough: the reader must also have counted no problems in the data.
    EXPECT_EQ(dancer->getData().problemCount(), 0);
    EXPECT_EQ(dancer->getSlotNames(), (std::vector<std::string>{"body", "head", "arm"}));
    EXPECT_FLOAT_EQ(dancer->getContentSize().width, 120);
    EXPECT_FLOAT_EQ(dancer->getAnimationDuration("wave"), 0.5f);
    EXPECT_EQ(dancer->computeDrawQuads().size(), 3u);
    dancer->setAnimation(0, "idle", true);
    dancer->addAnimation(0, "wave", false, 0);
    // Wave waits for the end of idle's current loop, so the run goes one frame past a full second.
    // Wave does not loop, but it stays current after its end.
    host.frames(61);
    EXPECT_EQ(dancer->getCurrentAnimationName(0), "wave");
    EXPECT_TRUE(host.log().empty());
}
