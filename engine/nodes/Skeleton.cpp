/*
 * Plays skeletal animations on numbered tracks and turns the resulting pose into textured quads.
 * Each update advances the tracks, writes the running entries' keyframes into bones and slots,
 * rebuilds the bones' world transforms and only then calls the listeners. Track changes and time
 * steps never call a listener directly: they queue events, which fireEvents() delivers in order.
 * The bones and slots hold the current pose and point into the shared skeleton data for their
 * set-up values, so that data has to live as long as the node. computeDrawQuads() reads the pose
 * on demand and changes no track.
 */
#include "engine/nodes/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/media/TextureCache.h"

namespace engine {
namespace {

// Times that land within this of a loop end or a queued start count as there,
// so animations timed in seconds switch on whole frames of 1/60 s.
constexpr double kTolerance = Scheduler::kTimeTolerance;

/// The last key at or before `time`, or -1 when `time` is before the first key.
template <typename Value>
int keyAtOrBefore(const std::vector<Keyframe<Value>>& keys, float time) {
    // Needs keys sorted by time. With keys at 0, 0.5 and 1 and time 0.5, upper_bound stops at the
    // third key, so the result is 1; of several keys at the same time the last one wins.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe<Value>& key) { return t < key.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

/// How far `time` lies between key `index` and the next one, 0..1; 0 when the
/// key is stepped or the last.
template <typename Value>
float fractionAfter(const std::vector<Keyframe<Value>>& keys, int index, float time) {
    // The index must be a real key, so callers deal with -1 first. Keys at 1 and 3 with time 1.5
    // give 0.25. A result above 0 also tells the caller that key index + 1 exists.
    const auto i = static_cast<size_t>(index);
    if (keys[i].stepped || i + 1 >= keys.size()) {
        return 0;
    }
    const float span = keys[i + 1].time - keys[i].time;
    return span > 0 ? std::clamp((time - keys[i].time) / span, 0.0f, 1.0f) : 1.0f;
}

float lerp(float from, float to, float t) { return from + (to - from) * t; }

/// Turns from one angle to the other the short way round (degrees).
float lerpAngle(float from, float to, float t) {
    // From 170 to -170 the plain change is -340; the floor term is -1, which adds 360 and leaves a
    // turn of 20. Changes end up in -180..180, and an exact half turn goes by -180. The result
    // itself is not wrapped.
    float change = to - from;
    change -= 360.0f * std::floor((change + 180.0f) / 360.0f);
    return from + change * t;
}

Color4F multiply(const Color4F& a, const Color4F& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

const std::string& SkeletonSlot::getName() const {
    // Static because the method returns a reference, which has to outlive the call.
    static const std::string kNone;
    return data != nullptr ? data->name : kNone;
}

// --- making ----------------------------------------------------------------------------

Skeleton::Skeleton() = default;

Skeleton::~Skeleton() = default;

Skeleton* Skeleton::createWithFile(const std::string& jsonName, const std::string& atlasName, float scale) {
    auto* skeleton = new Skeleton();
    skeleton->initialise(SkeletonData::loadFromFiles(jsonName, atlasName, scale));
    skeleton->autorelease();
    return skeleton;
}

Skeleton* Skeleton::createWithData(std::shared_ptr<const SkeletonData> data) {
    auto* skeleton = new Skeleton();
    skeleton->initialise(std::move(data));
    skeleton->autorelease();
    return skeleton;
}

void Skeleton::initialise(std::shared_ptr<const SkeletonData> data) {
    // Null data becomes an empty skeleton, so the rest of the class can use m_data without testing
    // it.
    m_data = data ? std::move(data) : std::make_shared<const SkeletonData>();
    m_skin = m_data->defaultSkin();

    m_bones.resize(m_data->bones().size());
    for (size_t i = 0; i < m_bones.size(); ++i) {
        // Points into the vector owned by m_data. Replacing m_data without redoing this loop would
        // leave the bones and slots dangling.
        m_bones[i].data = &m_data->bones()[i];
    }
    m_slots.resize(m_data->slots().size());
    for (size_t i = 0; i < m_slots.size(); ++i) {
        m_slots[i].data = &m_data->slots()[i];
        // The skin looks attachments up by slot index, so this must be set before the set-up pose
        // is applied below.
        m_slots[i].index = static_cast<int>(i);
    }
    m_missingSlot.data = &m_missingSlotData;
    setToSetupPose();
    updateWorldTransform();
    // The pages' pictures come with the skeleton when there is something to
    // draw them (their sizes are read now; their pixels before the first
    // frame that draws the skeleton).
    m_pageTextures.resize(m_data->atlas().pages().size());
    if (Director::getInstance()->getRenderer() != nullptr) {
        for (size_t page = 0; page < m_pageTextures.size(); ++page) {
            (void)pageTexture(static_cast<int>(page));
        }
    }

    // The skeleton's origin sits at the anchor point: the anchor is where the
    // origin lies within the skeleton's box.
    const Rect& bounds = m_data->getBounds();
    setContentSize(bounds.size);
    // A box starting at x = -50 and 200 wide puts the anchor at 0.25, a quarter of the way in,
    // which is where the skeleton's x = 0 lies. An empty box has no such fraction and uses the
    // middle of the bottom edge.
    const float anchorX = bounds.size.width > 0 ? -bounds.origin.x / bounds.size.width : 0.5f;
    const float anchorY = bounds.size.height > 0 ? -bounds.origin.y / bounds.size.height : 0.0f;
    setAnchorPoint({anchorX, anchorY});
}

void Skeleton::onEnter() {
    Node::onEnter();
    // Scheduled here (not in create) so that a skeleton taken out with cleanup
    // and added again animates again.
    scheduleUpdate();
}

// --- tracks ------------------------------------------------------------------------------

bool Skeleton::validTrack(int track, const char* what) const {
    if (track < 0 || track >= kMaxTracks) {
        log("Skeleton \"%s\": %s on track %d refused (tracks are 0..%d)", m_data->getName().c_str(), what, track,
            kMaxTracks - 1);
        return false;
    }
    return true;
}

Skeleton::Track& Skeleton::trackAt(int track) {
    // Grows the list up to the requested track, leaving the tracks between empty. Growing may move
    // the tracks, so a reference obtained earlier must not be used after another call. The index
    // must have passed validTrack().
    if (static_cast<size_t>(track) >= m_tracks.size()) {
        m_tracks.resize(static_cast<size_t>(track) + 1);
    }
    return m_tracks[static_cast<size_t>(track)];
}

TrackEntry* Skeleton::makeEntry(int track, const std::string& name, bool loop) {
    // insert().second is true only the first time a name is added, so each missing animation is
    // logged once per skeleton. The prefix keeps animation names apart from slot names in the same
    // set.
    if (m_data->isLoaded() && m_data->findAnimation(name) < 0 && m_loggedMissing.insert("animation:" + name).second) {
        log("Skeleton \"%s\" has no animation \"%s\"; it plays as an empty one", m_data->getName().c_str(),
            name.c_str());
    }
    return TrackEntry::create(m_data, track, name, loop);
}

// Everything on the track ends at once, including queued entries that never started, and each gets
// an End event. The new entry's Start event comes with the next update, which leaves the caller
// time to set listeners on the returned entry. The pose does not change until then either.
TrackEntry* Skeleton::setAnimation(int track, const std::string& name, bool loop) {
    if (!validTrack(track, "setAnimation")) {
        return nullptr;
    }
    Track& lane = trackAt(track);
    if (lane.current) {
        retire(lane.current);
    }
    for (const RefPtr<TrackEntry>& queued : lane.queue) {
        retire(queued);
    }
    lane.queue.clear();
    TrackEntry* entry = makeEntry(track, name, loop);
    lane.current = entry;
    // The lane is not touched after this call: a listener may start an animation on a higher
    // track, and growing the list could move the lane.
    fireEvents();
    return entry;
}

// The delay has two meanings. On an empty track it is the wait before the entry starts; behind
// another entry it is the point on that entry's own clock at which this one takes over. No entry
// ends here, so no events are fired.
TrackEntry* Skeleton::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!validTrack(track, "addAnimation")) {
        return nullptr;
    }
    if (!std::isfinite(delay)) {
        log("Skeleton \"%s\": addAnimation delay %g refused, using 0", m_data->getName().c_str(),
            static_cast<double>(delay));
        delay = 0;
    }
    Track& lane = trackAt(track);
    TrackEntry* entry = makeEntry(track, name, loop);
    if (!lane.current) {
        // On an empty track the entry plays at once, after its delay.
        entry->m_delay = std::max(delay, 0.0f);
        lane.current = entry;
        return entry;
    }
    const TrackEntry* last = lane.queue.empty() ? lane.current.get() : lane.queue.back().get();
    if (delay > 0) {
        entry->m_delay = delay;
    } else {
        // A delay of zero or less counts back from the end of the previous entry. If that entry is
        // still queued its time is 0, so its end is one full duration.
        const double duration = last->m_duration;
        double end = last->m_trackTime;
        if (duration > 0 && last->m_loop) {
            // The end of the loop now playing. With a duration of 2 and 3 seconds played this is 2
            // * (1 + 1) = 4, and a delay of -0.5 then gives 3.5. Exactly on a loop end, at 4, the
            // entry waits for one more loop and gets 6.
            end = duration * (std::floor((last->m_trackTime + kTolerance) / duration) + 1);
        } else if (duration > 0) {
            // A one-shot entry already past its duration ends now, not in the past.
            end = std::max(duration, last->m_trackTime);
        }
        entry->m_delay = std::max(end + delay, 0.0);
    }
    lane.queue.push_back(entry);
    return entry;
}

void Skeleton::clearTracks() {
    for (Track& track : m_tracks) {
        if (track.current) {
            retire(track.current);
        }
        for (const RefPtr<TrackEntry>& queued : track.queue) {
            retire(queued);
        }
    }
    // Cleared before the events go out, so that an animation started by an End listener is not
    // wiped with the old ones. The bones and slots keep their last pose.
    m_tracks.clear();
    fireEvents();
}

void Skeleton::clearTrack(int track) {
    if (!validTrack(track, "clearTrack") || static_cast<size_t>(track) >= m_tracks.size()) {
        return;
    }
    Track& lane = m_tracks[static_cast<size_t>(track)];
    if (lane.current) {
        retire(lane.current);
    }
    for (const RefPtr<TrackEntry>& queued : lane.queue) {
        retire(queued);
    }
    lane.current = nullptr;
    lane.queue.clear();
    fireEvents();
}

// The entry returned may still be waiting out its delay. An unused or out-of-range track gives
// null without a log line.
TrackEntry* Skeleton::getCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) {
        return nullptr;
    }
    return m_tracks[static_cast<size_t>(track)].current.get();
}

