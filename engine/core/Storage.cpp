/*
 * Keeps settings in a map in memory and saves whole copies of it as JSON from a writer thread.
 * Getters and setters load the file through ensureLoaded() before touching the map, and a caller's
 * change raises `m_version`. A flush goes through handOff(), which copies map and version into a
 * Job; Writer::run() paces the jobs and Writer::write() saves them with writeAtomically(),
 * recording the version written or the failure. The Writer's mutex guards what both threads touch;
 * path, map and handed version belong to the calling thread, which collects failures in
 * reportFailure(). liveStores() lets an exit handler finish the remaining stores.
 */
#include "engine/core/Storage.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

using json = nlohmann::json;

// True when `text` is valid UTF-8: the JSON writer refuses anything else.
bool isUtf8(const std::string& text) {
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

// The value as an int when it is a JSON integer within int's range.
std::optional<int> asInt(const json& value) {
    // Must come before the signed test: is_number_integer() is also true for unsigned numbers, and
    // a huge one read as int64_t would wrap. 2147483647 is accepted here, 3000000000 gives
    // nullopt, and -5 goes on to the signed branch. A float such as 1.0 matches neither.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        return number <= static_cast<uint64_t>(INT_MAX) ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        return number >= INT_MIN && number <= INT_MAX ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
    }
    return std::nullopt;
}

// Writes all of `bytes` to `fd`, going on after short writes and interruptions.
bool writeAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        // After a short write the next call resumes where this one stopped: if 4 of 10 bytes went
        // out, it offers the 6 from offset 4. On failure errno is left as it is for the caller's
        // message.
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<size_t>(count);
    }
    return true;
}

// Syncs the folder holding `path`, so that the rename itself survives a power cut.
// Best effort: some file systems refuse to sync a folder.
void syncFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    // A bare file name has an empty parent path, which open() would reject; its folder is the
    // current one.
    if (folder.empty()) {
        folder = ".";
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        (void)::close(fd);
    }
}

// Writes `bytes` to "<path>.tmp", syncs it and renames it over `path`. Answers
// an empty string on success, else what went wrong.
std::string writeAtomically(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return "cannot create \"" + temporary + "\": " + std::strerror(errno);
    }
    std::string failure;
    // The data must reach the disk before the rename. Otherwise a power cut could leave the new
    // name pointing at a file whose contents were never stored.
    if (!writeAll(fd, bytes)) {
        failure = "cannot write \"" + temporary + "\": " + std::strerror(errno);
    } else if (::fsync(fd) != 0) {
        failure = "cannot sync \"" + temporary + "\": " + std::strerror(errno);
    }
    // The descriptor is closed on failure too, but a close error is reported only when nothing
    // failed earlier, so the first cause is kept.
    if (::close(fd) != 0 && failure.empty()) {
        failure = "cannot close \"" + temporary + "\": " + std::strerror(errno);
    }
    if (failure.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = "cannot rename \"" + temporary + "\" to \"" + path + "\": " + std::strerror(errno);
    }
    if (!failure.empty()) {
        (void)::unlink(temporary.c_str());
        return failure;
    }
    syncFolderOf(path);
    return {};
}

using Clock = std::chrono::steady_clock;

// Every store alive, so that the process can write what each one lacks at
// exit. Made once and never deleted: it must outlive every store.
struct LiveStores {
    std::mutex mutex;
    std::set<KeyValueStore*> stores;
};
LiveStores& liveStores() {
    static auto* live = new LiveStores();
    return *live;
}

}  // namespace

void KeyValueStore::ensureLoaded() const {
    if (!m_loaded) {
        // Set before loading, so a file that is missing or damaged is tried once, not again at
        // every access.
        m_loaded = true;
        load();
    }
}

