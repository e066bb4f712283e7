/*
 * Particle definitions are held by value and lent out as pointers, skeletons by shared pointer, so
 * a skeleton can outlive its entry.
 */
#include "engine/media/ParsedAssetCache.h"

#include <utility>

namespace engine {

const ParticleDefinition* ParsedAssetCache::findParticles(const std::string& key) const {
    const auto it = m_particles.find(key);
    // Points into the map: adding other keys leaves it valid, releaseUnused() or clear() does not.
    return it == m_particles.end() ? nullptr : &it->second;
}

void ParsedAssetCache::keepParticles(const std::string& key, const ParticleDefinition& definition) {
    m_particles.insert_or_assign(key, definition);
}

std::shared_ptr<const SkeletonData> ParsedAssetCache::findSkeleton(const std::string& key) const {
    const auto it = m_skeletons.find(key);
    return it == m_skeletons.end() ? nullptr : it->second;
}

void ParsedAssetCache::keepSkeleton(const std::string& key, std::shared_ptr<const SkeletonData> data) {
    // Null is never stored, so a null from findSkeleton() means an absent key.
    if (data) {
        m_skeletons.insert_or_assign(key, std::move(data));
    }
}

void ParsedAssetCache::releaseUnused() {
    m_particles.clear();
    for (auto it = m_skeletons.begin(); it != m_skeletons.end();) {
        // A count of 1 is the map's own reference; erase() returns the next entry.
        it = it->second.use_count() == 1 ? m_skeletons.erase(it) : std::next(it);
    }
}

void ParsedAssetCache::clear() {
    m_particles.clear();
    m_skeletons.clear();
}

}  // namespace engine
