// Particle and skeleton files are read and parsed once for all the nodes made
// from them, while each node keeps its own state; a file written anew, or
// dropped into the override folder, is read again; a scene going lets go.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Director.h"
#include "engine/media/ParsedAssetCache.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/testing/HeadlessHost.h"

namespace eng = engine;
namespace fs = std::filesystem;

namespace {

// Builds a small particle file. The text in extra goes in as further key and value pairs inside
// the dict, which lets a test add a bad setting next to good ones.
std::string plist(int maxParticles, const std::string& extra = "") {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>maxParticles</key><integer>" +
           std::to_string(maxParticles) + "</integer><key>emissionRate</key><real>20</real>" + extra +
           "</dict></plist>";
}

// Gives each test a running scene and a folder of its own on the search path. Tests compare
// getReadCount before and after a step, since the host may have read files of its own earlier.
class ParsedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_folder);
        files()->addSearchPath(m_folder.string(), true);
        host.director().runWithScene(eng::Scene::create());
        host.frames(1);
    }
    void TearDown() override {
        // The overload taking an error code does not throw on a file system error, so a failed
        // cleanup does not fail the test.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    void write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before the next create looks for it.
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }
    eng::FileUtils* files() { return host.director().getFileUtils(); }

    eng::testing::HeadlessHost host;
    // The process id keeps test programs running at the same time out of each other's folder.
    fs::path m_folder = fs::temp_directory_path() / ("hotel-parsed-" + std::to_string(::getpid()));
};

TEST_F(ParsedAssets, SystemsFromOneFileReadItOnceAndKeepTheirOwnSettings) {
    write("bubbles.plist", plist(30));
    const uint64_t before = files()->getReadCount();
    eng::ParticleSystem* first = eng::ParticleSystem::create("bubbles.plist");
    // The leading slash is another spelling of the same file and must not lead to a second read.
    eng::ParticleSystem* second = eng::ParticleSystem::create("/bubbles.plist");
    EXPECT_EQ(files()->getReadCount(), before + 1);

    first->setEmissionRate(3);
    first->setStartColor({1, 0, 0, 1});
    first->setTotalParticles(5);
    EXPECT_FLOAT_EQ(second->getEmissionRate(), 20);
    EXPECT_EQ(second->getTotalParticles(), 30);
    // Made after the first system was changed: still getting 20, not 3, shows that a setter does
    // not write into the shared definition.
    const eng::ParticleSystem* third = eng::ParticleSystem::create("bubbles.plist");
    EXPECT_FLOAT_EQ(third->getEmissionRate(), 20);
    EXPECT_EQ(third->getStartColor(), second->getStartColor());
    EXPECT_EQ(third->getTotalParticles(), 30);
    EXPECT_EQ(files()->getReadCount(), before + 1);

    // The file written anew (or an override put in front of it) is read again.
    write("bubbles.plist", plist(7));
    // No frame runs between the write and this create, so the change has to be noticed by the
    // create itself.
    EXPECT_EQ(eng::ParticleSystem::create("bubbles.plist")->getTotalParticles(), 7);
    EXPECT_EQ(files()->getReadCount(), before + 2);
}

TEST_F(ParsedAssets, ADamagedFileKeptLogsOnceAndAMissingOneStaysMissing) {
    // The text value for speed is a problem worth a log line, yet maxParticles stays readable.
    // Three rounds must still give 40 each time and log once, so the kept definition does not
    // report its problem again.
    write("cut.plist", plist(40, "<key>speed</key><string>fast</string>"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(eng::ParticleSystem::create("cut.plist")->getTotalParticles(), 40);
        EXPECT_EQ(eng::ParticleSystem::create("nowhere.plist")->getTotalParticles(),
                  eng::ParticleDefinition{}.maxParticles);
    }
    EXPECT_EQ(host.logLinesWith("cut.plist"), 1u);
    EXPECT_EQ(host.logLinesWith("nowhere.plist"), 1u);
    EXPECT_EQ(files()->missingAssets().count("nowhere.plist"), 1u);
}

TEST_F(ParsedAssets, SkeletonsShareTheirDataButNotTheirState) {
    ASSERT_TRUE(files()->isFileExist("engine_dancer.json"));
    const uint64_t before = files()->getReadCount();
    // The same two files at the same scale: both skeletons must point to one shared data object,
    // and only the first may read from disk.
    eng::Skeleton* first = eng::Skeleton::createWithFile("engine_dancer.json", "engine_dancer.atlas", 0.6f);
    eng::Skeleton* second = eng::Skeleton::createWithFile("engine_dancer.json", "engine_dancer.atlas", 0.6f);
    EXPECT_EQ(files()->getReadCount(), before + 2) << "the JSON and the atlas, once";
    ASSERT_TRUE(first->isLoaded());
    EXPECT_EQ(first->getSharedData(), second->getSharedData());
    // Another scale is other data.
    EXPECT_NE(eng::Skeleton::createWithFile("engine_dancer.json", "engine_dancer.atlas", 1)->getSharedData(),
              first->getSharedData());

    // Four kinds of state are changed on the first skeleton: a slot's colour, a slot's attachment,
    // the playing animation and the time scale. The second was made before these changes, so any
    // of them kept in the shared data would show up there.
    first->findSlot("head")->color.a = 0;
    first->setAttachment("arm", "");
    first->setAnimation(0, "wave", true);
    first->setTimeScale(2);
    EXPECT_EQ(second->findSlot("head")->color.a, 1);
    EXPECT_NE(second->findSlot("arm")->attachment, nullptr);
    EXPECT_EQ(second->getCurrent(0), nullptr);
    EXPECT_EQ(second->getTimeScale(), 1);
}

TEST_F(ParsedAssets, ASceneGoingLetsGoOfWhatNoNodeHolds) {
    write("bubbles.plist", plist(30));
    eng::Scene* kept = eng::Scene::create();
    // Only this skeleton gets a parent. The one at scale 0.5 and the particle system are held by
    // no scene, so their data is what the cache should drop.
    kept->addChild(eng::Skeleton::createWithFile("engine_dancer.json", "engine_dancer.atlas", 1));
    (void)eng::Skeleton::createWithFile("engine_dancer.json", "engine_dancer.atlas", 0.5f);
    (void)eng::ParticleSystem::create("bubbles.plist");
    eng::ParsedAssetCache* cache = host.director().getParsedAssetCache();
    // One pair of files counts twice because the scales 1 and 0.5 are kept apart.
    EXPECT_EQ(cache->skeletonCount(), 2u);
    EXPECT_EQ(cache->particleCount(), 1u);

    host.director().replaceScene(kept);
    host.frames(1);
    EXPECT_EQ(cache->skeletonCount(), 1u) << "the running scene's skeleton keeps its data";
    EXPECT_EQ(cache->particleCount(), 0u);
    const uint64_t before = files()->getReadCount();
    (void)eng::ParticleSystem::create("bubbles.plist");
    // A count of zero alone could be wrong bookkeeping; the extra read proves that the definition
    // was really gone.
    EXPECT_EQ(files()->getReadCount(), before + 1);
}

}  // namespace
