// The renderer's copies of the engine's pictures. A texture is uploaded from
// Texture::getPixels() the first time it is drawn (placeholders too: they
// have pixels) and found again through the texture's backend handle.
//
// The store keeps every texture it uploaded alive (it holds a reference), so
// a handle never points at a texture that is gone; sweep() lets go of those
// that nobody else holds any more (a scene that was replaced, a texture cache
// that was emptied). Destroying the store clears the handles it set.
#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "engine/backends/sdl/Canvas.h"
#include "engine/core/Ref.h"
#include "engine/media/Texture.h"

namespace engine::sdl {

class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// The uploaded copy of `texture`, uploading it now if needed. A null
    /// texture, or one the renderer cannot take, gives an empty GpuTexture
    /// (with one log line per texture).
    [[nodiscard]] const GpuTexture& get(Texture* texture);
    /// Sets whether pictures are sampled smoothly (linear) or by nearest pixel
    /// when they are scaled or turned; applies to every copy, now and later.
    /// Default smooth.
    void setSmooth(bool smooth);
    [[nodiscard]] bool isSmooth() const { return m_smooth; }
    /// Drops the copies of textures that only the store still holds.
    void sweep();
    /// Drops every copy.
    void clear();
    [[nodiscard]] size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        TextureStore* owner = nullptr;
        GpuTexture gpu;
        RefPtr<Texture> keep;
    };
    void destroy(Entry& entry);

    SDL_Renderer* m_renderer = nullptr;
    std::unordered_map<Texture*, std::unique_ptr<Entry>> m_entries;
    GpuTexture m_none;
    bool m_smooth = true;
};

}  // namespace engine::sdl
