#include "tools/assetgen/Generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <unordered_map>

#include <stb/stb_image_write.h>
#include <nlohmann/json.hpp>

#include "tools/assetgen/Figure.h"

namespace assetgen {
namespace fs = std::filesystem;

using Json = nlohmann::ordered_json;

namespace {

Rgba rowColour(const AssetRow& row) { return {row.red, row.green, row.blue, row.alpha}; }

// Rounds to hundredths so the JSON holds tidy numbers.
double tidy(double value) { return std::round(value * 100.0) / 100.0; }

std::string plistReal(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Names are plain, but keep the XML well formed whatever they hold.
std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

using PlistNumbers = std::vector<std::pair<const char*, double>>;

// Replaces the values of `keys` in `numbers`.
void setNumbers(PlistNumbers& numbers, const PlistNumbers& keys) {
    for (const auto& [key, value] : keys) {
        for (auto& entry : numbers) {
            if (std::string_view(entry.first) == key) {
                entry.second = value;
            }
        }
    }
}

std::string particlePlist(const AssetRow& row) {
    const double red = row.red / 255.0;
    const double green = row.green / 255.0;
    const double blue = row.blue / 255.0;
    const double size = std::max(row.width, row.height);
    // Values of a short, bright burst: particles fly out in every direction,
    // fall a little and fade to transparent.
    PlistNumbers numbers = {
        {"angle", 90},
        {"angleVariance", 180},
        {"blendFuncDestination", 1},
        {"blendFuncSource", 770},
        {"duration", 0.5},
        {"emitterType", 0},
        {"finishColorAlpha", 0},
        {"finishColorBlue", blue},
        {"finishColorGreen", green},
        {"finishColorRed", red},
        {"finishColorVarianceAlpha", 0},
        {"finishColorVarianceBlue", 0},
        {"finishColorVarianceGreen", 0},
        {"finishColorVarianceRed", 0},
        {"finishParticleSize", tidy(size / 4)},
        {"finishParticleSizeVariance", 0},
        {"gravityx", 0},
        {"gravityy", -200},
        {"maxParticles", 60},
        {"maxRadius", 0},
        {"maxRadiusVariance", 0},
        {"minRadius", 0},
        {"particleLifespan", 0.8},
        {"particleLifespanVariance", 0.3},
        {"radialAccelVariance", 0},
        {"radialAcceleration", 0},
        {"rotatePerSecond", 0},
        {"rotatePerSecondVariance", 0},
        {"rotationEnd", 0},
        {"rotationEndVariance", 0},
        {"rotationStart", 0},
        {"rotationStartVariance", 0},
        {"sourcePositionVariancex", 10},
        {"sourcePositionVariancey", 10},
        {"sourcePositionx", 0},
        {"sourcePositiony", 0},
        {"speed", 150},
        {"speedVariance", 50},
        {"startColorAlpha", 1},
        {"startColorBlue", blue},
        {"startColorGreen", green},
        {"startColorRed", red},
        {"startColorVarianceAlpha", 0},
        {"startColorVarianceBlue", 0},
        {"startColorVarianceGreen", 0},
        {"startColorVarianceRed", 0},
        {"startParticleSize", size},
        {"startParticleSizeVariance", tidy(size / 4)},
        {"tangentialAccelVariance", 0},
        {"tangentialAcceleration", 0},
    };
    if (row.thing == "flame") {
        // A fire that burns until the game puts it out: tongues of the row's
        // colour rising from a wide base, glowing bright where they overlap
        // and going dark red as they fade.
        setNumbers(numbers, {{"duration", -1},
                             {"angleVariance", 12},
                             {"gravityy", 40},
                             {"maxParticles", 90},
                             {"particleLifespan", 0.7},
                             {"particleLifespanVariance", 0.25},
                             {"sourcePositionVariancex", tidy(size * 0.35)},
                             {"sourcePositionVariancey", tidy(size * 0.08)},
                             {"speed", tidy(size * 1.4)},
                             {"speedVariance", tidy(size * 0.4)},
                             {"finishColorRed", tidy(red * 0.8)},
                             {"finishColorGreen", tidy(green * 0.3)},
                             {"finishColorBlue", tidy(blue * 0.2)},
                             {"startParticleSize", size},
                             {"startParticleSizeVariance", tidy(size / 5)},
                             {"finishParticleSize", tidy(size / 3)}});
    } else if (row.thing == "smoke") {
        // Smoke that goes on rising: slow, growing puffs, drawn over what is
        // behind them (not added to it) so grey shows on a light wall too.
        setNumbers(numbers, {{"duration", -1},
                             {"angleVariance", 15},
                             {"blendFuncDestination", 771},
                             {"gravityy", 10},
                             {"maxParticles", 30},
                             {"particleLifespan", 1.6},
                             {"particleLifespanVariance", 0.4},
                             {"sourcePositionVariancex", tidy(size * 0.3)},
                             {"sourcePositionVariancey", 4},
                             {"speed", tidy(size * 1.5)},
                             {"speedVariance", tidy(size * 0.3)},
                             {"startColorAlpha", 0.6},
                             {"startParticleSize", tidy(size * 0.8)},
                             {"finishParticleSize", tidy(size * 2)}});
    }
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : numbers) {
        const bool whole = std::string_view(key) == "maxParticles" || std::string_view(key) == "emitterType" ||
                           std::string_view(key).rfind("blendFunc", 0) == 0;
        out << "\t<key>" << key << "</key>\n";
        if (whole) {
            out << "\t<integer>" << static_cast<long>(value) << "</integer>\n";
        } else {
            out << "\t<real>" << plistReal(value) << "</real>\n";
        }
    }
    out << "\t<key>configName</key>\n\t<string>" << xmlEscaped(row.caption.empty() ? row.file : row.caption)
        << "</string>\n";
    out << "\t<key>textureFileName</key>\n\t<string>" << xmlEscaped(particlePictureFor(row.file)) << "</string>\n";
    out << "</dict>\n</plist>\n";
    return out.str();
}

std::string particlePicture(const AssetRow& row) {
    Canvas canvas(row.width, row.height);
    // A flame's and smoke's colours come from the emitter, so their dot is white.
    const bool colouredByEmitter = row.thing == "flame" || row.thing == "smoke";
    canvas.softDot(colouredByEmitter ? Rgba{255, 255, 255, 255} : rowColour(row));
    return canvas.encodePng();
}

struct Region {
    FigurePart part;
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

// Places the regions on the page in rows, left to right, tallest first, and
// returns the page size.
std::pair<int, int> packRegions(std::vector<Region>& regions, int gap) {
    int widest = 1;
    double area = 0;
    for (const Region& region : regions) {
        widest = std::max(widest, region.width);
        area += static_cast<double>(region.width + gap) * (region.height + gap);
    }
    const int pageWidth = std::max(widest + 2 * gap, static_cast<int>(std::ceil(std::sqrt(area) * 1.15)));
    std::vector<Region*> order;
    for (Region& region : regions) {
        order.push_back(&region);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Region* a, const Region* b) { return a->height > b->height; });
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    for (Region* region : order) {
        if (x + region->width + gap > pageWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        region->x = x;
        region->y = y;
        x += region->width + gap;
        rowHeight = std::max(rowHeight, region->height);
    }
    return {pageWidth, y + rowHeight + gap};
}

std::vector<GeneratedFile> skeletonFiles(const AssetRow& row) {
    const std::string base =
        row.file.size() > 5 && row.file.ends_with(".json") ? row.file.substr(0, row.file.size() - 5) : row.file;
    const double width = row.width;
    const double height = row.height;
    const FigureLayout layout(static_cast<float>(row.width), static_cast<float>(row.height));
    const std::vector<FigurePart> parts = layOutFigure(row.slots, layout);
    const FigureLook look = lookFor(parts, rowColour(row), nameHash(row.file));

    constexpr int kGap = 2;
    std::vector<Region> regions;
    for (const FigurePart& part : parts) {
        regions.push_back({part, 0, 0, std::max(1, static_cast<int>(std::ceil(part.width()))),
                           std::max(1, static_cast<int>(std::ceil(part.height())))});
    }
    const auto [pageWidth, pageHeight] = packRegions(regions, kGap);

    // The skeleton stands on its root at (0, 0), the middle of its feet; each
    // slot hangs on a bone of its own at the centre of its part of the figure.
    Json bones = Json::array();
    bones.push_back({{"name", "root"}, {"x", 0}, {"y", 0}, {"rotation", 0}, {"length", 0}});
    Json slots = Json::array();
    Json skin = Json::object();
    for (const Region& region : regions) {
        const std::string& slot = region.part.slot;
        const std::string bone = slot + "_bone";
        const double centreX = region.part.left + region.width / 2.0 - width / 2;
        const double centreY = height - (region.part.top + region.height / 2.0);
        bones.push_back({{"name", bone},
                         {"parent", "root"},
                         {"x", tidy(centreX)},
                         {"y", tidy(centreY)},
                         {"rotation", 0},
                         {"length", tidy(region.height / 2.0)}});
        slots.push_back({{"name", slot}, {"bone", bone}, {"color", "FFFFFFFF"}, {"attachment", slot}});
        skin[slot] = {{slot, {{"x", 0}, {"y", 0}, {"width", region.width}, {"height", region.height}}}};
    }

    // Each animation bobs the whole figure and sways it a little about its
    // feet once over its length; later ones a little more, so they differ.
    Json animations = Json::object();
    for (size_t k = 0; k < row.animations.size(); ++k) {
        const double seconds = row.animations[k].seconds;
        const double sway = 1.5 + 1.5 * static_cast<double>(k % 3);
        animations[row.animations[k].name] = {
            {"bones",
             {{"root",
               {{"translate",
                 {{{"time", 0}, {"x", 0}, {"y", 0}},
                  {{"time", tidy(seconds / 2)}, {"x", 0}, {"y", tidy(height * (0.015 + 0.01 * (k % 3)))}},
                  {{"time", seconds}, {"x", 0}, {"y", 0}}}},
                {"rotate",
                 {{{"time", 0}, {"angle", 0}},
                  {{"time", tidy(seconds / 4)}, {"angle", sway}},
                  {{"time", tidy(seconds * 3 / 4)}, {"angle", -sway}},
                  {{"time", seconds}, {"angle", 0}}}}}}}}};
    }

    Json skeleton = {{"skeleton", {{"width", row.width}, {"height", row.height}}},
                     {"bones", bones},
                     {"slots", slots},
                     {"skins", {{"default", skin}}},
                     {"animations", animations}};

    std::ostringstream atlas;
    atlas << "\n"
          << base << ".png\n"
          << "size: " << pageWidth << "," << pageHeight << "\n"
          << "format: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const Region& region : regions) {
        atlas << region.part.slot << "\n"
              << "  rotate: false\n"
              << "  xy: " << region.x << ", " << region.y << "\n"
              << "  size: " << region.width << ", " << region.height << "\n"
              << "  orig: " << region.width << ", " << region.height << "\n"
              << "  offset: 0, 0\n"
              << "  index: -1\n";
    }

