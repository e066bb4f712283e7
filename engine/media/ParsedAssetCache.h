// Asset files already read and parsed, kept so that the many nodes a scene
// makes from one file (a room full of bubbles from a few particle files, a
// row of guests from one skeleton) read and parse it once. The director owns
// the cache and lets go of what nothing uses when a scene has gone, with the
// pictures and sounds.
//
// Entries are keyed by FileUtils::contentKey: every file the search would
// consider for the name with its size and change time, so real art dropped
// into the override folder, or a file written anew, is read afresh.
//
// What is kept is never changed: a particle system takes a copy of its
// definition, and skeleton nodes only read their shared data (pose, skin,
// attachments and animation state stay in each node).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/media/ParticleDefinition.h"
#include "engine/media/SkeletonData.h"

namespace engine {

class ParsedAssetCache {
public:
    /// The particle definition kept under `key`, or null.
    [[nodiscard]] const ParticleDefinition* findParticles(const std::string& key) const;
    /// Keeps `definition` under `key`; replaces what was kept there.
    void keepParticles(const std::string& key, const ParticleDefinition& definition);
    /// The skeleton data kept under `key`, or null.
    [[nodiscard]] std::shared_ptr<const SkeletonData> findSkeleton(const std::string& key) const;
    /// Keeps `data` under `key`; replaces what was kept there.
    void keepSkeleton(const std::string& key, std::shared_ptr<const SkeletonData> data);

    /// Lets go of every particle definition (each system holds its own copy)
    /// and of the skeleton data no skeleton node holds any more.
    void releaseUnused();
    /// Lets go of everything.
    void clear();

    [[nodiscard]] size_t particleCount() const { return m_particles.size(); }
    [[nodiscard]] size_t skeletonCount() const { return m_skeletons.size(); }

private:
    std::map<std::string, ParticleDefinition, std::less<>> m_particles;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> m_skeletons;
};

}  // namespace engine
