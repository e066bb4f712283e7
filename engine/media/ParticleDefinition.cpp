#include "engine/media/ParticleDefinition.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/media/ParsedAssetCache.h"

namespace engine {

namespace {

// A pool bigger than this is almost certainly a damaged file, and would cost a
// lot of memory for nothing anyone can see.
constexpr int kMostParticles = 10000;

// Where a numeric plist key lands in the definition.
using FloatSlot = float* (*)(ParticleDefinition&);

struct FloatKey {
    const char* key;
    FloatSlot slot;
};

// Every plain-number key of the common emitter format. maxParticles,
// emitterType, the blend factors and the strings are handled on their own
// because they need more than a copy.
const FloatKey kFloatKeys[] = {
    {"duration", [](ParticleDefinition& d) { return &d.duration; }},
    {"emissionRate", [](ParticleDefinition& d) { return &d.emissionRate; }},
    {"angle", [](ParticleDefinition& d) { return &d.angle; }},
    {"angleVariance", [](ParticleDefinition& d) { return &d.angleVariance; }},
    {"sourcePositionVariancex", [](ParticleDefinition& d) { return &d.sourcePositionVariance.x; }},
    {"sourcePositionVariancey", [](ParticleDefinition& d) { return &d.sourcePositionVariance.y; }},
    {"speed", [](ParticleDefinition& d) { return &d.speed; }},
    {"speedVariance", [](ParticleDefinition& d) { return &d.speedVariance; }},
    {"gravityx", [](ParticleDefinition& d) { return &d.gravity.x; }},
    {"gravityy", [](ParticleDefinition& d) { return &d.gravity.y; }},
    {"radialAcceleration", [](ParticleDefinition& d) { return &d.radialAcceleration; }},
    {"radialAccelVariance", [](ParticleDefinition& d) { return &d.radialAccelerationVariance; }},
    {"tangentialAcceleration", [](ParticleDefinition& d) { return &d.tangentialAcceleration; }},
    {"tangentialAccelVariance", [](ParticleDefinition& d) { return &d.tangentialAccelerationVariance; }},
    {"maxRadius", [](ParticleDefinition& d) { return &d.maxRadius; }},
    {"maxRadiusVariance", [](ParticleDefinition& d) { return &d.maxRadiusVariance; }},
    {"minRadius", [](ParticleDefinition& d) { return &d.minRadius; }},
    {"minRadiusVariance", [](ParticleDefinition& d) { return &d.minRadiusVariance; }},
    {"rotatePerSecond", [](ParticleDefinition& d) { return &d.rotatePerSecond; }},
    {"rotatePerSecondVariance", [](ParticleDefinition& d) { return &d.rotatePerSecondVariance; }},
    {"particleLifespan", [](ParticleDefinition& d) { return &d.life; }},
    {"particleLifespanVariance", [](ParticleDefinition& d) { return &d.lifeVariance; }},
    {"startParticleSize", [](ParticleDefinition& d) { return &d.startSize; }},
    {"startParticleSizeVariance", [](ParticleDefinition& d) { return &d.startSizeVariance; }},
    {"finishParticleSize", [](ParticleDefinition& d) { return &d.endSize; }},
    {"finishParticleSizeVariance", [](ParticleDefinition& d) { return &d.endSizeVariance; }},
    {"rotationStart", [](ParticleDefinition& d) { return &d.startSpin; }},
    {"rotationStartVariance", [](ParticleDefinition& d) { return &d.startSpinVariance; }},
    {"rotationEnd", [](ParticleDefinition& d) { return &d.endSpin; }},
    {"rotationEndVariance", [](ParticleDefinition& d) { return &d.endSpinVariance; }},
    {"startColorRed", [](ParticleDefinition& d) { return &d.startColor.r; }},
    {"startColorGreen", [](ParticleDefinition& d) { return &d.startColor.g; }},
    {"startColorBlue", [](ParticleDefinition& d) { return &d.startColor.b; }},
    {"startColorAlpha", [](ParticleDefinition& d) { return &d.startColor.a; }},
    {"startColorVarianceRed", [](ParticleDefinition& d) { return &d.startColorVariance.r; }},
    {"startColorVarianceGreen", [](ParticleDefinition& d) { return &d.startColorVariance.g; }},
    {"startColorVarianceBlue", [](ParticleDefinition& d) { return &d.startColorVariance.b; }},
    {"startColorVarianceAlpha", [](ParticleDefinition& d) { return &d.startColorVariance.a; }},
    {"finishColorRed", [](ParticleDefinition& d) { return &d.endColor.r; }},
    {"finishColorGreen", [](ParticleDefinition& d) { return &d.endColor.g; }},
    {"finishColorBlue", [](ParticleDefinition& d) { return &d.endColor.b; }},
    {"finishColorAlpha", [](ParticleDefinition& d) { return &d.endColor.a; }},
    {"finishColorVarianceRed", [](ParticleDefinition& d) { return &d.endColorVariance.r; }},
    {"finishColorVarianceGreen", [](ParticleDefinition& d) { return &d.endColorVariance.g; }},
    {"finishColorVarianceBlue", [](ParticleDefinition& d) { return &d.endColorVariance.b; }},
    {"finishColorVarianceAlpha", [](ParticleDefinition& d) { return &d.endColorVariance.a; }},
};

// Reads a <real> or <integer> element. Anything else (a string, a boolean, a
// nested dict, text that is not a whole finite number) is refused.
std::optional<double> numberOf(const pugi::xml_node& value) {
    const char* tag = value.name();
    if (std::strcmp(tag, "real") != 0 && std::strcmp(tag, "integer") != 0) {
        return std::nullopt;
    }
    const char* text = value.child_value();
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r') {
        ++text;
    }
    if (*text == '\0') {
        return std::nullopt;
    }
    // from_chars reads the plain decimal numbers art tools write without the
    // locale and errno work of strtod; it takes no leading "+".
    if (*text == '+' && text[1] != '-') {
        ++text;
    }
    const char* last = text + std::strlen(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text, last, number);
    if (error != std::errc() || end == text) {
        return std::nullopt;
    }
    const char* rest = end;
    while (*rest == ' ' || *rest == '\t' || *rest == '\n' || *rest == '\r') {
        ++rest;
    }
    if (*rest != '\0' || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

// Remembers which keys were refused, to name them in one problem text.
class Complaints {
public:
    void add(const char* key) {
        if (m_keys.size() < kShown) {
            m_keys.emplace_back(key);
        }
        ++m_count;
    }
    [[nodiscard]] bool any() const { return m_count > 0; }
    [[nodiscard]] std::string text() const {
        std::string joined;
        for (const std::string& key : m_keys) {
            joined += joined.empty() ? "" : ", ";
            // Keys come from the file: keep the log line short whatever they hold.
            joined += key.substr(0, 40);
        }
        if (m_count > m_keys.size()) {
            joined += ", ...";
        }
        return std::to_string(m_count) + " bad value(s) (" + joined + ")";
    }

private:
    static constexpr size_t kShown = 4;
    std::vector<std::string> m_keys;
    size_t m_count = 0;
};

// Applies one key and its value element to the definition; false when the
// value has the wrong type or is out of range.
bool applyKey(ParticleDefinition& definition, const char* key, const pugi::xml_node& value) {
    // A file holds some sixty keys: each is found in a table made once rather
    // than compared with every name in turn.
    static const std::unordered_map<std::string_view, FloatSlot> kSlotByKey = [] {
        std::unordered_map<std::string_view, FloatSlot> slots;
        for (const FloatKey& entry : kFloatKeys) {
            slots.emplace(entry.key, entry.slot);
        }
        return slots;
    }();
    if (const auto found = kSlotByKey.find(key); found != kSlotByKey.end()) {
        const std::optional<double> number = numberOf(value);
        if (!number || std::fabs(*number) > 1e9) {
            return false;
        }
        *found->second(definition) = static_cast<float>(*number);
        return true;
    }
    if (std::strcmp(key, "maxParticles") == 0) {
        const std::optional<double> number = numberOf(value);
        if (!number || *number < 0 || *number > kMostParticles) {
            return false;
        }
        definition.maxParticles = static_cast<int>(std::lround(*number));
        return true;
    }
    if (std::strcmp(key, "emitterType") == 0) {
        const std::optional<double> number = numberOf(value);
        if (!number || (*number != 0 && *number != 1)) {
            return false;
        }
        definition.mode = *number == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
        return true;
    }
    const bool source = std::strcmp(key, "blendFuncSource") == 0;
    if (source || std::strcmp(key, "blendFuncDestination") == 0) {
        const std::optional<double> number = numberOf(value);
        if (!number || std::fabs(*number) > 1e6) {
            return false;
        }
        const std::optional<BlendFunc::Factor> factor =
            ParticleDefinition::blendFactorFromGL(static_cast<int>(*number));
        if (!factor) {
            return false;
        }
        (source ? definition.blend.src : definition.blend.dst) = *factor;
        return true;
    }
    if (std::strcmp(key, "textureFileName") == 0) {
        if (std::strcmp(value.name(), "string") != 0) {
            return false;
        }
        definition.textureFileName = value.child_value();
        return true;
    }
    // Unknown keys (configName, textureImageData, sourcePositionx, ...) are
    // skipped: the format grew over the years and we use what we need.
    return true;
}

// Makes the values that the simulation divides by or counts with usable.
void sanitise(ParticleDefinition& definition, Complaints& complaints) {
    if (definition.life < 0) {
        complaints.add("particleLifespan");
        definition.life = 0;
    }
    if (definition.emissionRate < 0) {
        complaints.add("emissionRate");
        definition.emissionRate = 0;
    }
    // Any negative duration means "for ever", as the art tools write -1.
    if (definition.duration < 0) {
        definition.duration = ParticleDefinition::kEndless;
    }
}

}  // namespace

float ParticleDefinition::effectiveEmissionRate() const {
    if (std::isfinite(emissionRate) && emissionRate > 0) {
        return emissionRate;
    }
    if (maxParticles <= 0) {
        return 0;
    }
    // A life of 0 would divide by zero; such particles die at once, so any
    // rate that fills the pool each frame looks the same.
    return static_cast<float>(maxParticles) / std::max(life, 1e-3f);
}

std::optional<BlendFunc::Factor> ParticleDefinition::blendFactorFromGL(int glEnum) {
    switch (glEnum) {
        case 0:
            return BlendFunc::Zero;
        case 1:
            return BlendFunc::One;
        case 0x300:
            return BlendFunc::SrcColor;
        case 0x301:
            return BlendFunc::OneMinusSrcColor;
        case 0x302:
            return BlendFunc::SrcAlpha;
        case 0x303:
            return BlendFunc::OneMinusSrcAlpha;
        case 0x304:
            return BlendFunc::DstAlpha;
        case 0x305:
            return BlendFunc::OneMinusDstAlpha;
        case 0x306:
            return BlendFunc::DstColor;
        case 0x307:
            return BlendFunc::OneMinusDstColor;
        default:
            return std::nullopt;
    }
}

ParticleDefinition ParticleDefinition::parse(std::string_view bytes, std::string* problem, bool* unusable) {
    if (unusable != nullptr) {
        *unusable = false;
    }
    auto fail = [problem, unusable](const std::string& why) {
        if (problem != nullptr) {
            *problem = why;
        }
        if (unusable != nullptr) {
            *unusable = true;
        }
        return ParticleDefinition{};
    };
    if (problem != nullptr) {
        problem->clear();
    }
    if (bytes.empty()) {
        return fail("the file is empty");
    }
    pugi::xml_document document;
    // The plist's DOCTYPE line is skipped by the parser; entity expansion is
    // not something plists use, so nothing from the file is fetched. A value's
    // text is kept in its element (a plist mixes no text with elements), which
    // halves the nodes made; line ends and attributes are left as they are,
    // since numbers skip any white space and attributes are not read.
    constexpr unsigned kOptions =
        pugi::parse_minimal | pugi::parse_escapes | pugi::parse_cdata | pugi::parse_embed_pcdata;
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), kOptions, pugi::encoding_auto);
    if (!parsed) {
        return fail(std::string("not a readable plist (") + parsed.description() + ")");
    }
    pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict) {
        // Some tools write a bare dict without the plist wrapper.
        dict = document.child("dict");
    }
    if (!dict) {
        return fail("no <plist><dict> at the top");
    }

    ParticleDefinition definition;
    Complaints complaints;
    size_t keys = 0;
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) {
            continue;
        }
        if (std::strcmp(node.name(), "key") != 0) {
            complaints.add("(value without a key)");
            continue;
        }
        ++keys;
        const char* key = node.child_value();
        pugi::xml_node value = node.next_sibling();
        while (value && value.type() != pugi::node_element) {
            value = value.next_sibling();
        }
        if (!value || std::strcmp(value.name(), "key") == 0) {
            complaints.add(key);
            continue;
        }
        if (!applyKey(definition, key, value)) {
            complaints.add(key);
        }
        node = value;
    }
    if (keys == 0) {
        return fail("the plist holds no settings");
    }
    sanitise(definition, complaints);
    if (complaints.any() && problem != nullptr) {
        *problem = complaints.text();
    }
    return definition;
}