    // Each part is painted in figure coordinates, shifted onto its region.
    Canvas page(pageWidth, pageHeight);
    for (const Region& region : regions) {
        page.setClip(region.x, region.y, region.width, region.height);
        page.setOrigin(static_cast<float>(region.x) - region.part.left, static_cast<float>(region.y) - region.part.top);
        paintPart(page, region.part, layout, look);
    }

    return {
        {base + ".json", skeleton.dump(2) + "\n"}, {base + ".atlas", atlas.str()}, {base + ".png", page.encodePng()}};
}

std::string readFile(const fs::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    return ok ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : std::string();
}

// Writes `bytes` unless the file already holds exactly them. Returns true when written.
bool writeIfChanged(const fs::path& path, const std::string& bytes, std::string& error) {
    bool exists = false;
    std::error_code code;
    if (fs::is_regular_file(path, code) && fs::file_size(path, code) == bytes.size()) {
        if (readFile(path, exists) == bytes && exists) {
            return false;
        }
    }
    // Write beside and rename, so a reader never sees half a file.
    const fs::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = partial.string() + ": cannot be written";
            return false;
        }
    }
    fs::rename(partial, path, code);
    if (code) {
        error = path.string() + ": cannot be written (" + code.message() + ")";
        return false;
    }
    return true;
}

