// The game's saved settings: a small key-value store of integers and strings
// (which rooms are unlocked, the sound switch, coins), kept in one JSON file.
//
// The store owns the values in memory and the file at its path. The file is
// read the first time a value is asked for or set, and written only by flush().
// A flush writes a temporary file beside the real one, syncs it to disk and
// renames it over the old file, so a crash or a full disk in the middle of a
// write leaves the last flushed file whole. A file that cannot be understood
// (empty, truncated, not JSON, or holding anything other than integers and
// strings) is set aside as "<path>.damaged" with one log line, and the store
// starts empty rather than refusing to run.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class KeyValueStore {
public:
    /// Sets the file the store reads and writes; replaces the previous path.
    /// Values read from the previous file and changes not yet flushed are
    /// dropped; the new file is read when a value is first asked for or set.
    /// Default: none (the Director gives its store
    /// FileUtils::getWritablePath()/"UserDefault.json" at first use).
    void setPath(std::string path);
    [[nodiscard]] const std::string& getPath() const { return m_path; }
    [[nodiscard]] bool hasPath() const { return !m_path.empty(); }

    /// The integer stored under `key`, or `defaultValue` when the key is absent
    /// or holds a string.
    [[nodiscard]] int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    /// Stores an integer under `key`, replacing whatever the key held. Kept in
    /// memory until flush().
    void setIntegerForKey(const std::string& key, int value);
    /// The string stored under `key`, or `defaultValue` when the key is absent
    /// or holds an integer.
    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& defaultValue = {}) const;
    /// Stores a string under `key`, replacing whatever the key held. Keys and
    /// values are UTF-8 text; text that is not valid UTF-8 is refused with a log
    /// line and the old value kept. Kept in memory until flush().
    void setStringForKey(const std::string& key, const std::string& value);
    /// Removes `key` and its value; an absent key is harmless.
    void deleteValueForKey(const std::string& key);
    /// Every key, in byte order.
    [[nodiscard]] std::vector<std::string> getKeys() const;

    /// Writes every value to the file (atomically: temporary file, sync,
    /// rename). Returns true when the file holds the values afterwards; on a
    /// failure it logs one line, leaves the previous file untouched, keeps the
    /// values in memory, and a later flush tries again. Nothing to write
    /// (no change since the last flush) answers true without touching the disk.
    bool flush();
    /// True when values were changed since the last successful flush.
    [[nodiscard]] bool hasUnflushedChanges() const { return m_dirty; }

    /// Forgets the path and every value without writing anything: a store as new.
    void reset();

private:
    using Value = std::variant<int, std::string>;

    void ensureLoaded() const;
    void load() const;
    void setAside(const std::string& reason) const;

    std::string m_path;
    // Filled on first use; const getters load lazily, hence mutable.
    mutable std::map<std::string, Value> m_values;
    mutable bool m_loaded = false;
    bool m_dirty = false;
};

}  // namespace engine
