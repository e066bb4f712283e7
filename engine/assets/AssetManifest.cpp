/*
 * Turns tab-separated manifest text into checked asset rows and collects problems as messages, so
 * one bad row does not hide the next. Both public readers go through addText, which finds columns
 * by header name, hands their text to the small parsers and passes only a valid row to addRow.
 * There the file names the row produces are compared with those of the rows already kept, so the
 * row list and the set of outputs grow together. A parser may leave a row half filled when it
 * fails, which works because addText then drops the row.
 */
#include "engine/assets/AssetManifest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace engine::assets {
namespace fs = std::filesystem;
namespace {

// Sizes above this are surely a typing mistake (and would make the generator slow).
constexpr int kLargestSide = 8192;

// The number of parts is the number of separators plus one, so empty text gives one empty part and
// "a,,b," gives "a", "", "b", "". Callers rely on this to refuse gaps in a list. The parts are
// views and are valid only as long as the text they point into.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Drops spaces and carriage returns only; tabs are left alone because they separate the columns.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Accepts the text only if the number uses all of it: from_chars stops at the first character it
// cannot use, so "12px" parses as 12 but fails the end test. Empty text, a leading space or plus
// sign and a value too large for int fail too.
bool parseInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool parseFloat(std::string_view text, float& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan". The finite test turns them away, which matters
    // because a nan would pass the callers' range checks: each comparison with it is false.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

bool parseKind(std::string_view text, AssetKind& kind) {
    static const std::pair<std::string_view, AssetKind> kinds[] = {
        {"png", AssetKind::Png},     {"plist", AssetKind::Plist}, {"skeleton", AssetKind::Skeleton},
        {"sound", AssetKind::Sound}, {"font", AssetKind::Font},
    };
    for (const auto& [name, value] : kinds) {
        if (text == name) {
            kind = value;
            return true;
        }
    }
    return false;
}

bool parseSoundKind(std::string_view text, SoundKind& kind) {
    // The empty word is in the table so that a row without a sound column counts as an effect.
    static const std::pair<std::string_view, SoundKind> kinds[] = {
        {"", SoundKind::Effect},     {"effect", SoundKind::Effect}, {"button", SoundKind::Button},
        {"voice", SoundKind::Voice}, {"loop", SoundKind::Loop},     {"music", SoundKind::Music},
    };
    for (const auto& [name, value] : kinds) {
        if (text == name) {
            kind = value;
            return true;
        }
    }
    return false;
}

// Reads a sound row's own columns; returns the problem, or empty when they are good.
std::string parseSoundColumns(std::string_view kind, std::string_view seconds, std::string_view synth,
                              std::string_view voice, AssetRow& row) {
    if (!parseSoundKind(kind, row.sound)) {
        return "unknown sound \"" + std::string(kind) + "\" (voice, effect, button, loop or music)";
    }
    // Longer than a minute is surely a typing mistake.
    if (!seconds.empty() && (!parseFloat(seconds, row.seconds) || row.seconds <= 0 || row.seconds > 60)) {
        return "seconds must be a number above 0 and at most 60";
    }
    // Compares by content, because a const char* element is turned into a view when compared with
    // a string_view. An empty synth skips the search and stays empty in the row.
    if (!synth.empty() && std::find(std::begin(kSynthNames), std::end(kSynthNames), synth) == std::end(kSynthNames)) {
        return "unknown synth \"" + std::string(synth) + "\" (chime, rise, fall, noise, tone, pulse or click)";
    }
    row.synth = std::string(synth);
    row.voice = std::string(voice);
    if (row.sound == SoundKind::Voice) {
        if (row.voice.empty()) {
            return "a voice needs the words to speak in the voice column";
        }
        if (!seconds.empty() || !synth.empty()) {
            return "a voice is as long as its words: it takes no seconds or synth";
        }
    } else if (!row.voice.empty()) {
        return "only a voice has words to speak";
    } else if (row.sound == SoundKind::Music && !synth.empty()) {
        return "music is always a generated tune: it takes no synth";
    }
    return {};
}

// Expects one or two digits, as parseColour passes: the cast would cut a longer number to its low
// eight bits. Text such as "0x" or "1G" fails the end test, since no prefix is taken in base 16.
bool parseHexByte(std::string_view text, uint8_t& value) {
    unsigned parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed, 16);
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = static_cast<uint8_t>(parsed);
    return true;
}

// The length is checked first, so the fixed offsets below stay inside the text. "#FF8000" gives
// 255, 128, 0 with alpha 255, and "#FF800040" the same colour with alpha 64. The row's colours may
// already be overwritten when this returns false.
bool parseColour(std::string_view text, AssetRow& row) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return false;
    }
    uint8_t alpha = 255;
    if (!parseHexByte(text.substr(1, 2), row.red) || !parseHexByte(text.substr(3, 2), row.green) ||
        !parseHexByte(text.substr(5, 2), row.blue) || (text.size() == 9 && !parseHexByte(text.substr(7, 2), alpha))) {
        return false;
    }
    row.alpha = alpha;
    return true;
}

