// Generated sounds by kind, checked on the samples the generator makes before
// encoding: a voice lasts as long as speech, a button sound is short, an effect
// starts and ends in silence, and a loop's last sample leads smoothly into its
// first. Also the manifest's sound columns, the cache that keeps a rebuild from
// speaking again, and what the generator does without espeak-ng or lame.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "engine/testing/AssetCheck.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/SoundGenerator.h"

namespace fs = std::filesystem;
using engine::assets::AssetManifest;
using engine::assets::AssetRow;
using engine::assets::SoundKind;

namespace {

double rms(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

// A loop joins when the step from its last sample to its first is no bigger
// than the steps on either side of the seam usually are, and the sound does
// not fade away there (a fade would join, but the loop would throb).
::testing::AssertionResult joins(const assetgen::Pcm& pcm) {
    const std::vector<float>& s = pcm.samples;
    const size_t window = static_cast<size_t>(pcm.rate / 20);
    if (s.size() < 4 * window) {
        return ::testing::AssertionFailure() << "too short to loop: " << pcm.seconds() << " s";
    }
    double steps = 0;
    for (size_t i = 1; i < window; ++i) {
        steps += static_cast<double>(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
        steps += static_cast<double>(s[s.size() - i] - s[s.size() - i - 1]) * (s[s.size() - i] - s[s.size() - i - 1]);
    }
    const double usualStep = std::sqrt(steps / static_cast<double>(2 * (window - 1)));
    const double seam = std::fabs(s.front() - s.back());
    if (seam > 4 * usualStep + 1e-3) {
        return ::testing::AssertionFailure()
               << "the seam jumps " << seam << ", steps beside it are about " << usualStep;
    }
    const double whole = rms(s, 0, s.size());
    const double seamLevel = std::max(rms(s, 0, window), rms(s, s.size() - window, s.size()));
    if (seamLevel < 0.15 * whole) {
        return ::testing::AssertionFailure() << "fades at the seam: " << seamLevel << " against " << whole;
    }
    return ::testing::AssertionSuccess();
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

bool isMp3(const std::string& bytes) {
    return bytes.size() > 4 && (bytes.substr(0, 3) == "ID3" || (static_cast<unsigned char>(bytes[0]) == 0xFF &&
                                                                (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0));
}

}  // namespace

TEST(SoundKinds, EverySoundOfTheProjectSuitsItsUse) {
    const assetgen::SoundMaker maker;
    const bool speaks = !maker.tools().speaker.empty();
    size_t checked = 0;
    for (const AssetRow& row : engine::testing::projectManifest().rows()) {
        if (row.kind != engine::assets::AssetKind::Sound) {
            continue;
        }
        SCOPED_TRACE(row.file + " (" + engine::assets::soundKindName(row.sound) + ")");
        const assetgen::Pcm pcm = maker.samplesFor(row);
        ASSERT_FALSE(pcm.samples.empty());
        const double level = rms(pcm.samples, 0, pcm.samples.size());
        EXPECT_GT(level, 0.02) << "too quiet to hear";
        const double seconds = pcm.seconds();
        switch (row.sound) {
            case SoundKind::Voice:
                if (speaks) {
                    EXPECT_GE(seconds, 0.3) << "shorter than a spoken word";
                    EXPECT_LE(seconds, 4.0) << "longer than a short phrase";
                }
                break;
            case SoundKind::Button:
                EXPECT_LE(seconds, 0.15);
                break;
            case SoundKind::Effect:
                EXPECT_GE(seconds, 0.1);
                EXPECT_LE(seconds, 3.0);
                // Played once: no click where it starts or stops.
                EXPECT_LT(std::fabs(pcm.samples.front()), 0.01f);
                EXPECT_LT(std::fabs(pcm.samples.back()), 0.01f);
                break;
            case SoundKind::Loop:
            case SoundKind::Music:
                EXPECT_TRUE(joins(pcm));
                EXPECT_GE(seconds, row.sound == SoundKind::Music ? 8.0 : 1.0);
                break;
        }
        ++checked;
    }
    EXPECT_GE(checked, 50u);
}

TEST(SoundKinds, EveryLoopSynthJoinsAndAToneCutMidCycleDoesNot) {
    for (const char* synth : engine::assets::kSynthNames) {
        for (const char* seconds : {"0.7", "1", "2.3"}) {
            const AssetManifest manifest = AssetManifest::readText(
                std::string("file\tkind\tsound\tseconds\tsynth\nx.mp3\tsound\tloop\t") + seconds + "\t" + synth + "\n",
                "x.tsv");
            ASSERT_TRUE(manifest.errors().empty()) << manifest.errors().front();
            EXPECT_TRUE(joins(assetgen::synthesise(manifest.rows()[0]))) << synth << ", " << seconds << " s";
        }
    }
    // The check itself: a plain tone of 440.5 cycles ends half-way up a wave.
    assetgen::Pcm cut;
    for (int i = 0; i < 22050; ++i) {
        cut.samples.push_back(0.5f * static_cast<float>(std::sin(2 * std::acos(-1.0) * 440.5 * i / 22050.0 + 1)));
    }
    EXPECT_FALSE(joins(cut));
}

TEST(SoundKinds, TheSoundColumnsAreReadAndCheckedByName) {
    struct Case {
        const char* row;
        const char* error;  // part of the message; empty = the row is good
    };
    const Case cases[] = {
        {"a.mp3\tsound", ""},  // a short row is an effect of the usual length
        {"a.mp3\tsound\tvoice\t\t\tWell done!", ""},
        {"a.mp3\tsound\tloop\t1.5\tnoise", ""},
        {"a.mp3\tsound\tvoice", "needs the words"},
        {"a.mp3\tsound\tvoice\t2\t\tHi", "takes no seconds"},
        {"a.mp3\tsound\teffect\t\t\tHi", "only a voice"},
        {"a.mp3\tsound\tjingle", "unknown sound"},
        {"a.mp3\tsound\tloop\tlong", "seconds must be"},
        {"a.mp3\tsound\tloop\t0", "seconds must be"},
        {"a.mp3\tsound\tloop\t61", "seconds must be"},
        {"a.mp3\tsound\tloop\t1\tbuzz", "unknown synth"},
        {"a.mp3\tsound\tmusic\t16\tnoise", "no synth"},
        {"a.plist\tplist\tloop", "only sounds"},
    };
    for (const Case& c : cases) {
        const AssetManifest manifest =
            AssetManifest::readText(std::string("file\tkind\tsound\tseconds\tsynth\tvoice\n") + c.row + "\n", "x.tsv");
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(manifest.errors().empty()) << c.row << ": " << manifest.errors().front();
        } else {
            ASSERT_EQ(manifest.errors().size(), 1u) << c.row;
            EXPECT_NE(manifest.errors()[0].find(c.error), std::string::npos) << manifest.errors()[0];
        }
    }
    const AssetManifest loop = AssetManifest::readText(
        "voice\tsynth\tfile\tseconds\tkind\tsound\n\tpulse\tl.mp3\t1.5\tsound\tloop\n", "x.tsv");
    ASSERT_EQ(loop.rows().size(), 1u);
    EXPECT_EQ(loop.rows()[0].sound, SoundKind::Loop);
    EXPECT_FLOAT_EQ(loop.rows()[0].seconds, 1.5f);
    EXPECT_EQ(loop.rows()[0].synth, "pulse");
}

class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("hotel-sounds-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "manifest");
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(root, error);
    }
    assetgen::Report run(const std::string& output, assetgen::SoundTools tools = assetgen::findSoundTools()) {
        assetgen::Options options;
        options.manifestFolder = (root / "manifest").string();
        options.outputFolder = (root / output).string();
        options.fontPath = HOTEL_ASSET_FONT;
        options.soundCache = (root / "cache").string();
        options.soundTools = std::move(tools);
        return assetgen::generate(options);
    }
    static constexpr const char* kHeader = "file\tkind\tsound\tseconds\tsynth\tvoice\n";
    fs::path root;
};

TEST_F(SoundFiles, ARebuildTakesSoundsFromTheCacheAndRemakesOnlyChangedRows) {
    writeText(root / "manifest" / "a.tsv", std::string(kHeader) +
                                               "great.mp3\tsound\tvoice\t\t\tGreat!\n"
                                               "hum.mp3\tsound\tloop\t1\ttone\n"
                                               "tap.wav\tsound\tbutton\n");
    const assetgen::Report first = run("one");
    ASSERT_TRUE(first.ok()) << first.errors.front();
    EXPECT_EQ(first.soundsMade, 3u);
    EXPECT_EQ(first.soundsFromCache, 0u);

    const assetgen::Report second = run("two");
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.soundsMade, 0u);
    EXPECT_EQ(second.soundsFromCache, 3u);
    for (const char* name : {"great.mp3", "hum.mp3", "tap.wav"}) {
        EXPECT_EQ(readBytes(root / "one" / name), readBytes(root / "two" / name)) << name;
    }

    writeText(root / "manifest" / "a.tsv", std::string(kHeader) +
                                               "great.mp3\tsound\tvoice\t\t\tGreat job!\n"
                                               "hum.mp3\tsound\tloop\t1\ttone\n"
                                               "tap.wav\tsound\tbutton\n");
    // Into the same folder: the two unchanged rows are current there and are
    // not made again at all; only the changed voice is spoken.
    const assetgen::Report changed = run("two");
    ASSERT_TRUE(changed.ok());
    EXPECT_EQ(changed.drawn, 1u);
    EXPECT_EQ(changed.soundsMade, 1u);
    EXPECT_EQ(changed.soundsFromCache, 0u);

    // Without the programs the voice is another file: the cache does not hand
    // out the one made with them. The loop and the WAV name never use them.
    const assetgen::SoundTools tools = assetgen::findSoundTools();
    const assetgen::Report without = run("three", {});
    ASSERT_TRUE(without.ok());
    if (!tools.speaker.empty() && !tools.encoder.empty()) {
        EXPECT_EQ(without.soundsMade, 1u);
        EXPECT_EQ(without.soundsFromCache, 2u);
    }
}

TEST_F(SoundFiles, TheCacheKeepsOnlySoundsTheManifestStillMakes) {
    auto cached = [&]() {
        size_t count = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(root / "cache")) {
            count += entry.path().extension() == ".sound" ? 1 : 0;
        }
        return count;
    };
    writeText(root / "manifest" / "a.tsv", std::string(kHeader) +
                                               "great.mp3\tsound\tvoice\t\t\tGreat!\n"
                                               "hum.mp3\tsound\tloop\t1\ttone\n"
                                               "tap.wav\tsound\tbutton\n");
    ASSERT_TRUE(run("out").ok());
    // The same voice made without the programs is another entry of the same
    // row: both are kept, so going back and forth makes neither again.
    ASSERT_TRUE(run("bare", {}).ok());
    const assetgen::SoundTools tools = assetgen::findSoundTools();
    const size_t withBoth = tools.speaker.empty() && tools.encoder.empty() ? 3 : 4;
    EXPECT_EQ(cached(), withBoth);
    // A scratch file of a run that stopped (its process is gone) and one of a
    // live process (this one's parent stands in for it).
    const fs::path deadScratch = root / "cache" / "assetgen-999999999-0.wav";
    const fs::path liveScratch = root / "cache" / ("assetgen-" + std::to_string(::getppid()) + "-0.wav");
    writeText(deadScratch, "half");
    writeText(liveScratch, "busy");

