// Pictures by flat file name, found through the director's file search. A name
// the search cannot find gives a placeholder (one log line, and the name goes to
// the list of missing assets).
//
// A picture is decoded when it is first asked for, if the director has a
// renderer to draw it, and handed to the renderer at once (so a scene's
// pictures are decoded and uploaded while the scene is built, and its first
// frame only draws). The cache holds a texture only while somebody else does: when a
// scene goes, the director calls removeUnusedTextures(), and pictures no
// remaining scene uses are let go (and with them the renderer's copies).
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/media/Texture.h"

namespace engine {

class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// The texture of `name`, loading it on first use. Never null: a missing or
    /// unreadable file gives a placeholder.
    Texture* addImage(const std::string& name);
    /// Adds a texture made elsewhere under its name (replacing one of that name).
    void addTexture(Texture* texture);
    /// The texture if it is loaded, else null.
    [[nodiscard]] Texture* getTextureForKey(const std::string& name) const;
    /// True when `name` resolves to a real file (not a placeholder).
    [[nodiscard]] bool hasPicture(const std::string& name);
    void removeAllTextures();
    void removeTextureForKey(const std::string& name);
    /// Lets go of every texture that only the cache holds and that can be read
    /// again from its file; textures added from pixels in memory stay. Returns
    /// how many went.
    size_t removeUnusedTextures();
    [[nodiscard]] size_t size() const { return m_textures.size(); }

private:
    std::unordered_map<std::string, RefPtr<Texture>> m_textures;
};

}  // namespace engine