// A 64-bit FNV-1a digest of `text` in hex: short, and stable across runs.
std::string rowKey(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

// "file<TAB>key" lines; anything unreadable is taken as no earlier run.
std::unordered_map<std::string, std::string> readRowKeys(const fs::path& path) {
    std::unordered_map<std::string, std::string> keys;
    bool ok = false;
    std::istringstream in(readFile(path, ok));
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.rfind('\t');
        if (tab != std::string::npos) {
            keys[line.substr(0, tab)] = line.substr(tab + 1);
        }
    }
    return keys;
}

}  // namespace

bool isParticleLook(std::string_view thing) { return thing.empty() || thing == "flame" || thing == "smoke"; }

std::vector<GeneratedFile> generateRow(const AssetRow& row, const Fonts& fonts, const SoundMaker& sounds) {
    switch (row.kind) {
        case AssetKind::Png:
            return {{row.file, drawPicture(row, fonts).encodePng()}};
        case AssetKind::Plist:
            return {{row.file, particlePlist(row)}, {particlePictureFor(row.file), particlePicture(row)}};
        case AssetKind::Skeleton:
            return skeletonFiles(row);
        case AssetKind::Sound:
            return {{row.file, sounds.fileFor(row)}};
        case AssetKind::Font:
            return {{row.file, std::string(fonts.text.bytes().begin(), fonts.text.bytes().end())}};
    }
    return {};
}

