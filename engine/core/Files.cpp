#include "engine/core/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

void FileUtils::setSearchPaths(std::vector<std::string> folders) { m_searchPaths = std::move(folders); }

void FileUtils::addSearchPath(const std::string& folder, bool front) {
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
    std::error_code error;
    for (const std::string& folder : m_searchPaths) {
        const fs::path candidate = fs::path(folder) / relative;
        if (fs::is_regular_file(candidate, error)) {
            paths.push_back(candidate.string());
            if (firstOnly) {
                break;
            }
        }
    }
    return paths;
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
