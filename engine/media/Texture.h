// A picture known by its flat file name: its size, where it was found, and
// (decoded on first use, for renderers) its RGBA pixels. A missing or unreadable
// file gives a placeholder texture of a fixed size, which draws as a visible
// magenta box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture : public Ref {
public:
    /// The size a placeholder texture has.
    static constexpr Size kPlaceholderSize{64, 64};

    /// The picture file at `path`, known as `name`. A file that is not a whole
    /// picture gives a placeholder and is reported once to
    /// FileUtils::reportUnusable (one log line, and it joins the missing assets).
    static Texture* createFromFile(const std::string& name, const std::string& path);
    /// What is wrong with the picture file at `path` ("not a picture file",
    /// "the file is cut short", ...), or null when it looks whole. With
    /// `decode` its pixels are decoded too, which finds damage inside the file.
    [[nodiscard]] static const char* fileProblem(const std::string& path, bool decode);
    static Texture* createPlaceholder(const std::string& name);
    /// A texture from pixels already in memory (RGBA, row-major from the top).
    static Texture* createFromPixels(const std::string& name, int width, int height, std::vector<uint8_t> rgba);

    [[nodiscard]] const std::string& getName() const { return m_name; }
    [[nodiscard]] const std::string& getPath() const { return m_path; }
    [[nodiscard]] Size getContentSize() const { return m_size; }
    [[nodiscard]] bool isPlaceholder() const { return m_placeholder; }
    /// RGBA pixels, decoded on first call; a placeholder's are a magenta box.
    [[nodiscard]] const std::vector<uint8_t>& getPixels();
    [[nodiscard]] int getPixelsWide() const { return static_cast<int>(m_size.width); }
    [[nodiscard]] int getPixelsHigh() const { return static_cast<int>(m_size.height); }

    /// Lets a backend cache its own copy (a GPU texture); owned by the backend.
    void setBackendHandle(void* handle) { m_backendHandle = handle; }
    [[nodiscard]] void* getBackendHandle() const { return m_backendHandle; }

private:
    Texture() = default;
    void fillPlaceholderPixels();

    std::string m_name;
    std::string m_path;
    Size m_size;
    bool m_placeholder = false;
    bool m_decoded = false;
    std::vector<uint8_t> m_pixels;
    void* m_backendHandle = nullptr;
};

}  // namespace engine
