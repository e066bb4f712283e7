/*
 * Reads a skeleton from a JSON text and an atlas text into a SkeletonData that names bones, slots
 * and regions by index. loadFromFiles first asks the parsed-asset cache, then picks the first
 * usable file of each kind and hands the texts to parse. parse fixes the scale, builds the JSON
 * tree and the atlas, and lets a SkeletonJsonReader fill the data section by section. The order
 * matters: each section turns names into indexes through the maps and lists that earlier ones
 * filled. Bad values do not stop the reading: they are counted, and the first is logged with the
 * total. Both entry points return an object even when nothing could be read.
 */
#include "engine/media/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/media/JsonTree.h"
#include "engine/media/ParsedAssetCache.h"

namespace engine {

// The outer list has one entry per slot, in slot order, so `slot` is an index from findSlot; -1
// from a failed lookup gives null here. The search is linear and the first attachment of a name
// wins. The pointer leads into this skin's own list and lasts only as long as that list is
// unchanged.
const RegionAttachmentData* SkinData::find(int slot, std::string_view attachmentName) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slotAttachments.size()) {
        return nullptr;
    }
    for (const RegionAttachmentData& attachment : slotAttachments[static_cast<size_t>(slot)]) {
        if (attachment.name == attachmentName) {
            return &attachment;
        }
    }
    return nullptr;
}

namespace {

/// Where in the file a value sits, for the text of a problem: its pieces are
/// put together only when a problem is found, since nearly every read has none.
class Place {
public:
    // Lets a call pass a bare literal such as "skeleton" where a Place is wanted. All the
    // constructors keep views, not copies, so the text given must outlive the Place.
    Place(const char* whole) : m_parts{whole} {}  // NOLINT(google-explicit-constructor): a plain name
    // For list items that may have no usable name yet: "bone " with index 3 reads as "bone 3".
    Place(std::string_view what, size_t index) : m_parts{what}, m_index(static_cast<long long>(index)) {}
    Place(std::string_view a, std::string_view b, std::string_view c, std::string_view d = {}, std::string_view e = {})
        : m_parts{a, b, c, d, e} {}

    // Gives a std::string, so the rest of a message can be joined on with the ordinary string
    // operators. The parts "animation \"", walk, "\" bone \"", arm and "\"" followed by ": bad"
    // become: animation "walk" bone "arm": bad. Parts left out are empty views and add nothing.
    friend std::string operator+(const Place& place, std::string_view rest) {
        std::string text(place.m_parts[0]);
        if (place.m_index >= 0) {
            text += std::to_string(place.m_index);
        }
        for (size_t i = 1; i < std::size(place.m_parts); ++i) {
            text += place.m_parts[i];
        }
        return text.append(rest);
    }

private:
    std::string_view m_parts[5];
    // Negative means no index, so that index 0 is still written out.
    long long m_index = -1;
};

}  // namespace

/// Fills a SkeletonData from a parsed JSON document. Every value is checked for
/// its type; a wrong one is counted and its default kept.
class SkeletonJsonReader {
public:
    // `scale` must be finite and above zero, since readBounds divides by it; parse sees to that
    // before making the reader. The atlas must already be in `data`, because attachments look up
    // their regions while they are read.
    SkeletonJsonReader(SkeletonData& data, float scale) : m_data(data), m_scale(scale) {}

    // Slots look up bones, skins need the final number of slots and their names, and animations
    // look up both bones and slots. Moving a section ahead of one it depends on would turn its
    // names into unknown ones.
    void read(const JsonNode& root) {
        readBounds(root);
        readBones(root);
        readSlots(root);
        readSkins(root);
        readAnimations(root);
    }

