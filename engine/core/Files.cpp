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

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    std::error_code error;
    const fs::path given(name);
    if (given.is_absolute() && fs::is_regular_file(given, error)) {
        return name;
    }
    std::string relative = name;
    while (!relative.empty() && relative.front() == '/') {
        relative.erase(relative.begin());
    }
    for (const std::string& folder : m_searchPaths) {
        const fs::path candidate = fs::path(folder) / relative;
        if (fs::is_regular_file(candidate, error)) {
            return candidate.string();
        }
    }
    if (!given.is_absolute() && fs::is_regular_file(given, error)) {
        return name;
    }
    return {};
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
    if (first) {
        log("missing %s \"%s\"", kind.c_str(), name.c_str());
    }
    return first;
}

bool FileUtils::reportUnusable(const std::string& kind, const std::string& name, const std::string& reason) {
    const bool first = m_missing.insert(name).second;
    if (first) {
        log("%s \"%s\" cannot be used (%s); a placeholder stands in", kind.c_str(), name.c_str(), reason.c_str());
    }
    return first;
}

}  // namespace engine
