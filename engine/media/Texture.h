// A picture known by its flat file name: its size, where it was found, and its
// RGBA pixels while something still needs them. A missing or unreadable file
// gives a placeholder texture of a fixed size, which draws as a visible
// magenta box.
//
// A texture made from a file reads only the file's header and end at once, so
// its size is known while the scene is laid out; its pixels are decoded when
// something needs them: on a worker (startDecoding, then finishDecoding on the
// main thread, which the texture cache does for the director before a frame
// that draws the picture), or on the calling thread (getPixels). A renderer
// that has uploaded the pixels calls releasePixels(), so the picture is held
// once: by the renderer.
// Renderers that keep a copy register as copy holders and are told when the
// texture goes, so a copy never outlives its texture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/media/PictureDecoder.h"
#include "engine/media/PixelRoom.h"

namespace engine {

class WorkerPool;

class Texture : public Ref {
public:
    /// What keeps its own copy of a texture (a renderer's upload) and lets go
    /// of it when the texture is destroyed.
    class CopyHolder {
    public:
        virtual void textureGone(Texture* texture) = 0;

    protected:
        ~CopyHolder() = default;
    };

    /// The size a placeholder texture has.
    static constexpr Size kPlaceholderSize{64, 64};

    /// The picture file at `path`, known as `name`, decoded now when `decode`
    /// (else only its size is read, from the file's header, and its end is
    /// checked, so a file cut short counts as damaged). A file that is not a whole picture gives a
    /// placeholder and is reported once to FileUtils::reportUnusable (one log
    /// line, and it joins the missing assets).
    static Texture* createFromFile(const std::string& name, const std::string& path, bool decode = true);
    /// What is wrong with the picture file at `path` ("not a picture file",
    /// "the file is cut short", ...), or null when it looks whole. With
    /// `decode` its pixels are decoded too, which finds damage inside the file.
    [[nodiscard]] static const char* fileProblem(const std::string& path, bool decode);
    static Texture* createPlaceholder(const std::string& name);
    /// A texture from pixels already in memory (RGBA, row-major from the top).
    /// It keeps them: there is no file to read them again from.
    static Texture* createFromPixels(const std::string& name, int width, int height, std::vector<uint8_t> rgba);
    ~Texture() override;

