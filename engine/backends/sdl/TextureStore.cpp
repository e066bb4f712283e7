/*
 * Keeps one SDL copy per engine texture and frees it when the texture goes or the store is
 * cleared. A copy is made by get() on first use, by upload() ahead of drawing, or by a caller
 * writing into a locked SDL texture between openRoom() and closeRoom(). An SDL texture may start
 * in the reserved list, move to the open list, and end in an entry; whichever holds it is
 * responsible for destroying it. Finished entries are also registered with their Texture, so get()
 * finds them through copyHandle().
 */
#include "engine/backends/sdl/TextureStore.h"

#include <algorithm>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/PictureMemory.h"

namespace engine::sdl {
namespace {

// SDL allocates the software renderer's textures (and its own smaller
// blocks) through picture memory, so a large texture is mapped in large
// pages as a decoder's buffer is: a scene's first frame makes some 15 MB of
// them. Set before main, while SDL has allocated nothing (it must free every
// block with the functions that made it).
const bool g_pictureMemoryForSdl = [] {
    if (SDL_GetNumAllocations() != 0) {
        return false;
    }
    return SDL_SetMemoryFunctions(allocatePictureMemory, allocateZeroedPictureMemory, reallocatePictureMemory,
                                  freePictureMemory) == 0;
}();

// Resets the whole record, so the size and pixel facts do not outlive the SDL texture and a second
// call does nothing.
void destroyCopy(GpuTexture& gpu) {
    if (gpu.texture != nullptr) {
        SDL_DestroyTexture(gpu.texture);
        gpu = GpuTexture{};
    }
}

}  // namespace

// With a null renderer or a failed query the software flag stays false, which selects static
// textures and makes openRoom() refuse.
TextureStore::TextureStore(SDL_Renderer* renderer) : m_renderer(renderer) {
    SDL_RendererInfo info{};
    m_software =
        renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Texture* TextureStore::makeTexture(int width, int height) const {
    // Streaming access is what lets fill() and openRoom() lock the texture.
    if (m_software) {
        return SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, the layout fill() is
    // given, so the update needs no reordering.
    return SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
}

void TextureStore::fill(SDL_Texture* texture, std::span<const uint8_t> pixels, int width, int height) const {
    if (m_software) {
        // The software renderer's locked texture is its picture itself: the
        // pixels are reordered straight into it, in one pass.
        void* into = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &into, &pitch) == 0) {
            // Source rows are tightly packed (100 pixels wide is 400 bytes), while the destination
            // must step by the pitch SDL returned, which may be larger.
            SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4, SDL_PIXELFORMAT_ARGB8888,
                              into, pitch);
            SDL_UnlockTexture(texture);
        }
        return;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
}

TextureStore::~TextureStore() {
    // Open rooms are still locked and are in neither the reserved list nor the entries, so the two
    // calls below would not reach them.
    for (const auto& [texture, made] : m_open) {
        SDL_UnlockTexture(made);
        SDL_DestroyTexture(made);
    }
    m_open.clear();
    dropReserved();
    clear();
}

// Failure to allocate is silent: makeCopy() or openRoom() finds no reservation and allocates for
// itself.
void TextureStore::reserve(const Texture* texture) {
    const int width = texture->getPixelsWide();
    const int height = texture->getPixelsHigh();
    auto listed = [texture](const auto& r) { return r.first == texture; };
    if (has(texture) || width <= 0 || height <= 0 || std::any_of(m_reserved.begin(), m_reserved.end(), listed) ||
        std::any_of(m_open.begin(), m_open.end(), listed)) {
        return;
    }
    if (SDL_Texture* made = makeTexture(width, height)) {
        m_reserved.emplace_back(texture, made);
    }
}

void TextureStore::dropReserved() {
    for (const auto& [texture, made] : m_reserved) {
        SDL_DestroyTexture(made);
    }
    m_reserved.clear();
}

// The result may have a null SDL texture, for a null argument, a postponed picture or a failed
// upload. A failed upload is stored like any other entry, so it is logged once and not retried on
// every frame.
const GpuTexture& TextureStore::get(Texture* texture) {
    if (texture == nullptr) {
        return m_none;
    }
    if (auto* gpu = static_cast<GpuTexture*>(texture->copyHandle(this)); gpu != nullptr) {
        return *gpu;
    }
    // Nothing of it shows in this frame: it is decoded behind the frames.
    if (const uint64_t frame = Director::getInstance()->getPreparedFrame(); frame != 0 && texture->mayWaitIn(frame)) {
        // Nothing is stored here, so a later call can still make the copy.
        return m_none;
    }
    return makeCopy(texture);
}

void TextureStore::upload(Texture* texture) {
    if (texture != nullptr && !has(texture)) {
        (void)makeCopy(texture);
    }
}

// Hands ownership to the caller, who must keep or destroy the result.
SDL_Texture* TextureStore::takeReserved(const Texture* texture) {
    auto it =
        std::find_if(m_reserved.begin(), m_reserved.end(), [texture](const auto& r) { return r.first == texture; });
    if (it == m_reserved.end()) {
        return nullptr;
    }
    SDL_Texture* reserved = it->second;
    m_reserved.erase(it);
    return reserved;
}

GpuTexture& TextureStore::makeCopy(Texture* texture) {
    const std::span<const uint8_t> pixels = texture->getPixels();
    const int width = texture->getPixelsWide();
    const int height = texture->getPixelsHigh();
    SDL_Texture* reserved = takeReserved(texture);
    SDL_Texture* made = nullptr;
    PixelFacts facts;
    // A 64 x 32 picture must have 64 * 32 * 4 = 8192 bytes; any other size leaves no copy and
    // keepCopy() records a failure. The casts come before the multiplication because 32768 x 32768
    // x 4 would overflow an int.
    if (width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        // The exchange nulls the reservation once used, so the cleanup below destroys it only when
        // it was not taken.
        made = reserved != nullptr ? std::exchange(reserved, nullptr) : makeTexture(width, height);
        if (made != nullptr) {
            fill(made, pixels, width, height);
            // The facts must be read now, since keepCopy() releases the decoded pixels.
            facts = factsOfPixels(pixels.data(), width, height, width * 4);
        }
    }
    if (reserved != nullptr) {
        SDL_DestroyTexture(reserved);
    }
    return keepCopy(texture, made, facts);
}

GpuTexture& TextureStore::keepCopy(Texture* texture, SDL_Texture* made, const PixelFacts& facts) {
    // Allocated separately because the Texture keeps its raw address, which must not change when
    // the map grows or the pointer is moved into it.
    auto entry = std::make_unique<GpuTexture>();
    if (made == nullptr) {
        log("renderer: picture \"%s\" (%d x %d) could not be uploaded: %s", texture->getName().c_str(),
            texture->getPixelsWide(), texture->getPixelsHigh(), SDL_GetError());
    } else {
        SDL_SetTextureScaleMode(made, m_smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        entry->texture = made;
        entry->width = texture->getPixelsWide();
        entry->height = texture->getPixelsHigh();
        entry->opaque = facts.opaque;
        entry->oneColour = facts.oneColour;
        entry->colour = facts.colour;
        // The renderer has its own copy now.
        texture->releasePixels();
    }
    GpuTexture& stored = *entry;
    texture->addCopyHolder(this, entry.get());
    m_entries.emplace(texture, std::move(entry));
    return stored;
}

PixelRoom TextureStore::openRoom(const Texture* texture) {
    const int width = texture->getPixelsWide();
    const int height = texture->getPixelsHigh();
    // The copies are ARGB words; as bytes that is blue first only on a little-endian machine.
    constexpr bool kBlueFirst = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    if (!m_software || !kBlueFirst || has(texture) || width <= 0 || height <= 0 ||
        std::any_of(m_open.begin(), m_open.end(), [texture](const auto& r) { return r.first == texture; })) {
        return {};
    }
    // The reservation is used up here even if locking then fails; a later makeCopy() allocates
    // afresh.
    SDL_Texture* made = takeReserved(texture);
    if (made == nullptr) {
        made = makeTexture(width, height);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (made == nullptr || SDL_LockTexture(made, nullptr, &pixels, &pitch) != 0) {
        if (made != nullptr) {
            SDL_DestroyTexture(made);
        }
        return {};
    }
    m_open.emplace_back(texture, made);
    // An ARGB word 0xAARRGGBB lies in little-endian memory as BB GG RR AA, hence the blue-first
    // flag.
    return {static_cast<uint8_t*>(pixels), pitch, width, height, /*bgra=*/true};
}

// The facts come from whoever filled the room, as the pixels are not read back here. The room's
// pointer is invalid after the unlock.
void TextureStore::closeRoom(Texture* texture, const PixelFacts& facts) {
    auto it = std::find_if(m_open.begin(), m_open.end(), [texture](const auto& r) { return r.first == texture; });
    if (it == m_open.end()) {
        return;
    }
    SDL_Texture* made = it->second;
    m_open.erase(it);
    SDL_UnlockTexture(made);
    (void)keepCopy(texture, made, facts);
}

// Leaves no entry behind, so the picture can still be copied the ordinary way.
void TextureStore::dropRoom(const Texture* texture) {
    auto it = std::find_if(m_open.begin(), m_open.end(), [texture](const auto& r) { return r.first == texture; });
    if (it != m_open.end()) {
        SDL_UnlockTexture(it->second);
        SDL_DestroyTexture(it->second);
        m_open.erase(it);
    }
}

void TextureStore::textureGone(Texture* texture) {
    if (auto it = m_entries.find(texture); it != m_entries.end()) {
        destroyCopy(*it->second);
        m_entries.erase(it);
    }
}

// Reserved and open textures need no update, since keepCopy() applies the current mode when they
// become entries.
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
