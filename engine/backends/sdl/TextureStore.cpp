#include "engine/backends/sdl/TextureStore.h"

#include "engine/core/Log.h"

namespace engine::sdl {

TextureStore::~TextureStore() { clear(); }

const GpuTexture& TextureStore::get(Texture* texture) {
    if (texture == nullptr) {
        return m_none;
    }
    // The handle is ours only when it points at one of our entries; another
    // renderer (a screenshot beside the window) keeps its copies in its own map.
    if (auto* entry = static_cast<Entry*>(texture->getBackendHandle()); entry != nullptr && entry->owner == this) {
        return entry->gpu;
    }
    if (auto it = m_entries.find(texture); it != m_entries.end()) {
        return it->second->gpu;
    }
    auto entry = std::make_unique<Entry>();
    entry->owner = this;
    entry->keep = texture;
    const std::vector<uint8_t>& pixels = texture->getPixels();
    const int width = texture->getPixelsWide();
    const int height = texture->getPixelsHigh();
    if (width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        entry->gpu.texture =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (entry->gpu.texture != nullptr) {
            SDL_UpdateTexture(entry->gpu.texture, nullptr, pixels.data(), width * 4);
            SDL_SetTextureScaleMode(entry->gpu.texture, m_smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            entry->gpu.width = width;
            entry->gpu.height = height;
        }
    }
    if (entry->gpu.texture == nullptr) {
        log("renderer: picture \"%s\" (%d x %d) could not be uploaded: %s", texture->getName().c_str(), width, height,
            SDL_GetError());
    }
    if (texture->getBackendHandle() == nullptr) {
        texture->setBackendHandle(entry.get());
    }
    Entry& stored = *entry;
    m_entries.emplace(texture, std::move(entry));
    return stored.gpu;
}

void TextureStore::destroy(Entry& entry) {
    if (entry.gpu.texture != nullptr) {
        SDL_DestroyTexture(entry.gpu.texture);
        entry.gpu = GpuTexture{};
    }
    if (entry.keep && entry.keep->getBackendHandle() == &entry) {
        entry.keep->setBackendHandle(nullptr);
    }
}

void TextureStore::setSmooth(bool smooth) {
    m_smooth = smooth;
    for (auto& [texture, entry] : m_entries) {
        if (entry->gpu.texture != nullptr) {
            SDL_SetTextureScaleMode(entry->gpu.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
    }
}

void TextureStore::sweep() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second->keep->getReferenceCount() <= 1) {
            destroy(*it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureStore::clear() {
    for (auto& [texture, entry] : m_entries) {
        destroy(*entry);
    }
    m_entries.clear();
}

}  // namespace engine::sdl
