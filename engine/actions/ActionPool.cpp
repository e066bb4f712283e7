/*
 * Serves the memory of actions: requests above kLargest go to the ordinary heap, the rest to one
 * process-wide Pool guarded by a mutex. The Pool first reuses a freed piece of the same size
 * class, then cuts the next piece off the current block, and starts a new block when too little is
 * left. Blocks are kept for good; only pieces circulate.
 */
#include "engine/actions/ActionPool.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define HOTEL_POISON(address, bytes) ASAN_POISON_MEMORY_REGION(address, bytes)
#define HOTEL_UNPOISON(address, bytes) ASAN_UNPOISON_MEMORY_REGION(address, bytes)
#else
#define HOTEL_POISON(address, bytes) ((void)(address), (void)(bytes))
#define HOTEL_UNPOISON(address, bytes) ((void)(address), (void)(bytes))
#endif

namespace engine {
namespace {

// Sizes are rounded up to a multiple of this, which is also the alignment.
constexpr size_t kStep = alignof(std::max_align_t);
constexpr size_t kClasses = ActionPool::kLargest / kStep;
// Each block holds a few hundred actions.
constexpr size_t kBlockBytes = 64 * 1024;

// The link is stored inside the freed piece itself, so the lists need no memory of their own.
struct FreePiece {
    FreePiece* next;
};

class Pool {
public:
    void* allocate(size_t bytes) {
        const size_t index = classOf(bytes);
        const size_t size = (index + 1) * kStep;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (FreePiece* piece = m_free[index]) {
            // The link lies in poisoned memory, so the piece is opened before `next` is read;
            // deallocate() in turn writes the link before it poisons.
            HOTEL_UNPOISON(piece, size);
            m_free[index] = piece->next;
            return piece;
        }
        // Both pointers start as null, so the very first request finds 0 bytes left and gets its
        // block here.
        if (static_cast<size_t>(m_end - m_next) < size) {
            newBlock();
        }
        void* memory = m_next;
        HOTEL_UNPOISON(memory, size);
        m_next += size;
        return memory;
    }

    void deallocate(void* memory, size_t bytes) noexcept {
        const size_t index = classOf(bytes);
        std::lock_guard<std::mutex> lock(m_mutex);
        auto* piece = static_cast<FreePiece*>(memory);
        piece->next = m_free[index];
        m_free[index] = piece;
        HOTEL_POISON(piece, (index + 1) * kStep);
    }

private:
    // With a kStep of 16, 40 bytes give 39 / 16 = class 2, a piece of 48 bytes; 48 bytes give
    // class 2 as well, 49 give class 3.
    static size_t classOf(size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kStep; }

    void newBlock() {
        // What is left of the old block is too small for this piece; it stays unused.
        auto* block = static_cast<unsigned char*>(::operator new(kBlockBytes));
        m_blocks.push_back(block);
        m_next = block;
        m_end = block + kBlockBytes;
        HOTEL_POISON(block, kBlockBytes);
    }

    std::mutex m_mutex;
    std::array<FreePiece*, kClasses> m_free{};
    std::vector<unsigned char*> m_blocks;
    unsigned char* m_next = nullptr;
    unsigned char* m_end = nullptr;
};

Pool& pool() {
    // Never destroyed: actions may still be freed while the process exits.
    static Pool* const instance = new Pool();
    return *instance;
}

}  // namespace

void* ActionPool::allocate(size_t bytes) {
    if (bytes > kLargest) {
        return ::operator new(bytes);
    }
    return pool().allocate(bytes);
}

void ActionPool::deallocate(void* memory, size_t bytes) noexcept {
    if (memory == nullptr) {
        return;
    }
    // The size must be the one given to allocate(): it alone decides between heap and pool, and
    // which list the piece joins.
    if (bytes > kLargest) {
        ::operator delete(memory);
        return;
    }
    pool().deallocate(memory, bytes);
}

}  // namespace engine