std::string Skeleton::getCurrentAnimationName(int track) const {
    const TrackEntry* entry = getCurrent(track);
    return entry != nullptr ? entry->getAnimationName() : std::string();
}

size_t Skeleton::getQueuedCount(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) {
        return 0;
    }
    return m_tracks[static_cast<size_t>(track)].queue.size();
}

void Skeleton::setTimeScale(float scale) {
    // Zero is accepted and freezes the tracks, while update() goes on applying the pose.
    if (!std::isfinite(scale) || scale < 0) {
        log("Skeleton \"%s\": time scale %g refused", m_data->getName().c_str(), static_cast<double>(scale));
        return;
    }
    m_timeScale = scale;
}

void Skeleton::retire(const RefPtr<TrackEntry>& entry) {
    // Only marks the entry and queues its End event; taking it off the track is up to the caller,
    // who must do so after this call while the reference is still good.
    entry->m_ended = true;
    queueEvent(entry.get(), EventKind::End);
    // A pointer the game kept stays good until the end of the frame.
    entry->retain();
    entry->autorelease();
}

// --- time ----------------------------------------------------------------------------------

void Skeleton::update(float seconds) {
    // A negative step would run entries backwards and a non-finite one would spoil their clocks
    // for good, so such a frame is dropped whole.
    if (!std::isfinite(seconds) || seconds < 0) {
        return;
    }
    const double scaled = static_cast<double>(seconds) * m_timeScale;
    for (Track& track : m_tracks) {
        advanceTrack(track, scaled);
    }
    applyTracks();
    updateWorldTransform();
    // Last on purpose: listeners see the finished pose, and they can change the tracks without
    // disturbing the loop above.
    fireEvents();
}

