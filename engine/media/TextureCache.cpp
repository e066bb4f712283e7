#include "engine/media/TextureCache.h"

#include "engine/core/Director.h"
#include "engine/media/Texture.h"

namespace engine {

TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(const std::string& name) {
    auto it = m_textures.find(name);
    if (it != m_textures.end()) {
        return it->second.get();
    }
    FileUtils* files = Director::getInstance()->getFileUtils();
    const std::string path = files->fullPathForFilename(name);
    Renderer* renderer = Director::getInstance()->getRenderer();
    Texture* texture = nullptr;
    if (path.empty()) {
        files->reportMissing("texture", name);
        texture = Texture::createPlaceholder(name);
    } else {
        texture = Texture::createFromFile(name, path, renderer != nullptr);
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
