#include "engine/media/Texture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/media/PictureDecoder.h"

namespace engine {
namespace {

// A PNG file starts with this signature and, when whole, ends with its IEND
// chunk. Reading the size only looks at the header, so the end is checked
// too: a file cut short then counts as damaged, not as a picture of its size.
constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<unsigned char, 12> kPngEnd{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};

bool isCutShortPng(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < kPngSignature.size() || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin())) {
        return false;
    }
    return bytes.size() < kPngSignature.size() + kPngEnd.size() ||
           !std::equal(kPngEnd.begin(), kPngEnd.end(), bytes.end() - static_cast<std::ptrdiff_t>(kPngEnd.size()));
}

// Read in one go when the size is known (a scene reads a hundred pictures
// while it is built); a file whose size cannot be told is read as a stream.
// Reads up to `count` bytes at `offset` of an open file; fewer at its end.
size_t readAt(int fd, unsigned char* into, size_t count, off_t offset) {
    size_t filled = 0;
    while (filled < count) {
        const ssize_t got = ::pread(fd, into + filled, count - filled, offset + static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    return filled;
}

// The file's bytes from an open file of `size` bytes.
std::vector<unsigned char> readWhole(int fd, off_t size) {
    std::vector<unsigned char> bytes(static_cast<size_t>(std::max<off_t>(size, 0)));
    bytes.resize(readAt(fd, bytes.data(), bytes.size(), 0));
    return bytes;
}

// An open file with its size, closed when it goes; plain POSIX calls, since
// a scene opens hundreds of pictures and a stream costs far more to set up.
struct OpenFile {
    explicit OpenFile(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat status {};
        if (fd >= 0 && ::fstat(fd, &status) == 0) {
            size = status.st_size;
        }
    }
    ~OpenFile() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd = -1;
    off_t size = 0;
};

std::vector<unsigned char> readWholeFile(const std::string& path) {
    const OpenFile file(path);
    return file.fd < 0 ? std::vector<unsigned char>() : readWhole(file.fd, file.size);
}

int byteCount(const std::vector<unsigned char>& bytes) {
    return static_cast<int>(std::min<size_t>(bytes.size(), static_cast<size_t>(INT32_MAX)));
}

// What telling a picture's size and wholeness takes: the file's start (its
// header) and its last bytes, joined; the whole file when it is small or its
// start does not tell the size.
constexpr size_t kHeadBytes = 4 * 1024;
std::vector<unsigned char> readHeadAndEnd(const std::string& path) {
    const OpenFile file(path);
    if (file.fd < 0) {
        return {};
    }
    if (file.size <= static_cast<off_t>(kHeadBytes + kPngEnd.size())) {
        return readWhole(file.fd, file.size);
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(kHeadBytes) + kPngEnd.size());
    const bool whole = readAt(file.fd, bytes.data(), kHeadBytes, 0) == kHeadBytes &&
                       readAt(file.fd, bytes.data() + kHeadBytes, kPngEnd.size(),
                              file.size - static_cast<off_t>(kPngEnd.size())) == kPngEnd.size();
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!whole || stbi_info_from_memory(bytes.data(), static_cast<int>(kHeadBytes), &width, &height, &channels) == 0) {
        return readWhole(file.fd, file.size);
    }
    return bytes;
}

std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

// What is wrong with a picture file's bytes, or null; its size goes to `width` and `height`.
const char* pictureProblem(const std::vector<unsigned char>& bytes, int& width, int& height) {
    int channels = 0;
    if (bytes.empty() || stbi_info_from_memory(bytes.data(), byteCount(bytes), &width, &height, &channels) == 0 ||
        width <= 0 || height <= 0) {
        return "not a picture file";
    }
    if (isCutShortPng(bytes)) {
        return "the file is cut short";
    }
    return nullptr;
}

}  // namespace

struct Texture::Decoding {
    WorkerPool* pool = nullptr;
    // The worker reads the file itself.
    std::string path;
    // When set, the pixels go into the room that comes here (see startDecoding).
    bool intoRoom = false;
    ComingRoom room;
    std::mutex mutex;
    std::condition_variable finished;
    // Written by the worker under the mutex; read after `done`.
    bool done = false;
    DecodedPicture picture;
    bool roomFilled = false;
    PixelFacts facts;