// Spends one frame's time on a track, passing through as many queued entries as fit. If the
// current entry is at 0.9 with speed 1, the next takes over at 1.0 and the frame lasts 0.3, then
// 0.1 is used up by the old entry and the new one starts with the other 0.2, so no time is lost at
// the switch.
void Skeleton::advanceTrack(Track& track, double seconds) {
    // `remaining` is skeleton time still to spend on this track in this frame;
    // an entry's own time runs at its time scale on top.
    double remaining = seconds;
    while (track.current) {
        TrackEntry* entry = track.current.get();
        const double speed = entry->m_timeScale;
        if (!entry->m_started && entry->m_delay > 0) {
            // The delay is counted in the entry's own time: at speed 2 a delay of 1 is over after
            // half a second of skeleton time. The part of the frame left after the wait goes on to
            // playing.
            const double wait = remaining * speed;
            if (wait + kTolerance < entry->m_delay) {
                entry->m_delay -= wait;
                return;
            }
            // At speed 0 this is reached only when the delay is within the tolerance; the test
            // avoids dividing by zero.
            remaining = speed > 0 ? std::max(0.0, remaining - entry->m_delay / speed) : 0.0;
            entry->m_delay = 0;
        }
        if (!entry->m_started) {
            entry->m_started = true;
            queueEvent(entry, EventKind::Start);
        }
        const double before = entry->m_trackTime;
        const double step = remaining * speed;
        if (!track.queue.empty()) {
            TrackEntry* next = track.queue.front().get();
            // If the previous entry is already past the takeover point, the switch happens where
            // it stands, so its time never runs back.
            const double switchAt = std::max(next->m_delay, before);
            if (before + step >= switchAt - kTolerance) {
                entry->m_trackTime = switchAt;
                // Counted before the entry is retired, so a loop ending right at the switch
                // reports Complete ahead of End.
                noteCompletedLoops(entry);
                if (speed > 0) {
                    // Converts the old entry's time back to skeleton time. At speed 2, 0.1 of
                    // entry time costs 0.05 of the frame.
                    remaining = std::max(0.0, remaining - (switchAt - before) / speed);
                }
                // retire() takes a reference, so it needs this separate handle: once track.current
                // is overwritten it names the new entry.
                const RefPtr<TrackEntry> finished = track.current;
                track.current = track.queue.front();
                track.queue.erase(track.queue.begin());
                retire(finished);
                // The delay was measured on the old entry's clock and has been served. Left in
                // place, the next pass would wait for it a second time.
                next->m_delay = 0;
                // Each repeat takes one entry off the queue, so the loop ends even when no time is
                // left to spend.
                continue;
            }
        }
        entry->m_trackTime = before + step;
        noteCompletedLoops(entry);
        return;
    }
}