    // Only the first text is kept, so a badly damaged file costs one log line rather than
    // thousands; later calls just raise the count.
    void problem(std::string what) {
        if (m_problemCount++ == 0) {
            m_firstProblem = std::move(what);
        }
    }
    [[nodiscard]] int problemCount() const { return m_problemCount; }
    [[nodiscard]] const std::string& firstProblem() const { return m_firstProblem; }

private:
    // --- typed access ----------------------------------------------------------------
    const JsonNode* member(const JsonNode& object, const char* key) {
        // A node that is not an object reads as one without the key, so callers get their default
        // and no problem is counted here.
        if (!object.isObject()) {
            return nullptr;
        }
        return object.find(key);
    }

    // An absent key gives `fallback` silently, while a value of the wrong type or range gives it
    // and is counted. There is no exception for null, as there is in text().
    float number(const JsonNode& object, const char* key, float fallback, const Place& where) {
        const JsonNode* value = member(object, key);
        if (value == nullptr) {
            return fallback;
        }
        if (!value->isNumber()) {
            problem(where + ": \"" + key + "\" is not a number");
            return fallback;
        }
        const double read = value->number;
        // The limit lies well under the largest float (about 3.4e38), so the cast below stays
        // finite and there is room left for multiplying by the load scale.
        if (!std::isfinite(read) || std::fabs(read) > 1e30) {
            problem(where + ": \"" + key + "\" is out of range");
            return fallback;
        }
        return static_cast<float>(read);
    }

    // An empty result stands for absent, null, empty and wrong type alike; only the last is
    // counted. Callers that need a name therefore test for empty themselves.
    std::string text(const JsonNode& object, const char* key, const Place& where) {
        const JsonNode* value = member(object, key);
        if (value == nullptr || value->isNull()) {
            return {};
        }
        if (!value->isString()) {
            problem(where + ": \"" + key + "\" is not a string");
            return {};
        }
        return std::string(value->text);
    }

    /// The member `key` when it is an object (or absent: null); a member of
    /// another type is counted.
    const JsonNode* objectMember(const JsonNode& object, const char* key, const Place& where) {
        const JsonNode* value = member(object, key);
        if (value != nullptr && !value->isObject()) {
            problem(where + ": \"" + key + "\" is not an object");
            return nullptr;
        }
        return value;
    }

    // Null means there is nothing to go through, whether the list is absent or of another type;
    // only the second case is counted.
    const JsonNode* arrayMember(const JsonNode& object, const char* key, const Place& where) {
        const JsonNode* value = member(object, key);
        if (value != nullptr && !value->isArray()) {
            problem(where + ": \"" + key + "\" is not a list");
            return nullptr;
        }
        return value;
    }

    // An absent colour and an unreadable one both end as the default Color4F, but only the
    // unreadable one is counted.
    Color4F color(const JsonNode& object, const char* key, const Place& where) {
        const std::string hex = text(object, key, where);
        if (hex.empty()) {
            return Color4F{};
        }
        Color4F parsed;
        if (!parseColor(hex, parsed)) {
            problem(where + ": bad colour \"" + hex + "\"");
            return Color4F{};
        }
        return parsed;
    }

    /// "RRGGBBAA" or "RRGGBB" (opaque), hexadecimal.
    static bool parseColor(const std::string& hex, Color4F& out) {
        if (hex.size() != 8 && hex.size() != 6) {
            return false;
        }
        // Alpha starts at 1 because six digits fill only the first three channels: "ff8000" gives
        // 1, 128/255 (about 0.502), 0 and the untouched 1.
        float channels[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            int value = 0;
            for (size_t k = 0; k < 2; ++k) {
                const char c = hex[i * 2 + k];
                int digit = 0;
                if (c >= '0' && c <= '9') {
                    digit = c - '0';
                } else if (c >= 'a' && c <= 'f') {
                    digit = c - 'a' + 10;
                } else if (c >= 'A' && c <= 'F') {
                    digit = c - 'A' + 10;
                } else {
                    return false;
                }
                // Two digits make one channel, the high one first: "80" is 8 * 16 + 0 = 128.
                value = value * 16 + digit;
            }
            channels[i] = static_cast<float>(value) / 255.0f;
        }
        // Written only once every digit has been accepted, so a refused text leaves `out` as it
        // was.
        out = Color4F{channels[0], channels[1], channels[2], channels[3]};
        return true;
    }

