/*
 * Replaces the program's global new and delete with versions that go through take and give, which
 * keep a running total of heap bytes and its highest value in two atomics shared by all threads.
 */
#include "heap_count.hpp"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

void* take(std::size_t size) {
    // malloc(0) may return null, which would be mistaken for a failure here.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    // The block's real size, which free gives back the same.
    const std::size_t now = g_live.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    std::size_t seen = g_peak.load();
    // A failed exchange reloads seen, so the loop ends once this total is stored or another thread
    // has stored one as high.
    while (now > seen && !g_peak.compare_exchange_weak(seen, now)) {
    }
    return p;
}

void give(void* p) noexcept {
    if (p == nullptr) return;
    // The size must be read before free, while the block is still valid.
    g_live.fetch_sub(malloc_usable_size(p));
    std::free(p);
}

}  // namespace

namespace heap_count {
std::size_t live() { return g_live.load(); }
std::size_t peak() { return g_peak.load(); }
void reset_peak() { g_peak.store(g_live.load()); }
}  // namespace heap_count

void* operator new(std::size_t size) { return take(size); }
void* operator new[](std::size_t size) { return take(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the program, so failure becomes null.
    try {
        return take(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return take(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { give(p); }
void operator delete[](void* p) noexcept { give(p); }
// The size passed in is ignored, since give subtracts the usable size that take added.
void operator delete(void* p, std::size_t) noexcept { give(p); }
void operator delete[](void* p, std::size_t) noexcept { give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { give(p); }
