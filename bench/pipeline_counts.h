// PipelineCounts: what the GL pipeline did for the draws between begin() and end(), from
// pipeline statistics queries: fragments shaded (depth-rejected ones included, which is
// what a software rasterizer pays for) and primitives out of the clipper. Counts repeat
// exactly from run to run, unlike wall times on a shared machine. Not available without
// GL_ARB_pipeline_statistics_query: then ready() is false and nothing is counted.
#pragma once
#include <cstdint>

namespace bench {

class PipelineCounts {
public:
    PipelineCounts();
    ~PipelineCounts();
    PipelineCounts(const PipelineCounts&) = delete;
    PipelineCounts& operator=(const PipelineCounts&) = delete;

    bool ready() const { return queries_[0] != 0; }
    void begin() const;
    void end();   // waits for the results: call after the frame is finished

    double fragmentsPerFrame() const { return frames_ ? static_cast<double>(fragments_) / frames_ : 0; }
    double primitivesPerFrame() const { return frames_ ? static_cast<double>(primitives_) / frames_ : 0; }

private:
    unsigned queries_[2] = {0, 0};
    std::uint64_t fragments_ = 0, primitives_ = 0;
    int frames_ = 0;
};

}  // namespace bench