    [[nodiscard]] const std::string& getName() const { return m_name; }
    [[nodiscard]] const std::string& getPath() const { return m_path; }
    [[nodiscard]] Size getContentSize() const { return m_size; }
    [[nodiscard]] bool isPlaceholder() const { return m_placeholder; }
    /// RGBA pixels, row-major from the top, decoded now if they are not in
    /// memory (a placeholder's are a magenta box). Valid until the pixels are
    /// released or the texture goes.
    [[nodiscard]] std::span<const uint8_t> getPixels();
    [[nodiscard]] bool hasPixelsInMemory() const { return m_decoded; }
    /// Starts decoding the pixels on `pool` (the worker reads the file) when
    /// they are not in memory and no decode is under way, ahead of the queued
    /// decodes when `urgent` (a frame waits for it); does nothing for a
    /// placeholder or a picture made in memory. Returns true when a decode is
    /// under way after the call. Given a `room` (a renderer's copy of this
    /// picture, of its size), a decode this call starts writes the pixels
    /// there instead of into the texture; the room must stay until
    /// finishDecoding(), and roomFilled() then tells whether it was filled.
    bool startDecoding(WorkerPool& pool, bool urgent = false, const PixelRoom& room = {});
    /// The same for a room the renderer makes while the worker already
    /// decodes: giveRoom() hands it over (the rows decoded before it came are
    /// copied in), and must be called before anything waits for this decode.
    bool startDecodingForRoom(WorkerPool& pool, bool urgent);
    /// Hands the room of a startDecodingForRoom() decode over; an empty room
    /// says none will come. True when the decode takes it (the room must then
    /// stay until finishDecoding()); false when it is not of this picture's
    /// size or no decode waits for one.
    bool giveRoom(const PixelRoom& room);
    /// True from startDecoding() until finishDecoding() has taken the pixels.
    [[nodiscard]] bool isDecoding() const { return m_decoding != nullptr; }
    /// True when finishDecoding() would not wait (nothing pending, or the worker is done).
    [[nodiscard]] bool isDecodeDone() const;
    /// Waits for the worker's decode (running queued decodes on this thread
    /// meanwhile) and takes its pixels. Pixels that cannot be decoded make the
    /// texture a placeholder of the size the game laid out with, reported once
    /// (one log line). Main thread only; does nothing when nothing is pending.
    void finishDecoding();
    /// After finishDecoding() of a decode given a room: true, with the
    /// pixels' facts, when the pixels went into it (the texture then holds
    /// none: the renderer's copy is the picture). Once per decode: a later call
    /// gives false. A room that was not filled holds nothing fit to draw (the
    /// texture is a placeholder then, reported once).
    bool roomFilled(PixelFacts& facts);
    /// Blocks until the worker's decode is done, running nothing on this
    /// thread meanwhile (finishDecoding() then takes the pixels at once).
    void waitForDecode() const;
    /// Frees the decoded pixels when they can be had again (from the file, or
    /// drawn again for a placeholder); pixels made in memory are kept.
    void releasePixels();
    /// False for a texture made from pixels in memory: dropping it from a
    /// cache would lose the picture.
    [[nodiscard]] bool canReload() const { return !m_fromMemory; }
    /// Marks the picture as one that frame `frame` may leave out while it is
    /// not uploaded: its nodes are off screen or fully transparent in that
    /// frame, so drawing nothing looks the same. Replaces the previous mark.
    void setMayWaitIn(uint64_t frame) { m_mayWaitIn = frame; }
    /// True when setMayWaitIn(frame) was the last mark.
    [[nodiscard]] bool mayWaitIn(uint64_t frame) const { return m_mayWaitIn == frame; }
    [[nodiscard]] int getPixelsWide() const { return static_cast<int>(m_size.width); }
    [[nodiscard]] int getPixelsHigh() const { return static_cast<int>(m_size.height); }

    /// Records that `holder` keeps a copy, found again by `handle`; replaces
    /// the holder's previous handle.
    void addCopyHolder(CopyHolder* holder, void* handle);
    /// The handle `holder` registered, or null.
    [[nodiscard]] void* copyHandle(const CopyHolder* holder) const;
    void removeCopyHolder(const CopyHolder* holder);

private:
    Texture() = default;
    void fillPlaceholderPixels();
    bool decodeFrom(const std::vector<unsigned char>& bytes);
    [[nodiscard]] std::span<const uint8_t> pixelsInMemory() const;

    // A decode on a worker: the file's bytes in, the pixels out. Shared with
    // the job, so a texture may go while its picture is still being decoded.
    struct Decoding;
    // Starts the worker's decode; `intoRoom`: into a room, given now (`room`) or by giveRoom().
    bool beginDecoding(WorkerPool& pool, bool urgent, bool intoRoom, const PixelRoom* room);

    struct Copy {
        CopyHolder* holder = nullptr;
        void* handle = nullptr;
    };

    std::string m_name;
    std::string m_path;
    Size m_size;
    bool m_placeholder = false;
    bool m_fromMemory = false;
    bool m_decoded = false;
    // The decoder's buffer (kept as it is, not copied); pixels made in memory
    // or drawn for a placeholder are in m_pixels.
    PixelBuffer m_decodedPixels;
    std::vector<uint8_t> m_pixels;
    std::vector<Copy> m_copies;
    std::shared_ptr<Decoding> m_decoding;
    // Set by finishDecoding() when a decode filled its room.
    std::optional<PixelFacts> m_roomFacts;
    // 0: never marked (frames are counted from 1).
    uint64_t m_mayWaitIn = 0;
};

}  // namespace engine
