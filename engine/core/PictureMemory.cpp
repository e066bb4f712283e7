#include "engine/core/PictureMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Before every block: its usable size, and where its mapping starts (null for
// a heap block). Sixteen bytes keep the block as aligned as malloc's.
struct Header {
    size_t size;
    void* mapping;
    size_t mappedBytes;
    size_t unused;
};
static_assert(sizeof(Header) % 16 == 0);

constexpr size_t kLargePage = size_t{2} << 20;

Header* headerOf(void* block) { return static_cast<Header*>(block) - 1; }

void* mapLarge(size_t size) {
    // Mapped a large page more than needed, then trimmed so the block's
    // pages start on a large page's edge (only whole aligned large pages can
    // be backed by one). Only its whole large pages are asked for as such:
    // the rest stays in small pages, so a block holds no more than its size.
    constexpr size_t kPage = 4096;
    const size_t wanted = (size + sizeof(Header) + kPage - 1) / kPage * kPage;
    const size_t mapped = wanted + kLargePage;
    void* start = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) {
        return nullptr;
    }
    const auto base = reinterpret_cast<uintptr_t>(start);
    const uintptr_t aligned = (base + kLargePage - 1) / kLargePage * kLargePage;
    if (aligned > base) {
        munmap(start, aligned - base);
    }
    const uintptr_t end = base + mapped;
    if (end > aligned + wanted) {
        munmap(reinterpret_cast<void*>(aligned + wanted), end - (aligned + wanted));
    }
#if defined(MADV_HUGEPAGE)
    if (const size_t large = wanted / kLargePage * kLargePage; large > 0) {
        madvise(reinterpret_cast<void*>(aligned), large, MADV_HUGEPAGE);
    }
#endif
    auto* header = reinterpret_cast<Header*>(aligned);
    *header = {size, header, wanted, 0};
    return header + 1;
}

}  // namespace

void* allocatePictureMemory(size_t size) {
    if (size >= kLargePictureBlock) {
        return mapLarge(size);
    }
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (header == nullptr) {
        return nullptr;
    }
    *header = {size, nullptr, 0, 0};
    return header + 1;
}

void* allocateZeroedPictureMemory(size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) {
        return nullptr;
    }
    const size_t total = count * size;
    if (total >= kLargePictureBlock) {
        return mapLarge(total);
    }
    void* block = allocatePictureMemory(total);
    if (block != nullptr) {
        std::memset(block, 0, total);
    }
    return block;
}

void* reallocatePictureMemory(void* block, size_t size) {
    if (block == nullptr) {
        return allocatePictureMemory(size);
    }
    Header* header = headerOf(block);
    if (header->mapping == nullptr && size < kLargePictureBlock) {
        auto* moved = static_cast<Header*>(std::realloc(header, sizeof(Header) + size));
        if (moved == nullptr) {
            return nullptr;
        }
        moved->size = size;
        return moved + 1;
    }
    void* grown = allocatePictureMemory(size);
    if (grown != nullptr) {
        std::memcpy(grown, block, header->size < size ? header->size : size);
        freePictureMemory(block);
    }
    return grown;
}

void freePictureMemory(void* block) {
    if (block == nullptr) {
        return;
    }
    Header* header = headerOf(block);
    if (header->mapping != nullptr) {
        munmap(header->mapping, header->mappedBytes);
        return;
    }
    std::free(header);
}

}  // namespace engine
