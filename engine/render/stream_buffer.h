// StreamBuffer: a GL array buffer refilled every frame. Its storage only grows (to twice
// what was asked, at least 256 elements' worth), so a steady frame writes into the same
// storage and neither the driver nor the heap allocates.
#pragma once
#include <cstddef>

namespace engine {

class StreamBuffer {
public:
    StreamBuffer();
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    unsigned id() const { return buffer_; }
    // Binds it as the array buffer and writes `count` elements of `size` bytes at its start.
    void fill(const void* data, std::size_t count, std::size_t size);

private:
    unsigned buffer_ = 0;
    std::size_t capacity_ = 0;   // bytes
};

}  // namespace engine
