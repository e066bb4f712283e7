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

#include <stb/stb_image_write.h>
#include <nlohmann/json.hpp>

namespace assetgen {
namespace fs = std::filesystem;

using Json = nlohmann::ordered_json;

namespace {

Rgba rowColour(const AssetRow& row) { return {row.red, row.green, row.blue, row.alpha}; }

// Rounds to hundredths so the JSON holds tidy numbers.
double tidy(double value) { return std::round(value * 100.0) / 100.0; }

// A stable hash of a name, for per-file variety that never changes (sounds
// take theirs from the same function).
[[maybe_unused]] uint32_t nameHash(const std::string& name) { return stableHash(name); }

// A placeholder picture: the box in the row's colour with its label and, when
// there is room, its size in pixels for whoever draws the real art.
std::string placeholderPng(int width, int height, Rgba colour, const std::string& label, const Font& font) {
    Canvas canvas(width, height);
    canvas.roundedBox(0, 0, width, height, colour, shade(colour, 0.55f));
    const int shortest = std::min(width, height);
    const int pad = std::max(2, shortest / 12);
    const Rgba ink = textColourOn(colour);
    int textHeight = height - 2 * pad;
    if (width >= 96 && height >= 64) {
        const int sizeLine = std::clamp(height / 8, 8, 16);
        canvas.fitText(font, std::to_string(width) + "x" + std::to_string(height), pad, height - pad - sizeLine,
                       width - 2 * pad, sizeLine, ink, static_cast<float>(sizeLine));
        textHeight -= sizeLine + pad;
    }
    canvas.fitText(font, label, pad, pad, width - 2 * pad, textHeight, ink);
    return canvas.encodePng();
}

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

std::string particlePlist(const AssetRow& row) {
    const double red = row.red / 255.0;
    const double green = row.green / 255.0;
    const double blue = row.blue / 255.0;
    const double size = std::max(row.width, row.height);
    // Values of a short, bright burst: particles fly out in every direction,
    // fall a little and fade to transparent.
    const std::vector<std::pair<const char*, double>> numbers = {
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
    out << "\t<key>configName</key>\n\t<string>" << xmlEscaped(row.shownLabel()) << "</string>\n";
    out << "\t<key>textureFileName</key>\n\t<string>" << xmlEscaped(particlePictureFor(row.file)) << "</string>\n";
    out << "</dict>\n</plist>\n";
    return out.str();
}

std::string particlePicture(const AssetRow& row) {
    Canvas canvas(row.width, row.height);
    canvas.softDot(rowColour(row));
    return canvas.encodePng();
}

struct Region {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

std::vector<GeneratedFile> skeletonFiles(const AssetRow& row, const Font& font) {
    const std::string base =
        row.file.size() > 5 && row.file.ends_with(".json") ? row.file.substr(0, row.file.size() - 5) : row.file;
    const int count = static_cast<int>(row.slots.size());
    const double width = row.width;
    const double height = row.height;
    const int regionWidth = std::max(1, static_cast<int>(std::lround(width * 0.8)));
    const int regionHeight = std::max(1, static_cast<int>(std::lround(height / count * 0.9)));

    // Regions stacked in one column on the page, 2 pixels apart.
    constexpr int kGap = 2;
    std::vector<Region> regions;
    int pageHeight = kGap;
    for (const std::string& slot : row.slots) {
        regions.push_back({slot, kGap, pageHeight, regionWidth, regionHeight});
        pageHeight += regionHeight + kGap;
    }
    const int pageWidth = regionWidth + 2 * kGap;

    // The skeleton stands on its root at (0, 0); each slot hangs on a bone of
    // its own, stacked from the feet up so the parts fill the skeleton's box.
    Json bones = Json::array();
    bones.push_back({{"name", "root"}, {"x", 0}, {"y", 0}, {"rotation", 0}, {"length", 0}});
    Json slots = Json::array();
    Json skin = Json::object();
    for (int i = 0; i < count; ++i) {
        const std::string& slot = row.slots[static_cast<size_t>(i)];
        const std::string bone = slot + "_bone";
        bones.push_back({{"name", bone},
                         {"parent", "root"},
                         {"x", 0},
                         {"y", tidy(height * (i + 0.5) / count)},
                         {"rotation", 0},
                         {"length", tidy(regionHeight / 2.0)}});
        slots.push_back({{"name", slot}, {"bone", bone}, {"color", "FFFFFFFF"}, {"attachment", slot}});
        skin[slot] = {{slot, {{"x", 0}, {"y", 0}, {"width", regionWidth}, {"height", regionHeight}}}};
    }

    // Each animation sways the parts and bobs the root once over its length.
    Json animations = Json::object();
    for (size_t k = 0; k < row.animations.size(); ++k) {
        const double seconds = row.animations[k].seconds;
        Json timelines = Json::object();
        timelines["root"] = {{"translate",
                              {{{"time", 0}, {"x", 0}, {"y", 0}},
                               {{"time", tidy(seconds / 2)}, {"x", 0}, {"y", tidy(height * 0.03)}},
                               {{"time", seconds}, {"x", 0}, {"y", 0}}}}};
        for (int i = 0; i < count; ++i) {
            const double swing = (i % 2 == 0 ? 1 : -1) * (5.0 + 5.0 * static_cast<double>(k % 3));
            timelines[row.slots[static_cast<size_t>(i)] + "_bone"] = {{"rotate",
                                                                       {{{"time", 0}, {"angle", 0}},
                                                                        {{"time", tidy(seconds / 2)}, {"angle", swing}},
                                                                        {{"time", seconds}, {"angle", 0}}}}};
        }
        animations[row.animations[k].name] = {{"bones", timelines}};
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
        atlas << region.name << "\n"
              << "  rotate: false\n"
              << "  xy: " << region.x << ", " << region.y << "\n"
              << "  size: " << region.width << ", " << region.height << "\n"
              << "  orig: " << region.width << ", " << region.height << "\n"
              << "  offset: 0, 0\n"
              << "  index: -1\n";
    }

    Canvas page(pageWidth, pageHeight);
    for (size_t i = 0; i < regions.size(); ++i) {
        const Region& region = regions[i];
        const Rgba colour = shade(rowColour(row), 0.8f + 0.4f * static_cast<float>(i % 3) / 2.0f);
        page.roundedBox(region.x, region.y, region.width, region.height, colour, shade(colour, 0.55f));
        const int pad = std::max(1, std::min(region.width, region.height) / 10);
        page.fitText(font, region.name, region.x + pad, region.y + pad, region.width - 2 * pad, region.height - 2 * pad,
                     textColourOn(colour), 32);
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

}  // namespace

std::vector<GeneratedFile> generateRow(const AssetRow& row, const Font& font, const SoundMaker& sounds) {
    switch (row.kind) {
        case AssetKind::Png:
            return {{row.file, placeholderPng(row.width, row.height, rowColour(row), row.shownLabel(), font)}};
        case AssetKind::Plist:
            return {{row.file, particlePlist(row)}, {particlePictureFor(row.file), particlePicture(row)}};
        case AssetKind::Skeleton:
            return skeletonFiles(row, font);
        case AssetKind::Sound:
            return {{row.file, sounds.fileFor(row)}};
        case AssetKind::Font:
            return {{row.file, std::string(font.bytes().begin(), font.bytes().end())}};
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

    // Rows are independent: share them out over the cores.
    std::atomic<size_t> next{0};
    std::atomic<size_t> written{0};
    std::mutex errorsLock;
    auto work = [&]() {
        for (size_t i = next++; i < rows.size(); i = next++) {
            for (const GeneratedFile& file : generateRow(rows[i], font, sounds)) {
                std::string error;
                if (writeIfChanged(output / file.name, file.bytes, error)) {
                    ++written;
                } else if (!error.empty()) {
                    std::lock_guard<std::mutex> hold(errorsLock);
                    report.errors.push_back(error);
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
    std::string error;
    writeIfChanged(listPath, list, error);
    if (!error.empty()) {
        report.errors.push_back(error);
    }
    return report;
}

}  // namespace assetgen
