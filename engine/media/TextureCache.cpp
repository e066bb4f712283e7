#include "engine/media/TextureCache.h"

#include <filesystem>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/media/Texture.h"

namespace engine {
namespace {

// Real art in the override folder may be damaged while the generated picture
// behind it is fine: the first file that can be used wins, and each one passed
// over gets a line naming the file and its folder. The last one is loaded
// whatever its state (a damaged last file gives the placeholder).
Texture* loadFirstUsable(const std::string& name, const std::vector<std::string>& paths, bool decode) {
    for (size_t i = 0; i + 1 < paths.size(); ++i) {
        const char* problem = Texture::fileProblem(paths[i], /*decode=*/true);
        if (problem == nullptr) {
            return Texture::createFromFile(name, paths[i], decode);
        }
        logWarning("texture \"%s\" in %s cannot be used (%s); using the one in %s", name.c_str(),
                   std::filesystem::path(paths[i]).parent_path().c_str(), problem,
                   std::filesystem::path(paths[i + 1]).parent_path().c_str());
    }
    return Texture::createFromFile(name, paths.back(), decode);
}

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
        texture = loadFirstUsable(name, paths, renderer != nullptr);
    }
    m_textures[name] = texture;
    if (renderer != nullptr) {
        renderer->prepareTexture(texture);
    }
    return texture;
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

void TextureCache::removeAllTextures() { m_textures.clear(); }

void TextureCache::removeTextureForKey(const std::string& name) { m_textures.erase(name); }

size_t TextureCache::removeUnusedTextures() {
    return std::erase_if(m_textures, [](const auto& entry) {
        const Texture* texture = entry.second.get();
        return texture->getReferenceCount() == 1 && texture->canReload();
    });
}

}  // namespace engine
