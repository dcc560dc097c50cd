/*
 * Runs two GL queries side by side around a frame and adds their results to running totals, which
 * the averages divide by the frame count. The query names stay 0 without the extension, which
 * turns begin() and end() into no-ops.
 */
#include "pipeline_counts.h"

#include <epoxy/gl.h>

namespace bench {

namespace {
// Same order as queries_ and counts: fragments first, then primitives.
constexpr GLenum kTargets[2] = {GL_FRAGMENT_SHADER_INVOCATIONS_ARB, GL_CLIPPING_OUTPUT_PRIMITIVES_ARB};
}

PipelineCounts::PipelineCounts() {
    if (epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query")) glGenQueries(2, queries_);
}

PipelineCounts::~PipelineCounts() {
    if (ready()) glDeleteQueries(2, queries_);
}

void PipelineCounts::begin() const {
    if (!ready()) return;
    for (int i = 0; i < 2; ++i) glBeginQuery(kTargets[i], queries_[i]);
}

void PipelineCounts::end() {
    if (!ready()) return;
    GLuint64 counts[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        glEndQuery(kTargets[i]);
        glGetQueryObjectui64v(queries_[i], GL_QUERY_RESULT, &counts[i]);
    }
    fragments_ += counts[0];
    primitives_ += counts[1];
    ++frames_;
}

}  // namespace bench
