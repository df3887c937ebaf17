#pragma once
// Counts every heap allocation of the benchmark program: included by exactly one source file of each
// benchmark, it replaces the global operators new and delete with counting ones over malloc and free.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

inline std::atomic<std::uint64_t> g_allocations{0};

namespace heap_counter {

// Out of line, so the compiler does not pair the operators below with malloc and free and warn.
[[gnu::noinline]] inline void* allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] inline void release(void* p) noexcept { std::free(p); }

}  // namespace heap_counter

void* operator new(std::size_t size) { return heap_counter::allocate(size); }
void* operator new[](std::size_t size) { return heap_counter::allocate(size); }
void operator delete(void* p) noexcept { heap_counter::release(p); }
void operator delete[](void* p) noexcept { heap_counter::release(p); }
void operator delete(void* p, std::size_t) noexcept { heap_counter::release(p); }
void operator delete[](void* p, std::size_t) noexcept { heap_counter::release(p); }