void Skeleton::noteCompletedLoops(TrackEntry* entry) {
    const double duration = entry->m_duration;
    double loops = 1;
    if (duration > 0) {
        const double played = (entry->m_trackTime + kTolerance) / duration;
        // The cap keeps the count within int for very short loops or very long play; a one-shot
        // entry stops at 1.
        loops = entry->m_loop ? std::min(std::floor(played), 1e9) : (played >= 1 ? 1 : 0);
    }
    if (loops > entry->m_completedLoops) {
        entry->m_completedLoops = static_cast<int>(loops);
        queueEvent(entry, EventKind::Complete);
    }
}

// --- applying ----------------------------------------------------------------------------

void Skeleton::applyTracks() {
    // In track order, so where two tracks animate the same property the higher one wins. An entry
    // still in its delay leaves the pose alone.
    for (const Track& track : m_tracks) {
        if (track.current && track.current->m_started) {
            applyEntry(*track.current);
        }
    }
}

// Writes only the properties that have timelines; the others keep what a lower track, an earlier
// animation or the game gave them. Values are rebuilt from the set-up pose on each call, so
// applying the same time twice gives the same pose.
void Skeleton::applyEntry(const TrackEntry& entry) {
    const AnimationData* animation = entry.m_animation;
    if (animation == nullptr) {
        return;
    }
    const float time = entry.getAnimationTime();
    // Before a timeline's first key its value is the set-up value.
    for (const BoneTimelines& timelines : animation->bones) {
        SkeletonBone& bone = m_bones[static_cast<size_t>(timelines.bone)];
        const BoneData& setup = *bone.data;
        if (!timelines.rotate.empty()) {
            const auto& keys = timelines.rotate;
            const int i = keyAtOrBefore(keys, time);
            float angle = 0;
            if (i >= 0) {
                const float t = fractionAfter(keys, i, time);
                // The next key is read only when t is above 0, which fractionAfter() never returns
                // for the last key. The timelines below rely on the same test.
                angle = t > 0 ? lerpAngle(keys[i].value, keys[i + 1].value, t) : keys[i].value;
            }
            // Rotation keys are offsets: a set-up rotation of 30 with a key of 15 gives 45.
            // Translation adds in the same way.
            bone.rotation = setup.rotation + angle;
        }
        if (!timelines.translate.empty()) {
            const auto& keys = timelines.translate;
            const int i = keyAtOrBefore(keys, time);
            Vec2 offset;
            if (i >= 0) {
                const float t = fractionAfter(keys, i, time);
                offset = t > 0 ? keys[i].value + (keys[i + 1].value - keys[i].value) * t : keys[i].value;
            }
            bone.x = setup.x + offset.x;
            bone.y = setup.y + offset.y;
        }
        if (!timelines.scale.empty()) {
            const auto& keys = timelines.scale;
            const int i = keyAtOrBefore(keys, time);
            Vec2 factor(1, 1);
            if (i >= 0) {
                const float t = fractionAfter(keys, i, time);
                factor = t > 0 ? keys[i].value + (keys[i + 1].value - keys[i].value) * t : keys[i].value;
            }
            // Scale keys are factors, so before the first key the neutral value is 1 and not 0.
            bone.scaleX = setup.scaleX * factor.x;
            bone.scaleY = setup.scaleY * factor.y;
        }
    }
    for (const SlotTimelines& timelines : animation->slots) {
        SkeletonSlot& slot = m_slots[static_cast<size_t>(timelines.slot)];
        if (!timelines.color.empty()) {
            const auto& keys = timelines.color;
            const int i = keyAtOrBefore(keys, time);
            if (i < 0) {
                // Colour keys hold final colours that replace the set-up colour instead of being
                // combined with it.
                slot.color = slot.data->color;
            } else {
                const float t = fractionAfter(keys, i, time);
                const Color4F& a = keys[i].value;
                const Color4F& b = t > 0 ? keys[i + 1].value : a;
                slot.color = Color4F{lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
            }
        }
        if (!timelines.attachment.empty()) {
            // Attachments switch at their key without blending. A key that holds no name empties
            // the slot.
            const int i = keyAtOrBefore(timelines.attachment, time);
            if (i < 0) {
                setSlotAttachment(slot, slot.data->attachment);
            } else {
                const std::optional<std::string>& name = timelines.attachment[static_cast<size_t>(i)].value;
                setSlotAttachment(slot, name ? *name : std::string());
            }
        }
    }
}

// --- events ---------------------------------------------------------------------------------

void Skeleton::queueEvent(TrackEntry* entry, EventKind kind) { m_events.push_back(Event{entry, kind}); }

void Skeleton::fireEvents() {
    // A listener that changes tracks gets here again while the queue is being worked through. The
    // inner call returns, and the outer loop delivers the new events after those already waiting.
    if (m_firing || m_events.empty()) {
        return;
    }
    m_firing = true;
    // A listener may remove the node; keep it alive until the queue is done.
    retain();
    // Index loop: listeners may queue more events while this runs.
    for (size_t i = 0; i < m_events.size(); ++i) {
        // A copy, because a listener that queues an event can make the vector move its elements.
        const Event event = m_events[i];
        TrackEntry* entry = event.entry.get();
        // Copies, so that a listener may replace itself while it runs.
        TrackEntryListener own;
        TrackEntryListener shared;
        // Both listeners are picked before either runs, so a shared listener replaced by the
        // entry's own one takes effect from the next event.
        switch (event.kind) {
            case EventKind::Start:
                own = entry->m_onStart;
                shared = m_onStart;
                break;
            case EventKind::Complete:
                own = entry->m_onComplete;
                shared = m_onComplete;
                break;
            case EventKind::End:
                own = entry->m_onEnd;
                shared = m_onEnd;
                break;
        }
        if (own) {
            own(entry);
        }
        if (shared) {
            shared(entry);
        }
        if (event.kind == EventKind::End) {
            // The entry is never applied again; drop what its listeners hold.
            entry->m_onStart = nullptr;
            entry->m_onComplete = nullptr;
            entry->m_onEnd = nullptr;
        }
    }
    m_events.clear();
    m_firing = false;
    // Must stay the last statement: if a listener removed the node, this may destroy it, and no
    // member can be used afterwards.
    release();
}

// --- pose -------------------------------------------------------------------------------------

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

// Resets the local values only; the world transforms follow at the next updateWorldTransform().
void Skeleton::setBonesToSetupPose() {
    for (SkeletonBone& bone : m_bones) {
        bone.x = bone.data->x;
        bone.y = bone.data->y;
        bone.rotation = bone.data->rotation;
        bone.scaleX = bone.data->scaleX;
        bone.scaleY = bone.data->scaleY;
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (SkeletonSlot& slot : m_slots) {
        slot.color = slot.data->color;
        setSlotAttachment(slot, slot.data->attachment);
    }
}

void Skeleton::setSlotAttachment(SkeletonSlot& slot, const std::string& name) {
    // Skips the skin lookup when nothing changes, which is the usual case during an animation. A
    // name that was not found before is looked up again.
    if (slot.attachmentName == name && (slot.attachment != nullptr || name.empty())) {
        return;
    }
    slot.attachmentName = name;
    // A name the skin does not have stays recorded with a null attachment, and the slot is then
    // not drawn.
    slot.attachment = name.empty() || m_skin == nullptr ? nullptr : m_skin->find(slot.index, name);
}

void Skeleton::updateWorldTransform() {
    for (SkeletonBone& bone : m_bones) {
        const float radians = bone.rotation * kDegreesToRadians;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // Scales first, then turns, then moves. With a rotation of 90 and scaleX of 2, the bone's
        // x axis maps to (0, 2).
        const AffineTransform local{
            cosine * bone.scaleX, sine * bone.scaleX, -sine * bone.scaleY, cosine * bone.scaleY, bone.x, bone.y};
        const int parent = bone.data->parent;
        // Parents come before their children, so the parent's transform is fresh.
        bone.world = parent >= 0 ? local.then(m_bones[static_cast<size_t>(parent)].world) : local;
    }
}

// --- lookup -------------------------------------------------------------------------------------

SkeletonSlot* Skeleton::findSlot(const std::string& name) {
    const int index = m_data->findSlot(name);
    if (index >= 0) {
        return &m_slots[static_cast<size_t>(index)];
    }
    // An empty skeleton already said its file was missing.
    if (m_data->isLoaded() && m_loggedMissing.insert("slot:" + name).second) {
        log("Skeleton \"%s\" has no slot \"%s\"; changes to it are ignored", m_data->getName().c_str(), name.c_str());
    }
    // All failed lookups share this one slot, so it is emptied each time to keep what one caller
    // wrote from showing up for the next.
    m_missingSlot.color = Color4F{};
    m_missingSlot.attachment = nullptr;
    m_missingSlot.attachmentName.clear();
    return &m_missingSlot;
}

SkeletonBone* Skeleton::findBone(const std::string& name) {
    const int index = m_data->findBone(name);
    // Unlike findSlot(), an unknown name gives null here, which the caller must test.
    return index >= 0 ? &m_bones[static_cast<size_t>(index)] : nullptr;
}

std::vector<std::string> Skeleton::getSlotNames() const {
    std::vector<std::string> names;
    names.reserve(m_data->slots().size());
    for (const SlotData& slot : m_data->slots()) {
        names.push_back(slot.name);
    }
    return names;
}

std::vector<std::string> Skeleton::getAnimationNames() const {
    std::vector<std::string> names;
    names.reserve(m_data->animations().size());
    for (const AnimationData& animation : m_data->animations()) {
        names.push_back(animation.name);
    }
    return names;
}

float Skeleton::getAnimationDuration(const std::string& name) const {
    const int index = m_data->findAnimation(name);
    // An unknown animation gives 0, the same as one without length.
    return index >= 0 ? m_data->animations()[static_cast<size_t>(index)].duration : 0.0f;
}

void Skeleton::setAttachment(const std::string& slotName, const std::string& attachment) {
    const int index = m_data->findSlot(slotName);
    if (index < 0) {
        log("Skeleton \"%s\": setAttachment on unknown slot \"%s\" refused", m_data->getName().c_str(),
            slotName.c_str());
        return;
    }
    // Checked before anything is changed, so an unknown name leaves the present attachment
    // showing. An empty name is valid and empties the slot. A running animation with an attachment
    // timeline for this slot overrides the choice at the next update.
    if (!attachment.empty() && (m_skin == nullptr || m_skin->find(index, attachment) == nullptr)) {
        log("Skeleton \"%s\": slot \"%s\" has no attachment \"%s\"", m_data->getName().c_str(), slotName.c_str(),
            attachment.c_str());
        return;
    }
    setSlotAttachment(m_slots[static_cast<size_t>(index)], attachment);
}

// --- drawing ----------------------------------------------------------------------------------

Texture* Skeleton::pageTexture(int page) {
    if (page < 0 || static_cast<size_t>(page) >= m_pageTextures.size()) {
        return nullptr;
    }
    RefPtr<Texture>& texture = m_pageTextures[static_cast<size_t>(page)];
    // Loaded on first use and then kept for the page; while the entry is still empty, each call
    // asks the cache again.
    if (!texture) {
        texture = Director::getInstance()->getTextureCache()->addImage(
            m_data->atlas().pages()[static_cast<size_t>(page)].pictureName);
    }
    return texture.get();
}

const std::vector<SkeletonQuad>& Skeleton::computeDrawQuads() {
    // Done again here so that bone changes made since the last update are drawn too. The returned
    // list is a member that the next call refills, so callers must not keep references into it.
    updateWorldTransform();
    std::vector<SkeletonQuad>& quads = m_quads;
    quads.clear();
    const Atlas& atlas = m_data->atlas();
    const Rect& bounds = m_data->getBounds();
    // Skeleton space to node space: the origin sits at the default anchor point.
    const Vec2 origin(bounds.size.width > 0 ? -bounds.origin.x : 0, bounds.size.height > 0 ? -bounds.origin.y : 0);
    // Quads come out in slot order, leaving out slots that have nothing to show or are fully
    // transparent.
    for (const SkeletonSlot& slot : m_slots) {
        const RegionAttachmentData* attachment = slot.attachment;
        if (attachment == nullptr || attachment->region < 0 || slot.color.a <= 0) {
            continue;
        }
        const AtlasRegion& region = atlas.regions()[static_cast<size_t>(attachment->region)];
        SkeletonQuad quad;
        quad.slot = slot.index;
        quad.region = &region;
        quad.page = region.page >= 0 && static_cast<size_t>(region.page) < atlas.pages().size()
                        ? &atlas.pages()[static_cast<size_t>(region.page)]
                        : nullptr;
        quad.color = multiply(slot.color, attachment->color);
        quad.blend = slot.data->blend;

        // The packed part of the picture within the attachment's rectangle
        // (trimmed whitespace is left out), centred on the attachment's origin.
        const float originalWidth = region.originalWidth > 0 ? static_cast<float>(region.originalWidth) : 1.0f;
        const float originalHeight = region.originalHeight > 0 ? static_cast<float>(region.originalHeight) : 1.0f;
        // Size of one original picture pixel within the attachment. For a picture 100 wide shown
        // at 50 this is 0.5; a packed part 60 wide at offset 10 then runs from (-50 + 10) * 0.5 =
        // -20 to 10.
        const float unitX = attachment->width / originalWidth * attachment->scaleX;
        const float unitY = attachment->height / originalHeight * attachment->scaleY;
        const float left = (-originalWidth / 2 + region.offsetX) * unitX;
        const float bottom = (-originalHeight / 2 + region.offsetY) * unitY;
        const float right = left + static_cast<float>(region.width) * unitX;
        const float top = bottom + static_cast<float>(region.height) * unitY;

        const float radians = attachment->rotation * kDegreesToRadians;
        // Holds no scale, because unitX and unitY already include it.
        const AffineTransform placement{std::cos(radians), std::sin(radians), -std::sin(radians),
                                        std::cos(radians), attachment->x,     attachment->y};
        const AffineTransform bone =
            slot.data->bone >= 0 ? m_bones[static_cast<size_t>(slot.data->bone)].world : AffineTransform::identity();
        // The attachment's placement applies first, then the bone's world transform; swapped, the
        // attachment would not turn about its bone.
        const AffineTransform toNode = placement.then(bone);
        const Vec2 local[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
        for (size_t k = 0; k < 4; ++k) {
            quad.corners[k] = toNode.apply(local[k]) + origin;
        }

        // Texture coordinates of the footprint's corners, counter-clockwise from
        // its bottom-left; a turned region starts further round.
        const bool quarter = region.degrees == 90 || region.degrees == 270;
        // A part 60 by 20 stored with a quarter turn covers 20 by 60 on the page, so its sides are
        // swapped for the texture coordinates.
        const float footprintWidth = static_cast<float>(quarter ? region.height : region.width);
        const float footprintHeight = static_cast<float>(quarter ? region.width : region.height);
        const Size pageSize = quad.page != nullptr ? quad.page->size : Size();
        // Without a known page size the coordinates cannot be scaled to 0..1, and the quad keeps
        // its initial ones.
        if (pageSize.width > 0 && pageSize.height > 0) {
            const float u0 = static_cast<float>(region.x) / pageSize.width;
            const float v0 = static_cast<float>(region.y) / pageSize.height;
            const float u1 = (static_cast<float>(region.x) + footprintWidth) / pageSize.width;
            const float v1 = (static_cast<float>(region.y) + footprintHeight) / pageSize.height;
            // v grows downwards from the top of the page, so the bottom corners take v1.
            const Vec2 footprint[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
            // For 0, 90, 180 and 270 degrees the shift is 0, 3, 2 and 1. At 90 the quad's
            // bottom-left corner therefore reads footprint[3], the top-left of the stored area.
            const size_t shift = static_cast<size_t>((4 - region.degrees / 90 % 4) % 4);
            for (size_t k = 0; k < 4; ++k) {
                quad.uvs[k] = footprint[(k + shift) % 4];
            }
        }
        quads.push_back(quad);
    }
    return quads;
}

}  // namespace engine