    // --- sections ----------------------------------------------------------------------
    void readBounds(const JsonNode& root) {
        const JsonNode* skeleton = objectMember(root, "skeleton", "skeleton");
        if (skeleton == nullptr) {
            return;
        }
        float width = number(*skeleton, "width", 0, "skeleton") * m_scale;
        float height = number(*skeleton, "height", 0, "skeleton") * m_scale;
        // Clamped before the default x is worked out from the width, so a negative width cannot
        // shift the box.
        if (width < 0 || height < 0) {
            problem("skeleton: negative size");
            width = std::max(width, 0.0f);
            height = std::max(height, 0.0f);
        }
        // Without an "x" the box is centred on the origin. `width` is already scaled and the
        // result is scaled again, so the fallback is first divided back to file units: a file
        // width of 100 at scale 0.5 gives width 50, fallback -25 / 0.5 = -50, and x = -50 * 0.5 =
        // -25.
        const float x = number(*skeleton, "x", -width / 2 / m_scale, "skeleton") * m_scale;
        const float y = number(*skeleton, "y", 0, "skeleton") * m_scale;
        m_data.m_bounds = Rect(x, y, width, height);
    }

    void readBones(const JsonNode& root) {
        const JsonNode* bones = arrayMember(root, "bones", "bones");
        if (bones == nullptr) {
            return;
        }
        for (const JsonNode& item : *bones) {
            // The number is the index the bone would get, not its place in the file: after one
            // skipped entry, the next entry is reported under the same number.
            const Place where("bone ", m_data.m_bones.size());
            if (!item.isObject()) {
                problem(where + " is not an object");
                continue;
            }
            BoneData bone;
            bone.name = text(item, "name", where);
            // The first bone of a name stays. A skipped bone takes no index, so the indexes in the
            // map keep matching positions in the list.
            if (bone.name.empty() || m_data.m_boneByName.count(bone.name) != 0) {
                problem(where + ": missing or repeated name");
                continue;
            }
            const std::string parent = text(item, "parent", where);
            if (!parent.empty()) {
                // A bone's own name is registered only further down, so the lookup can find just
                // the bones before it. That makes every parent index smaller than the child's and
                // rules out cycles. A bone with an unknown parent is kept, with the default
                // parent.
                const auto it = m_data.m_boneByName.find(parent);
                if (it == m_data.m_boneByName.end()) {
                    problem("bone \"" + bone.name + "\": parent \"" + parent + "\" is not an earlier bone");
                } else {
                    bone.parent = it->second;
                }
            }
            // Distances take the load scale; the rotation and the scale factors below do not
            // depend on units and stay as read.
            bone.length = number(item, "length", 0, where) * m_scale;
            bone.x = number(item, "x", 0, where) * m_scale;
            bone.y = number(item, "y", 0, where) * m_scale;
            bone.rotation = number(item, "rotation", 0, where);
            bone.scaleX = number(item, "scaleX", 1, where);
            bone.scaleY = number(item, "scaleY", 1, where);
            // The index is the list's size before the push, and the name is copied into the map
            // before the bone is moved away on the next line.
            m_data.m_boneByName.emplace(bone.name, static_cast<int>(m_data.m_bones.size()));
            m_data.m_bones.push_back(std::move(bone));
        }
    }

