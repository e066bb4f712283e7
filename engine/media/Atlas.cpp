/*
 * Turns the text of a texture atlas into pages and regions, reading one line at a time. What a
 * line means depends on the lines before it: the first line after a blank one names a page, a line
 * without a colon starts a region, and a line with one is a field of the latest region, or of the
 * page while it has no region yet. A bad value does not stop the parse; it is noted in Problems
 * and the field keeps what it had. A last pass fills in original sizes and builds the name index
 * that the lookups use.
 */
#include "engine/media/Atlas.h"

#include <charconv>
#include <string>

namespace engine {
namespace {

// The result is a view into the same text, so it lasts only as long as that text does.
std::string_view trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// Reads exactly `count` comma-separated integers; false when the value has
/// another shape.
bool readInts(std::string_view value, int* out, size_t count) {
    // With `count` 2, "4, 8" gives 4 and 8, while "4", "4," and "4,8,1" all fail. A failure can
    // leave `out` partly written, so callers read into a scratch array and copy from it on
    // success.
    for (size_t i = 0; i < count; ++i) {
        const size_t comma = value.find(',');
        const std::string_view item = trim(value.substr(0, comma));
        if (item.empty()) {
            return false;
        }
        const char* first = item.data();
        const char* last = item.data() + item.size();
        // from_chars takes a minus sign but no plus sign, so the plus is stepped over here.
        if (*first == '+') {
            ++first;
        }
        int number = 0;
        const auto [end, error] = std::from_chars(first, last, number);
        // Text left after the number, as in "12px", fails, and so does a number too large for an
        // int.
        if (error != std::errc() || end != last) {
            return false;
        }
        out[i] = number;
        if (comma == std::string_view::npos) {
            return i + 1 == count;
        }
        value.remove_prefix(comma + 1);
    }
    // More items than asked for.
    return false;
}

/// Collects what could not be read, for the one log line per file.
struct Problems {
    int count = 0;
    std::string first;

    void add(std::string what) {
        // Every problem is counted, but only the first one keeps its text.
        if (count++ == 0) {
            first = std::move(what);
        }
    }
};

// Made anew for each field line; it only refers to the region, flag and problem list that parse
// owns.
struct RegionReader {
    AtlasRegion& region;
    bool& hasOriginal;
    Problems& problems;

    void field(std::string_view key, std::string_view value) {
        int v[4] = {0, 0, 0, 0};
        if (key == "rotate") {
            if (value == "true") {
                region.degrees = 90;
            } else if (value == "false") {
                region.degrees = 0;
            } else if (readInts(value, v, 1) && v[0] % 90 == 0) {
                // Brings the angle into 0 to 270: -90 becomes 270 and 450 becomes 90. The added
                // 360 is needed because % keeps the minus sign.
                region.degrees = ((v[0] % 360) + 360) % 360;
            } else {
                bad(key, value);
            }
        } else if (key == "xy") {
            if (!readInts(value, v, 2)) {
                return bad(key, value);
            }
            region.x = v[0];
            region.y = v[1];
        } else if (key == "size") {
            // Sizes must not be negative, whereas positions and offsets may be.
            if (!readInts(value, v, 2) || v[0] < 0 || v[1] < 0) {
                return bad(key, value);
            }
            region.width = v[0];
            region.height = v[1];
        } else if (key == "bounds") {
            // Does the work of xy and size in one line: x, y, width, height.
            if (!readInts(value, v, 4) || v[2] < 0 || v[3] < 0) {
                return bad(key, value);
            }
            region.x = v[0];
            region.y = v[1];
            region.width = v[2];
            region.height = v[3];
        } else if (key == "orig") {
            if (!readInts(value, v, 2) || v[0] < 0 || v[1] < 0) {
                return bad(key, value);
            }
            region.originalWidth = v[0];
            region.originalHeight = v[1];
            // Tells parse not to replace this size with the packed one at the end.
            hasOriginal = true;
        } else if (key == "offset") {
            if (!readInts(value, v, 2)) {
                return bad(key, value);
            }
            region.offsetX = static_cast<float>(v[0]);
            region.offsetY = static_cast<float>(v[1]);
        } else if (key == "offsets") {
            // Does the work of offset and orig in one line: the two offsets, then the original
            // width and height.
            if (!readInts(value, v, 4) || v[2] < 0 || v[3] < 0) {
                return bad(key, value);
            }
            region.offsetX = static_cast<float>(v[0]);
            region.offsetY = static_cast<float>(v[1]);
            region.originalWidth = v[2];
            region.originalHeight = v[3];
            hasOriginal = true;
        } else if (key == "index") {
            if (!readInts(value, v, 1)) {
                return bad(key, value);
            }
            region.index = v[0];
        }
        // Other keys (nine-patch splits and pads, custom values) do not change
        // where the picture is, so they are skipped.
    }

