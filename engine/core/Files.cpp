#include "engine/core/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    m_searchPaths = std::move(folders);
    m_realFolders.clear();
}

void FileUtils::addSearchPath(const std::string& folder, bool front) {
    m_realFolders.clear();
    if (front) {
        m_searchPaths.insert(m_searchPaths.begin(), folder);
    } else {
        m_searchPaths.push_back(folder);
    }
}

std::string FileUtils::relativeName(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) {
        return {};
    }
    const size_t start = name.find_first_not_of('/');
    if (start == std::string::npos) {
        return {};
    }
    // Lexically normal, "a/../b.png" is "b.png" and "../b.png" still starts
    // with "..": such a name would be found beside or above a folder.
    const fs::path normal = fs::path(name.substr(start)).lexically_normal();
    if (normal.empty() || normal == "." || *normal.begin() == "..") {
        return {};
    }
    return normal.string();
}

bool FileUtils::isNameInsideFolders(const std::string& name) { return !relativeName(name).empty(); }

std::vector<std::string> FileUtils::findPaths(const std::string& name, bool firstOnly) const {
    std::vector<std::string> paths;
    const std::string relative = relativeName(name);
    if (relative.empty()) {
        return paths;
    }
    const bool plainName = relative.find('/') == std::string::npos;
    std::error_code error;
    for (const std::string& folder : m_searchPaths) {
        const fs::path candidate = fs::path(folder) / relative;
        if (fs::is_regular_file(candidate, error) && isInsideFolders(candidate.string(), plainName)) {
            paths.push_back(candidate.string());
            if (firstOnly) {
                break;
            }
        }
    }
    return paths;
}

bool FileUtils::isInsideFolders(const std::string& path, bool plainName) const {
    std::error_code error;
    // A plain file name right in a folder can only lead out through a link:
    // one look at the file itself tells.
    if (plainName && !fs::is_symlink(fs::symlink_status(path, error))) {
        return true;
    }
    const fs::path real = fs::canonical(path, error);
    if (!error) {
        if (m_realFolders.size() != m_searchPaths.size()) {
            m_realFolders.clear();
            for (const std::string& folder : m_searchPaths) {
                std::error_code ignored;
                m_realFolders.push_back(fs::canonical(folder, ignored));
            }
        }
        for (const fs::path& root : m_realFolders) {
            // Inside when the folder's path is a prefix of the file's, part by part.
            const auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
            if (!root.empty() && rootEnd == root.end() && realAt != real.end()) {
                return true;
            }
        }
    }
    if (m_refusedLinks.insert(path).second) {
        logWarning("asset \"%s\" refused: its real path (%s) lies outside the asset folders", path.c_str(),
                   error ? error.message().c_str() : real.c_str());
    }
    return false;
}

std::string FileUtils::firstUsablePath(const std::string& kind, const std::string& name,
                                       const ProblemOf& problemOf) const {
    const std::vector<std::string> paths = findPaths(name, false);
    for (size_t i = 0; i + 1 < paths.size(); ++i) {
        const std::optional<std::string> problem = problemOf(paths[i]);
        if (!problem) {
            return paths[i];
        }
        logWarning("%s \"%s\" in %s cannot be used (%s); using the one in %s", kind.c_str(), name.c_str(),
                   fs::path(paths[i]).parent_path().c_str(), problem->c_str(),
                   fs::path(paths[i + 1]).parent_path().c_str());
    }
    return paths.empty() ? std::string() : paths.back();
}

std::vector<std::string> FileUtils::allPathsForFilename(const std::string& name) const {
    return findPaths(name, false);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::vector<std::string> paths = findPaths(name, true);
    return paths.empty() ? std::string() : std::move(paths.front());
}

std::optional<std::string> FileUtils::getContents(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        return std::nullopt;
    }
    return readFile(path);
}

std::optional<std::string> FileUtils::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool FileUtils::reportMissing(const std::string& kind, const std::string& name) {
    const bool first = m_missing.insert(name).second;
    if (first && !name.empty() && !isNameInsideFolders(name)) {
        logWarning("%s \"%s\" refused: the name leads out of the asset folders; treated as missing", kind.c_str(),
                   name.c_str());
    } else if (first) {
        logWarning("missing %s \"%s\"", kind.c_str(), name.c_str());
    }
    return first;
}

bool FileUtils::reportUnusable(const std::string& kind, const std::string& name, const std::string& reason) {
    const bool first = m_missing.insert(name).second;
    if (first) {
        logWarning("%s \"%s\" cannot be used (%s); a placeholder stands in", kind.c_str(), name.c_str(),
                   reason.c_str());
    }
    return first;
}

}  // namespace engine
