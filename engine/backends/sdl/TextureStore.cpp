#include "engine/backends/sdl/TextureStore.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

void destroyCopy(GpuTexture& gpu) {
    if (gpu.texture != nullptr) {
        SDL_DestroyTexture(gpu.texture);
        gpu = GpuTexture{};
    }
}

}  // namespace

TextureStore::~TextureStore() { clear(); }

const GpuTexture& TextureStore::get(Texture* texture) {
    if (texture == nullptr) {
        return m_none;
    }
    if (auto* gpu = static_cast<GpuTexture*>(texture->copyHandle(this)); gpu != nullptr) {
        return *gpu;
    }
    // Nothing of it shows in this frame: it is decoded behind the frames.
    if (const uint64_t frame = Director::getInstance()->getPreparedFrame(); frame != 0 && texture->mayWaitIn(frame)) {
        return m_none;
    }
    return makeCopy(texture);
}

void TextureStore::upload(Texture* texture) {
    if (texture != nullptr && !has(texture)) {
        (void)makeCopy(texture);
    }
}

GpuTexture& TextureStore::makeCopy(Texture* texture) {
    auto entry = std::make_unique<GpuTexture>();
    const std::span<const uint8_t> pixels = texture->getPixels();
    const int width = texture->getPixelsWide();
    const int height = texture->getPixelsHigh();
    if (width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        entry->texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (entry->texture != nullptr) {
            SDL_UpdateTexture(entry->texture, nullptr, pixels.data(), width * 4);
            SDL_SetTextureScaleMode(entry->texture, m_smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            entry->width = width;
            entry->height = height;
        }
    }
    if (entry->texture == nullptr) {
        log("renderer: picture \"%s\" (%d x %d) could not be uploaded: %s", texture->getName().c_str(), width, height,
            SDL_GetError());
    } else {
        // The renderer has its own copy now.
        texture->releasePixels();
    }
    GpuTexture& stored = *entry;
    texture->addCopyHolder(this, entry.get());
    m_entries.emplace(texture, std::move(entry));
    return stored;
}

void TextureStore::textureGone(Texture* texture) {
    if (auto it = m_entries.find(texture); it != m_entries.end()) {
        destroyCopy(*it->second);
        m_entries.erase(it);
    }
}

void TextureStore::setSmooth(bool smooth) {
    m_smooth = smooth;
    for (auto& [texture, entry] : m_entries) {
        if (entry->texture != nullptr) {
            SDL_SetTextureScaleMode(entry->texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
    }
}

void TextureStore::clear() {
    for (auto& [texture, entry] : m_entries) {
        // Every texture in the map is alive: it would have told the store otherwise.
        texture->removeCopyHolder(this);
        destroyCopy(*entry);
    }
    m_entries.clear();
}

}  // namespace engine::sdl
