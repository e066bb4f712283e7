/*
 * Drives particle systems on a headless host and checks how many particles they emit, when they
 * stop, and what colour and place the particles get. A system comes either from a plist file in a
 * temporary folder or from code with a known rate, life, pool and duration. Time passes through
 * the host's frames or through direct update calls where exact steps matter. Expected counts are
 * mostly rate times emitting time, with a small margin where frame rounding can shift a birth or a
 * death.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Director.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/HeadlessHost.h"

namespace eng = engine;

namespace {

// Gives each test a running scene and a folder for asset files. The folder name contains the
// test's name, so tests in this fixture do not read each other's files.
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("particle_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder must exist before writeFile can create files in it, as an ofstream does not
        // make directories.
        std::filesystem::create_directories(m_folder);
        host.director().getFileUtils()->addSearchPath(m_folder.string(), true);
        scene = eng::Scene::create();
        host.director().runWithScene(scene);
        // One frame lets the scene start running, so that systems added by a test enter at once
        // and are updated.
        host.frames(1);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before a test loads it. Binary mode keeps the bytes as given.
    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }

    // A system in code: `rate` particles per second living `life` seconds,
    // a pool of `pool`, emitting for `duration` seconds (-1 for ever).
    static eng::ParticleSystem* makeSystem(float rate, float life, int pool, float duration) {
        eng::ParticleSystem* system = eng::ParticleSystem::createWithTotalParticles(pool);
        system->setEmissionRate(rate);
        system->setLife(life);
        // With no variation every particle lives exactly `life` seconds, which makes the number
        // alive at a given time predictable.
        system->setLifeVar(0);
        system->setDuration(duration);
        return system;
    }

    eng::testing::HeadlessHost host;
    eng::Scene* scene = nullptr;
    std::filesystem::path m_folder;
};

}  // namespace

TEST_F(ParticleSystemTest, MadeFromAPlistFile) {
    writeFile("bubbles.plist",
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
              "<key>maxParticles</key><integer>30</integer><key>duration</key><real>-1</real>"
              "<key>particleLifespan</key><real>2</real><key>textureFileName</key><string>bubble.png</string>"
              "<key>blendFuncSource</key><integer>1</integer><key>blendFuncDestination</key><integer>1</integer>"
              "</dict></plist>");
    eng::ParticleSystem* system = eng::ParticleSystem::create("bubbles.plist");
    EXPECT_EQ(system->kind(), eng::NodeKind::ParticleSystem);
    EXPECT_EQ(system->getPlistName(), "bubbles.plist");
    EXPECT_EQ(system->getTotalParticles(), 30);
    EXPECT_EQ(system->getDuration(), -1);
    EXPECT_FLOAT_EQ(system->getLife(), 2);
    // The file gives no rate; it follows from the pool and the life: 30 particles / 2 seconds = 15
    // per second, just enough to keep the pool full.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 15);
    EXPECT_EQ(system->getTextureName(), "bubble.png");
    // The test writes no bubble.png, so the system must have a texture even though no image was
    // supplied here.
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getBlendFunc(), (eng::BlendFunc{eng::BlendFunc::One, eng::BlendFunc::One}));
    EXPECT_EQ(host.logLinesWith("bubbles.plist"), 0u);
}

// A missing file must not stop the game: the system falls back to settings that emit, and the
// second request for the same name adds no second log line.
TEST_F(ParticleSystemTest, MissingFileIsReportedOnceAndStillEmits) {
    eng::ParticleSystem* first = eng::ParticleSystem::create("nowhere.plist");
    eng::ParticleSystem* second = eng::ParticleSystem::create("nowhere.plist");
    EXPECT_EQ(host.director().getFileUtils()->missingAssets().count("nowhere.plist"), 1u);
    EXPECT_EQ(host.logLinesWith("nowhere.plist"), 1u);
    scene->addChild(first);
    scene->addChild(second);
    host.frames(10);
    EXPECT_TRUE(first->isActive());
    EXPECT_GT(first->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, BrokenFileGetsOneLogLineAndDefaults) {
    // The text breaks off inside a closing tag. The 40 already read must not be used, so a broken
    // file gives the defaults as a whole and not a mixture.
    writeFile("cut.plist", "<plist><dict><key>maxParticles</key><integer>40</inte");
    eng::ParticleSystem* system = eng::ParticleSystem::create("cut.plist");
    EXPECT_EQ(host.logLinesWith("cut.plist"), 1u);
    EXPECT_EQ(system->getTotalParticles(), eng::ParticleDefinition{}.maxParticles);
    // The file exists but cannot be parsed, so it does not belong among the missing assets.
    EXPECT_TRUE(host.director().getFileUtils()->missingAssets().empty());
}

TEST_F(ParticleSystemTest, AccumulatorEmitsWhatTheRateAllowsWhateverTheFrames) {
    // A life of 100 s and a pool of 500 keep deaths and a full pool out of the picture, so the
    // emitted count depends on rate and time alone.
    eng::ParticleSystem* oneBigStep = makeSystem(10, 100, 500, -1);
    eng::ParticleSystem* smallSteps = makeSystem(10, 100, 500, -1);
    eng::ParticleSystem* oddSteps = makeSystem(10, 100, 500, -1);
    scene->addChild(oneBigStep);
    scene->addChild(smallSteps);
    scene->addChild(oddSteps);

    // The per-frame update is called by hand here to give each system its own
    // frame lengths; the director's frames are what the game uses.
    oneBigStep->update(1.0f);
    EXPECT_EQ(oneBigStep->getEmittedCount(), 10u) << "a 1 s step at 10/s emits 10, not the whole pool";
    // Sixty float steps of 1/60 need not add up to exactly 1, and neither need seven of 1/7. The
    // tenth particle must come out all the same, so rounding may not cost a particle.
    for (int i = 0; i < 60; ++i) {
        smallSteps->update(1.0f / 60);
    }
    EXPECT_EQ(smallSteps->getEmittedCount(), 10u);
    for (int i = 0; i < 7; ++i) {
        oddSteps->update(1.0f / 7);
    }
    EXPECT_EQ(oddSteps->getEmittedCount(), 10u);

    // Fractions carry over: 0.25 s at 10/s is 2.5 particles, twice is 5.
    oneBigStep->update(0.25f);
    EXPECT_EQ(oneBigStep->getEmittedCount(), 12u);
    oneBigStep->update(0.25f);
    EXPECT_EQ(oneBigStep->getEmittedCount(), 15u);
}

TEST_F(ParticleSystemTest, AFullPoolDoesNotSaveUpABurst) {
    eng::ParticleSystem* system = makeSystem(100, 0.5f, 5, -1);
    scene->addChild(system);
    // 0.1 s at 100 per second asks for 10 particles, but the pool holds 5.
    host.director().mainLoop(0.1f);
    EXPECT_EQ(system->getParticleCount(), 5u);
    EXPECT_TRUE(system->isFull());
    // Two seconds with a full pool, then everything dies: the next step emits
    // at the rate again, not the two seconds it could not.
    host.director().mainLoop(2.0f);
    EXPECT_LE(system->getParticleCount(), 5u);
    const uint64_t before = system->getEmittedCount();
    host.director().mainLoop(0.02f);
    // 0.02 s at 100 per second allows 2. If the time spent full had been saved up, this step would
    // fill the free places of the pool at once.
    EXPECT_LE(system->getEmittedCount() - before, 2u);
}

// The finite system emits 10 x 0.5 = 5 particles and then goes inactive; its last particles die
// 0.2 s later. A duration of -1 has no end.
TEST_F(ParticleSystemTest, FiniteSystemEndsEndlessOneDoesNot) {
    eng::ParticleSystem* finite = makeSystem(10, 0.2f, 100, 0.5f);
    eng::ParticleSystem* endless = makeSystem(10, 0.2f, 100, -1);
    scene->addChild(finite);
    scene->addChild(endless);
    host.advance(0.5f);
    EXPECT_FALSE(finite->isActive());
    EXPECT_EQ(finite->getEmittedCount(), 5u);
    host.advance(100);
    EXPECT_EQ(finite->getEmittedCount(), 5u);
    EXPECT_EQ(finite->getParticleCount(), 0u);
    EXPECT_TRUE(endless->isActive());
    // After 100.5 s at 10 per second about 1005 are expected. About two are alive at a time, so
    // the pool of 100 does not hold the system back.
    EXPECT_GE(endless->getEmittedCount(), 1000u);
    EXPECT_LE(endless->getEmittedCount(), 1006u);

    // A finite system stepped past its end in one go emits only its duration's worth.
    eng::ParticleSystem* jumped = makeSystem(10, 0.2f, 100, 0.5f);
    scene->addChild(jumped);
    // The step of 3 s must be cut at the 0.5 s of duration: 5 particles, not 30.
    jumped->update(3.0f);
    EXPECT_EQ(jumped->getEmittedCount(), 5u);
    EXPECT_FALSE(jumped->isActive());
}

TEST_F(ParticleSystemTest, StopResetAndActive) {
    eng::ParticleSystem* system = makeSystem(20, 1.0f, 100, -1);
    EXPECT_TRUE(system->isActive()) << "a new system emits at once";
    scene->addChild(system);
    host.advance(0.5f);
    const size_t live = system->getParticleCount();
    // 20 per second for half a second makes 10; one fewer is accepted because frame lengths may
    // round.
    EXPECT_GE(live, 9u);

    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // The oldest particle is little more than half a second old and lives a full second, so none
    // may vanish in this frame. The longer wait of 1.1 s below outlasts them all.
    host.frames(1);
    EXPECT_EQ(system->getParticleCount(), live) << "stopping emits no more but lets particles live";
    host.advance(1.1f);
    EXPECT_EQ(system->getParticleCount(), 0u);

    // A reset makes a stopped system active again, with its clock at 0. Called on a running one,
    // it also clears the particles that are alive.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getElapsed(), 0);
    host.advance(0.5f);
    EXPECT_GE(system->getParticleCount(), 9u);
    system->resetSystem();
    EXPECT_EQ(system->getParticleCount(), 0u) << "a reset starts afresh";
}

// Time spent stopped must not use up the duration. The system waits 1 s, longer than its 0.3 s,
// and after the reset still gives its full 50 x 0.3 = 15.
TEST_F(ParticleSystemTest, StoppedBeforeItRunsEmitsNothingUntilReset) {
    // The hint layer's burst: made, stopped, added, and restarted later.
    eng::ParticleSystem* burst = makeSystem(50, 0.5f, 100, 0.3f);
    burst->stopSystem();
    scene->addChild(burst);
    host.advance(1);
    EXPECT_EQ(burst->getEmittedCount(), 0u);
    burst->resetSystem();
    host.advance(1);
    EXPECT_EQ(burst->getEmittedCount(), 15u);
    EXPECT_FALSE(burst->isActive());
}

TEST_F(ParticleSystemTest, DoesNotAdvanceOutsideARunningScene) {
    eng::ParticleSystem* loose = makeSystem(10, 1, 100, -1);
    eng::Node* holder = eng::Node::create();
    // Nothing else keeps the holder alive across frames while it is outside the tree.
    holder->retain();
    holder->addChild(loose);
    // Time passes for the director, but the holder is not in the running scene, so its child gets
    // no updates and emits nothing.
    host.advance(1);
    EXPECT_EQ(loose->getEmittedCount(), 0u);
    scene->addChild(holder);
    host.advance(1);
    EXPECT_NEAR(static_cast<double>(loose->getEmittedCount()), 10, 1);
    // Removed (with cleanup) and added again, it goes on.
    holder->removeFromParent();
    host.advance(1);
    const uint64_t outside = loose->getEmittedCount();
    scene->addChild(holder);
    // Released only after the scene holds it again; earlier, this could have been its last
    // reference, and the system would have gone with it.
    holder->release();
    host.advance(1);
    EXPECT_GT(loose->getEmittedCount(), outside);
}

// Emission ends at 0.2 s and a particle lives 0.3 s, so the last ones die at about 0.5 s. The
// checks at 0.3 s and 0.6 s fall on either side: removal waits for the last particle, not for the
// end of emission.
TEST_F(ParticleSystemTest, AutoRemoveOnFinish) {
    eng::ParticleSystem* kept = makeSystem(10, 0.3f, 100, 0.2f);
    eng::ParticleSystem* removed = makeSystem(10, 0.3f, 100, 0.2f);
    removed->setAutoRemoveOnFinish(true);
    scene->addChild(kept);
    scene->addChild(removed);
    host.advance(0.3f);
    EXPECT_EQ(removed->getParent(), scene) << "particles are still alive";
    host.advance(0.3f);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(kept->getParent(), scene);
}

TEST_F(ParticleSystemTest, ColoursAreKeptAndUsed) {
    eng::ParticleSystem* system = makeSystem(10, 1, 100, -1);
    system->setStartColor({105 / 255.0f, 115 / 255.0f, 133 / 255.0f, 1});
    system->setEndColor({1, 0, 0, 0.5f});
    system->setStartColorVar({0, 0, 0, 0});
    system->setEndColorVar({0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(system->getStartColor(), (eng::Color4F{105 / 255.0f, 115 / 255.0f, 133 / 255.0f, 1}));
    EXPECT_EQ(system->getEndColor(), (eng::Color4F{1, 0, 0, 0.5f}));
    EXPECT_EQ(system->getEndColorVar(), (eng::Color4F{0.1f, 0.2f, 0.3f, 0.4f}));
    // The variation is set back to zero, since a random end colour would make the halfway check
    // below unpredictable.
    system->setEndColorVar({0, 0, 0, 0});

    system->setStartColor({NAN, 0, 0, 1});
    EXPECT_FLOAT_EQ(system->getStartColor().r, 105 / 255.0f) << "NaN is refused";

    scene->addChild(system);
    // 0.1 s at 10 per second makes one particle. It still has exactly the start colour, so a
    // newborn is not aged by the step that emits it.
    system->update(0.1f);
    ASSERT_EQ(system->getParticles().size(), 1u);
    EXPECT_FLOAT_EQ(system->getParticles()[0].color.r, 105 / 255.0f);
    // Half a life later the colour is half way to the end colour.
    system->setEmissionRate(0);
    system->setTotalParticles(1);
    system->update(0.5f);
    ASSERT_EQ(system->getParticles().size(), 1u);
    const eng::Color4F halfway = system->getParticles()[0].color;
    // Life is 1 s, so after 0.5 s each channel is the mean of start and end: red about 0.706,
    // green about 0.225, alpha (1 + 0.5) / 2 = 0.75.
    EXPECT_NEAR(halfway.r, (105 / 255.0f + 1) / 2, 1e-4);
    EXPECT_NEAR(halfway.g, 115 / 255.0f / 2, 1e-4);
    EXPECT_NEAR(halfway.a, 0.75f, 1e-4);
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhetherParticlesFollowTheNode) {
    eng::ParticleSystem* free = makeSystem(10, 10, 10, -1);
    eng::ParticleSystem* grouped = makeSystem(10, 10, 10, -1);
    for (eng::ParticleSystem* s : {free, grouped}) {
        // Speed, gravity and spread are zero, so any change of draw position comes from moving the
        // node.
        s->setSpeed(0);
        s->setSpeedVar(0);
        s->setPosVar({0, 0});
        s->setGravity({0, 0});
        scene->addChild(s);
        s->update(0.1f);
        ASSERT_EQ(s->getParticles().size(), 1u);
    }
    grouped->setPositionType(eng::ParticleSystem::PositionType::Grouped);
    // Both nodes move after their particle was born. The 0.01 s updates recompute the draw
    // positions and are too short to emit another particle.
    free->setPosition({100, 0});
    grouped->setPosition({100, 0});
    free->update(0.01f);
    grouped->update(0.01f);
    // Draw positions are relative to the node. A particle born with the node at 0 needs -100 to
    // stay there once the node is at 100. No position type was set on this system, so this is the
    // default behaviour.
    EXPECT_FLOAT_EQ(free->getParticles()[0].drawPosition.x, -100) << "stays where it was in the world";
    EXPECT_FLOAT_EQ(grouped->getParticles()[0].drawPosition.x, 0) << "moves with the node";
}

TEST_F(ParticleSystemTest, BadSettingsAreRefused) {
    eng::ParticleSystem* system = makeSystem(10, 1, 100, 2);
    // Refused values leave the earlier ones in place. A negative duration is different: it is
    // accepted as endless and stored as -1, whatever its size, so code can compare with -1.
    system->setDuration(NAN);
    system->setLife(-1);
    system->setEmissionRate(NAN);
    system->setTotalParticles(-5);
    EXPECT_EQ(system->getDuration(), 2);
    EXPECT_EQ(system->getLife(), 1);
    EXPECT_EQ(system->getEmissionRate(), 10);
    EXPECT_EQ(system->getTotalParticles(), 100);
    system->setDuration(-7);
    EXPECT_EQ(system->getDuration(), -1);
    // At creation there is no earlier value to keep, so a bad pool size gives the default one.
    EXPECT_EQ(eng::ParticleSystem::createWithTotalParticles(-3)->getTotalParticles(),
              eng::ParticleDefinition{}.maxParticles);
}
