#include "engine/media/TextureCache.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/media/Texture.h"

namespace engine {
namespace {

// Decoded pictures that may wait for their upload at once, per worker: enough
// to keep every worker busy, few enough that a scene's pictures are not all
// held decoded at the same time.
constexpr size_t kWaitingPerWorker = 2;
constexpr unsigned kMostWorkers = 8;
// Background pictures uploaded in one frame, in pixels (at least one picture
// a frame): on the software renderer about 2 ms at most.
constexpr size_t kBackgroundPixelsPerFrame = 512 * 1024;
// Background pictures being decoded or waiting for their upload at once, in
// pixels (at least one picture): 8 MB as RGBA.
constexpr size_t kBackgroundPixelsUnderWay = 2 * 1024 * 1024;

// Pictures at least this large get their renderer's room made while they
// decode: a quarter of a 1024 x 768 screen and more.
constexpr size_t kReservedPixels = 192 * 1024;

size_t pixelCount(const Texture& texture) {
    return static_cast<size_t>(texture.getPixelsWide()) * static_cast<size_t>(texture.getPixelsHigh());
}

// The machine's core count is read once (it is read from the system each time it is asked).
size_t mostWaiting() {
    static const size_t most = kWaitingPerWorker * WorkerPool::threadsForMachine(kMostWorkers);
    return most;
}

}  // namespace

TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(const std::string& name) {
    auto it = m_textures.find(name);
    if (it != m_textures.end()) {
        return it->second.get();
    }
    FileUtils* files = Director::getInstance()->getFileUtils();
    // Real art in the override folder may be damaged while the generated
    // picture behind it is fine: the first file that can be used wins. Only
    // when a file stands in front of another is its data decoded here, to
    // check it; a damaged last file gives the placeholder when it is drawn.
    const std::vector<std::string> paths = files->allPathsForFilename(name);
    Texture* texture = nullptr;
    if (paths.empty()) {
        files->reportMissing("texture", name);
        texture = Texture::createPlaceholder(name);
    } else {
        const std::string path = files->firstUsablePath("texture", name, [](const std::string& candidate) {
            const char* problem = Texture::fileProblem(candidate, /*decode=*/true);
            return problem == nullptr ? std::nullopt : std::optional<std::string>(problem);
        });
        texture = Texture::createFromFile(name, path, /*decode=*/false);
    }
    m_textures[name] = texture;
    return texture;
}

WorkerPool& TextureCache::decoders() {
    if (m_decoders == nullptr) {
#if defined(__GLIBC__)
        // glibc gives each thread that allocates a heap of its own, and
        // a worker's heap keeps the pages of the pictures it decoded after
        // they are freed (the director's trim does not bring them back):
        // with one heap for all, a gone scene's memory comes back.
        mallopt(M_ARENA_MAX, 1);
        // Pictures' buffers come from the heap rather than maps of their own:
        // a fresh map is zeroed page by page as it is first written (a
        // picture's upload into the software renderer cost about 3 ns a pixel,
        // most of it that), while the heap hands a decoder's freed buffer to
        // the next picture. The heap's free pages go back to the system when
        // a scene's pictures have come and when a scene goes.
        mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
#endif
        m_decoders = std::make_unique<WorkerPool>(WorkerPool::threadsForMachine(kMostWorkers));
    }
    return *m_decoders;
}

void TextureCache::requestPixels(Texture* texture) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (renderer == nullptr || texture == nullptr || renderer->isTextureReady(texture)) {
        return;
    }
    if (!texture->startDecoding(decoders())) {
        // Nothing to decode (a placeholder, pixels in memory): ready at once.
        renderer->prepareTexture(texture);
        return;
    }
    m_waiting.emplace_back(texture);
    if (m_waiting.size() > mostWaiting()) {
        m_waiting.front()->finishDecoding();
        renderer->prepareTexture(m_waiting.front().get());
        m_waiting.erase(m_waiting.begin());
    }
}