void KeyValueStore::load() const {
    m_values.clear();
    if (m_path.empty()) {
        return;
    }
    std::error_code error;
    const fs::file_status status = fs::status(m_path, error);
    if (status.type() == fs::file_type::not_found) {
        // The first run of the game: nothing saved yet.
        return;
    }
    // With the error_code overload a failed status() does not throw; it yields a type other than
    // regular and ends here, as a folder does.
    if (status.type() != fs::file_type::regular) {
        logWarning("KeyValueStore: \"%s\" is not a readable file; starting empty", m_path.c_str());
        return;
    }
    std::ifstream in(m_path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Tests whether the file could be opened. An empty file sets the fail bit of `bytes`, not of
    // `in`, so it passes here and is set aside below as "empty".
    if (!in) {
        logWarning("KeyValueStore: cannot read \"%s\"; starting empty", m_path.c_str());
        return;
    }

    const json document = json::parse(bytes.str(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        setAside(bytes.str().empty() ? "empty" : "not JSON");
        return;
    }
    if (!document.is_object()) {
        setAside("not a JSON object");
        return;
    }
    // Collected apart from `m_values`, so an unsupported value halfway through leaves the store
    // empty rather than partly filled.
    std::map<std::string, Value> values;
    for (const auto& [key, value] : document.items()) {
        if (const std::optional<int> number = asInt(value)) {
            values.emplace(key, *number);
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            setAside("the value of \"" + key + "\" is neither an int nor a string");
            return;
        }
    }
    m_values = std::move(values);
}

void KeyValueStore::setAside(const std::string& reason) const {
    const std::string asidePath = m_path + ".damaged";
    // rename() replaces an older damaged file of the same name.
    if (::rename(m_path.c_str(), asidePath.c_str()) == 0) {
        logWarning("KeyValueStore: \"%s\" is damaged (%s); moved to \"%s\", starting empty", m_path.c_str(),
                   reason.c_str(), asidePath.c_str());
    } else {
        logWarning("KeyValueStore: \"%s\" is damaged (%s) and cannot be moved aside (%s); starting empty",
                   m_path.c_str(), reason.c_str(), std::strerror(errno));
    }
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    ensureLoaded();
    const auto it = m_values.find(key);
    if (it == m_values.end()) {
        return defaultValue;
    }
    // get_if() gives null for the other type and nothing is converted: a stored string "7" answers
    // the default here.
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    ensureLoaded();
    const auto it = m_values.find(key);
    if (it == m_values.end()) {
        return defaultValue;
    }
    const std::string* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    // Refused at the door because serialise() would throw on such text, and an exception leaving
    // the writer thread would end the process.
    if (!isUtf8(key)) {
        log("KeyValueStore: a key that is not UTF-8 text was refused");
        return;
    }
    // Must precede the assignment: load() clears the map and would discard a value set before it.
    // It also brings in the other keys, which the next write has to contain.
    ensureLoaded();
    m_values[key] = value;
    changed();
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    if (!isUtf8(key) || !isUtf8(value)) {
        log("KeyValueStore: a key or value that is not UTF-8 text was refused (key \"%s\")",
            isUtf8(key) ? key.c_str() : "?");
        return;
    }
    ensureLoaded();
    m_values[key] = value;
    changed();
}

void KeyValueStore::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    // Only a real removal makes a new version, so deleting an absent key causes no write.
    if (m_values.erase(key) > 0) {
        changed();
    }
}

std::vector<std::string> KeyValueStore::getKeys() const {
    ensureLoaded();
    std::vector<std::string> keys;
    keys.reserve(m_values.size());
    for (const auto& entry : m_values) {
        keys.push_back(entry.first);
    }
    return keys;
}

// --- writing ----------------------------------------------------------------------------

// The writer thread and what it shares with the game's thread (all under `mutex`).
struct KeyValueStore::Writer {
    struct Job {
        std::string path;
        Values values;
        // Value of `m_version` when the copy was taken; it tells which changes a finished or
        // failed write covered.
        uint64_t version = 0;
    };

    std::mutex mutex;
    std::condition_variable wake;      // the writer waits here for a job or a stop
    std::condition_variable finished;  // callers wait here for the writer to be idle
    std::optional<Job> pending;        // the newest values asked for; replaces older ones
    bool urgent = false;               // somebody waits: skip the write interval
    // True while a job is being written with the mutex released; `pending` is already empty then,
    // so waiters must check both.
    bool writing = false;
    bool stopping = false;
    bool stopped = false;  // after exit: writes happen on the caller's thread
    uint64_t written = 0;  // the version the file holds
    uint64_t failedVersion = 0;
    std::string failure;  // the last failed write, until the game's thread logs it
    int writes = 0;
    Clock::duration interval = std::chrono::milliseconds(250);
    Clock::time_point lastStart{};
    std::thread thread;

    static std::string serialise(const Values& values) {
        // Starts as an object, not null, so that an empty map is written as "{}", which load()
        // accepts; "null" would be set aside as damaged.
        json document = json::object();
        for (const auto& [key, value] : values) {
            if (const int* number = std::get_if<int>(&value)) {
                document[key] = *number;
            } else {
                document[key] = std::get<std::string>(value);
            }
        }
        return document.dump(2) + "\n";
    }

    // Writes `job` with the lock released, then records how it went.
    void write(Job job, std::unique_lock<std::mutex>& lock) {
        writing = true;
        // Taken before the write, because the interval runs between starts, not from the end of
        // one write to the start of the next.
        lastStart = Clock::now();
        lock.unlock();
        const std::string why = writeAtomically(job.path, serialise(job.values));
        lock.lock();
        writing = false;
        if (why.empty()) {
            written = std::max(written, job.version);
            ++writes;
        } else {
            failure = why;
            failedVersion = job.version;
        }
        finished.notify_all();
    }

    void run() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            // A stop ends the loop only once nothing is pending, so a job handed over before the
            // stop is still written.
            wake.wait(lock, [this] { return stopping || pending.has_value(); });
            if (!pending) {
                return;
            }
            // Pace the writes; a newer job that arrives meanwhile replaces this one.
            while (!urgent && !stopping && Clock::now() < lastStart + interval) {
                wake.wait_until(lock, lastStart + interval);
            }
            Job job = std::move(*pending);
            pending.reset();
            urgent = false;
            write(std::move(job), lock);
        }
    }
};

