// A node that shows and animates a skeleton read from "X.json" and "X.atlas":
// bones with parent transforms, slots in drawing order whose colour the game
// sets (an alpha of 0 hides a part), the default skin's region attachments,
// and tracks of animations that are set, queued behind each other and cleared
// by name.
//
// The node owns its pose (the bones' and slots' current values) and its tracks;
// the parsed file is shared data (SkeletonData). Animations advance in the
// node's per-frame update, so they play only while the node is in a running,
// unpaused scene. Higher tracks are applied after lower ones and win where
// they key the same values; values no playing animation keys keep whatever
// they were last given (call setToSetupPose to reset them).
//
// Placement: the skeleton's own origin (its root's space) is drawn at the
// node's anchor point, and the content size is the skeleton's width and height
// times the load scale. The default anchor is where the origin lies in the
// skeleton's box: (0.5, 0) for the usual box centred on the origin and rising
// from it, so the node's position is where the figure stands.
//
// A missing or unreadable file gives an empty skeleton (one log line): it has
// no bones, slots or pictures, but its tracks still take set, add and clear
// and report what they were asked, and findSlot answers a stand-in slot.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/media/SkeletonData.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/TrackEntry.h"

namespace engine {

class Texture;

/// A bone's current pose: its local values and (after updateWorldTransform)
/// its transform into skeleton space.
struct SkeletonBone {
    const BoneData* data = nullptr;
    /// Local values in the parent's space; the set-up values to begin with.
    float x = 0;
    float y = 0;
    /// Degrees counter-clockwise.
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    /// Bone space to skeleton space, as of the last updateWorldTransform.
    AffineTransform world;

    [[nodiscard]] const std::string& getName() const { return data->name; }
    [[nodiscard]] Vec2 getWorldPosition() const { return {world.tx, world.ty}; }
};

/// A slot's current state. Game code writes `color` directly (for example
/// `color.a = 0` hides the slot's picture); colour channels run 0..1.
struct SkeletonSlot {
    Color4F color;
    /// The current attachment (null for none or one the skin lacks) and its name.
    const RegionAttachmentData* attachment = nullptr;
    std::string attachmentName;
    /// Index in the skeleton's slot list; -1 for the stand-in of a missing slot.
    int index = -1;
    const SlotData* data = nullptr;

    [[nodiscard]] const std::string& getName() const;
};

/// One picture to draw, in the skeleton's drawing order. Corners are in the
/// node's space, counter-clockwise from the picture's bottom-left corner;
/// texture coordinates are fractions of the page, from its top-left corner.
struct SkeletonQuad {
    int slot = -1;
    const AtlasPage* page = nullptr;
    const AtlasRegion* region = nullptr;
    std::array<Vec2, 4> corners{};
    std::array<Vec2, 4> uvs{};
    /// Slot colour times attachment colour (the node's own colour and opacity
    /// are left to the renderer, as for sprites).
    Color4F color;
    SlotBlend blend = SlotBlend::Normal;
};

class Skeleton : public Node {
public:
    /// The highest track index plus one.
    static constexpr int kMaxTracks = 64;

    /// A skeleton read from `jsonName` and `atlasName` with lengths and
    /// positions multiplied by `scale`. Never null: a missing or unreadable
    /// file gives an empty skeleton (one log line).
    static Skeleton* createWithFile(const std::string& jsonName, const std::string& atlasName, float scale = 1);
    /// A skeleton on data that is already read (shared with other nodes).
    /// Null data gives an empty skeleton.
    static Skeleton* createWithData(std::shared_ptr<const SkeletonData> data);
    ~Skeleton() override;

    [[nodiscard]] NodeKind kind() const override { return NodeKind::Skeleton; }
    [[nodiscard]] const SkeletonData& getData() const { return *m_data; }
    [[nodiscard]] const std::shared_ptr<const SkeletonData>& getSharedData() const { return m_data; }
    /// False for the empty skeleton of a missing or unreadable file.
    [[nodiscard]] bool isLoaded() const { return m_data->isLoaded(); }

    // --- tracks ------------------------------------------------------------------------
    /// Plays animation `name` on `track` from its start, replacing what the
    /// track played and dropping what was queued on it (those entries end).
    /// A name the skeleton lacks plays as an empty animation of length 0 (one
    /// log line per name). A track outside 0..kMaxTracks-1 is refused with a
    /// log line and null is returned.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    /// Queues animation `name` on `track` behind its last entry. With a
    /// positive `delay` it starts `delay` seconds (of the entry before it)
    /// after the entry before it started; with a delay of 0 or less it starts
    /// when the entry before it ends: at the end of its current loop for a
    /// looping one, at its end for one that does not loop, shifted by the
    /// (negative) delay. On an empty track it starts after `delay` seconds.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    /// Ends the entries of every track (playing and queued). The pose stays.
    void clearTracks();
    /// Ends the entries of one track. The pose stays.
    void clearTrack(int track);
    /// The entry playing (or waiting to start) on `track`, or null.
    [[nodiscard]] TrackEntry* getCurrent(int track) const;
    /// The animation name of getCurrent(track), or an empty string.
    [[nodiscard]] std::string getCurrentAnimationName(int track) const;
    /// How many entries wait behind the current one on `track`.
    [[nodiscard]] size_t getQueuedCount(int track) const;

