// Finds asset files by their flat name along a list of search folders, the
// override folder first, and keeps the one list of assets that the game asked
// for and that were not found (textures, particles, skeletons, sounds, fonts).
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    /// Replaces the search folders; earlier folders win.
    void setSearchPaths(std::vector<std::string> folders);
    /// Adds a folder: in front when `front`, else at the end.
    void addSearchPath(const std::string& folder, bool front = false);
    [[nodiscard]] const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    /// The full path of an asset, or an empty string when no folder has it.
    /// Names are taken as given: an absolute path or a path that exists as
    /// given is returned unchanged. A leading "/" is tried against each folder.
    [[nodiscard]] std::string fullPathForFilename(const std::string& name) const;
    [[nodiscard]] bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    /// The file's bytes, or nothing when it cannot be read.
    [[nodiscard]] std::optional<std::string> getContents(const std::string& name) const;

    /// Records that the game asked for `name` (of `kind`: "texture", "sound", ...)
    /// and it was missing. Returns true the first time for a name, so callers log
    /// one line per missing asset.
    bool reportMissing(const std::string& kind, const std::string& name);
    /// Records that the game asked for `name` and found a file it cannot use
    /// (damaged, cut short, empty); `reason` says what is wrong. It joins the
    /// missing assets, with one log line the first time. Returns true then.
    bool reportUnusable(const std::string& kind, const std::string& name, const std::string& reason);
    [[nodiscard]] const std::set<std::string>& missingAssets() const { return m_missing; }
    void clearMissing() { m_missing.clear(); }

    /// A folder the game may write to (the key-value store lives there).
    void setWritablePath(const std::string& folder) { m_writablePath = folder; }
    [[nodiscard]] const std::string& getWritablePath() const { return m_writablePath; }

private:
    std::vector<std::string> m_searchPaths;
    std::set<std::string> m_missing;
    std::string m_writablePath = ".";
};

}  // namespace engine