ParticleDefinition ParticleDefinition::load(const std::string& name) {
    Director* director = Director::getInstance();
    FileUtils* files = director->getFileUtils();
    const std::string key = name.empty() ? std::string() : files->contentKey(name);
    if (key.empty()) {
        files->reportMissing("particle", name);
        return ParticleDefinition{};
    }
    // Many systems are made from the same few files: each file is read and
    // parsed once, and its problems logged once, while it stays unchanged.
    ParsedAssetCache* cache = director->getParsedAssetCache();
    if (const ParticleDefinition* kept = cache->findParticles(key)) {
        return *kept;
    }
    // A file that cannot be read or holds no settings at all gives way to the
    // next one along the folders (a damaged override to the generated file).
    // One with only some values wrong is used, with those at their defaults.
    // The file found usable is parsed once: the check's result is the one used.
    std::string checkedPath;
    ParticleDefinition definition;
    std::string problem;
    const std::string path =
        files->firstUsablePath("particle", name, [&](const std::string& candidate) -> std::optional<std::string> {
            const std::optional<std::string> bytes = files->readAsset(candidate);
            if (!bytes) {
                return "cannot be read";
            }
            std::string candidateProblem;
            bool unusable = false;
            ParticleDefinition parsed = parse(*bytes, &candidateProblem, &unusable);
            if (unusable) {
                return candidateProblem;
            }
            checkedPath = candidate;
            definition = std::move(parsed);
            problem = std::move(candidateProblem);
            return std::nullopt;
        });
    if (path != checkedPath) {
        const std::optional<std::string> bytes = files->readAsset(path);
        if (!bytes) {
            logWarning("particle file \"%s\" cannot be read; using defaults", name.c_str());
            definition = ParticleDefinition{};
            cache->keepParticles(key, definition);
            return definition;
        }
        problem.clear();
        definition = parse(*bytes, &problem);
    }
    if (!problem.empty()) {
        logWarning("particle file \"%s\": %s; using defaults for it", name.c_str(), problem.c_str());
    }
    cache->keepParticles(key, definition);
    return definition;
}

}  // namespace engine