    void readSlots(const JsonNode& root) {
        const JsonNode* slots = arrayMember(root, "slots", "slots");
        if (slots == nullptr) {
            return;
        }
        for (const JsonNode& item : *slots) {
            const Place where("slot ", m_data.m_slots.size());
            if (!item.isObject()) {
                problem(where + " is not an object");
                continue;
            }
            SlotData slot;
            slot.name = text(item, "name", where);
            // As with bones, the first slot of a name stays and a skipped one takes no index.
            // Skins and slot timelines refer to slots by this index.
            if (slot.name.empty() || m_data.m_slotByName.count(slot.name) != 0) {
                problem(where + ": missing or repeated name");
                continue;
            }
            const std::string bone = text(item, "bone", where);
            const auto it = m_data.m_boneByName.find(bone);
            if (it != m_data.m_boneByName.end()) {
                slot.bone = it->second;
            } else {
                problem("slot \"" + slot.name + "\": unknown bone \"" + bone + "\"");
                // The slot is kept on the first bone rather than dropped, so skins and animations
                // that name it still resolve. Bone -1 occurs only in a skeleton without bones, and
                // users of the index must allow for it. A missing "bone" ends here too, since no
                // bone has an empty name.
                slot.bone = m_data.m_bones.empty() ? -1 : 0;
            }
            slot.color = color(item, "color", where);
            slot.attachment = text(item, "attachment", where);
            const std::string blend = text(item, "blend", where);
            // Any other text, or none, leaves the default blend and is not counted as a problem.
            if (blend == "additive") {
                slot.blend = SlotBlend::Additive;
            } else if (blend == "multiply") {
                slot.blend = SlotBlend::Multiply;
            } else if (blend == "screen") {
                slot.blend = SlotBlend::Screen;
            }
            m_data.m_slotByName.emplace(slot.name, static_cast<int>(m_data.m_slots.size()));
            m_data.m_slots.push_back(std::move(slot));
        }
    }

    void readSkins(const JsonNode& root) {
        // Read with member rather than a typed access because two layouts are accepted: an object
        // keyed by skin name, and a list of named skins.
        const JsonNode* skins = member(root, "skins");
        if (skins == nullptr) {
            return;
        }
        if (skins->isObject()) {
            // {"default": {"<slot>": {"<attachment>": {...}}}}
            for (const JsonNode& attachments : *skins) {
                readSkin(std::string(attachments.key), attachments);
            }
        } else if (skins->isArray()) {
            // [{"name": "default", "attachments": {...}}]
            for (const JsonNode& item : *skins) {
                if (!item.isObject()) {
                    problem("a skin is not an object");
                    continue;
                }
                // A listed skin without "attachments" is a valid skin with nothing in it. Being
                // static, the empty node outlives the reference readSkin gets, and it is built
                // only once.
                static const JsonNode kNoAttachments = [] {
                    JsonNode none;
                    none.kind = JsonKind::Object;
                    return none;
                }();
                const JsonNode* attachments = member(item, "attachments");
                readSkin(text(item, "name", "skin"), attachments != nullptr ? *attachments : kNoAttachments);
            }
        } else {
            problem("\"skins\" is neither an object nor a list");
        }
    }

    void readSkin(const std::string& name, const JsonNode& slots) {
        // The skin is added at the end of this method, so findSkin sees only the earlier ones and
        // the first of a name stays.
        if (name.empty() || m_data.findSkin(name) != nullptr) {
            problem("skin: missing or repeated name");
            return;
        }
        SkinData skin;
        skin.name = name;
        // One list for each slot, empty where the skin has nothing for it. This fixes the size
        // from the slots read so far, which is why slots come before skins.
        skin.slotAttachments.resize(m_data.m_slots.size());
        // The skin is still added, empty, so that looking it up by name succeeds.
        if (!slots.isObject()) {
            problem("skin \"" + name + "\" is not an object");
        } else {
            for (const JsonNode& attachments : slots) {
                const std::string slotName(attachments.key);
                const int slot = m_data.findSlot(slotName);
                // Only this slot's entry is passed over; the rest of the skin is still read.
                if (slot < 0 || !attachments.isObject()) {
                    problem("skin \"" + name + "\": unknown slot \"" + slotName + "\"");
                    continue;
                }
                for (const JsonNode& value : attachments) {
                    readAttachment(skin.slotAttachments[static_cast<size_t>(slot)], std::string(value.key), value);
                }
            }
        }
        m_data.m_skins.push_back(std::move(skin));
    }