    // The voice's words change and the button is taken out: their entries go,
    // the loop's stays and is taken from the cache (into a fresh folder, where
    // it is not current already).
    writeText(root / "manifest" / "a.tsv", std::string(kHeader) +
                                               "great.mp3\tsound\tvoice\t\t\tGreat job!\n"
                                               "hum.mp3\tsound\tloop\t1\ttone\n");
    const assetgen::Report report = run("again");
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report.soundsMade, 1u);
    EXPECT_EQ(report.soundsFromCache, 1u);
    EXPECT_EQ(report.soundsPruned, withBoth - 1 + 1);
    EXPECT_EQ(cached(), 2u);
    EXPECT_FALSE(fs::exists(deadScratch));
    EXPECT_TRUE(fs::exists(liveScratch));

    // Nothing changed: nothing goes.
    EXPECT_EQ(run("again").soundsPruned, 0u);
    EXPECT_EQ(cached(), 2u);
}

TEST_F(SoundFiles, WithoutTheProgramsVoicesAreBeepsInWavDataAndOneLineSaysHowToGetThem) {
    writeText(root / "manifest" / "a.tsv", std::string(kHeader) +
                                               "great.mp3\tsound\tvoice\t\t\tGreat!\n"
                                               "hum.mp3\tsound\tloop\t1\ttone\n");
    const assetgen::Report report = run("out", {});
    ASSERT_TRUE(report.ok());
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_NE(report.notes[0].find("scripts/bootstrap"), std::string::npos) << report.notes[0];

    assetgen::Pcm voice;
    ASSERT_TRUE(assetgen::decodeWav(readBytes(root / "out" / "great.mp3"), voice));
    EXPECT_NEAR(voice.seconds(), 0.2, 0.01);
    assetgen::Pcm loop;
    ASSERT_TRUE(assetgen::decodeWav(readBytes(root / "out" / "hum.mp3"), loop));
    EXPECT_NEAR(loop.seconds(), 1.0, 0.01);
}