    void decode() {
        DecodedPicture decoded;
        bool filled = false;
        PixelFacts found;
        {
            const std::vector<unsigned char> bytes = readWholeFile(path);
            if (!bytes.empty() && intoRoom) {
                filled = decodePictureIntoComingRoom(bytes, room, found, decoded) == IntoRoom::Filled;
            } else if (!bytes.empty()) {
                decoded = decodePicture(bytes);
            }
        }
        {
            std::lock_guard lock(mutex);
            picture = std::move(decoded);
            roomFilled = filled;
            facts = found;
            done = true;
        }
        finished.notify_all();
    }
};

Texture::~Texture() {
    // A worker waiting for a room that can no longer come goes on without it.
    if (m_decoding != nullptr && m_decoding->intoRoom) {
        (void)m_decoding->room.arrive({});
    }
    // Copies go with the texture; a holder may remove itself while told.
    const std::vector<Copy> copies = std::move(m_copies);
    for (const Copy& copy : copies) {
        copy.holder->textureGone(this);
    }
}

const char* Texture::fileProblem(const std::string& path, bool decode) {
    const std::vector<unsigned char> bytes = readWholeFile(path);
    int width = 0;
    int height = 0;
    if (const char* problem = pictureProblem(bytes, width, height)) {
        return problem;
    }
    if (decode && decodePicture(bytes).pixels == nullptr) {
        return "the picture data is damaged";
    }
    return nullptr;
}

Texture* Texture::createFromFile(const std::string& name, const std::string& path, bool decode) {
    const std::vector<unsigned char> bytes = decode ? readWholeFile(path) : readHeadAndEnd(path);
    int width = 0;
    int height = 0;
    const char* problem = pictureProblem(bytes, width, height);
    auto* texture = new Texture();
    texture->m_name = name;
    texture->m_path = path;
    texture->m_size = {static_cast<float>(width), static_cast<float>(height)};
    texture->autorelease();
    if (problem == nullptr && decode && !texture->decodeFrom(bytes)) {
        problem = "the picture cannot be decoded";
    }
    if (problem != nullptr) {
        Director::getInstance()->getFileUtils()->reportUnusable("texture", name,
                                                                std::string(problem) + ", in " + folderOf(path));
        texture->m_path.clear();
        texture->m_size = kPlaceholderSize;
        texture->m_placeholder = true;
    }
    return texture;
}

bool Texture::startDecoding(WorkerPool& pool, bool urgent, const PixelRoom& room) {
    const bool fits = !room.empty() && room.width == getPixelsWide() && room.height == getPixelsHigh();
    return beginDecoding(pool, urgent, fits, fits ? &room : nullptr);
}

bool Texture::startDecodingForRoom(WorkerPool& pool, bool urgent) {
    return m_decoding == nullptr && beginDecoding(pool, urgent, /*intoRoom=*/true, nullptr);
}

bool Texture::beginDecoding(WorkerPool& pool, bool urgent, bool intoRoom, const PixelRoom* room) {
    if (m_decoding != nullptr) {
        return true;
    }
    if (m_decoded || m_placeholder || m_fromMemory || m_path.empty()) {
        return false;
    }
    auto decoding = std::make_shared<Decoding>();
    decoding->pool = &pool;
    decoding->path = m_path;
    decoding->intoRoom = intoRoom;
    if (room != nullptr) {
        (void)decoding->room.arrive(*room);
    }
    m_decoding = decoding;
    pool.post([decoding] { decoding->decode(); }, urgent);
    return true;
}

bool Texture::giveRoom(const PixelRoom& room) {
    if (m_decoding == nullptr || !m_decoding->intoRoom) {
        return false;
    }
    const bool fits = !room.empty() && room.width == getPixelsWide() && room.height == getPixelsHigh();
    return m_decoding->room.arrive(fits ? room : PixelRoom{}) && fits;
}

bool Texture::isDecodeDone() const {
    if (m_decoding == nullptr) {
        return true;
    }
    std::lock_guard lock(m_decoding->mutex);
    return m_decoding->done;
}

void Texture::waitForDecode() const {
    if (m_decoding != nullptr) {
        std::unique_lock lock(m_decoding->mutex);
        m_decoding->finished.wait(lock, [this] { return m_decoding->done; });
    }
}

