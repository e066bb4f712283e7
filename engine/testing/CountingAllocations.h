// Counts every operator new of the program that includes this file, for tests
// and benchmarks that check a stretch of frames allocates nothing. It replaces
// the global operator new and delete, so include it in exactly one source file
// of a program; read allocationCount() before and after what is measured.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace engine::testing {

inline std::atomic<uint64_t> g_allocationCount{0};
/// When set, called with the size of each allocation (to print where it was made).
inline void (*g_allocationHook)(std::size_t size) = nullptr;

/// Operator new calls so far.
inline uint64_t allocationCount() { return g_allocationCount.load(std::memory_order_relaxed); }

namespace detail {
inline void* countedAllocation(std::size_t size) noexcept {
    g_allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (g_allocationHook != nullptr) {
        g_allocationHook(size);
    }
    return std::malloc(size == 0 ? 1 : size);
}
// Out of line, so the compiler does not match an inlined free against the
// operator new that made the memory (they are a pair here).
[[gnu::noinline]] inline void release(void* memory) noexcept { std::free(memory); }
}  // namespace detail

}  // namespace engine::testing

void* operator new(std::size_t size) {
    if (void* memory = engine::testing::detail::countedAllocation(size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* memory = engine::testing::detail::countedAllocation(size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return engine::testing::detail::countedAllocation(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return engine::testing::detail::countedAllocation(size);
}
void operator delete(void* memory) noexcept { engine::testing::detail::release(memory); }
void operator delete[](void* memory) noexcept { engine::testing::detail::release(memory); }
void operator delete(void* memory, std::size_t) noexcept { engine::testing::detail::release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { engine::testing::detail::release(memory); }