    void readAttachment(std::vector<RegionAttachmentData>& into, const std::string& key, const JsonNode& item) {
        const Place where("attachment \"", key, "\"");
        if (!item.isObject()) {
            problem(where + " is not an object");
            return;
        }
        const std::string type = text(item, "type", where);
        // No type means a region. Other types are counted and left out, so a lookup of such an
        // attachment gives null.
        if (!type.empty() && type != "region") {
            problem(where + ": type \"" + type + "\" is not supported");
            return;
        }
        RegionAttachmentData attachment;
        // The key is the name that slots and animation keys look for; the region's name may
        // differ. The key "head" with the path "faces/smile" is found as "head" and takes its
        // picture from "faces/smile". The path comes first, then "name", then the key itself.
        attachment.name = key;
        attachment.regionName = text(item, "path", where);
        if (attachment.regionName.empty()) {
            attachment.regionName = text(item, "name", where);
        }
        if (attachment.regionName.empty()) {
            attachment.regionName = key;
        }
        attachment.x = number(item, "x", 0, where) * m_scale;
        attachment.y = number(item, "y", 0, where) * m_scale;
        attachment.rotation = number(item, "rotation", 0, where);
        attachment.scaleX = number(item, "scaleX", 1, where);
        attachment.scaleY = number(item, "scaleY", 1, where);
        // A negative size becomes zero here without being counted.
        attachment.width = std::max(number(item, "width", 0, where), 0.0f) * m_scale;
        attachment.height = std::max(number(item, "height", 0, where), 0.0f) * m_scale;
        attachment.color = color(item, "color", where);
        attachment.region = m_data.m_atlas.findRegionIndex(attachment.regionName);
        // The attachment is kept with its negative region index, so it can still be found by name.
        // Code that uses the region has to check the index first.
        if (attachment.region < 0) {
            problem(where + ": region \"" + attachment.regionName + "\" is not in the atlas");
        }
        into.push_back(std::move(attachment));
    }

    // --- animations ----------------------------------------------------------------------
    void readAnimations(const JsonNode& root) {
        const JsonNode* animations = objectMember(root, "animations", "animations");
        if (animations == nullptr) {
            return;
        }
        for (const JsonNode& item : *animations) {
            const std::string name(item.key);
            if (name.empty() || m_data.m_animationByName.count(name) != 0 || !item.isObject()) {
                problem("animation \"" + name + "\": empty, repeated or not an object");
                continue;
            }
            AnimationData animation;
            animation.name = name;
            // m_duration is shared with readKeys, which raises it to the latest key time while the
            // two calls below run. Without the reset a 0.8 second animation read after a 1.5
            // second one would also last 1.5. An animation with no keys is kept, with a duration
            // of 0.
            m_duration = 0;
            readBoneTimelines(animation, item);
            readSlotTimelines(animation, item);
            animation.duration = m_duration;
            m_data.m_animationByName.emplace(name, static_cast<int>(m_data.m_animations.size()));
            m_data.m_animations.push_back(std::move(animation));
        }
    }

