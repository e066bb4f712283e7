// The parsed, read-only description of a skeleton: its bones (a tree, parents
// first), its slots in drawing order with their set-up colours and
// attachments, the region attachments of its skins, its animations with their
// keyframe timelines, and the atlas the attachments' pictures come from.
//
// It is read from the common skeleton JSON layout of 2D skeletal-animation
// tools (the 3.x style) and a text atlas, and is shared by every skeleton node
// made from it: nodes keep their own pose and animation state and only point
// into this data. Lengths and positions are multiplied by the load scale when
// the file is read, so one data object serves one scale.
//
// Reading never throws. A file that cannot be parsed gives empty data; values
// of the wrong type take their defaults. Either way one log line names the
// file and the first problem.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/Atlas.h"

namespace engine {

struct BoneData {
    std::string name;
    /// Index of the parent bone (always an earlier bone); -1 for a root.
    int parent = -1;
    float length = 0;
    /// Set-up placement in the parent's space: position (scaled), rotation in
    /// degrees counter-clockwise, scale factors.
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

/// How a slot's picture mixes with what is beneath.
enum class SlotBlend { Normal, Additive, Multiply, Screen };

struct SlotData {
    std::string name;
    /// Index of the bone the slot hangs on; -1 when the skeleton has no bones.
    int bone = -1;
    /// Set-up colour; white when the file gives none.
    Color4F color;
    /// Set-up attachment name; empty for none.
    std::string attachment;
    SlotBlend blend = SlotBlend::Normal;
};

/// A picture placed on a bone: its centre at (x, y) in the bone's space,
/// turned by `rotation` degrees counter-clockwise and scaled, covering
/// width x height (scaled) skeleton units.
struct RegionAttachmentData {
    /// The name slots and timelines use.
    std::string name;
    /// The atlas region it shows (the attachment's "path" or "name", else its key).
    std::string regionName;
    /// Index into the atlas regions; -1 when the atlas lacks the region.
    int region = -1;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float width = 0;
    float height = 0;
    Color4F color;
};

struct SkinData {
    std::string name;
    /// For each slot (by index), the attachments the skin offers for it.
    std::vector<std::vector<RegionAttachmentData>> slotAttachments;

    /// The attachment `name` of slot `slot`, or null.
    [[nodiscard]] const RegionAttachmentData* find(int slot, std::string_view name) const;
};

/// One key of a timeline. Between two keys the value moves in a straight line,
/// unless the earlier key is stepped: then it holds until the next key.
template <typename Value>
struct Keyframe {
    float time = 0;
    Value value{};
    bool stepped = false;
};

struct BoneTimelines {
    int bone = 0;
    /// Degrees added to the set-up rotation.
    std::vector<Keyframe<float>> rotate;
    /// Offsets added to the set-up position (scaled).
    std::vector<Keyframe<Vec2>> translate;
    /// Factors multiplying the set-up scale.
    std::vector<Keyframe<Vec2>> scale;
};

struct SlotTimelines {
    int slot = 0;
    /// The slot colour itself (not relative to the set-up colour).
    std::vector<Keyframe<Color4F>> color;
    /// The attachment name; no value hides the slot's picture. Always stepped.
    std::vector<Keyframe<std::optional<std::string>>> attachment;
};

struct AnimationData {
    std::string name;
    /// The time of the last keyframe, in seconds; 0 for an animation without keys.
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
};

class SkeletonData {
public:
    SkeletonData() = default;

    /// Reads a skeleton from its JSON text and atlas text, multiplying lengths
    /// and positions by `scale` (a scale that is not finite and positive is
    /// refused with a log line and 1 is used). Never null.
    static std::shared_ptr<const SkeletonData> parse(std::string_view json, std::string_view atlasText, float scale,
                                                     std::string_view sourceName);
    /// Reads "X.json" and "X.atlas" through the director's file search. A file
    /// that cannot be found gives empty data, marked as not loaded, and is
    /// reported once to the list of missing assets. Never null.
    static std::shared_ptr<const SkeletonData> loadFromFiles(const std::string& jsonName, const std::string& atlasName,
                                                             float scale);

    /// False when a file was missing or could not be parsed at all.
    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    /// The name the data was read under (the JSON file's name).
    [[nodiscard]] const std::string& getName() const { return m_name; }
    [[nodiscard]] float getScale() const { return m_scale; }
    /// The skeleton's bounding box in its own space (scaled): width and height
    /// as the file gives them, x and y its bottom-left corner (default: the
    /// box is centred on the origin horizontally and rises from it).
    [[nodiscard]] const Rect& getBounds() const { return m_bounds; }

    [[nodiscard]] const std::vector<BoneData>& bones() const { return m_bones; }
    [[nodiscard]] const std::vector<SlotData>& slots() const { return m_slots; }
    [[nodiscard]] const std::vector<SkinData>& skins() const { return m_skins; }
    [[nodiscard]] const std::vector<AnimationData>& animations() const { return m_animations; }
    [[nodiscard]] const Atlas& atlas() const { return m_atlas; }

    /// Index by name, or -1.
    [[nodiscard]] int findBone(std::string_view name) const;
    [[nodiscard]] int findSlot(std::string_view name) const;
    [[nodiscard]] int findAnimation(std::string_view name) const;
    /// The skin named "default", else the first skin, else null.
    [[nodiscard]] const SkinData* defaultSkin() const;
    [[nodiscard]] const SkinData* findSkin(std::string_view name) const;

    /// How many values could not be read (0 for a clean file).
    [[nodiscard]] int problemCount() const { return m_problemCount; }

private:
    friend class SkeletonJsonReader;

    std::string m_name;
    bool m_loaded = false;
    float m_scale = 1;
    Rect m_bounds;
    std::vector<BoneData> m_bones;
    std::vector<SlotData> m_slots;
    std::vector<SkinData> m_skins;
    std::vector<AnimationData> m_animations;
    Atlas m_atlas;
    std::unordered_map<std::string, int> m_boneByName;
    std::unordered_map<std::string, int> m_slotByName;
    std::unordered_map<std::string, int> m_animationByName;
    int m_problemCount = 0;
};

}  // namespace engine
