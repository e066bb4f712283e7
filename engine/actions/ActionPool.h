// The memory that actions live in.
//
// A node's actions are made together (the parts of a sequence, then the
// sequence, then the repeat around it) and stepped together every frame. The
// pool hands out memory for them from one run of large blocks in the order they
// are asked for, so the parts of one node's action tree sit side by side and
// the trees of nodes started one after another follow each other: the frame's
// step walks memory forwards instead of jumping about the heap. Freed pieces go
// on a list per size and are handed out again first.
//
// Pieces above kLargest bytes come from the ordinary heap. The pool lives as
// long as the process, so actions freed during exit are safe. Under the address
// sanitizer a freed piece is poisoned until it is handed out again.
#pragma once

#include <cstddef>
#include <limits>
#include <new>

namespace engine {

class ActionPool {
public:
    /// Pieces up to this many bytes come from the pool.
    static constexpr size_t kLargest = 512;

    /// Memory for `bytes` bytes, aligned for any action member.
    [[nodiscard]] static void* allocate(size_t bytes);
    /// Gives back memory from allocate() with the same size.
    static void deallocate(void* memory, size_t bytes) noexcept;
};

/// A standard allocator over the pool, for the small arrays that actions own.
template <typename T>
struct ActionPoolAllocator {
    using value_type = T;
    ActionPoolAllocator() = default;
    template <typename U>
    ActionPoolAllocator(const ActionPoolAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor)

    [[nodiscard]] T* allocate(size_t count) {
        if (count > std::numeric_limits<size_t>::max() / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        return static_cast<T*>(ActionPool::allocate(count * sizeof(T)));
    }
    void deallocate(T* memory, size_t count) noexcept { ActionPool::deallocate(memory, count * sizeof(T)); }

    template <typename U>
    bool operator==(const ActionPoolAllocator<U>& /*other*/) const {
        return true;
    }
};

}  // namespace engine