void Texture::finishDecoding() {
    if (m_decoding == nullptr) {
        return;
    }
    const std::shared_ptr<Decoding> decoding = std::move(m_decoding);
    // A room not handed over by now will not come: the worker keeps the
    // pixels aside rather than wait for it.
    if (decoding->intoRoom) {
        (void)decoding->room.arrive({});
    }
    // Help with the queue rather than sit idle: this picture's job, or one
    // queued before it, runs here.
    auto done = [&decoding] {
        std::lock_guard lock(decoding->mutex);
        return decoding->done;
    };
    while (!done() && decoding->pool->runOne()) {
    }
    std::unique_lock lock(decoding->mutex);
    decoding->finished.wait(lock, [&decoding] { return decoding->done; });
    if (decoding->roomFilled) {
        m_roomFacts = decoding->facts;
        return;
    }
    DecodedPicture& picture = decoding->picture;
    if (picture.pixels != nullptr && picture.width == getPixelsWide() && picture.height == getPixelsHigh()) {
        m_decodedPixels = std::move(picture.pixels);
        m_decoded = true;
        return;
    }
    // The size the scene was laid out with stays; only the look is a placeholder.
    Director::getInstance()->getFileUtils()->reportUnusable(
        "texture", m_name, std::string("the picture cannot be decoded, in ") + folderOf(m_path));
    m_path.clear();
    m_placeholder = true;
}

bool Texture::roomFilled(PixelFacts& facts) {
    if (!m_roomFacts) {
        return false;
    }
    facts = *std::exchange(m_roomFacts, std::nullopt);
    return true;
}

Texture* Texture::createPlaceholder(const std::string& name) {
    auto* texture = new Texture();
    texture->m_name = name;
    texture->m_size = kPlaceholderSize;
    texture->m_placeholder = true;
    texture->autorelease();
    return texture;
}

Texture* Texture::createFromPixels(const std::string& name, int width, int height, std::vector<uint8_t> rgba) {
    auto* texture = new Texture();
    texture->m_name = name;
    texture->m_fromMemory = true;
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        log("texture \"%s\": pixel data does not match its size; using a placeholder", name.c_str());
        texture->m_size = kPlaceholderSize;
        texture->m_placeholder = true;
    } else {
        texture->m_size = {static_cast<float>(width), static_cast<float>(height)};
        texture->m_pixels = std::move(rgba);
        texture->m_decoded = true;
    }
    texture->autorelease();
    return texture;
}

bool Texture::decodeFrom(const std::vector<unsigned char>& bytes) {
    DecodedPicture picture = decodePicture(bytes);
    if (picture.pixels == nullptr || picture.width != getPixelsWide() || picture.height != getPixelsHigh()) {
        return false;
    }
    m_decodedPixels = std::move(picture.pixels);
    m_decoded = true;
    return true;
}

std::span<const uint8_t> Texture::pixelsInMemory() const {
    if (m_decodedPixels) {
        return {m_decodedPixels.get(), static_cast<size_t>(getPixelsWide()) * static_cast<size_t>(getPixelsHigh()) * 4};
    }
    return m_pixels;
}

void Texture::fillPlaceholderPixels() {
    const int w = getPixelsWide();
    const int h = getPixelsHigh();
    m_pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool border = x < 3 || y < 3 || x >= w - 3 || y >= h - 3 || x == y || x == w - 1 - y;
            uint8_t* p = &m_pixels[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            p[0] = border ? 40 : 255;
            p[1] = 0;
            p[2] = border ? 40 : 255;
            p[3] = 255;
        }
    }
    m_decoded = true;
}

std::span<const uint8_t> Texture::getPixels() {
    finishDecoding();
    if (m_decoded) {
        return pixelsInMemory();
    }
    if (m_placeholder) {
        fillPlaceholderPixels();
        return m_pixels;
    }
    if (!decodeFrom(readWholeFile(m_path))) {
        // The file changed or went since it was read: keep the size the game
        // has laid out with; only the look is a placeholder.
        logWarning("texture \"%s\" in %s cannot be decoded; drawing a placeholder", m_name.c_str(),
                   folderOf(m_path).c_str());
        m_placeholder = true;
        fillPlaceholderPixels();
    }
    return pixelsInMemory();
}

void Texture::releasePixels() {
    if (m_fromMemory || !m_decoded) {
        return;
    }
    m_decodedPixels.reset();
    m_pixels = std::vector<uint8_t>();
    m_decoded = false;
}

void Texture::addCopyHolder(CopyHolder* holder, void* handle) {
    for (Copy& copy : m_copies) {
        if (copy.holder == holder) {
            copy.handle = handle;
            return;
        }
    }
    m_copies.push_back({holder, handle});
}

void* Texture::copyHandle(const CopyHolder* holder) const {
    for (const Copy& copy : m_copies) {
        if (copy.holder == holder) {
            return copy.handle;
        }
    }
    return nullptr;
}

void Texture::removeCopyHolder(const CopyHolder* holder) {
    std::erase_if(m_copies, [holder](const Copy& copy) { return copy.holder == holder; });
}

}  // namespace engine