TEST_F(SoundFiles, AProgramThatFailsLeavesTheFallbackAndOneLineCountingThem) {
    writeText(root / "manifest" / "a.tsv", std::string(kHeader) +
                                               "great.mp3\tsound\tvoice\t\t\tGreat!\n"
                                               "tap.mp3\tsound\tbutton\n");
    const assetgen::Report report = run("out", {"/bin/false", "/bin/false"});
    ASSERT_TRUE(report.ok());
    ASSERT_EQ(report.notes.size(), 1u);
    // Speaking the voice, then encoding its beep and the button.
    EXPECT_EQ(report.notes[0].rfind("espeak-ng or lame failed 3 times", 0), 0u) << report.notes[0];
    assetgen::Pcm voice;
    ASSERT_TRUE(assetgen::decodeWav(readBytes(root / "out" / "great.mp3"), voice));
    EXPECT_NEAR(voice.seconds(), 0.2, 0.01);
    EXPECT_EQ(readBytes(root / "out" / "tap.mp3").substr(0, 4), "RIFF");
    // The fallbacks are not cached: the next run tries the programs again.
    EXPECT_EQ(run("again", {"/bin/false", "/bin/false"}).soundsMade, 2u);
}

TEST_F(SoundFiles, WithThemVoicesAreSpokenAndMp3NamesHoldMp3ExceptLoops) {
    const assetgen::SoundTools tools = assetgen::findSoundTools();
    if (tools.speaker.empty() || tools.encoder.empty()) {
        GTEST_SKIP() << "espeak-ng or lame is not installed (scripts/bootstrap installs them)";
    }
    // Words that look like options or shell are spoken as words.
    writeText(root / "manifest" / "a.tsv", std::string(kHeader) +
                                               "dash.mp3\tsound\tvoice\t\t\t--help me; $(echo hi)\n"
                                               "tap.wav\tsound\tbutton\n"
                                               "hum.mp3\tsound\tloop\n"
                                               "tune.mp3\tsound\tmusic\n");
    const assetgen::Report report = run("out");
    ASSERT_TRUE(report.ok());
    EXPECT_TRUE(report.notes.empty());
    EXPECT_TRUE(isMp3(readBytes(root / "out" / "dash.mp3")));
    EXPECT_EQ(readBytes(root / "out" / "tap.wav").substr(0, 4), "RIFF");
    // An MP3's encoder delay and frame padding would break a loop's seam.
    EXPECT_EQ(readBytes(root / "out" / "hum.mp3").substr(0, 4), "RIFF");
    EXPECT_EQ(readBytes(root / "out" / "tune.mp3").substr(0, 4), "RIFF");

    const AssetManifest manifest = AssetManifest::readFolder((root / "manifest").string());
    const assetgen::Pcm spoken = assetgen::SoundMaker(tools).samplesFor(manifest.rows()[0]);
    EXPECT_GT(spoken.seconds(), 0.5) << "the words were not spoken";
}