    void readBoneTimelines(AnimationData& animation, const JsonNode& item) {
        const Place where("animation \"", animation.name, "\"");
        const JsonNode* bones = objectMember(item, "bones", where);
        if (bones == nullptr) {
            return;
        }
        for (const JsonNode& timelines : *bones) {
            const std::string boneName(timelines.key);
            const int bone = m_data.findBone(boneName);
            // Only this bone's timelines are passed over; the animation's others are still read.
            if (bone < 0 || !timelines.isObject()) {
                problem(where + ": unknown bone \"" + boneName + "\"");
                continue;
            }
            BoneTimelines out;
            out.bone = bone;
            const Place at("animation \"", animation.name, "\" bone \"", boneName, "\"");
            out.rotate = readKeys<float>(timelines, "rotate", at, [&](const JsonNode& key) {
                // The angle may be stored under either key. "angle" wins when both are there, and
                // a key frame with neither reads as 0.
                const char* field =
                    member(key, "angle") == nullptr && member(key, "value") != nullptr ? "value" : "angle";
                return number(key, field, 0, at);
            });
            // Offsets are distances, so they take the load scale just as the bones' positions do.
            out.translate = readKeys<Vec2>(timelines, "translate", at, [&](const JsonNode& key) {
                return Vec2(number(key, "x", 0, at) * m_scale, number(key, "y", 0, at) * m_scale);
            });
            // Factors, so they are not scaled, and an axis left out defaults to 1 rather than 0,
            // which would flatten the bone.
            out.scale = readKeys<Vec2>(timelines, "scale", at, [&](const JsonNode& key) {
                return Vec2(number(key, "x", 1, at), number(key, "y", 1, at));
            });
            // A bone whose lists gave no key is left out, so each entry has at least one key to
            // play.
            if (!out.rotate.empty() || !out.translate.empty() || !out.scale.empty()) {
                animation.bones.push_back(std::move(out));
            }
        }
    }

    void readSlotTimelines(AnimationData& animation, const JsonNode& item) {
        const Place where("animation \"", animation.name, "\"");
        const JsonNode* slots = objectMember(item, "slots", where);
        if (slots == nullptr) {
            return;
        }
        for (const JsonNode& timelines : *slots) {
            const std::string slotName(timelines.key);
            const int slot = m_data.findSlot(slotName);
            if (slot < 0 || !timelines.isObject()) {
                problem(where + ": unknown slot \"" + slotName + "\"");
                continue;
            }
            SlotTimelines out;
            out.slot = slot;
            const Place at("animation \"", animation.name, "\" slot \"", slotName, "\"");
            out.color =
                readKeys<Color4F>(timelines, "color", at, [&](const JsonNode& key) { return color(key, "color", at); });
            // A key with no name, or a null one, is kept as nullopt, which stays distinct from any
            // text. A name of the wrong type is counted and gives an empty string instead.
            out.attachment = readKeys<std::optional<std::string>>(
                timelines, "attachment", at, [&](const JsonNode& key) -> std::optional<std::string> {
                    const JsonNode* name = member(key, "name");
                    if (name == nullptr || name->isNull()) {
                        return std::nullopt;
                    }
                    return text(key, "name", at);
                });
            // There is nothing halfway between two attachment names, so these keys are stepped
            // whatever their "curve" says.
            for (auto& key : out.attachment) {
                key.stepped = true;
            }
            if (!out.color.empty() || !out.attachment.empty()) {
                animation.slots.push_back(std::move(out));
            }
        }
    }

    /// Reads the list `key` of keyframes, sorted by time; each key's value
    /// comes from `value`. Raises the animation's duration to the last time.
    template <typename Value, typename ReadValue>
    std::vector<Keyframe<Value>> readKeys(const JsonNode& timelines, const char* key, const Place& where,
                                          ReadValue value) {
        std::vector<Keyframe<Value>> keys;
        const JsonNode* list = arrayMember(timelines, key, where);
        if (list == nullptr) {
            return keys;
        }
        for (const JsonNode& item : *list) {
            if (!item.isObject()) {
                problem(where + ": a \"" + key + "\" key is not an object");
                continue;
            }
            Keyframe<Value> frame;
            frame.time = number(item, "time", 0, where);
            // Clamped before m_duration and the sort use the time, so no key lies before the
            // start.
            if (frame.time < 0) {
                problem(where + ": negative key time");
                frame.time = 0;
            }
            const JsonNode* curve = member(item, "curve");
            // Only the text "stepped" has an effect; any other curve, such as a list of control
            // points, leaves the key unstepped and is not counted.
            frame.stepped = curve != nullptr && curve->isString() && curve->text == "stepped";
            frame.value = value(item);
            m_duration = std::max(m_duration, frame.time);
            keys.push_back(std::move(frame));
        }
        // The file's order is not relied on. Being stable, the sort keeps keys of equal time in
        // file order: times 0.5, 0.2, 0.5 become 0.2, then the first 0.5, then the other. number()
        // lets only finite times through, which the comparison needs to be a valid order.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Keyframe<Value>& a, const Keyframe<Value>& b) { return a.time < b.time; });
        return keys;
    }