// "x,y,w,h;x,y,w,h": whole numbers, a width and height above 0.
bool parseWindows(std::string_view text, std::vector<PixelRect>& windows) {
    // An empty entry splits into one part, not four, so empty text or a trailing ";" makes the
    // whole list fail. Spaces around a number are fine, and x and y may be zero or negative.
    for (std::string_view entry : split(text, ';')) {
        const std::vector<std::string_view> numbers = split(trim(entry), ',');
        PixelRect rect;
        if (numbers.size() != 4 || !parseInt(trim(numbers[0]), rect.x) || !parseInt(trim(numbers[1]), rect.y) ||
            !parseInt(trim(numbers[2]), rect.width) || !parseInt(trim(numbers[3]), rect.height) || rect.width <= 0 ||
            rect.height <= 0) {
            return false;
        }
        windows.push_back(rect);
    }
    return true;
}

// "x,y,w,h thing;x,y,w,h thing": a rectangle as for windows, a space, a thing.
bool parseFixtures(std::string_view text, std::vector<Fixture>& fixtures) {
    for (std::string_view entry : split(text, ';')) {
        entry = trim(entry);
        // The first space ends the rectangle, so the numbers may have no spaces between them,
        // while the thing may: "5,6,70,80 box tinted" gives the rectangle and "box tinted".
        const size_t space = entry.find(' ');
        if (space == std::string_view::npos) {
            return false;
        }
        std::vector<PixelRect> rect;
        const std::string_view thing = trim(entry.substr(space + 1));
        if (!parseWindows(entry.substr(0, space), rect) || thing.empty()) {
            return false;
        }
        fixtures.push_back({rect.front(), std::string(thing)});
    }
    return true;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Lets a row name a skeleton as "hero" or "hero.json" with the same result; 5 is the length of
// ".json".
std::string skeletonBase(const std::string& file) {
    return endsWith(file, ".json") ? file.substr(0, file.size() - 5) : file;
}

}  // namespace

// There is no default case, so a compiler can warn when a kind is added without a word here. The
// "?" is reached only by a value outside the enum.
const char* soundKindName(SoundKind kind) {
    switch (kind) {
        case SoundKind::Effect:
            return "effect";
        case SoundKind::Button:
            return "button";
        case SoundKind::Voice:
            return "voice";
        case SoundKind::Loop:
            return "loop";
        case SoundKind::Music:
            return "music";
    }
    return "?";
}

const char* kindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Png:
            return "png";
        case AssetKind::Plist:
            return "plist";
        case AssetKind::Skeleton:
            return "skeleton";
        case AssetKind::Sound:
            return "sound";
        case AssetKind::Font:
            return "font";
    }
    return "?";
}

std::string particlePictureFor(const std::string& plistName) {
    const std::string stem = endsWith(plistName, ".plist") ? plistName.substr(0, plistName.size() - 6) : plistName;
    return stem + "_particle.png";
}

// addRow reserves all these names, so a row can clash through a file it only implies: a skeleton
// "hero" clashes with a png row "hero.png".
std::vector<std::string> AssetRow::outputs() const {
    switch (kind) {
        case AssetKind::Plist:
            return {file, particlePictureFor(file)};
        case AssetKind::Skeleton: {
            const std::string base = skeletonBase(file);
            return {base + ".json", base + ".atlas", base + ".png"};
        }
        case AssetKind::Png:
        case AssetKind::Sound:
        case AssetKind::Font:
            break;
    }
    return {file};
}

AssetManifest AssetManifest::readFolder(const std::string& folder) {
    AssetManifest manifest;
    std::error_code error;
    std::vector<fs::path> files;
    // With an error code passed in, a folder that cannot be opened gives an end iterator instead
    // of an exception; the loop then does nothing and the test below reports the error.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".tsv") {
            files.push_back(entry.path());
        }
    }
    if (error) {
        manifest.m_errors.push_back(folder + ": cannot read the manifest folder (" + error.message() + ")");
        return manifest;
    }
    if (files.empty()) {
        manifest.m_errors.push_back(folder + ": no .tsv manifest files");
    }
    // Directory order is unspecified. Sorting fixes which file is read first, and so which of two
    // rows with the same output is kept and which is reported.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Tests the input, not the text stream: writing an empty file's buffer marks text as
        // failed but not in, so an empty file goes on to addText, which reports the missing
        // header.
        if (!in) {
            manifest.m_errors.push_back(path.string() + ": cannot be read");
            continue;
        }
        manifest.addText(text.str(), path.filename().string());
    }
    return manifest;
}

