// Heap allocations made by this thread, counted by the malloc family of the benchmark
// program that links heap_count.cpp (C++ new, Bullet's allocator and C libraries all end
// there). A benchmark reads the count before and after the code it measures.
#pragma once
#include <cstdint>

namespace bench {

std::uint64_t heapAllocations();

}  // namespace bench