    SkeletonData& m_data;
    float m_scale = 1;
    // The latest key time of the animation being read; readAnimations resets it for each one.
    float m_duration = 0;
    int m_problemCount = 0;
    std::string m_firstProblem;
};

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view json, std::string_view atlasText, float scale,
                                                        std::string_view sourceName) {
    auto data = std::make_shared<SkeletonData>();
    data->m_name = std::string(sourceName);
    // Replaced before anything is multiplied or divided by it. The comparison alone would let NaN
    // and infinity through, hence the finite test.
    if (!std::isfinite(scale) || scale <= 0) {
        log("skeleton \"%s\": load scale %g refused, using 1", data->m_name.c_str(), static_cast<double>(scale));
        scale = 1;
    }
    data->m_scale = scale;

    JsonTree tree;
    const bool whole = tree.parse(json);
    // The root is looked at only when the whole text parsed. This return comes before m_loaded is
    // set, so the caller gets an object with just its name and scale.
    if (!whole || !tree.root()->isObject()) {
        logWarning("skeleton \"%s\": not a skeleton JSON object (%s); the skeleton is empty", data->m_name.c_str(),
                   json.empty() ? "empty file"
                   : !whole     ? "truncated or malformed"
                                : "wrong type");
        return data;
    }
    // Must come before the reader runs, because each attachment stores the index of its region in
    // this atlas.
    data->m_atlas = Atlas::parse(atlasText);
    data->m_loaded = true;

    SkeletonJsonReader reader(*data, scale);
    // Passed on before the JSON is read, so an atlas problem is the first one and its text is what
    // gets logged. It adds one to the count however many the atlas has.
    if (data->m_atlas.problemCount() > 0) {
        reader.problem("atlas: " + data->m_atlas.firstProblem());
    }
    reader.read(*tree.root());
    data->m_problemCount = reader.problemCount();
    if (reader.problemCount() > 0) {
        logWarning("skeleton \"%s\": %d problem(s) read with defaults, first: %s", data->m_name.c_str(),
                   reader.problemCount(), reader.firstProblem().c_str());
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::loadFromFiles(const std::string& jsonName,
                                                                const std::string& atlasName, float scale) {
    Director* director = Director::getInstance();
    FileUtils* files = director->getFileUtils();
    // Skeletons made from the same files at the same scale (a row of guests)
    // share one parsed copy while the files stay unchanged: the data is
    // read-only, and each node keeps its own pose, skin and animations.
    const std::string jsonKey = files->contentKey(jsonName);
    // Either content key being empty leaves `key` empty as well, and the cache is then neither
    // asked nor filled.
    const std::string atlasKey = jsonKey.empty() ? std::string() : files->contentKey(atlasName);
    std::string key;
    if (!atlasKey.empty()) {
        char scaleText[32] = {};
        // "%a" writes the exact bits of the scale in hexadecimal, so two scales that differ only
        // slightly do not share an entry, as rounded decimals could.
        std::snprintf(scaleText, sizeof(scaleText), "%a", static_cast<double>(scale));
        // The zero bytes keep the names from running together: "ab" with "c" and "a" with "bc"
        // would otherwise begin the same key. The content keys at the end make a changed file miss
        // the old entry.
        key.append(jsonName).append(1, '\0').append(atlasName).append(1, '\0').append(scaleText);
        key.append(1, '\n').append(jsonKey).append(1, '\n').append(atlasKey);
        if (std::shared_ptr<const SkeletonData> kept = director->getParsedAssetCache()->findSkeleton(key)) {
            return kept;
        }
    }
    // A damaged file in front of another (real art in the override folder)
    // gives way to the next one along the folders: a JSON text that is not an
    // object, an atlas with no region.
    const auto readUsable = [files](const std::string& name, auto problemOf) -> std::optional<std::string> {
        // For each candidate the callback gives nullopt when the file is usable, or else the
        // reason it is not; a file that cannot be read counts as unusable too.
        const std::string path = files->firstUsablePath("skeleton", name, [&](const std::string& candidate) {
            const std::optional<std::string> bytes = files->readAsset(candidate);
            return bytes ? problemOf(*bytes) : std::optional<std::string>("cannot be read");
        });
        // The chosen file is read a second time, since the check's bytes were dropped; should that
        // read fail, the result is the same as for no usable file.
        return path.empty() ? std::nullopt : files->readAsset(path);
    };
    std::optional<std::string> json = readUsable(jsonName, [](const std::string& text) {
        JsonTree tree;
        return tree.parse(text) && tree.root()->isObject() ? std::nullopt
                                                           : std::optional<std::string>("not a skeleton JSON object");
    });
    // Without a usable JSON file the atlas is not looked for at all, so only the JSON name is
    // reported below.
    std::optional<std::string> atlas = !json ? std::nullopt : readUsable(atlasName, [](const std::string& text) {
        return Atlas::parse(text).empty() ? std::optional<std::string>("an atlas with no region") : std::nullopt;
    });
    if (!json || !atlas) {
        // The missing-asset list logs the name the first time it is missed.
        files->reportMissing("skeleton", json ? atlasName : jsonName);
        // Callers get an empty skeleton rather than null. It is not put in the cache, so a later
        // call looks for the files again. The scale follows the same rule as in parse.
        auto empty = std::make_shared<SkeletonData>();
        empty->m_name = jsonName;
        empty->m_scale = std::isfinite(scale) && scale > 0 ? scale : 1;
        return empty;
    }
    std::shared_ptr<const SkeletonData> data = parse(*json, *atlas, scale, jsonName);
    // The copy is kept even if some of its values were read with defaults: the same file contents
    // would give the same result again.
    if (!key.empty()) {
        director->getParsedAssetCache()->keepSkeleton(key, data);
    }
    return data;
}

// Gives -1 for an unknown name, as the two lookups below do, so test the result before using it as
// an index. The view is copied to a string to search the map.
int SkeletonData::findBone(std::string_view name) const {
    const auto it = m_boneByName.find(std::string(name));
    return it == m_boneByName.end() ? -1 : it->second;
}

int SkeletonData::findSlot(std::string_view name) const {
    const auto it = m_slotByName.find(std::string(name));
    return it == m_slotByName.end() ? -1 : it->second;
}

int SkeletonData::findAnimation(std::string_view name) const {
    const auto it = m_animationByName.find(std::string(name));
    return it == m_animationByName.end() ? -1 : it->second;
}

// Falls back to the first skin in file order when none is called "default", and is null only for a
// skeleton with no skins.
const SkinData* SkeletonData::defaultSkin() const {
    if (const SkinData* skin = findSkin("default")) {
        return skin;
    }
    return m_skins.empty() ? nullptr : &m_skins.front();
}

// The pointer leads into m_skins, so it must not be held while skins are still being added;
// readSkin only tests it for null.
const SkinData* SkeletonData::findSkin(std::string_view name) const {
    for (const SkinData& skin : m_skins) {
        if (skin.name == name) {
            return &skin;
        }
    }
    return nullptr;
}

}  // namespace engine
