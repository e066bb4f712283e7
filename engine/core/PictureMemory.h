// Memory for pictures' pixels: the decoders' buffers and, through SDL's
// allocator, the software renderer's textures. A block of a megabyte or more
// is mapped on its own, its whole 2 MB stretches backed by the system's large
// pages where it can be: a scene's first frame writes some 15 MB of fresh
// pixels, and faulting that in 4 KB at a time cost more than decoding it.
// A freed large block goes straight back to the system, so a gone scene's
// pictures do not stay resident. Smaller blocks come from the heap.
//
// Every block carries a small header, so blocks from here must be freed here.
#pragma once

#include <cstddef>

namespace engine {

/// The size from which a block is mapped on its own.
constexpr size_t kLargePictureBlock = size_t{1} << 20;

void* allocatePictureMemory(size_t size);
/// Zeroed (a large block is zero as it comes from the system).
void* allocateZeroedPictureMemory(size_t count, size_t size);
void* reallocatePictureMemory(void* block, size_t size);
void freePictureMemory(void* block);

}  // namespace engine