    /// Sets the speed of every track: 1 plays in real time, 0.5 at half speed.
    /// Replaces the previous value. Default 1. Negative or non-finite values
    /// are refused with a log line.
    void setTimeScale(float scale);
    [[nodiscard]] float getTimeScale() const { return m_timeScale; }

    /// Listeners of every entry of this skeleton, heard after the entry's own.
    /// Each replaces the previous one of its kind; an empty function removes it.
    void setStartListener(TrackEntryListener listener) { m_onStart = std::move(listener); }
    void setCompleteListener(TrackEntryListener listener) { m_onComplete = std::move(listener); }
    void setEndListener(TrackEntryListener listener) { m_onEnd = std::move(listener); }

    /// Moves the animations on by `seconds` of real time (times the time scale)
    /// and applies them to the pose. The per-frame update calls it.
    void update(float seconds) override;

    // --- pose ---------------------------------------------------------------------------
    /// Puts every bone and slot back to its set-up values.
    void setToSetupPose();
    /// Puts every bone back to its set-up position, rotation and scale.
    void setBonesToSetupPose();
    /// Puts every slot back to its set-up colour and attachment.
    void setSlotsToSetupPose();
    /// Recomputes every bone's transform into skeleton space from the local values.
    void updateWorldTransform();

    // --- lookup -------------------------------------------------------------------------
    /// The slot `name`. Never null: a name the skeleton lacks answers a
    /// stand-in slot that nothing draws, so `findSlot(name)->color.a = 0` is
    /// harmless (one log line per missing name). Its colour is white again
    /// each time it is handed out.
    SkeletonSlot* findSlot(const std::string& name);
    [[nodiscard]] bool hasSlot(const std::string& name) const { return m_data->findSlot(name) >= 0; }
    /// The bone `name`, or null when the skeleton lacks it.
    [[nodiscard]] SkeletonBone* findBone(const std::string& name);
    [[nodiscard]] const std::vector<SkeletonSlot>& getSlots() const { return m_slots; }
    [[nodiscard]] const std::vector<SkeletonBone>& getBones() const { return m_bones; }
    /// Slot names in drawing (file) order.
    [[nodiscard]] std::vector<std::string> getSlotNames() const;
    /// Animation names in file order.
    [[nodiscard]] std::vector<std::string> getAnimationNames() const;
    [[nodiscard]] bool hasAnimation(const std::string& name) const { return m_data->findAnimation(name) >= 0; }
    /// The animation's length in seconds; 0 for a name the skeleton lacks.
    [[nodiscard]] float getAnimationDuration(const std::string& name) const;

    /// Sets slot `slot`'s attachment by name (empty for none); replaces the
    /// current one. An unknown slot or attachment is refused with a log line.
    void setAttachment(const std::string& slot, const std::string& attachment);

    // --- drawing --------------------------------------------------------------------------
    /// The pictures to draw now, in slot order: every slot with an attachment
    /// whose region the atlas has and whose colour alpha is above 0. Updates
    /// the world transforms first. The list is the skeleton's own, refilled by
    /// the next call (its storage is kept, so drawing a frame allocates nothing).
    [[nodiscard]] const std::vector<SkeletonQuad>& computeDrawQuads();
    /// The picture of atlas page `page`, held by the skeleton while it lives
    /// (through the texture cache: a missing one is a placeholder); null for
    /// a page the atlas lacks. Loaded with the skeleton when the director has
    /// a renderer, else on first use.
    [[nodiscard]] Texture* pageTexture(int page);
    /// How many atlas pages the skeleton draws from.
    [[nodiscard]] int pageCount() const { return static_cast<int>(m_pageTextures.size()); }

protected:
    Skeleton();
    void onEnter() override;

private:
    struct Track {
        RefPtr<TrackEntry> current;
        std::vector<RefPtr<TrackEntry>> queue;
    };
    enum class EventKind { Start, Complete, End };
    struct Event {
        RefPtr<TrackEntry> entry;
        EventKind kind = EventKind::Start;
    };

    void initialise(std::shared_ptr<const SkeletonData> data);
    TrackEntry* makeEntry(int track, const std::string& name, bool loop);
    bool validTrack(int track, const char* what) const;
    Track& trackAt(int track);
    /// Takes the entry off its track: queues its end event and hands it to the pool.
    void retire(const RefPtr<TrackEntry>& entry);
    void advanceTrack(Track& track, double seconds);
    void noteCompletedLoops(TrackEntry* entry);
    void applyTracks();
    void applyEntry(const TrackEntry& entry);
    void setSlotAttachment(SkeletonSlot& slot, const std::string& name);
    void queueEvent(TrackEntry* entry, EventKind kind);
    /// Calls the listeners of the queued events, in order. Listeners may set,
    /// add and clear animations (their events join the queue) or remove the node.
    void fireEvents();

    std::shared_ptr<const SkeletonData> m_data;
    const SkinData* m_skin = nullptr;
    std::vector<SkeletonBone> m_bones;
    std::vector<SkeletonSlot> m_slots;
    SlotData m_missingSlotData;
    SkeletonSlot m_missingSlot;
    std::set<std::string> m_loggedMissing;
    std::vector<RefPtr<Texture>> m_pageTextures;
    std::vector<SkeletonQuad> m_quads;

    std::vector<Track> m_tracks;
    float m_timeScale = 1;
    std::vector<Event> m_events;
    bool m_firing = false;
    TrackEntryListener m_onStart;
    TrackEntryListener m_onComplete;
    TrackEntryListener m_onEnd;
};

}  // namespace engine