KeyValueStore::KeyValueStore() : m_writer(std::make_unique<Writer>()) {
    std::lock_guard<std::mutex> guard(liveStores().mutex);
    // A static local, so the exit handler is registered once, by the first store made.
    static const bool registered = std::atexit([] { KeyValueStore::finishAllAtExit(); }) == 0;
    (void)registered;
    liveStores().stores.insert(this);
}

KeyValueStore::~KeyValueStore() {
    // Runs before the store leaves the list and outside the list's mutex, so a slow write here
    // does not hold up other stores being made or destroyed.
    finish();
    std::lock_guard<std::mutex> guard(liveStores().mutex);
    liveStores().stores.erase(this);
}

void KeyValueStore::finishAllAtExit() {
    // Held throughout, so no store can finish its destructor while it is being visited.
    std::lock_guard<std::mutex> guard(liveStores().mutex);
    for (KeyValueStore* store : liveStores().stores) {
        store->finish();
    }
    liveStores().stores.clear();
}

// May run twice, at exit and again in the destructor: the second time the thread is no longer
// joinable, and a late change is written by handOff() on the caller's thread.
void KeyValueStore::finish() {
    if (m_version != m_handedVersion && !m_path.empty()) {
        handOff(true);
    }
    waitForWriter();
    (void)reportFailure();
    {
        // The flags change under the mutex so that the writer cannot check its condition, miss the
        // stop and then sleep through the notification.
        std::lock_guard<std::mutex> guard(m_writer->mutex);
        m_writer->stopping = true;
        m_writer->stopped = true;
    }
    m_writer->wake.notify_all();
    if (m_writer->thread.joinable()) {
        m_writer->thread.join();
    }
}

