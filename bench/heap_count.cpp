// The program's malloc family, forwarded to glibc's own after counting the call.
#include "heap_count.h"

#include <cstddef>

extern "C" {
// The __libc_ names are glibc's own entry points, so the definitions below can forward to them
// without calling themselves.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {
// One counter per thread: the increment needs no lock, and work on other threads stays out of a
// measurement.
thread_local std::uint64_t allocations = 0;
}  // namespace

std::uint64_t bench::heapAllocations() { return allocations; }

extern "C" {
void* malloc(std::size_t size) {
    ++allocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    ++allocations;
    return __libc_calloc(count, size);
}
// Counts one per call, even when the block shrinks or stays where it is.
void* realloc(void* p, std::size_t size) {
    ++allocations;
    return __libc_realloc(p, size);
}
// aligned_alloc and posix_memalign come through here, so each adds one, not two.
void* memalign(std::size_t alignment, std::size_t size) {
    ++allocations;
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* p = memalign(alignment, size);
    // The error is the return value; *out keeps its old value on failure.
    if (!p) return 12;   // ENOMEM
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}
