// Finds asset files by their flat name along a list of search folders, the
// override folder first, and keeps the one list of assets that the game asked
// for and that were not found (textures, particles, skeletons, sounds, fonts).
//
// Names often come out of asset files (a particle file's picture, an atlas
// page, a skeleton's sounds), so a name is only ever looked up inside the
// search folders: a name that climbs out of them with ".." is refused, and an
// absolute name is looked up under each folder, never at its place on disk.
// A file whose real path leaves the folders (a symbolic link in the override
// folder pointing elsewhere) is refused the same way.
//
// Real art in the override folder may be damaged: every kind of asset takes
// the first file along the folders that it can use (firstUsablePath), so a
// damaged override falls back to the generated file behind it.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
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
    /// Says what is wrong with the file at `path` for its kind of asset, or
    /// nothing when it can be used.
    using ProblemOf = std::function<std::optional<std::string>(const std::string& path)>;
    /// The first of `name`'s files, in search order, that `problemOf` accepts;
    /// the last file is not checked (the caller's own reading of it gives its
    /// placeholder and log line when it is damaged too). Each refused file
    /// gets one log line naming it, its folder and the folder used instead.
    /// Empty when `name` has no file at all.
    [[nodiscard]] std::string firstUsablePath(const std::string& kind, const std::string& name,
                                              const ProblemOf& problemOf) const;
    /// False for a name that would leave the search folders ("../x.png",
    /// "a/../../x.png") or holds a NUL byte; such a name is never opened.
    [[nodiscard]] static bool isNameInsideFolders(const std::string& name);
    [[nodiscard]] bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    /// The file's bytes, or nothing when it cannot be read.
    [[nodiscard]] std::optional<std::string> getContents(const std::string& name) const;
    /// The bytes of the file at `path` (found by the search), or nothing when
    /// it cannot be read.
    [[nodiscard]] static std::optional<std::string> readFile(const std::string& path);
    /// readFile, counted in getReadCount(): what the asset loaders that keep
    /// parsed files (particles, skeletons) read through.
    [[nodiscard]] std::optional<std::string> readAsset(const std::string& path) const;
    /// How many files readAsset has been asked for since the search was made.
    [[nodiscard]] uint64_t getReadCount() const { return m_readCount; }
    /// Names every file the search would consider for `name`, in search
    /// order, with its size and change time: equal keys mean the same files
    /// with the same contents, so parsed files can be kept under it. Empty when
    /// `name` has no file (or is refused).
    [[nodiscard]] std::string contentKey(const std::string& name) const;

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
    /// The usable files of `name` in search order (only the first when
    /// `firstOnly`); each found file's path, size and change time are added to
    /// `*stamps` when it is given.
    [[nodiscard]] std::vector<std::string> findPaths(const std::string& name, bool firstOnly,
                                                     std::string* stamps = nullptr) const;

    /// True when `path` is a file that may be used: a regular file (or a link
    /// to one) whose real path lies inside one of the search folders
    /// (`plainName`: the file stands right in a folder, so only a link could
    /// lead out, and a plain file needs no more than one lstat).
    /// `*found` gets the file's status when it is usable.
    [[nodiscard]] bool isUsableFile(const std::string& path, bool plainName, struct stat* found) const;
    /// True when the real path of `path` lies inside one of the search
    /// folders; logs one line the first time a file is refused.
    [[nodiscard]] bool isInsideFolders(const std::string& path) const;

    std::vector<std::string> m_searchPaths;
    std::set<std::string> m_missing;
    /// Files found under a folder whose real path leads out of every folder,
    /// each logged once.
    mutable std::set<std::string> m_refusedLinks;
    /// The search folders' real paths, worked out when first needed.
    mutable std::vector<std::filesystem::path> m_realFolders;
    std::string m_writablePath = ".";
    mutable uint64_t m_readCount = 0;
};

}  // namespace engine
