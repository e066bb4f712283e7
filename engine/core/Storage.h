// The game's saved settings: a small key-value store of integers and strings
// (which rooms are unlocked, the sound switch, coins), kept in one JSON file.
//
// The store owns the values in memory, the file at its path and a writer
// thread of its own. The file is read the first time a value is asked for or
// set. A set changes the value in memory at once, so readers see it at once;
// flush() hands a copy of every value to the writer and returns without
// waiting, so the frame that flushes never waits for the disk. The writer
// folds flushes together: one that comes while a write runs, or sooner than
// the write interval after the last write began, is written with whatever
// comes after it, so a burst of flushes costs a few writes a second.
// flushAndWait() writes at once and waits; the director calls it when it ends
// or is reset, the game when it goes to the background, and the store itself
// when it goes away and when the process exits.
//
// Every write goes to a temporary file beside the real one, is synced to disk
// and renamed over the old file, so a crash, a kill or a full disk at any
// moment leaves the last written file whole. A file that cannot be understood
// (empty, truncated, not JSON, or holding anything other than integers and
// strings) is set aside as "<path>.damaged" with one log line, and the store
// starts empty rather than refusing to run.
//
// The store is used from one thread (the game's); only its writer works
// beside it, on copies. A write that fails is logged on the game's thread, by
// the next flush.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class KeyValueStore {
public:
    KeyValueStore();
    /// Writes what the file lacks (changes flushed or not) and waits for it,
    /// then stops the writer.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// Sets the file the store reads and writes; replaces the previous path.
    /// Writes already asked for by flush() are finished first; values read
    /// from the previous file and changes not yet flushed are dropped; the
    /// new file is read when a value is first asked for or set.
    /// Default: none (the Director gives its store
    /// FileUtils::getWritablePath()/"UserDefault.json" at first use).
    void setPath(std::string path);
    [[nodiscard]] const std::string& getPath() const { return m_path; }
    [[nodiscard]] bool hasPath() const { return !m_path.empty(); }

    /// The integer stored under `key`, or `defaultValue` when the key is absent
    /// or holds a string.
    [[nodiscard]] int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    /// Stores an integer under `key`, replacing whatever the key held. Kept in
    /// memory until the next flush.
    void setIntegerForKey(const std::string& key, int value);
    /// The string stored under `key`, or `defaultValue` when the key is absent
    /// or holds an integer.
    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& defaultValue = {}) const;
    /// Stores a string under `key`, replacing whatever the key held. Keys and
    /// values are UTF-8 text; text that is not valid UTF-8 is refused with a log
    /// line and the old value kept. Kept in memory until the next flush.
    void setStringForKey(const std::string& key, const std::string& value);
    /// Removes `key` and its value; an absent key is harmless.
    void deleteValueForKey(const std::string& key);
    /// Every key, in byte order.
    [[nodiscard]] std::vector<std::string> getKeys() const;

    /// Asks the writer to write every value (atomically: temporary file, sync,
    /// rename) and returns at once. Nothing changed since the last flush asks
    /// for nothing. A failed write is logged by the next flush, which tries
    /// again; the values stay in memory. Returns false (with a log line) only
    /// when the store has no path to write to.
    bool flush();
    /// Writes every value now and waits for the file. Returns true when the
    /// file holds the values afterwards; on a failure it logs one line, leaves
    /// the previous file untouched and keeps the values in memory, and a later
    /// flush tries again. Nothing to write answers true without touching the disk.
    bool flushAndWait();
    /// True when the file lacks changes made to the values (flushed or not).
    [[nodiscard]] bool hasUnflushedChanges() const;

    /// Sets the least time in seconds between the starts of two writes that
    /// flush() asks for; flushAndWait() does not wait for it. Default 0.25 (at
    /// most four writes a second). A negative or non-finite value is refused.
    void setWriteInterval(float seconds);
    /// How many times the file was written since the store was made.
    [[nodiscard]] int getWriteCount() const;

    /// Finishes the writes already asked for, then forgets the path and every
    /// value without writing anything more: a store as new.
    void reset();

    /// Writes what every store lacks and stops their writers; the process runs
    /// it at exit. A store used afterwards writes on the caller's thread.
    static void finishAllAtExit();

private:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value>;
    struct Writer;

    void ensureLoaded() const;
    void load() const;
    void setAside(const std::string& reason) const;
    void changed() { ++m_version; }
    // Hands a copy of the values to the writer; `urgent` skips the write interval.
    void handOff(bool urgent);
    // Waits until the writer has nothing asked of it left.
    void waitForWriter();
    // Logs a failed write that nobody has reported yet; true when there was one.
    bool reportFailure();
    // Writes what the file lacks, waits and stops the writer.
    void finish();

    std::string m_path;
    // Filled on first use; const getters load lazily, hence mutable.
    mutable Values m_values;
    mutable bool m_loaded = false;
    // Each change makes a new version of the values; the writer records the
    // version it last wrote.
    uint64_t m_version = 0;
    uint64_t m_handedVersion = 0;
    bool m_handedFailed = false;
    std::unique_ptr<Writer> m_writer;
};

}  // namespace engine