void KeyValueStore::handOff(bool urgent) {
    Writer& writer = *m_writer;
    std::unique_lock<std::mutex> lock(writer.mutex);
    Writer::Job job{m_path, m_values, m_version};
    // Counts as handed before the outcome is known; if the write fails, reportFailure() sets
    // `m_handedFailed` so that a later flush tries again.
    m_handedVersion = m_version;
    m_handedFailed = false;
    if (writer.stopped) {
        writer.write(std::move(job), lock);
        return;
    }
    writer.pending = std::move(job);
    // An earlier urgent request stays urgent when a plain flush replaces its job.
    writer.urgent = writer.urgent || urgent;
    // The thread starts with the first job, so a store that never writes has none. It refers to
    // the Writer, which outlives it because finish() joins it first.
    if (!writer.thread.joinable()) {
        writer.thread = std::thread([&writer] { writer.run(); });
    }
    lock.unlock();
    writer.wake.notify_one();
}

void KeyValueStore::waitForWriter() {
    std::unique_lock<std::mutex> lock(m_writer->mutex);
    if (m_writer->pending) {
        // Somebody waits now: the write interval no longer applies.
        m_writer->urgent = true;
        m_writer->wake.notify_one();
    }
    // Returns at once when nothing was ever handed over, even though no writer thread exists.
    m_writer->finished.wait(lock, [this] { return !m_writer->pending && !m_writer->writing; });
}

bool KeyValueStore::reportFailure() {
    std::string why;
    uint64_t version = 0;
    {
        std::lock_guard<std::mutex> guard(m_writer->mutex);
        // Swapping empties the shared message, so each recorded failure is logged once.
        why.swap(m_writer->failure);
        version = m_writer->failedVersion;
    }
    if (why.empty()) {
        return false;
    }
    // A failure of an older version does not count: if version 3 failed after 4 was handed over,
    // the job for 4 already carries those changes.
    if (version == m_handedVersion) {
        m_handedFailed = true;
    }
    logError("KeyValueStore: flush failed, the previous file is kept: %s", why.c_str());
    return true;
}

bool KeyValueStore::flush() {
    (void)reportFailure();
    // Reporting first matters here: if version 5 was handed over and failed, the versions are
    // equal, yet `m_handedFailed` sends it again. True means handed over, not yet written.
    if (m_version == m_handedVersion && !m_handedFailed) {
        return true;
    }
    if (m_path.empty()) {
        log("KeyValueStore: flush without a file path; values kept in memory only");
        return false;
    }
    handOff(false);
    return true;
}

bool KeyValueStore::flushAndWait() {
    (void)reportFailure();
    // A version already handed over but still queued is not copied again; waitForWriter() makes
    // the queued job urgent instead.
    if (m_version != m_handedVersion || m_handedFailed) {
        if (m_path.empty()) {
            log("KeyValueStore: flush without a file path; values kept in memory only");
            return false;
        }
        handOff(true);
    }
    waitForWriter();
    (void)reportFailure();
    // Valid only after the second report, which collects the outcome of the write just waited for.
    return !m_handedFailed;
}

bool KeyValueStore::hasUnflushedChanges() const {
    std::lock_guard<std::mutex> guard(m_writer->mutex);
    return m_version != m_writer->written;
}

void KeyValueStore::setWriteInterval(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        log("KeyValueStore: write interval %f refused", static_cast<double>(seconds));
        return;
    }
    std::lock_guard<std::mutex> guard(m_writer->mutex);
    m_writer->interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
}

int KeyValueStore::getWriteCount() const {
    std::lock_guard<std::mutex> guard(m_writer->mutex);
    return m_writer->writes;
}

void KeyValueStore::setPath(std::string path) {
    // Must come first, since reset() clears the path. `path` is a copy, so passing this store's
    // own getPath() works.
    reset();
    m_path = std::move(path);
}

void KeyValueStore::reset() {
    waitForWriter();
    (void)reportFailure();
    m_path.clear();
    m_values.clear();
    m_loaded = false;
    // What was never flushed is dropped: the file counts as holding it.
    std::lock_guard<std::mutex> guard(m_writer->mutex);
    // The version number is not set back to zero; the others are raised to it. At version 7 with 5
    // written, all become 7, and the next change makes 8, which again differs.
    m_writer->written = m_version;
    m_handedVersion = m_version;
    m_handedFailed = false;
}

}  // namespace engine
