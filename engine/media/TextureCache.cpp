#include "engine/media/TextureCache.h"

#include <filesystem>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/media/Texture.h"

namespace engine {
namespace {

// Real art in the override folder may be damaged while the generated picture
// behind it is fine: the first file that can be used wins, and each one passed
// over gets a line naming the file and its folder. The last one is loaded
// whatever its state (a damaged last file gives the placeholder). With a pool
// the pixels are decoded there; without, they are not decoded now.
Texture* loadFirstUsable(const std::string& name, const std::vector<std::string>& paths, WorkerPool* decoders) {
    auto load = [&name, decoders](const std::string& path) {
        return decoders != nullptr ? Texture::createDecodingOn(*decoders, name, path)
                                   : Texture::createFromFile(name, path, /*decode=*/false);
    };
    for (size_t i = 0; i + 1 < paths.size(); ++i) {
        const char* problem = Texture::fileProblem(paths[i], /*decode=*/true);
        if (problem == nullptr) {
            return load(paths[i]);
        }
        logWarning("texture \"%s\" in %s cannot be used (%s); using the one in %s", name.c_str(),
                   std::filesystem::path(paths[i]).parent_path().c_str(), problem,
                   std::filesystem::path(paths[i + 1]).parent_path().c_str());
    }
    return load(paths.back());
}

// Decoded pictures that may wait for their upload at once, per worker: enough
// to keep every worker busy, few enough that a scene's pictures are not all
// held decoded at the same time.
constexpr size_t kWaitingPerWorker = 2;
constexpr unsigned kMostWorkers = 8;

}  // namespace

TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(const std::string& name) {
    auto it = m_textures.find(name);
    if (it != m_textures.end()) {
        return it->second.get();
    }
    FileUtils* files = Director::getInstance()->getFileUtils();
    const std::vector<std::string> paths = files->allPathsForFilename(name);
    Renderer* renderer = Director::getInstance()->getRenderer();
    Texture* texture = nullptr;
    if (paths.empty()) {
        files->reportMissing("texture", name);
        texture = Texture::createPlaceholder(name);
    } else {
        if (renderer != nullptr && m_decoders == nullptr) {
#if defined(__GLIBC__)
            // glibc gives each thread that allocates a heap of its own, and
            // a worker's heap keeps the pages of the pictures it decoded after
            // they are freed (the director's trim does not bring them back):
            // with one heap for all, a gone scene's memory comes back.
            mallopt(M_ARENA_MAX, 1);
#endif
            m_decoders = std::make_unique<WorkerPool>(WorkerPool::threadsForMachine(kMostWorkers));
        }
        texture = loadFirstUsable(name, paths, renderer != nullptr ? m_decoders.get() : nullptr);
    }
    m_textures[name] = texture;
    if (texture->isDecoding()) {
        m_waiting.emplace_back(texture);
        takeDecoded(/*wait=*/false);
        if (m_waiting.size() > kWaitingPerWorker * WorkerPool::threadsForMachine(kMostWorkers)) {
            m_waiting.front()->finishDecoding();
            takeDecoded(/*wait=*/false);
        }
    } else if (renderer != nullptr) {
        renderer->prepareTexture(texture);
    }
    return texture;
}

void TextureCache::uploadDecoded() {
    if (!m_waiting.empty()) {
        takeDecoded(/*wait=*/true);
    }
}

void TextureCache::takeDecoded(bool wait) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    size_t taken = 0;
    for (; taken < m_waiting.size(); ++taken) {
        Texture* texture = m_waiting[taken].get();
        if (!wait && !texture->isDecodeDone()) {
            break;
        }
        texture->finishDecoding();
        if (renderer != nullptr) {
            renderer->prepareTexture(texture);
        }
    }
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + static_cast<std::ptrdiff_t>(taken));
}

void TextureCache::addTexture(Texture* texture) {
    if (texture != nullptr) {
        m_textures[texture->getName()] = texture;
    }
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second.get();
}

bool TextureCache::hasPicture(const std::string& name) { return !addImage(name)->isPlaceholder(); }

void TextureCache::removeAllTextures() {
    // A picture still being decoded is dropped; its worker finishes on data of its own.
    m_waiting.clear();
    m_textures.clear();
}

void TextureCache::removeTextureForKey(const std::string& name) { m_textures.erase(name); }

size_t TextureCache::removeUnusedTextures() {
    return std::erase_if(m_textures, [](const auto& entry) {
        const Texture* texture = entry.second.get();
        return texture->getReferenceCount() == 1 && texture->canReload();
    });
}

}  // namespace engine
