/*
 * Routes the 3D view straight to the framebuffer bound at the start of the frame, or through
 * offscreen targets kept between frames. begin makes that choice and stores it in own_; end reads
 * it, so it must follow begin.
 */
#include "engine/render/scene_target.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

namespace engine {

int SceneTarget::supportedSamples(int wanted) {
    if (wanted <= 1) return 0;
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return most > 1 ? std::min(wanted, static_cast<int>(most)) : 0;
}

glm::ivec2 SceneTarget::begin(const QualityLevel& level, glm::ivec2 screen) {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    frame_ = static_cast<unsigned>(bound);
    screen_ = screen;
    // 1280x720 at scale 0.75 gives 960x540. The minimum of one pixel keeps a tiny or empty screen
    // from asking for a zero-sized target.
    glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::vec2(screen) * level.resolutionScale)), glm::ivec2(1));
    int samples = supportedSamples(level.antiAliasing);
    own_ = size != screen || samples > 0;
    if (!own_) return screen;
    if (!drawn_ || drawn_->size() != size || drawn_->samples() != samples) {
        drawn_ = std::make_unique<RenderTarget>(size, samples);
        // The second target exists only when the view is both multisampled and scaled; otherwise
        // one copy does.
        resolved_ = samples > 0 && size != screen ? std::make_unique<RenderTarget>(size) : nullptr;
    }
    drawn_->bind();
    return size;
}

void SceneTarget::end() {
    if (!own_) return;
    if (resolved_) {
        // Samples resolve only at the same size: resolve first, then scale.
        drawn_->copyTo(resolved_->framebuffer(), drawn_->size());
        resolved_->copyTo(frame_, screen_);
    } else {
        drawn_->copyTo(frame_, screen_);
    }
}

}  // namespace engine
