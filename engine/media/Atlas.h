// A texture atlas read from the common text format that 2D packing tools write
// next to their page pictures: one or more pages (a picture name and its header
// lines) each followed by named regions (a name line and indented "key: value"
// lines). Skeletons look their region attachments up here by name.
//
// The atlas owns plain value data only (names, rectangles in page pixels); it
// never loads the page pictures, so it works headless. Reading is lenient: a
// malformed line is skipped and counted, and the first problem is kept so that
// the reader (the skeleton loader) can report the file in one log line.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One page: a picture file and how it is sampled.
struct AtlasPage {
    std::string pictureName;
    /// The page size in pixels as the file states it; 0 x 0 when missing.
    Size size;
    std::string format;
    std::string minFilter;
    std::string magFilter;
    bool repeatX = false;
    bool repeatY = false;
    bool premultipliedAlpha = false;
};

/// One packed picture on a page. Rectangles are in page pixels with the origin
/// at the page's top-left corner.
struct AtlasRegion {
    std::string name;
    /// Index into Atlas::pages().
    int page = 0;
    /// The top-left corner of the region's footprint on the page.
    int x = 0;
    int y = 0;
    /// The size of the packed (possibly whitespace-trimmed) picture before any
    /// rotation; when `degrees` is 90 or 270 its footprint on the page is
    /// `height` wide and `width` high.
    int width = 0;
    int height = 0;
    /// The size of the picture before trimming, and where the packed part sits
    /// in it (from the bottom-left corner). Default: the packed size, offset 0.
    int originalWidth = 0;
    int originalHeight = 0;
    float offsetX = 0;
    float offsetY = 0;
    /// 0, or 90 when the packer turned the picture a quarter turn clockwise
    /// to store it ("rotate: true"); other multiples of 90 are kept as given.
    int degrees = 0;
    /// The frame number of a picture sequence; -1 for a lone picture.
    int index = -1;
};

class Atlas {
public:
    Atlas() = default;

    /// Reads the atlas text. Never throws and never logs: lines that cannot be
    /// read are skipped and counted (see problemCount and firstProblem).
    static Atlas parse(std::string_view text);

    [[nodiscard]] const std::vector<AtlasPage>& pages() const { return m_pages; }
    [[nodiscard]] const std::vector<AtlasRegion>& regions() const { return m_regions; }
    [[nodiscard]] bool empty() const { return m_regions.empty(); }
    /// The region of that name (the first one, for a sequence), or null.
    [[nodiscard]] const AtlasRegion* findRegion(std::string_view name) const;
    /// The index of the region of that name in regions(), or -1.
    [[nodiscard]] int findRegionIndex(std::string_view name) const;
    /// How many lines could not be read.
    [[nodiscard]] int problemCount() const { return m_problemCount; }
    /// What the first unreadable line was; empty when there was none.
    [[nodiscard]] const std::string& firstProblem() const { return m_firstProblem; }

private:
    std::vector<AtlasPage> m_pages;
    std::vector<AtlasRegion> m_regions;
    std::unordered_map<std::string, int> m_regionByName;
    int m_problemCount = 0;
    std::string m_firstProblem;
};

}  // namespace engine