void TextureCache::uploadDecoded() {
    if (m_waiting.empty()) {
        return;
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    for (const RefPtr<Texture>& texture : m_waiting) {
        texture->finishDecoding();
        if (renderer != nullptr) {
            renderer->prepareTexture(texture.get());
        }
    }
    m_waiting.clear();
}

void TextureCache::prepareFrame(Scene* scene) {
    Director* director = Director::getInstance();
    Renderer* renderer = director->getRenderer();
    if (renderer == nullptr || scene == nullptr) {
        return;
    }
    uploadDecoded();
    m_frame.clear();
    collectFramePictures(scene, director->getWinSize(), m_frame);
    // On screen: every decode starts before the first is waited for, the
    // largest first, ahead of the background ones, so they run side by side
    // on the workers; the main thread uploads each as soon as it is decoded,
    // while the others still run.
    m_needed.clear();
    for (Texture* texture : m_frame.now) {
        if (!renderer->isTextureReady(texture)) {
            m_needed.push_back(texture);
        }
    }
    if (!m_needed.empty()) {
        std::sort(m_needed.begin(), m_needed.end(),
                  [](const Texture* a, const Texture* b) { return pixelCount(*a) < pixelCount(*b); });
        // A renderer whose copies are plain memory has each decoded straight
        // into its copy, so the main thread only makes the copies, the
        // largest first, and uploads nothing. The largest picture, the
        // longest decode, starts at once and is handed its copy when it is
        // made: the rows decoded before it came wait aside and are copied in.
        // Every other picture starts once its copy is made (they are posted
        // each to the front of the queue, so the smallest runs first), so its
        // rows go straight in: memory aside costs fresh pages, which the
        // smaller decodes would mostly fill before their copies came. Where the
        // renderer has no such copies, it makes room for the large ones while
        // they decode (the largest decodes longest, and its upload would
        // follow it); the smaller ones are uploaded in the time that leaves.
        m_roomsComing.clear();
        if (Texture* largest = m_needed.back(); pixelCount(*largest) >= kReservedPixels && !largest->isDecoding() &&
                                                largest->startDecodingForRoom(decoders(), /*urgent=*/true)) {
            m_roomsComing.push_back(largest);
        }
        bool rooms = true;
        for (auto it = m_needed.rbegin(); it != m_needed.rend(); ++it) {
            Texture* texture = *it;
            if (std::find(m_roomsComing.begin(), m_roomsComing.end(), texture) != m_roomsComing.end()) {
                const PixelRoom room = rooms ? renderer->openRoom(texture) : PixelRoom{};
                rooms = !room.empty();
                if (!texture->giveRoom(room) && rooms) {
                    renderer->dropRoom(texture);
                }
                continue;
            }
            if (!rooms || texture->isDecoding() || texture->isPlaceholder() || texture->hasPixelsInMemory()) {
                continue;
            }
            const PixelRoom room = renderer->openRoom(texture);
            rooms = !room.empty();
            if (rooms && !texture->startDecoding(decoders(), /*urgent=*/true, room)) {
                renderer->dropRoom(texture);
            }
        }
        for (Texture* texture : m_needed) {
            (void)texture->startDecoding(decoders(), /*urgent=*/true);
        }
        for (auto it = m_needed.rbegin(); it != m_needed.rend() && pixelCount(**it) >= kReservedPixels; ++it) {
            renderer->reserveTexture(*it);
        }
        uploadNeeded(*renderer);
        renderer->dropReserved();
        m_trimDue = true;
    }
    // The rest of the drawn tree: decoded behind the frames, a few at a time.
    // Those done are uploaded first (not in a frame that waited for pictures
    // on screen: the two would add up in that one frame; the next one takes
    // them); then more are started while the ones under way hold few pixels,
    // so decoded pictures never pile up waiting for their upload.
    // Nor in the frame right after one that waited (a scene's first frame,
    // after the scene change got its pictures ready): starting decodes then
    // would have the workers fault in fresh memory while that frame draws.
    const bool quiet = m_needed.empty() && !std::exchange(m_waitedLastTime, false);
    m_waitedLastTime = !m_needed.empty();
    const bool uploaded = quiet && uploadBackground() > 0;
    m_trimDue = m_trimDue || uploaded;
    const uint64_t frame = director->getFrameCount();
    size_t pixelsUnderWay = 0;
    for (const RefPtr<Texture>& texture : m_background) {
        pixelsUnderWay += pixelCount(*texture);
    }
    for (Texture* texture : m_frame.soon) {
        if (renderer->isTextureReady(texture)) {
            continue;
        }
        texture->setMayWaitIn(frame);
        // Not in a frame that waited for pictures, nor the one after (see
        // above): their decoders' buffers are let go first, so the two do not add up.
        const bool full = !quiet || (!m_background.empty() && pixelsUnderWay >= kBackgroundPixelsUnderWay);
        if (texture->isDecoding() || full) {
            continue;
        }
        const bool listed = std::any_of(m_background.begin(), m_background.end(),
                                        [texture](const RefPtr<Texture>& t) { return t.get() == texture; });
        if (!listed) {
            // A picture with nothing to decode (a placeholder) is listed too: it is uploaded in turn.
            (void)texture->startDecoding(decoders());
            m_background.emplace_back(texture);
            pixelsUnderWay += pixelCount(*texture);
        }
    }
#if defined(__GLIBC__)
    // Decoding leaves the decoders' freed buffers as holes between the
    // uploaded pictures in the heap, which stay resident until they are
    // handed back. That is done in the first quiet frame once the pictures
    // have all come (not in a frame that waited or uploaded).
    if (m_trimDue && quiet && !uploaded && m_background.empty() && m_waiting.empty()) {
        m_trimDue = false;
        malloc_trim(0);
    }
#endif
}

void TextureCache::uploadNeeded(Renderer& renderer) {
    size_t left = m_needed.size();
    while (left > 0) {
        bool uploaded = false;
        for (Texture*& texture : m_needed) {
            if (texture != nullptr && texture->isDecodeDone()) {
                texture->finishDecoding();
                PixelFacts facts;
                if (texture->roomFilled(facts)) {
                    renderer.closeRoom(texture, facts);
                } else {
                    // Not decoded into a room, or its decode failed (a placeholder now).
                    renderer.dropRoom(texture);
                    renderer.prepareTexture(texture);
                }
                texture = nullptr;
                --left;
                uploaded = true;
            }
        }
        if (uploaded || left == 0) {
            continue;
        }
        // Nothing done: wait for the smallest still decoding (the likeliest
        // to end first). The main thread does not decode here itself: it
        // would hold up the uploads of the pictures the workers finish.
        for (const Texture* texture : m_needed) {
            if (texture != nullptr) {
                texture->waitForDecode();
                break;
            }
        }
    }
}

size_t TextureCache::uploadBackground() {
    Renderer* renderer = Director::getInstance()->getRenderer();
    size_t pixels = 0;
    std::erase_if(m_background, [renderer, &pixels](const RefPtr<Texture>& texture) {
        if (renderer == nullptr || renderer->isTextureReady(texture.get())) {
            return true;
        }
        if (pixels >= kBackgroundPixelsPerFrame || !texture->isDecodeDone()) {
            return false;
        }
        texture->finishDecoding();
        renderer->prepareTexture(texture.get());
        pixels += pixelCount(*texture);
        return true;
    });
    return pixels;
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
    m_background.clear();
    m_textures.clear();
}

void TextureCache::removeTextureForKey(const std::string& name) { m_textures.erase(name); }

size_t TextureCache::removeUnusedTextures() {
    // A background decode nobody else wants any more is dropped with its picture.
    std::erase_if(m_background, [](const RefPtr<Texture>& texture) { return texture->getReferenceCount() == 2; });
    return std::erase_if(m_textures, [](const auto& entry) {
        const Texture* texture = entry.second.get();
        return texture->getReferenceCount() == 1 && texture->canReload();
    });
}

}  // namespace engine
