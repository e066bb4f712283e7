#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Most names are a plain file name: nothing to normalise.
    if (name.find('/', start) == std::string::npos) {
        const std::string_view plain = std::string_view(name).substr(start);
        return plain == "." || plain == ".." ? std::string() : std::string(plain);
    }
    // Lexically normal, part by part: "a/./b.png" is "a/b.png", "a/../b.png"
    // is "b.png", and a ".." with nothing left to climb out of is refused,
    // since such a name would be found beside or above a folder. A name that
    // ends on a folder ("a/", "a/b/..") keeps its closing "/", so no file
    // answers to it.
    const std::string_view whole = std::string_view(name).substr(start);
    const std::string_view last = whole.substr(whole.rfind('/') + 1);
    const bool endsInFolder = last.empty() || last == "." || last == "..";
    std::vector<std::string_view> parts;
    size_t from = 0;
    while (from <= whole.size()) {
        const size_t slash = std::min(whole.find('/', from), whole.size());
        const std::string_view part = whole.substr(from, slash - from);
        from = slash + 1;
        if (part == "..") {
            if (parts.empty()) {
                return {};
            }
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
    }
    if (parts.empty()) {
        return {};
    }
    std::string normal;
    for (const std::string_view part : parts) {
        normal.append(normal.empty() ? "" : "/").append(part);
    }
    if (endsInFolder) {
        normal += '/';
    }
    return normal;
}

bool FileUtils::isNameInsideFolders(const std::string& name) { return !relativeName(name).empty(); }

std::vector<std::string> FileUtils::findPaths(const std::string& name, bool firstOnly, std::string* stamps) const {
    std::vector<std::string> paths;
    const std::string relative = relativeName(name);
    if (relative.empty()) {
        return paths;
    }
    const bool plainName = relative.find('/') == std::string::npos;
    std::string candidate;
    for (const std::string& folder : m_searchPaths) {
        // A plain join: a folder given with or without its closing "/".
        candidate.assign(folder);
        if (!candidate.empty() && candidate.back() != '/') {
            candidate += '/';
        }
        candidate += relative;
        struct stat status {};
        if (isUsableFile(candidate, plainName, &status)) {
            if (stamps != nullptr) {
                stamps->append(candidate)
                    .append(1, '\0')
                    .append(std::to_string(status.st_size))
                    .append(1, ':')
                    .append(std::to_string(status.st_mtim.tv_sec))
                    .append(1, '.')
                    .append(std::to_string(status.st_mtim.tv_nsec))
                    .append(1, '\0');
            }
            paths.push_back(candidate);
            if (firstOnly) {
                break;
            }
        }
    }
    return paths;
}

bool FileUtils::isUsableFile(const std::string& path, bool plainName, struct stat* found) const {
    // One look at the file itself: a plain file is found, and a plain name
    // right in a folder can only lead out through a link, so only a link (or
    // a name with a subfolder, whose folders may be links) needs its real path.
    struct stat& status = *found;
    if (::lstat(path.c_str(), &status) != 0) {
        return false;
    }
    if (S_ISREG(status.st_mode) && plainName) {
        return true;
    }
    if (S_ISLNK(status.st_mode) && (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))) {
        return false;
    }
    return S_ISREG(status.st_mode) && isInsideFolders(path);
}

bool FileUtils::isInsideFolders(const std::string& path) const {
    std::error_code error;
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

std::string FileUtils::contentKey(const std::string& name) const {
    std::string stamps;
    (void)findPaths(name, false, &stamps);
    return stamps;
}

std::optional<std::string> FileUtils::readAsset(const std::string& path) const {
    ++m_readCount;
    return readFile(path);
}

std::optional<std::string> FileUtils::readFile(const std::string& path) {
    // One open, one fstat for the size and reads straight into the string.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &status) == 0 && !S_ISDIR(status.st_mode)) {
        // One byte more than the file holds, so the read that finds its end
        // needs no growth (growing would copy the whole file once more).
        bytes.emplace(static_cast<size_t>(std::max<off_t>(status.st_size, 0)) + 1, '\0');
        size_t filled = 0;
        while (true) {
            if (filled == bytes->size()) {
                // The file may have grown since fstat: read on until its end.
                bytes->resize(bytes->size() + 4096);
            }
            const ssize_t got = ::read(fd, bytes->data() + filled, bytes->size() - filled);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                bytes.reset();
                break;
            }
            if (got == 0) {
                bytes->resize(filled);
                break;
            }
            filled += static_cast<size_t>(got);
        }
    }
    ::close(fd);
    return bytes;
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
