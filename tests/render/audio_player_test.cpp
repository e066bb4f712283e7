// The desktop audio player on SDL's dummy sound device (it plays into
// nothing at the real pace), with the generated sound files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlAudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/testing/HeadlessHost.h"

namespace {

namespace eng = engine;

constexpr const char* kSound = "Button_Drop_Sound.mp3";
constexpr const char* kMusic = "BG_ZJ_Fountain_View_Finish.mp3";

// Each test gets its own host and player. Where the dummy device does not open, SetUp skips the
// test body instead of failing it.
class AudioPlayer : public ::testing::Test {
protected:
    // Returns a value so that it can initialise m_dummy: members are initialised in the order they
    // are declared, so the variable is set before m_player is constructed. Moving m_dummy below
    // m_player would break that.
    static bool useDummyDevice() { return setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }
    void SetUp() override {
        if (!m_player.isOpen()) {
            GTEST_SKIP() << "SDL's dummy sound device did not open";
        }
    }
    // The device is chosen before the player opens it.
    const bool m_dummy = useDummyDevice();
    eng::testing::HeadlessHost m_host;
    eng::sdl::SdlAudioPlayer m_player;
};

TEST_F(AudioPlayer, EffectsHaveTheirOwnIdsAndStopAlone) {
    const unsigned first = m_player.playEffect(kSound);
    // This one loops, so it cannot run out by itself while the checks below expect it to be
    // playing.
    const unsigned second = m_player.playEffect(kSound, true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    // An empty name gets 0, the id that stands for no effect.
    EXPECT_EQ(m_player.playEffect(""), 0u);
    EXPECT_TRUE(m_player.isEffectPlaying(first));
    EXPECT_TRUE(m_player.isEffectPlaying(second));

    m_player.stopEffect(first);
    EXPECT_FALSE(m_player.isEffectPlaying(first));
    EXPECT_TRUE(m_player.isEffectPlaying(second));
    m_player.stopEffect(first);   // again: harmless
    m_player.stopEffect(123456);  // never given out: harmless

    m_player.pauseAllEffects();
    // An update comes between pausing and resuming, so the paused effect has to survive it.
    m_player.update(1.0f / 60);
    EXPECT_TRUE(m_player.isEffectPlaying(second)) << "a paused effect is still there";
    m_player.resumeAllEffects();
    m_player.stopAllEffects();
    EXPECT_EQ(m_player.activeEffectCount(), 0u);
    // The count is back to zero here, yet the next id must still be higher than the last one, so
    // an old id can never stop a newer effect.
    EXPECT_GT(m_player.playEffect(kSound), second) << "ids are never given out twice";
}

TEST_F(AudioPlayer, VolumeAboveOneIsKeptButPlayedClamped) {
    m_player.setEffectsVolume(1.2f);
    EXPECT_FLOAT_EQ(m_player.getEffectsVolume(), 1.2f);
    const unsigned loud = m_player.playEffect(kSound, true);
    EXPECT_FLOAT_EQ(m_player.playedVolume(loud), 1.0f);
    const unsigned soft = m_player.playEffect(kSound, true, 1, 0, 0.25f);
    // The effect's own gain is multiplied in before clamping: 1.2 x 0.25 = 0.3. Clamping the
    // effects volume first would give 1.0 x 0.25 = 0.25 and fail here.
    EXPECT_NEAR(m_player.playedVolume(soft), 0.3f, 0.01f);
    m_player.setEffectsVolume(0.5f);
    EXPECT_NEAR(m_player.playedVolume(loud), 0.5f, 0.01f) << "a new effects volume reaches playing effects";
}

TEST_F(AudioPlayer, MusicPlaysPausesAndStops) {
    m_player.playBackgroundMusic(kMusic, true);
    m_player.setBackgroundMusicVolume(0.2f);
    EXPECT_TRUE(m_player.isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(m_player.getBackgroundMusicVolume(), 0.2f);
    m_player.pauseBackgroundMusic();
    // Paused music counts as not playing, unlike a paused effect, which still counts as playing.
    EXPECT_FALSE(m_player.isBackgroundMusicPlaying());
    m_player.resumeBackgroundMusic();
    EXPECT_TRUE(m_player.isBackgroundMusicPlaying());
    m_player.stopBackgroundMusic();
    EXPECT_FALSE(m_player.isBackgroundMusicPlaying());
}

TEST_F(AudioPlayer, MissingFilesPlayNothingAfterOneLineAndPatternsAreIgnored) {
    const unsigned id = m_player.playEffect("no_such_sound.mp3");
    // A missing file still gets a real id, unlike an empty name, but nothing plays under it.
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(m_player.isEffectPlaying(id));
    m_player.playEffect("no_such_sound.mp3");
    // Two plays of the same missing name must leave one log line between them.
    EXPECT_EQ(m_host.logLinesWith("no_such_sound.mp3"), 1u);
    EXPECT_EQ(eng::Director::getInstance()->getFileUtils()->missingAssets().count("no_such_sound.mp3"), 1u);

    m_player.playBackgroundMusic("no_such_music.mp3", true);
    EXPECT_FALSE(m_player.isBackgroundMusicPlaying());
    EXPECT_EQ(m_host.logLinesWith("no_such_music.mp3"), 1u);

    // The start-up preload names a whole folder.
    const size_t before = m_host.log().size();
    m_player.preloadEffect("/some/where/assets/*.mp3");
    m_player.playEffect("/assets/*.mp3");
    // Comparing the whole log's size catches a line of any wording, not just one that names the
    // pattern.
    EXPECT_EQ(m_host.log().size(), before);
    // The missing names were asked for on purpose, so the list is emptied again before the test
    // ends.
    eng::Director::getInstance()->getFileUtils()->clearMissing();
}

// A sound or music file in the override folder that the mixer cannot read
// gives way to the generated one behind it: one log line naming the file and
// both folders, however often it is played.
TEST_F(AudioPlayer, ADamagedOverrideSoundGivesWayToTheGeneratedOne) {
    eng::FileUtils* files = eng::Director::getInstance()->getFileUtils();
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path override =
        std::filesystem::temp_directory_path() / ("hotel-sound-override-" + std::to_string(::getpid()));
    std::filesystem::create_directories(override);
    std::vector<std::string> folders = files->getSearchPaths();
    // Folders are searched in order, so the override has to come first to be found ahead of the
    // generated files.
    folders.insert(folders.begin(), override.string());
    files->setSearchPaths(folders);
    // This lookup must come before the damaged files are written. The override folder is still
    // empty, so the name resolves to the generated file; later it would resolve to the damaged
    // one.
    const std::string generated = std::filesystem::path(files->fullPathForFilename(kSound)).parent_path().string();
    for (const char* name : {kSound, kMusic}) {
        std::ofstream(override / name, std::ios::binary) << "not a sound at all";
    }

    const unsigned id = m_player.playEffect(kSound);
    EXPECT_TRUE(m_player.isEffectPlaying(id));
    // The second play must also fall back to the generated sound, while the count below still
    // allows only one log line for this name.
    EXPECT_TRUE(m_player.isEffectPlaying(m_player.playEffect(kSound)));
    m_player.playBackgroundMusic(kMusic, false);
    EXPECT_TRUE(m_player.isBackgroundMusicPlaying());
    for (const char* name : {kSound, kMusic}) {
        EXPECT_EQ(m_host.logLinesWith(std::string("\"") + name + "\" in " + override.string() + " cannot be used"), 1u)
            << name;
        // Two lines in all, one for the sound and one for the music, since both fall back to the
        // same folder.
        EXPECT_EQ(m_host.logLinesWith("using the one in " + generated), 2u);
    }
    // A damaged file that has a replacement does not count as missing.
    EXPECT_TRUE(files->missingAssets().empty());
    m_player.stopBackgroundMusic();
    std::error_code ignored;
    // The overload taking an error code does not throw, so a failed clean-up cannot fail the test.
    std::filesystem::remove_all(override, ignored);
}

// Without a device nothing is heard, but the game sees the same music state.
TEST(SilentAudioPlayer, KeepsTheStateAPlayingOneWouldHave) {
    eng::testing::HeadlessHost host;
    // Passing false leaves the player without a device, so this test needs no dummy driver and is
    // never skipped.
    eng::sdl::SdlAudioPlayer silent(false);
    EXPECT_FALSE(silent.isOpen());
    silent.playBackgroundMusic(kMusic, true);
    EXPECT_TRUE(silent.isBackgroundMusicPlaying());
    silent.pauseBackgroundMusic();
    EXPECT_FALSE(silent.isBackgroundMusicPlaying());
    const unsigned a = silent.playEffect(kSound);
    const unsigned b = silent.playEffect(kSound);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
}

}  // namespace

TEST(AudioPlayerSounds, ASceneChangeFreesOnlySoundsNothingPlaysOrPreloaded) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::testing::HeadlessHost host;
    eng::sdl::SdlAudioPlayer player;
    if (!player.isOpen()) {
        GTEST_SKIP() << "SDL's dummy sound device did not open";
    }
    player.playEffect("woosh.mp3");
    player.stopAllEffects();
    player.preloadEffect("arrow_tap.mp3");
    const unsigned again = player.playEffect(kSound, true);
    const unsigned pausedAgain = player.playEffect("panel_come.mp3");
    // This effect does not loop; pausing it at once keeps it from running out before the checks.
    player.pauseEffect(pausedAgain);
    EXPECT_EQ(player.loadedSoundCount(), 4u);
    player.releaseUnusedSounds();
    EXPECT_EQ(player.loadedSoundCount(), 3u) << "the looping, the paused and the preloaded one stay";
    EXPECT_TRUE(player.isEffectPlaying(again));
    EXPECT_TRUE(player.isEffectPlaying(pausedAgain));
    player.stopAllEffects();
    player.releaseUnusedSounds();
    EXPECT_EQ(player.loadedSoundCount(), 1u);
    // A freed sound plays again when asked.
    EXPECT_NE(player.playEffect("woosh.mp3"), 0u);
    // The preloaded sound and the newly loaded woosh.mp3 make 2.
    EXPECT_EQ(player.loadedSoundCount(), 2u);
}
