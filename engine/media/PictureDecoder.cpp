#include "engine/media/PictureDecoder.h"

#include <spng.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <optional>

namespace engine {
namespace {

struct FreeContext {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

DecodedPicture decodeWithStb(std::span<const unsigned char> bytes) {
    DecodedPicture picture;
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        return picture;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (data == nullptr) {
        return picture;
    }
    if (width <= 0 || height <= 0 || static_cast<uint32_t>(width) > kMostPictureSide ||
        static_cast<uint32_t>(height) > kMostPictureSide) {
        stbi_image_free(data);
        return picture;
    }
    // stb's buffer comes from its own allocator: moved into one of ours, so
    // every picture is freed the same way.
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    PixelBuffer pixels(static_cast<unsigned char*>(allocatePictureMemory(size)));
    if (pixels != nullptr) {
        std::memcpy(pixels.get(), data, size);
        picture = {std::move(pixels), width, height};
    }
    stbi_image_free(data);
    return picture;
}

using PngContext = std::unique_ptr<spng_ctx, FreeContext>;

// A libspng decoder over `bytes` with the picture's header read into
// `header`, and the size its RGBA pixels take into `size`; null when libspng
// refuses the bytes.
PngContext openPng(std::span<const unsigned char> bytes, spng_ihdr& header, size_t& size) {
    // The checksums are not checked (stb does not either): a damaged file
    // shows as data that does not inflate or ends too soon, which both refuse.
    PngContext context(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
    if (context == nullptr || spng_set_crc_action(context.get(), SPNG_CRC_USE, SPNG_CRC_USE) != 0 ||
        spng_set_image_limits(context.get(), kMostPictureSide, kMostPictureSide) != 0 ||
        spng_set_png_buffer(context.get(), bytes.data(), bytes.size()) != 0 ||
        spng_get_ihdr(context.get(), &header) != 0 ||
        spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &size) != 0 ||
        size != static_cast<size_t>(header.width) * header.height * 4) {
        return nullptr;
    }
    return context;
}

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool isPng(std::span<const unsigned char> bytes) {
    return bytes.size() >= sizeof(kSignature) &&
           std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

bool fits(const PixelRoom& room, int width, int height) {
    return !room.empty() && room.width == width && room.height == height && room.pitch >= width * 4;
}

// A picture's rows on their way into a room that may still be coming: each
// row goes straight into the room once it is there, and before that into a
// buffer aside, whose rows are copied in when the room comes. Every row's
// facts are gathered as it is decoded (as RGBA), and it is put in the room's
// byte order while it is still in the cache.
class RowsIntoRoom {
public:
    RowsIntoRoom(ComingRoom& coming, int width, int height)
        : m_coming(coming), m_width(width), m_height(height), m_rowBytes(static_cast<size_t>(width) * 4) {}

    // Where row `y` goes; null when there is no memory for it.
    uint8_t* rowFor(int y) {
        if (!m_hasRoom && !m_noRoom) {
            if (const PixelRoom* room = m_coming.peek()) {
                take(*room);
            }
        }
        if (m_hasRoom) {
            return m_room.pixels + static_cast<ptrdiff_t>(y) * m_room.pitch;
        }
        if (m_aside == nullptr) {
            m_aside.reset(
                static_cast<unsigned char*>(allocatePictureMemory(m_rowBytes * static_cast<size_t>(m_height))));
        }
        return m_aside == nullptr ? nullptr : m_aside.get() + static_cast<size_t>(y) * m_rowBytes;
    }

    // Row `y`, given by rowFor(), now holds its RGBA pixels.
    void rowDone(int y, uint8_t* row) {
        m_gatherer.addRow(row, m_width);
        if (m_hasRoom) {
            inRoomOrder(row);
        } else {
            m_asideRows = y + 1;
        }
    }

    // Every row is done: into the room, waited for if it has not come, or aside.
    IntoRoom finish(PixelFacts& facts, DecodedPicture& aside) {
        if (!m_hasRoom && !m_noRoom) {
            take(m_coming.wait());
        }
        facts = m_gatherer.facts();
        if (m_hasRoom) {
            return IntoRoom::Filled;
        }
        aside = {std::move(m_aside), m_width, m_height};
        return aside.pixels != nullptr ? IntoRoom::Aside : IntoRoom::Failed;
    }

private:
    void take(const PixelRoom& room) {
        if (!fits(room, m_width, m_height)) {
            m_noRoom = true;
            return;
        }
        m_room = room;
        m_hasRoom = true;
        for (int y = 0; y < m_asideRows; ++y) {
            uint8_t* row = m_room.pixels + static_cast<ptrdiff_t>(y) * m_room.pitch;
            std::memcpy(row, m_aside.get() + static_cast<size_t>(y) * m_rowBytes, m_rowBytes);
            inRoomOrder(row);
        }
        m_aside.reset();
    }

    void inRoomOrder(uint8_t* row) const {
        if (m_room.bgra) {
            swapRedAndBlue(row, m_width);
        }
    }

    ComingRoom& m_coming;
    const int m_width;
    const int m_height;
    const size_t m_rowBytes;
    PixelRoom m_room;
    bool m_hasRoom = false;
    bool m_noRoom = false;
    PixelBuffer m_aside;
    int m_asideRows = 0;
    PixelFactsGatherer m_gatherer;
};

// A PNG that is not interlaced, a row at a time; false when libspng refuses
// it or its data (a damaged file), or it is interlaced (its rows come more
// than once, in passes).
bool decodePngByRows(std::span<const unsigned char> bytes, ComingRoom& coming, std::optional<RowsIntoRoom>& rows) {
    spng_ihdr header{};
    size_t size = 0;
    const PngContext context = openPng(bytes, header, size);
    if (context == nullptr || header.interlace_method != 0 ||
        spng_decode_image(context.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE) != 0) {
        return false;
    }
    const auto width = static_cast<int>(header.width);
    const auto height = static_cast<int>(header.height);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    rows.emplace(coming, width, height);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = rows->rowFor(y);
        const int result = row == nullptr ? SPNG_EMEM : spng_decode_row(context.get(), row, rowBytes);
        // The last row ends the image.
        if (result != 0 && !(result == SPNG_EOI && y == height - 1)) {
            return false;
        }
        rows->rowDone(y, row);
    }
    return true;
}

}  // namespace

DecodedPicture decodePng(std::span<const unsigned char> bytes) {
    DecodedPicture picture;
    spng_ihdr header{};
    size_t size = 0;
    const PngContext context = openPng(bytes, header, size);
    if (context == nullptr) {
        return picture;
    }
    PixelBuffer pixels(static_cast<unsigned char*>(allocatePictureMemory(size)));
    if (pixels == nullptr ||
        spng_decode_image(context.get(), pixels.get(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0) {
        return picture;
    }
    picture = {std::move(pixels), static_cast<int>(header.width), static_cast<int>(header.height)};
    return picture;
}

bool ComingRoom::arrive(const PixelRoom& room) {
    {
        std::lock_guard lock(m_mutex);
        if (m_arrived.load(std::memory_order_relaxed)) {
            return false;
        }
        m_room = room;
        m_arrived.store(true, std::memory_order_release);
    }
    m_came.notify_all();
    return true;
}

const PixelRoom* ComingRoom::peek() const { return m_arrived.load(std::memory_order_acquire) ? &m_room : nullptr; }

PixelRoom ComingRoom::wait() {
    // The main thread hands every room over before it waits for any decode;
    // the time limit only keeps a worker from waiting for ever on a mistake.
    std::unique_lock lock(m_mutex);
    if (m_came.wait_for(lock, std::chrono::seconds(5), [this] { return m_arrived.load(std::memory_order_relaxed); })) {
        return m_room;
    }
    return {};
}

IntoRoom decodePictureIntoComingRoom(std::span<const unsigned char> bytes, ComingRoom& coming, PixelFacts& facts,
                                     DecodedPicture& aside) {
    if (std::optional<RowsIntoRoom> rows; isPng(bytes) && decodePngByRows(bytes, coming, rows)) {
        return rows->finish(facts, aside);
    }
    // Interlaced, refused by libspng, or another kind of picture: decoded
    // whole by whichever decoder takes it, then copied into the room.
    DecodedPicture picture = decodePicture(bytes);
    if (picture.pixels == nullptr) {
        return IntoRoom::Failed;
    }
    const PixelRoom room = coming.wait();
    if (!fits(room, picture.width, picture.height)) {
        facts = factsOfPixels(picture.pixels.get(), picture.width, picture.height, picture.width * 4);
        aside = std::move(picture);
        return IntoRoom::Aside;
    }
    ComingRoom here;
    (void)here.arrive(room);
    RowsIntoRoom rows(here, picture.width, picture.height);
    const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y) {
        uint8_t* row = rows.rowFor(y);
        std::memcpy(row, picture.pixels.get() + static_cast<size_t>(y) * rowBytes, rowBytes);
        rows.rowDone(y, row);
    }
    return rows.finish(facts, aside);
}

bool decodePictureInto(std::span<const unsigned char> bytes, const PixelRoom& room, PixelFacts& facts) {
    if (room.empty() || room.width <= 0 || room.height <= 0 || room.pitch < room.width * 4) {
        return false;
    }
    ComingRoom coming;
    (void)coming.arrive(room);
    DecodedPicture aside;
    return decodePictureIntoComingRoom(bytes, coming, facts, aside) == IntoRoom::Filled;
}

DecodedPicture decodePicture(std::span<const unsigned char> bytes) {
    if (isPng(bytes)) {
        if (DecodedPicture picture = decodePng(bytes); picture.pixels != nullptr) {
            return picture;
        }
    }
    return decodeWithStb(bytes);
}

}  // namespace engine
