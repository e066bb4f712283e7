// Finds asset files by their flat name along a list of search folders, the
// override folder first, and keeps the one list of assets that the game asked
// for and that were not found (textures, particles, skeletons, sounds, fonts).
//
// Names often come out of asset files (a particle file's picture, an atlas
// page, a skeleton's sounds), so a name is only ever looked up inside the
// search folders: a name that climbs out of them with ".." is refused, and an
// absolute name is looked up under each folder, never at its place on disk.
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

    /// The full path of an asset in the first search folder that holds it, or
    /// an empty string when none does or the name is refused. Leading "/" are
    /// dropped, so "/x.png" is looked up as "x.png" in each folder; the current
    /// folder is never searched.
    [[nodiscard]] std::string fullPathForFilename(const std::string& name) const;
    /// Every search folder's file of that name, in search order (the override
    /// first), for callers that fall back when the first cannot be used.
    [[nodiscard]] std::vector<std::string> allPathsForFilename(const std::string& name) const;
    /// False for a name that would leave the search folders ("../x.png",
    /// "a/../../x.png") or holds a NUL byte; such a name is never opened.
    [[nodiscard]] static bool isNameInsideFolders(const std::string& name);
    [[nodiscard]] bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    /// The file's bytes, or nothing when it cannot be read.
    [[nodiscard]] std::optional<std::string> getContents(const std::string& name) const;

    /// Records that the game asked for `name` (of `kind`: "texture", "sound", ...)
    /// and it was missing, or refused for leaving the search folders (the log
    /// line says which). Returns true the first time for a name, so callers log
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
    /// The name as looked up under a folder: leading "/" dropped, lexically
    /// normal; empty when the name is refused.
    [[nodiscard]] static std::string relativeName(const std::string& name);
    [[nodiscard]] std::vector<std::string> findPaths(const std::string& name, bool firstOnly) const;

    std::vector<std::string> m_searchPaths;
    std::set<std::string> m_missing;
    std::string m_writablePath = ".";
};

}  // namespace engine
