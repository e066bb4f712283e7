// The renderer's copies of the engine's pictures. A texture is uploaded from
// Texture::getPixels() when the texture cache gets it ready before a frame,
// or else the first time it is drawn (placeholders too: they have pixels);
// then the texture's own pixels are freed, so the picture is held once, by
// the renderer (in GPU memory, or in the software renderer's surface, which
// it draws from). A picture the frame being drawn may leave out
// (Texture::mayWaitIn: its nodes show nothing) is not uploaded while drawing.
//
// The store does not keep textures alive: it registers as a copy holder and
// drops its copy when the texture goes (the texture cache letting go of a
// scene's pictures, a sprite giving up a picture it made itself). Destroying
// the store unregisters it from every texture it holds a copy of.
#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backends/sdl/Canvas.h"
#include "engine/media/PixelRoom.h"
#include "engine/media/Texture.h"

namespace engine::sdl {

class TextureStore : public Texture::CopyHolder {
public:
    explicit TextureStore(SDL_Renderer* renderer);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// The uploaded copy of `texture`, uploading it now if needed. A null
    /// texture, or one the renderer cannot take, gives an empty GpuTexture
    /// (with one log line per texture).
    [[nodiscard]] const GpuTexture& get(Texture* texture);
    /// Uploads `texture` now if it has no copy yet.
    void upload(Texture* texture);
    /// Makes the renderer's texture for `texture` now, before its pixels are
    /// decoded (making a large one takes its memory and clears it); the
    /// upload then only copies the pixels in. Does nothing for a texture
    /// with a copy or room already.
    void reserve(const Texture* texture);
    /// Destroys the room no upload has used.
    void dropReserved();
    /// On the software renderer, makes the copy of `texture` (taking room
    /// reserved for it) and locks it, giving its memory for a decoder to
    /// write into; else, or when it has a copy or an open room already, an
    /// empty room.
    [[nodiscard]] PixelRoom openRoom(const Texture* texture);
    /// Unlocks the open room of `texture` and keeps it as its copy, with its
    /// pixels' facts. Does nothing without an open room.
    void closeRoom(Texture* texture, const PixelFacts& facts);
    /// Destroys the open room of `texture`, if any.
    void dropRoom(const Texture* texture);
    /// True when `texture` has a copy (which may be empty, if it could not be uploaded).
    [[nodiscard]] bool has(const Texture* texture) const { return texture->copyHandle(this) != nullptr; }
    /// Sets whether pictures are sampled smoothly (linear) or by nearest pixel
    /// when they are scaled or turned; applies to every copy, now and later.
    /// Default smooth.
    void setSmooth(bool smooth);
    [[nodiscard]] bool isSmooth() const { return m_smooth; }
    /// Drops every copy.
    void clear();
    [[nodiscard]] size_t size() const { return m_entries.size(); }

    void textureGone(Texture* texture) override;

private:
    GpuTexture& makeCopy(Texture* texture);
    // Keeps `made` (may be null) as the copy of `texture`.
    GpuTexture& keepCopy(Texture* texture, SDL_Texture* made, const PixelFacts& facts);
    // Takes the room reserved for `texture` out of the list, or null.
    SDL_Texture* takeReserved(const Texture* texture);
    [[nodiscard]] SDL_Texture* makeTexture(int width, int height) const;
    // Puts RGBA pixels into a texture made by makeTexture.
    void fill(SDL_Texture* texture, std::span<const uint8_t> pixels, int width, int height) const;

    SDL_Renderer* m_renderer = nullptr;
    // SDL's software renderer blends and scales quickly only between pictures
    // laid out as its output is (ARGB8888): a copy there has that layout,
    // its pixels reordered as they go in. On a GPU a copy is RGBA.
    bool m_software = false;
    std::unordered_map<Texture*, std::unique_ptr<GpuTexture>> m_entries;
    // Textures made ahead of their uploads (only between reserve() and
    // dropReserved(), while their Texture is held by the frame's list).
    std::vector<std::pair<const Texture*, SDL_Texture*>> m_reserved;
    // Copies locked for a decoder to fill (only within one prepared frame).
    std::vector<std::pair<const Texture*, SDL_Texture*>> m_open;
    GpuTexture m_none;
    bool m_smooth = true;
};

}  // namespace engine::sdl
