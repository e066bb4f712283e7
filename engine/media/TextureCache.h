// Pictures by flat file name, found through the director's file search. A name
// the search cannot find gives a placeholder (one log line, and the name goes to
// the list of missing assets).
//
// A picture is read when it is first asked for, but only its size (from the
// file's header), so sprites are laid out while the scene is built. Its pixels
// are decoded when a node is about to draw it: before every frame (and when
// the director is handed a new scene) prepareFrame() walks the scene that
// will be drawn (FramePictures). Pictures drawn on screen in that frame are
// decoded on a few worker threads side by side, and the frame waits for them
// and uploads them to the renderer before it draws (on a renderer whose
// copies are plain memory, the software one, the workers decode them straight
// into the renderer's copies, so there is nothing left to upload); pictures of visible
// nodes that are off screen or transparent are decoded in the background and
// uploaded a few per frame (the frame leaves them out until then: they show
// nothing); a picture only hidden nodes use is not decoded until such a node
// is shown. No frame decodes or uploads in the middle of drawing. Pictures
// asked for ahead (an animation's frames, requestPixels) are decoded at once
// and uploaded before the next frame.
//
// The cache holds a texture only while somebody else does: when a scene goes,
// the director calls removeUnusedTextures(), and pictures no remaining scene
// uses are let go (and with them the renderer's copies).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorkerPool.h"
#include "engine/media/FramePictures.h"
#include "engine/media/Texture.h"

namespace engine {

class Renderer;
class Scene;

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
    /// Starts decoding `texture` now, and has it uploaded before the next
    /// frame (with a renderer; else it does nothing): for pictures a node will
    /// draw soon, such as an animation's frames.
    void requestPixels(Texture* texture);
    /// Waits for the pictures asked for ahead and hands them to the director's
    /// renderer (a picture that cannot be decoded becomes its placeholder,
    /// with one log line). Main thread; cheap when none waits.
    void uploadDecoded();
    /// Gets the pictures the next frame of `scene` draws ready, as the header
    /// says: those on screen are decoded (side by side) and uploaded now, the
    /// rest of the drawn tree's are decoded in the background and uploaded a
    /// few per call. Main thread, with the director's renderer; does nothing
    /// without one.
    void prepareFrame(Scene* scene);
    /// How many pictures are being decoded or wait to be uploaded.
    [[nodiscard]] size_t waitingCount() const { return m_waiting.size() + m_background.size(); }

private:
    WorkerPool& decoders();
    // Uploads the pictures in m_needed, each as its decode ends (their
    // decodes are under way); clears the list's entries as it goes.
    void uploadNeeded(Renderer& renderer);
    // Uploads the background pictures whose decode is done, a few pixels'
    // worth; returns how many pixels.
    size_t uploadBackground();

    std::unique_ptr<WorkerPool> m_decoders;
    std::unordered_map<std::string, RefPtr<Texture>> m_textures;
    // Asked for ahead: all uploaded before the next frame.
    std::vector<RefPtr<Texture>> m_waiting;
    // Decoding in the background, oldest first.
    std::vector<RefPtr<Texture>> m_background;
    // Kept from frame to frame, so a steady frame allocates nothing.
    FramePictures m_frame;
    std::vector<Texture*> m_needed;
    // Of those, the ones whose decodes wait for a renderer's copy to write into.
    std::vector<Texture*> m_roomsComing;
    // Pictures came since the heap last handed its free pages back.
    bool m_trimDue = false;
    // The last prepareFrame() waited for pictures on screen.
    bool m_waitedLastTime = false;
};

}  // namespace engine