Report generate(const Options& options) {
    Report report;
    const AssetManifest manifest = AssetManifest::readFolder(options.manifestFolder);
    report.errors = manifest.errors();
    if (!report.ok()) {
        return report;
    }
    Font font;
    if (!font.load(options.fontPath)) {
        report.errors.push_back(options.fontPath + ": the font cannot be read (is fonts-liberation installed?)");
        return report;
    }
    EmojiFont emoji;
    if (!emoji.load(options.emojiFontPath)) {
        report.notes.push_back(options.emojiFontPath +
                               ": no colour emoji font (or no FreeType in this build); pictures are drawn as "
                               "captioned cards (scripts/bootstrap installs fonts-noto-color-emoji)");
    }
    const Fonts fonts{font, emoji};
    std::error_code code;
    const fs::path output(options.outputFolder);
    fs::create_directories(output, code);
    if (!fs::is_directory(output, code)) {
        report.errors.push_back(options.outputFolder + ": cannot make the output folder");
        return report;
    }

    const SoundMaker sounds(options.soundTools, options.soundCache);
    if (const std::string note = sounds.missingToolsNote(); !note.empty()) {
        report.notes.push_back(note);
    }
    const std::vector<AssetRow>& rows = manifest.rows();
    report.rows = rows.size();
    report.files = manifest.outputNames().size();

    // Placeholders are flat colours: unfiltered rows and light compression make
    // files about as small as the best filter would, in half the time. These
    // are the PNG writer's process-wide settings, so set them before the
    // workers start.
    stbi_write_force_png_filter = 0;
    stbi_write_png_compression_level = 2;

    // A row whose key is what it was last time, and whose files are all
    // there, is not drawn again.
    const std::string shared = std::string(kGeneratorVersion) + "\n" + options.generatorStamp + "\n" +
                               std::to_string(font.bytes().size()) + "\n" +
                               (emoji.isLoaded() ? options.emojiFontPath : std::string("no emoji")) + "\n";
    // Sounds also depend on which speech synthesiser and encoder are at hand:
    // installing one makes the beeps and WAV data of the last run out of date.
    const std::string soundShared = shared + sounds.tools().speaker + "\n" + sounds.tools().encoder + "\n";
    std::vector<std::string> keys(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        keys[i] = rowKey((rows[i].kind == AssetKind::Sound ? soundShared : shared) + rows[i].content);
    }
    const fs::path keysPath = output / kRowKeysName;
    const std::unordered_map<std::string, std::string> previousKeys = readRowKeys(keysPath);
    auto unchanged = [&](size_t i) {
        auto found = previousKeys.find(rows[i].file);
        if (found == previousKeys.end() || found->second != keys[i]) {
            return false;
        }
        std::error_code missing;
        for (const std::string& name : rows[i].outputs()) {
            if (!fs::is_regular_file(output / name, missing)) {
                return false;
            }
        }
        return true;
    };

    // Rows are independent: share them out over the cores.
    std::atomic<size_t> next{0};
    std::atomic<size_t> written{0};
    std::atomic<size_t> drawn{0};
    std::vector<char> failed(rows.size(), 0);
    std::mutex errorsLock;
    auto work = [&]() {
        for (size_t i = next++; i < rows.size(); i = next++) {
            if (unchanged(i)) {
                continue;
            }
            ++drawn;
            for (const GeneratedFile& file : generateRow(rows[i], fonts, sounds)) {
                std::string error;
                if (writeIfChanged(output / file.name, file.bytes, error)) {
                    ++written;
                } else if (!error.empty()) {
                    std::lock_guard<std::mutex> hold(errorsLock);
                    report.errors.push_back(error);
                    failed[i] = 1;
                }
            }
        }
    };
    unsigned threads = options.threads != 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<size_t>(rows.size(), 1)));
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < threads; ++t) {
        workers.emplace_back(work);
    }
    work();
    for (std::thread& worker : workers) {
        worker.join();
    }
    report.written = written;
    report.drawn = drawn;
    report.soundsPruned = sounds.prune(rows);
    report.soundsMade = sounds.made();
    report.soundsFromCache = sounds.fromCache();
    if (const std::string note = sounds.failureNote(); !note.empty()) {
        report.notes.push_back(note);
    }
    std::sort(report.errors.begin(), report.errors.end());

    // Take away what an earlier run wrote and the manifest no longer lists.
    const fs::path listPath = output / kWrittenListName;
    bool haveList = false;
    std::istringstream previous(readFile(listPath, haveList));
    for (std::string name; std::getline(previous, name);) {
        if (!name.empty() && manifest.outputNames().count(name) == 0 && name.find('/') == std::string::npos &&
            fs::remove(output / name, code)) {
            ++report.removed;
        }
    }
    std::string list;
    for (const std::string& name : manifest.outputNames()) {
        list += name + "\n";
    }
    std::string keyList;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (failed[i] == 0) {
            keyList += rows[i].file + "\t" + keys[i] + "\n";
        }
    }
    for (const auto& [path, text] : {std::pair{listPath, list}, std::pair{keysPath, keyList}}) {
        std::string error;
        writeIfChanged(path, text, error);
        if (!error.empty()) {
            report.errors.push_back(error);
        }
    }
    return report;
}

}  // namespace assetgen