AssetManifest AssetManifest::readText(std::string_view text, const std::string& source) {
    AssetManifest manifest;
    manifest.addText(text, source);
    return manifest;
}

// The columns are local, so each file brings its own header and column order, while rows, outputs
// and errors add up across files. After the header, a bad row adds one message for the first
// problem found and is skipped. Rows copy what they keep, so the text need not outlive the call.
void AssetManifest::addText(std::string_view text, const std::string& source) {
    std::map<std::string, size_t> columns;
    bool haveHeader = false;
    int lineNumber = 0;
    for (std::string_view line : split(text, '\n')) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (trim(line).empty() || line.front() == '#') {
            continue;
        }
        const std::vector<std::string_view> fields = split(line, '\t');
        const std::string where = source + ":" + std::to_string(lineNumber) + ": ";
        if (!haveHeader) {
            haveHeader = true;
            for (size_t i = 0; i < fields.size(); ++i) {
                columns[std::string(trim(fields[i]))] = i;
            }
            // The caption column was once called label.
            if (columns.count("caption") == 0 && columns.count("label") != 0) {
                // Renaming in the header means the code below knows only "caption", and a row's
                // content comes out the same under either name. If a header has both columns,
                // "label" stays as an extra one.
                columns["caption"] = columns["label"];
                columns.erase("label");
            }
            if (columns.count("file") == 0 || columns.count("kind") == 0) {
                m_errors.push_back(where + "the header needs at least the columns file and kind");
                return;
            }
            continue;
        }
        // A column absent from the header and one beyond the end of a short row both read as
        // empty, so the checks below need not tell them apart.
        auto rawField = [&](const char* name) -> std::string_view {
            auto it = columns.find(name);
            return it == columns.end() || it->second >= fields.size() ? std::string_view() : fields[it->second];
        };
        auto field = [&](const char* name) { return trim(rawField(name)); };

        AssetRow row;
        row.source = source;
        row.line = lineNumber;
        // The map iterates in name order, so a header with kind before file still gives
        // "file=a.png" and then "kind=png". Columns this reader does not know are included too.
        for (const auto& [name, index] : columns) {
            row.content += name + "=" + std::string(trim(rawField(name.c_str()))) + "\n";
        }
        // The file name keeps inner spaces; only a stray carriage return or
        // padding at its ends is dropped.
        row.file = std::string(field("file"));
        if (row.file.empty()) {
            m_errors.push_back(where + "empty file name");
            continue;
        }
        if (row.file.find('/') != std::string::npos || row.file.find('\\') != std::string::npos) {
            m_errors.push_back(where + "\"" + row.file + "\": file names are flat (no folders)");
            continue;
        }
        if (!parseKind(field("kind"), row.kind)) {
            m_errors.push_back(where + "\"" + row.file + "\": unknown kind \"" + std::string(field("kind")) +
                               "\" (png, plist, skeleton, sound or font)");
            continue;
        }
        const bool needsSize = row.kind == AssetKind::Png || row.kind == AssetKind::Skeleton;
        const std::string_view width = field("width");
        const std::string_view height = field("height");
        // A plist may leave out both sizes but not just one: with width "64" and no height the
        // next branch runs and parseInt fails on the empty text. Sounds and fonts take neither
        // branch, so their size stays 0 and these columns are ignored.
        if (row.kind == AssetKind::Plist && width.empty() && height.empty()) {
            row.width = 32;
            row.height = 32;
        } else if (needsSize || row.kind == AssetKind::Plist) {
            if (!parseInt(width, row.width) || !parseInt(height, row.height) || row.width <= 0 || row.height <= 0 ||
                row.width > kLargestSide || row.height > kLargestSide) {
                m_errors.push_back(where + "\"" + row.file + "\": width and height must be whole numbers from 1 to " +
                                   std::to_string(kLargestSide));
                continue;
            }
        }
        const std::string_view colour = field("colour");
        if (!colour.empty() && !parseColour(colour, row)) {
            m_errors.push_back(where + "\"" + row.file + "\": colour \"" + std::string(colour) +
                               "\" is not #RRGGBB or #RRGGBBAA");
            continue;
        }
        row.caption = std::string(field("caption"));

        const std::string_view thing = field("thing");
        const std::string_view ground = field("ground");
        const std::string_view windows = field("windows");
        const std::string_view fixtures = field("fixtures");
        // A particle file's thing says what its particles show (a flame, smoke).
        if (row.kind != AssetKind::Png && ((!thing.empty() && row.kind != AssetKind::Plist) || !ground.empty() ||
                                           !windows.empty() || !fixtures.empty())) {
            m_errors.push_back(where + "\"" + row.file +
                               "\": only pictures have a thing (and particle files), a ground, windows and fixtures");
            continue;
        }
        row.thing = std::string(thing);
        if (ground == "clear") {
            row.ground = Ground::Clear;
        } else if (ground == "panel") {
            row.ground = Ground::Panel;
        } else if (!ground.empty() && ground != "card") {
            m_errors.push_back(where + "\"" + row.file + "\": ground \"" + std::string(ground) +
                               "\" is not card, panel or clear");
            continue;
        }
        if (!windows.empty() && !parseWindows(windows, row.windows)) {
            m_errors.push_back(where + "\"" + row.file +
                               "\": windows are x,y,w,h separated by ; (whole numbers, sizes above 0)");
            continue;
        }
        if (!fixtures.empty() && !parseFixtures(fixtures, row.fixtures)) {
            m_errors.push_back(where + "\"" + row.file +
                               "\": fixtures are \"x,y,w,h thing\" separated by ; (whole numbers, sizes above 0)");
            continue;
        }

        const std::string_view slots = field("slots");
        const std::string_view animations = field("animations");
        if (row.kind != AssetKind::Skeleton && (!slots.empty() || !animations.empty())) {
            m_errors.push_back(where + "\"" + row.file + "\": only skeletons have slots and animations");
            continue;
        }
        const std::string_view sound = field("sound");
        const std::string_view seconds = field("seconds");
        const std::string_view synth = field("synth");
        const std::string_view voice = field("voice");
        if (row.kind != AssetKind::Sound && (!sound.empty() || !seconds.empty() || !synth.empty() || !voice.empty())) {
            m_errors.push_back(where + "\"" + row.file + "\": only sounds have sound, seconds, synth and voice");
            continue;
        }
        if (row.kind == AssetKind::Sound) {
            const std::string problem = parseSoundColumns(sound, seconds, synth, voice, row);
            if (!problem.empty()) {
                m_errors.push_back(where + "\"" + row.file + "\": " + problem);
                continue;
            }
        }
        bool good = true;
        if (row.kind == AssetKind::Skeleton) {
            // Splitting an empty slots column gives one empty name, so a missing list fails here
            // just like the gap in "head,,arm".
            for (std::string_view slot : split(slots, ',')) {
                slot = trim(slot);
                if (slot.empty()) {
                    good = false;
                    break;
                }
                row.slots.emplace_back(slot);
            }
            if (!good || row.slots.empty()) {
                m_errors.push_back(where + "\"" + row.file + "\": a skeleton needs comma-separated slot names");
                continue;
            }
            // A skeleton may have no animations. Without this test, split would give one empty
            // entry and the loop would refuse the row.
            if (!animations.empty()) {
                for (std::string_view entry : split(animations, ',')) {
                    // The last colon starts the length, so a name may contain colons:
                    // "walk:fast:1.5" is "walk:fast" for 1.5 seconds. A trailing comma leaves an
                    // entry without a colon and fails the row.
                    const size_t colon = entry.rfind(':');
                    AnimationLength animation;
                    if (colon == std::string_view::npos || trim(entry.substr(0, colon)).empty() ||
                        !parseFloat(trim(entry.substr(colon + 1)), animation.seconds) || animation.seconds <= 0) {
                        good = false;
                        break;
                    }
                    animation.name = std::string(trim(entry.substr(0, colon)));
                    row.animations.push_back(std::move(animation));
                }
            }
            if (!good) {
                m_errors.push_back(where + "\"" + row.file +
                                   "\": animations are comma-separated name:seconds with seconds above 0");
                continue;
            }
        }
        addRow(std::move(row));
    }
    // Reached without a header when the text was empty or held only blank and comment lines.
    if (!haveHeader) {
        m_errors.push_back(source + ": no header line");
    }
}

// All names are checked before the first is inserted, so a refused row leaves nothing behind in
// m_outputs and its other names stay free for later rows.
void AssetManifest::addRow(AssetRow row) {
    for (const std::string& output : row.outputs()) {
        if (m_outputs.count(output) != 0) {
            // Name the row that listed it first, so the clash is easy to find.
            std::string first;
            // This search runs only on a clash. At most one kept row can match, since no two kept
            // rows share an output, so going on after a match does not change the answer.
            for (const AssetRow& other : m_rows) {
                const std::vector<std::string> names = other.outputs();
                if (std::find(names.begin(), names.end(), output) != names.end()) {
                    first = other.source + ":" + std::to_string(other.line);
                }
            }
            m_errors.push_back(row.source + ":" + std::to_string(row.line) + ": \"" + output +
                               "\" is already listed at " + first);
            return;
        }
    }
    for (const std::string& output : row.outputs()) {
        m_outputs.insert(output);
    }
    m_rows.push_back(std::move(row));
}

bool AssetManifest::lists(std::string_view name) const {
    while (!name.empty() && name.front() == '/') {
        name.remove_prefix(1);
    }
    return m_outputs.count(std::string(name)) != 0;
}

}  // namespace engine::assets
