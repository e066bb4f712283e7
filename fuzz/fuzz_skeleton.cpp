// Feeds arbitrary bytes to the skeleton reader: everything before the first
// zero byte is the skeleton JSON, everything after it the atlas. Then checks
// what the reader and the node promise: the data is consistent (parents come
// before children, slots hang on real bones, attachments point at real
// regions, keys are sorted and inside the duration), and a skeleton node made
// from it can play, queue and clear every animation, be posed and give its
// pictures, whatever the file held.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/media/SkeletonData.h"
#include "engine/nodes/Skeleton.h"

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

template <typename Keys>
void checkKeys(const Keys& keys, float duration) {
    for (size_t i = 0; i < keys.size(); ++i) {
        check(std::isfinite(keys[i].time) && keys[i].time >= 0 && keys[i].time <= duration);
        check(i == 0 || keys[i - 1].time <= keys[i].time);
    }
}

void checkData(const engine::SkeletonData& data) {
    const int bones = static_cast<int>(data.bones().size());
    const int slots = static_cast<int>(data.slots().size());
    for (int i = 0; i < bones; ++i) {
        const int parent = data.bones()[static_cast<size_t>(i)].parent;
        check(parent >= -1 && parent < i);
    }
    for (const engine::SlotData& slot : data.slots()) {
        check(slot.bone >= -1 && slot.bone < bones && (bones == 0 || slot.bone >= 0));
        check(data.findSlot(slot.name) >= 0);
    }
    const int regions = static_cast<int>(data.atlas().regions().size());
    for (const engine::AtlasRegion& region : data.atlas().regions()) {
        check(region.page >= 0 && region.page < static_cast<int>(data.atlas().pages().size()));
        check(region.width >= 0 && region.height >= 0 && region.degrees % 90 == 0);
    }
    for (const engine::SkinData& skin : data.skins()) {
        check(static_cast<int>(skin.slotAttachments.size()) == slots);
        for (const auto& attachments : skin.slotAttachments) {
            for (const engine::RegionAttachmentData& attachment : attachments) {
                check(attachment.region >= -1 && attachment.region < regions);
                check(attachment.width >= 0 && attachment.height >= 0);
            }
        }
    }
    for (const engine::AnimationData& animation : data.animations()) {
        check(std::isfinite(animation.duration) && animation.duration >= 0);
        for (const engine::BoneTimelines& timelines : animation.bones) {
            check(timelines.bone >= 0 && timelines.bone < bones);
            checkKeys(timelines.rotate, animation.duration);
            checkKeys(timelines.translate, animation.duration);
            checkKeys(timelines.scale, animation.duration);
        }
        for (const engine::SlotTimelines& timelines : animation.slots) {
            check(timelines.slot >= 0 && timelines.slot < slots);
            checkKeys(timelines.color, animation.duration);
            checkKeys(timelines.attachment, animation.duration);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;

    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const size_t split = input.find('\0');
    const std::string_view json = input.substr(0, split);
    const std::string_view atlas = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    const std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonData::parse(json, atlas, 0.6f, "fuzz");
    check(data != nullptr);
    checkData(*data);

    engine::Skeleton* skeleton = engine::Skeleton::createWithData(data);
    skeleton->retain();
    // Play every animation on two tracks, queue the next one behind it, and
    // step across loop ends with short and long frames.
    const std::vector<std::string> names = skeleton->getAnimationNames();
    for (size_t i = 0; i < names.size() && i < 16; ++i) {
        skeleton->setAnimation(static_cast<int>(i % 2), names[i], i % 3 != 0);
        skeleton->addAnimation(static_cast<int>(i % 2), names[(i + 1) % names.size()], true, i % 2 == 0 ? 0 : 0.1f);
        for (int frame = 0; frame < 4; ++frame) {
            skeleton->update(frame < 3 ? 1.0f / 60 : 0.7f);
        }
        // Extreme (but finite) values in the file may draw off to infinity;
        // what matters is that every picture comes from a real slot.
        for (const engine::SkeletonQuad& quad : skeleton->computeDrawQuads()) {
            check(quad.slot >= 0 && quad.region != nullptr);
        }
    }
    skeleton->clearTracks();
    check(skeleton->getCurrent(0) == nullptr && skeleton->getCurrent(1) == nullptr);
    skeleton->setToSetupPose();
    // Hidden slots draw nothing; a missing slot takes the write harmlessly.
    for (const std::string& slot : skeleton->getSlotNames()) {
        skeleton->findSlot(slot)->color.a = 0;
    }
    skeleton->findSlot("not a slot")->color.a = 0;
    check(skeleton->computeDrawQuads().empty());
    engine::AutoreleasePool::instance().drain();
    skeleton->release();
    return 0;
}
