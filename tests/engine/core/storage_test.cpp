/*
 * Checks the key-value store against a real file: values set in memory reach the disk by a flush,
 * by the store's end or by the process's exit, and a second store on the same path reads them
 * back. The fixture gives each test its own folder and collects log lines, so a test can check
 * both the bytes on disk and how often the store complained. Damaged files, blocked writes and
 * children killed while writing cover the failure paths. A store has to be given its path before
 * its first read or write, as every test here does.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "engine/testing/HeadlessHost.h"

namespace {

namespace eng = engine;
namespace fs = std::filesystem;

// Two hosts built one after the other from the same path share one store file, which is how a test
// sees values outlive a host.
eng::testing::HostOptions storedAt(const fs::path& path) {
    eng::testing::HostOptions options;
    options.storePath = path.string();
    return options;
}

// Reads in binary so that comparisons are byte for byte. A file that can't be opened gives an
// empty string, just like an empty file, so tests check fs::exists where the difference matters.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces the whole content. The stream closes on return, so a store that reads the path
// afterwards sees all the bytes.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A private folder per test and a captured log.
class KeyValueStoreTest : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name, so test processes running side by
    // side don't share files. Removing the folder first clears what an earlier run with the same
    // id may have left.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::temp_directory_path() / ("hotel-store-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_path = m_folder / "store.json";
        eng::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    // The sink goes first because its lambda holds this fixture and writes to m_log. Removal takes
    // an error code, so a folder that can't be deleted doesn't throw out of the teardown.
    void TearDown() override {
        eng::setLogSink(nullptr);
        std::error_code error;
        fs::remove_all(m_folder, error);
    }

    fs::path m_folder;
    fs::path m_path;
    // One entry for each logged line. Tests that count lines per case clear it at the start of
    // each round.
    std::vector<std::string> m_log;
};

TEST_F(KeyValueStoreTest, AMissingFileStartsEmptyAndFlushedValuesComeBack) {
    {
        // The inner block ends this store before the file is examined and read by another one.
        eng::KeyValueStore store;
        store.setPath(m_path.string());
        EXPECT_EQ(store.getIntegerForKey("coins", 5), 5);
        EXPECT_EQ(store.getStringForKey("name", "none"), "none");
        store.setIntegerForKey("coins", 120);
        store.setIntegerForKey("lowest", INT_MIN);
        store.setIntegerForKey("highest", INT_MAX);
        store.setStringForKey("name", "Hotel");
        store.setIntegerForKey("coins", 130);  // replaces
        EXPECT_FALSE(fs::exists(m_path)) << "values are written by flush only";
        EXPECT_TRUE(store.flushAndWait());
        EXPECT_FALSE(store.hasUnflushedChanges());
    }
    // A file that doesn't exist yet is a normal start, not damage, so nothing is logged for it.
    EXPECT_TRUE(m_log.empty());
    EXPECT_FALSE(fs::exists(m_path.string() + ".tmp"));
    const nlohmann::json written = nlohmann::json::parse(readFile(m_path));
    EXPECT_TRUE(written.is_object());

    eng::KeyValueStore reloaded;
    reloaded.setPath(m_path.string());
    EXPECT_EQ(reloaded.getIntegerForKey("coins"), 130);
    EXPECT_EQ(reloaded.getIntegerForKey("lowest"), INT_MIN);
    EXPECT_EQ(reloaded.getIntegerForKey("highest"), INT_MAX);
    EXPECT_EQ(reloaded.getStringForKey("name"), "Hotel");
    // Keys come back sorted, not in the order they were set: "lowest" was set before "highest".
    EXPECT_EQ(reloaded.getKeys(), (std::vector<std::string>{"coins", "highest", "lowest", "name"}));
    reloaded.deleteValueForKey("coins");
    EXPECT_TRUE(reloaded.flushAndWait());
    // The third store shows that a deletion reaches the file too: "coins" held 130, and now the
    // default -1 is answered.
    eng::KeyValueStore third;
    third.setPath(m_path.string());
    EXPECT_EQ(third.getIntegerForKey("coins", -1), -1);
}

TEST_F(KeyValueStoreTest, AwkwardKeysAndValuesSurviveARoundTrip) {
    // Each pair holds something JSON must escape or could misread. The text with a zero byte gives
    // its length, 3 + 1 + 6 = 10, because a plain literal would end at "nul".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"quote\"d", "say \"hi\""},
        {"back\\slash", "C:\\rooms\\"},
        {"new\nline", "two\nlines\r\n"},
        {"tab\t", "\t"},
        {"", "empty key"},
        {"empty value", ""},
        {"caf\u00e9", "\u65e5\u672c\u8a9e \U0001F3E8"},
        {"control\x01", std::string("nul\0inside", 10)},
        {"looks like json", "{\"a\": [1, 2]}"},
    };
    {
        eng::KeyValueStore store;
        store.setPath(m_path.string());
        for (const auto& [key, value] : cases) {
            store.setStringForKey(key, value);
        }
        ASSERT_TRUE(store.flushAndWait());
    }
    eng::KeyValueStore reloaded;
    reloaded.setPath(m_path.string());
    for (const auto& [key, value] : cases) {
        // The default "missing" tells a lost key from one whose stored value is the empty string.
        EXPECT_EQ(reloaded.getStringForKey(key, "missing"), value) << key;
    }
    EXPECT_TRUE(m_log.empty());
}

TEST_F(KeyValueStoreTest, AValueOfTheOtherTypeAnswersTheDefault) {
    writeFile(m_path, R"({"count": 3, "title": "Lobby"})");
    eng::KeyValueStore store;
    store.setPath(m_path.string());
    // The type is checked on each read and nothing is converted: the number 3 doesn't become "3",
    // and a mismatch isn't logged either.
    EXPECT_EQ(store.getStringForKey("count", "default"), "default");
    EXPECT_EQ(store.getIntegerForKey("title", 7), 7);
    EXPECT_EQ(store.getIntegerForKey("count", 7), 3);
    store.setStringForKey("count", "three");  // a key may change its type
    EXPECT_EQ(store.getIntegerForKey("count", 7), 7);
    EXPECT_EQ(store.getStringForKey("count"), "three");
    EXPECT_TRUE(m_log.empty());
}

TEST_F(KeyValueStoreTest, TextThatIsNotUtf8IsRefusedAndTheOldValueKept) {
    eng::KeyValueStore store;
    store.setPath(m_path.string());
    store.setStringForKey("name", "good");
    // The byte 0xff can't occur in UTF-8, and the 0xc3 used as a key below begins a two-byte
    // character that lacks its second byte. Value and key are each refused with one log line,
    // hence two lines and a single key.
    store.setStringForKey("name", "bad \xff\xfe");
    store.setIntegerForKey("\xc3", 1);
    EXPECT_EQ(store.getStringForKey("name"), "good");
    EXPECT_EQ(store.getKeys().size(), 1u);
    EXPECT_EQ(m_log.size(), 2u);
    EXPECT_TRUE(store.flushAndWait());
}

TEST_F(KeyValueStoreTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    const std::string good = "{\n  \"coins\": 12,\n  \"name\": \"Hotel\"\n}\n";
    // The truncated case keeps 18 of 37 bytes: the "coins" line is whole but the object never
    // closes, and the store must not salvage the 12. The number 4294967296 is 2^32, which would
    // become 0 if cut to 32 bits, and -2147483649 is one below the smallest int. One bad entry
    // condemns the whole file.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not JSON", "coins=12"},
        {"binary", std::string("\xff\xfe\x00\x01", 4)},
        {"trailing bytes", R"({"coins": 12} x)"},
        {"an array", "[1, 2]"},
        {"a bare string", R"("coins")"},
        {"a float", R"({"coins": 1.5})"},
        {"a bool", R"({"coins": true})"},
        {"a null", R"({"coins": null})"},
        {"a nested object", R"({"coins": {"a": 1}})"},
        {"an int beyond 32 bits", R"({"coins": 4294967296})"},
        {"an int beyond int", R"({"coins": -2147483649})"},
        {"bad UTF-8 inside a string", "{\"name\": \"\xc3\"}"},
    };
    const std::string aside = m_path.string() + ".damaged";
    // A damaged file from earlier already sits at the target name, so the first case has to
    // replace it, and each later case replaces the one before.
    writeFile(aside, "an older damaged file");
    for (const auto& damaged : cases) {
        m_log.clear();
        writeFile(m_path, damaged.bytes);
        eng::KeyValueStore store;
        store.setPath(m_path.string());
        // This first read is what loads the file, so the log line and the move to the .damaged
        // name are checked after it.
        EXPECT_EQ(store.getIntegerForKey("coins", -1), -1) << damaged.what;
        EXPECT_TRUE(store.getKeys().empty()) << damaged.what;
        // An assertion that stops the test, since the next line indexes the first entry.
        ASSERT_EQ(m_log.size(), 1u) << damaged.what;
        EXPECT_NE(m_log[0].find("damaged"), std::string::npos) << m_log[0];
        EXPECT_FALSE(fs::exists(m_path)) << damaged.what;
        EXPECT_EQ(readFile(aside), damaged.bytes) << damaged.what << ": the newest damaged file replaces the older";

        // The store goes on working and writes a good file again.
        store.setIntegerForKey("coins", 1);
        ASSERT_TRUE(store.flushAndWait()) << damaged.what;
        eng::KeyValueStore reloaded;
        reloaded.setPath(m_path.string());
        EXPECT_EQ(reloaded.getIntegerForKey("coins"), 1) << damaged.what;
        fs::remove(m_path);
    }
}

TEST_F(KeyValueStoreTest, TheStoreIsReadLazilyAtFirstUse) {
    eng::KeyValueStore store;
    store.setPath(m_path.string());
    // Written after setPath, so the 9 can only be found if setPath itself reads nothing.
    writeFile(m_path, R"({"coins": 9})");
    EXPECT_EQ(store.getIntegerForKey("coins"), 9);
    // Once read, the file is not read again behind the store's back.
    writeFile(m_path, R"({"coins": 10})");
    EXPECT_EQ(store.getIntegerForKey("coins"), 9);
    // A new path drops what was read and reads the new file at first use.
    store.setPath(m_path.string());
    // Setting the same path again is enough to force a fresh read, so 10 replaces the remembered
    // 9.
    EXPECT_EQ(store.getIntegerForKey("coins"), 10);
}

TEST_F(KeyValueStoreTest, AFailedWriteKeepsWhatWasLastFlushed) {
    eng::KeyValueStore store;
    store.setPath(m_path.string());
    store.setIntegerForKey("coins", 1);
    ASSERT_TRUE(store.flushAndWait());
    const std::string flushed = readFile(m_path);

    // A folder where the temporary file must go: creating it fails, even for root.
    const fs::path blocker = m_path.string() + ".tmp";
    fs::create_directory(blocker);
    store.setIntegerForKey("coins", 2);
    EXPECT_FALSE(store.flushAndWait());
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_NE(m_log[0].find("flush failed"), std::string::npos) << m_log[0];
    // The write goes to the .tmp name first, so a failure there leaves the real file as it was.
    EXPECT_EQ(readFile(m_path), flushed);
    // The change has to stay marked as unflushed, or the next flush would find nothing to do and
    // the 2 would be lost.
    EXPECT_TRUE(store.hasUnflushedChanges());
    EXPECT_EQ(store.getIntegerForKey("coins"), 2);

    // Once the way is clear, the next flush writes the change.
    fs::remove(blocker);
    EXPECT_TRUE(store.flushAndWait());
    eng::KeyValueStore reloaded;
    reloaded.setPath(m_path.string());
    EXPECT_EQ(reloaded.getIntegerForKey("coins"), 2);
}

TEST_F(KeyValueStoreTest, UnwritablePathsFailWithOneLogLineEach) {
    // A path whose parent is a regular file, a path that is a folder, and no path.
    writeFile(m_folder / "plain", "x");
    const fs::path folderPath = m_folder / "folder";
    fs::create_directory(folderPath);
    const std::string paths[] = {(m_folder / "plain" / "store.json").string(), folderPath.string(), ""};
    for (const std::string& path : paths) {
        // Cleared at the start of the round, so a line logged when the previous store went away
        // isn't counted for this path.
        m_log.clear();
        eng::KeyValueStore store;
        store.setPath(path);
        store.setStringForKey("name", "kept in memory");
        EXPECT_FALSE(store.flushAndWait()) << path;
        // A failed flush costs only the saving: the value stays readable in memory.
        EXPECT_EQ(store.getStringForKey("name"), "kept in memory");
        EXPECT_GE(m_log.size(), 1u) << path;
        EXPECT_LE(m_log.size(), 2u) << path;  // a folder is also reported when read
    }
    // The folder at the store's path must neither be replaced by a file nor have a temporary file
    // left beside it.
    EXPECT_TRUE(fs::is_directory(folderPath));
    EXPECT_FALSE(fs::exists(folderPath.string() + ".tmp"));
}

TEST_F(KeyValueStoreTest, TheDirectorsStoreLivesWhereTheHostSaysAndSurvivesTheHost) {
    {
        eng::testing::HeadlessHost host(storedAt(m_path));
        eng::KeyValueStore* store = host.director().getKeyValueStore();
        EXPECT_EQ(store->getPath(), m_path.string());
        store->setIntegerForKey("level", 4);
        // Not flushed by the game: the director's reset at the host's end writes it.
    }
    EXPECT_TRUE(fs::exists(m_path));
    {
        eng::testing::HeadlessHost host(storedAt(m_path));
        EXPECT_EQ(host.director().getKeyValueStore()->getIntegerForKey("level"), 4);
    }
    {
        // Without a path the host gives the store a fresh file of its own.
        eng::testing::HeadlessHost host;
        eng::KeyValueStore* store = host.director().getKeyValueStore();
        EXPECT_EQ(store->getPath(), host.storePath());
        // A separate file keeps tests apart: the level 4 saved above must not show up in a host
        // that named no path.
        EXPECT_NE(store->getPath(), m_path.string());
        EXPECT_EQ(store->getIntegerForKey("level", -1), -1);
    }
    // With no host, the store's file is UserDefault.json in the writable folder.
    eng::Director* director = eng::Director::getInstance();
    // The director is shared by the whole process, so it's reset before the check to drop a store
    // that already has a path. Afterwards it's reset again and the writable path set to ".", so
    // that later tests don't use this test's folder.
    director->reset();
    director->getFileUtils()->setWritablePath(m_folder.string());
    EXPECT_EQ(director->getKeyValueStore()->getPath(), (m_folder / "UserDefault.json").string());
    director->reset();
    director->getFileUtils()->setWritablePath(".");
}

TEST_F(KeyValueStoreTest, FlushesReturnAtOnceAndABurstFoldsIntoFewWrites) {
    eng::KeyValueStore store;
    store.setPath(m_path.string());
    store.setWriteInterval(0.5f);
    // A coin award: many steps, each set and flushed at once, read back at once.
    for (int coins = 1; coins <= 100; ++coins) {
        store.setIntegerForKey("coins", coins);
        // True here means the flush was accepted, not that the file is written. The value read
        // next comes from memory.
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(store.getIntegerForKey("coins"), coins);
    }
    // A hundred flushes within the 0.5 second interval may cause one write at most. The waiting
    // flush may add one more, which gives the limit of 2 below.
    EXPECT_LE(store.getWriteCount(), 1) << "the burst waits out the write interval";
    EXPECT_TRUE(store.flushAndWait());
    EXPECT_LE(store.getWriteCount(), 2);
    EXPECT_FALSE(store.hasUnflushedChanges());
    EXPECT_EQ(nlohmann::json::parse(readFile(m_path))["coins"], 100);
    // Nothing changed: nothing written.
    EXPECT_TRUE(store.flushAndWait());
    // With no change pending both kinds of flush succeed without a write, so the count stays
    // within the same limit.
    EXPECT_TRUE(store.flush());
    EXPECT_LE(store.getWriteCount(), 2);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(KeyValueStoreTest, AFlushReachesTheFileWithNobodyWaitingAndAStoreThatGoesWritesWhatIsLeft) {
    {
        eng::KeyValueStore store;
        store.setPath(m_path.string());
        store.setIntegerForKey("coins", 6);
        ASSERT_TRUE(store.flush());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Polls instead of calling flushAndWait, since waiting on the store could itself push the
        // write through. The 5 second deadline keeps a write that never comes from hanging the
        // test.
        while (store.hasUnflushedChanges() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(nlohmann::json::parse(readFile(m_path))["coins"], 6);
        // Set and flushed, then set again without a flush: the store's end writes both.
        store.setIntegerForKey("coins", 12);
        ASSERT_TRUE(store.flush());
        store.setStringForKey("name", "Hotel");
    }
    eng::KeyValueStore reloaded;
    reloaded.setPath(m_path.string());
    EXPECT_EQ(reloaded.getIntegerForKey("coins"), 12);
    EXPECT_EQ(reloaded.getStringForKey("name"), "Hotel");
}

TEST_F(KeyValueStoreTest, AProcessThatExitsWritesWhatItsStoresLack) {
    // The child gets its own copy of the process, and the file is the only thing the parent sees
    // of its work.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Never flushed, never destroyed (as the director's store): the exit writes it.
        auto* store = new eng::KeyValueStore();
        store->setPath(m_path.string());
        store->setIntegerForKey("coins", 24);
        // exit runs the handlers registered for the process's end but destroys neither the heap
        // store nor the fixture. The write must therefore come from such exit work, and TearDown
        // doesn't delete the folder in the child.
        std::exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(fs::exists(m_path));
    EXPECT_EQ(nlohmann::json::parse(readFile(m_path))["coins"], 24);
}

TEST_F(KeyValueStoreTest, TheDirectorsEndWritesTheStore) {
    eng::testing::HeadlessHost host(storedAt(m_path));
    host.director().getKeyValueStore()->setIntegerForKey("level", 3);
    host.director().end();
    // The file is checked while the host is still alive, so the write must come from ending the
    // director and not from the host's destructor.
    host.frames(1);
    ASSERT_TRUE(fs::exists(m_path));
    EXPECT_EQ(nlohmann::json::parse(readFile(m_path))["level"], 3);
}

// A child that counts in the store as fast as it can, from where the file
// left off: each round sets eight counters and a long text that carries the
// count, then flushes, with no pause between writes. It runs until killed.
[[noreturn]] void countUntilKilled(const std::string& path) {
    // The fork copied the fixture's sink, which would go on filling the child's copy of m_log.
    eng::setLogSink([](const std::string&) {});
    eng::KeyValueStore store;
    store.setPath(path);
    store.setWriteInterval(0);
    // Resumes from the last counter each round sets: a file with c7 at 41 makes this child start
    // at 42, so counts only grow from child to child.
    for (int count = store.getIntegerForKey("c7", 0) + 1;; ++count) {
        for (int k = 0; k < 8; ++k) {
            store.setIntegerForKey("c" + std::to_string(k), count);
        }
        // The text can be recomputed from the count alone: 27 gives 30000 times 'b' followed by
        // "27". Its length makes a write take longer, so that a kill is more likely to land inside
        // one.
        store.setStringForKey("text", std::string(30000, static_cast<char>('a' + count % 26)) + std::to_string(count));
        store.flush();
    }
}

TEST_F(KeyValueStoreTest, AKillAtAnyMomentLeavesTheLastWrittenFileOrTheOneBefore) {
    // The fixed seed repeats the same delays on each run, though where a kill lands in the child's
    // work still varies.
    const uint32_t seed = 1229;
    std::mt19937 random(seed);
    // Holds the count of the newest file seen so far; -1 means no file has been seen.
    int last = -1;
    int killedMidWrite = 0;
    const fs::path temporary = m_path.string() + ".tmp";
    for (int round = 0; round < 60; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never returns, so the child can't run on into the parent's part of the loop.
            countUntilKilled(m_path.string());
        }
        if (round == 0) {
            // The first child lives until its first file is whole, however slow the build (sanitizers) makes it.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!fs::exists(m_path) && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // Lets the child run for 500 to 15499 microseconds before the kill.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A temporary file left behind marks a kill before the write was finished. It isn't
        // removed here, so the next child has to write in spite of it.
        killedMidWrite += fs::exists(temporary) ? 1 : 0;
        // No file is acceptable only as long as none was ever seen; after that, replacing it must
        // not leave a gap.
        if (!fs::exists(m_path)) {
            EXPECT_EQ(last, -1) << "round " << round << ", seed " << seed << ": the file went away";
            continue;
        }
        // Parsing with exceptions off turns torn text into a discarded value, which is not an
        // object and so fails the next check with the round and seed.
        const nlohmann::json file = nlohmann::json::parse(readFile(m_path), nullptr, false);
        ASSERT_TRUE(file.is_object()) << "round " << round << ", seed " << seed << ": a torn file";
        const int count = file.value("c7", -1);
        for (int k = 0; k < 8; ++k) {
            // All eight counters must agree, because the child flushes only after setting the
            // whole group. A mix would mean that a write caught a round half set.
            EXPECT_EQ(file.value("c" + std::to_string(k), -1), count) << "round " << round << ", seed " << seed;
        }
        EXPECT_EQ(file.value("text", std::string()),
                  std::string(30000, static_cast<char>('a' + count % 26)) + std::to_string(count))
            << "round " << round;
        // An equal count is fine: the child was killed before it replaced the file.
        EXPECT_GE(count, last) << "round " << round << ", seed " << seed << ": an older file came back";
        last = count;
    }
    EXPECT_GT(last, 0) << "no child wrote anything";
    // A child that had found a torn file would have set it aside under this name.
    EXPECT_FALSE(fs::exists(m_path.string() + ".damaged"));
    std::printf("kills during a write: %d of 60; the last file counted to %d\n", killedMidWrite, last);
}

}  // namespace