    void bad(std::string_view key, std::string_view value) {
        problems.add("region \"" + region.name + "\": bad " + std::string(key) + " \"" + std::string(value) + "\"");
    }
};

void readPageField(AtlasPage& page, std::string_view key, std::string_view value, Problems& problems) {
    if (key == "size") {
        int v[2] = {0, 0};
        if (!readInts(value, v, 2) || v[0] < 0 || v[1] < 0) {
            problems.add("page \"" + page.pictureName + "\": bad size \"" + std::string(value) + "\"");
            return;
        }
        page.size = Size(static_cast<float>(v[0]), static_cast<float>(v[1]));
    } else if (key == "format") {
        page.format = std::string(value);
    } else if (key == "filter") {
        const size_t comma = value.find(',');
        page.minFilter = std::string(trim(value.substr(0, comma)));
        // A single name sets both filters; with two, the first is for shrinking and the second for
        // enlarging.
        page.magFilter = comma == std::string_view::npos ? page.minFilter : std::string(trim(value.substr(comma + 1)));
    } else if (key == "repeat") {
        // Any other value, such as "none", turns repeating off in both directions.
        page.repeatX = value == "x" || value == "xy";
        page.repeatY = value == "y" || value == "xy";
    } else if (key == "pma") {
        page.premultipliedAlpha = value == "true";
    }
}

}  // namespace

Atlas Atlas::parse(std::string_view text) {
    Atlas atlas;
    Problems problems;
    bool expectPage = true;
    bool inRegion = false;
    // Runs parallel to the regions, one entry each, so both must grow together.
    std::vector<bool> hasOriginal;

    while (!text.empty()) {
        const size_t newline = text.find('\n');
        const std::string_view rawLine = text.substr(0, newline);
        // The last line may lack a newline. Then the rest is dropped whole, since npos + 1 would
        // wrap to 0 and the loop would never end.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        const std::string_view line = trim(rawLine);

        // A blank line ends a page; the next line names the next page's picture.
        if (line.empty()) {
            expectPage = true;
            inRegion = false;
            continue;
        }
        // This comes before the search for a colon, so a picture name may contain one.
        if (expectPage) {
            AtlasPage page;
            page.pictureName = std::string(line);
            atlas.m_pages.push_back(std::move(page));
            expectPage = false;
            continue;
        }
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            AtlasRegion region;
            region.name = std::string(line);
            // The first line that is not blank always makes a page, so the index is never below 0.
            region.page = static_cast<int>(atlas.m_pages.size()) - 1;
            atlas.m_regions.push_back(std::move(region));
            hasOriginal.push_back(false);
            inRegion = true;
            continue;
        }
        const std::string_view key = trim(line.substr(0, colon));
        const std::string_view value = trim(line.substr(colon + 1));
        if (inRegion) {
            // A vector<bool> has no real bool to refer to, so the flag goes through a local and is
            // written back.
            bool original = hasOriginal.back();
            RegionReader{atlas.m_regions.back(), original, problems}.field(key, value);
            hasOriginal.back() = original;
        } else {
            readPageField(atlas.m_pages.back(), key, value, problems);
        }
    }

    for (size_t i = 0; i < atlas.m_regions.size(); ++i) {
        AtlasRegion& region = atlas.m_regions[i];
        // This waits until all lines are read because a region's size follows its name, so it is
        // unknown when the region is added.
        if (!hasOriginal[i]) {
            region.originalWidth = region.width;
            region.originalHeight = region.height;
        }
        // The first region of a name wins, so a sequence answers with its first frame.
        atlas.m_regionByName.emplace(region.name, static_cast<int>(i));
    }
    // Reached for empty text or text of blank lines only; the atlas returned is then empty, with
    // one problem.
    if (atlas.m_pages.empty()) {
        problems.add("no pages");
    }
    atlas.m_problemCount = problems.count;
    atlas.m_firstProblem = std::move(problems.first);
    return atlas;
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    const int index = findRegionIndex(name);
    // The pointer leads into the atlas's own vector, so it must not outlive the atlas.
    return index < 0 ? nullptr : &m_regions[static_cast<size_t>(index)];
}

int Atlas::findRegionIndex(std::string_view name) const {
    const auto it = m_regionByName.find(std::string(name));
    return it == m_regionByName.end() ? -1 : it->second;
}

}  // namespace engine
