/*
 * Refills one GL buffer from its start, growing it when the data no longer fits and never
 * shrinking it.
 */
#include "engine/render/stream_buffer.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

namespace {
constexpr std::size_t kLeastElements = 256;
}  // namespace

StreamBuffer::StreamBuffer() { glGenBuffers(1, &buffer_); }

StreamBuffer::~StreamBuffer() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void StreamBuffer::fill(const void* data, std::size_t count, std::size_t size) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    std::size_t bytes = count * size;
    if (bytes > capacity_) {
        // Doubling avoids reallocating on small rises: 300 elements reserve 600, while 100 reserve
        // the minimum of 256.
        capacity_ = std::max(count * 2, kLeastElements) * size;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
