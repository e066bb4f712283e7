// Pictures by flat file name, found through the director's file search. A name
// the search cannot find gives a placeholder (one log line, and the name goes to
// the list of missing assets).
//
// A picture is read when it is first asked for. If the director has a
// renderer to draw it, its size is read from the file's header at once (so
// sprites are laid out while the scene is built) and its pixels are decoded
// on a few worker threads, several pictures at a time. The cache hands each
// decoded picture to the renderer on the main thread: the ones done while the
// scene is still being built at once, the rest when the director is handed
// the scene and before every frame is drawn (uploadDecoded), so a scene's
// pictures are all uploaded before its first frame and no frame decodes or
// uploads in the middle of drawing. Only a few decoded pictures wait at a
// time: asking for one more first takes the oldest. The cache holds a texture only while somebody else does: when a
// scene goes, the director calls removeUnusedTextures(), and pictures no
// remaining scene uses are let go (and with them the renderer's copies).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorkerPool.h"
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
    /// Waits for the pictures still being decoded and hands them to the
    /// director's renderer (a picture that cannot be decoded becomes its
    /// placeholder, with one log line). Main thread; cheap when none waits.
    void uploadDecoded();
    /// How many pictures are being decoded or wait to be uploaded.
    [[nodiscard]] size_t waitingCount() const { return m_waiting.size(); }

private:
    // Takes the decoded pictures at the front of the queue: all of them when
    // `wait`, else those a worker has finished.
    void takeDecoded(bool wait);

    std::unique_ptr<WorkerPool> m_decoders;
    std::unordered_map<std::string, RefPtr<Texture>> m_textures;
    std::vector<RefPtr<Texture>> m_waiting;
};

}  // namespace engine
