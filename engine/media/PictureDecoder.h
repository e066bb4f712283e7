// Turns a picture file's bytes into RGBA pixels (8 bits a channel, rows from
// the top, no padding). PNG files are decoded by libspng straight into a
// buffer of ours; a file libspng refuses, or another kind of picture, goes to
// stb_image. Either way the pixels are in one buffer of picture memory
// (engine/core/PictureMemory: a large picture's buffer is mapped on its own,
// in large pages), freed with freePictureMemory.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "engine/core/PictureMemory.h"
#include "engine/media/PixelRoom.h"

namespace engine {

struct FreePixels {
    void operator()(unsigned char* pixels) const { freePictureMemory(pixels); }
};
using PixelBuffer = std::unique_ptr<unsigned char[], FreePixels>;

struct DecodedPicture {
    PixelBuffer pixels;  // null when the bytes are not a picture both decoders take
    int width = 0;
    int height = 0;
};

/// The largest picture decoded, in pixels a side: a header that claims more is
/// refused rather than given gigabytes.
constexpr uint32_t kMostPictureSide = 16384;

/// Decodes `bytes` to RGBA. Thread-safe: workers decode side by side.
[[nodiscard]] DecodedPicture decodePicture(std::span<const unsigned char> bytes);

/// Decodes `bytes` into `room`, which must have the picture's size, in the
/// room's byte order, and gives the pixels' facts. False when the bytes are
/// not a picture of that size that a decoder takes: the room then holds
/// nothing fit to draw. Thread-safe.
[[nodiscard]] bool decodePictureInto(std::span<const unsigned char> bytes, const PixelRoom& room, PixelFacts& facts);

/// A renderer's room for a picture that is made on the main thread while a
/// worker already decodes the picture: the rows decoded before it comes are
/// kept aside and copied in when it does. The first arrive() counts.
class ComingRoom {
public:
    /// Hands the room over (an empty room: none will come). False when one had come already.
    bool arrive(const PixelRoom& room);
    /// The room once it has come (possibly empty), or null; never waits.
    [[nodiscard]] const PixelRoom* peek() const;
    /// The room, waiting for it; after a few seconds without one, an empty room.
    [[nodiscard]] PixelRoom wait();

private:
    std::mutex m_mutex;
    std::condition_variable m_came;
    std::atomic<bool> m_arrived{false};
    PixelRoom m_room;
};

/// What became of a picture decoded for a coming room.
enum class IntoRoom {
    Filled,  // the room holds the picture, in its byte order
    Aside,   // no room of the picture's size came: the RGBA picture is in `aside`
    Failed,  // the bytes are not a picture a decoder takes
};

/// Decodes `bytes` for a room that may come while it decodes, and gives the
/// pixels' facts. A PNG that is not interlaced is decoded a row at a time,
/// each row straight into the room once it is there; anything else is decoded
/// whole and then copied in. Thread-safe.
[[nodiscard]] IntoRoom decodePictureIntoComingRoom(std::span<const unsigned char> bytes, ComingRoom& coming,
                                                   PixelFacts& facts, DecodedPicture& aside);

/// The same with libspng alone (null pixels when it refuses the bytes), for
/// tests and the fuzz target that compare the two decoders.
[[nodiscard]] DecodedPicture decodePng(std::span<const unsigned char> bytes);

}  // namespace engine
