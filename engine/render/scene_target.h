// SceneTarget: where the 3D view of a frame is drawn for a quality level. At full size
// without anti-aliasing that is simply the frame's own framebuffer. Otherwise the view is
// drawn into framebuffers of this target's own, at the level's resolution scale and with
// its samples, and copied onto the frame's framebuffer (resolved, then scaled up smoothly)
// before the UI is drawn over it at full size.
#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/quality_settings.h"
#include "engine/render/render_target.h"

namespace engine {

class SceneTarget {
public:
    // Binds where the view is drawn and returns its size in pixels.
    glm::ivec2 begin(const QualityLevel& level, glm::ivec2 screen);
    void end();   // the view onto the frame's framebuffer, which is bound again

private:
    static int supportedSamples(int wanted);
    unsigned frame_ = 0;   // the framebuffer bound when the frame began
    glm::ivec2 screen_{0};
    bool own_ = false;
    std::unique_ptr<RenderTarget> drawn_;      // the view, possibly multisampled
    std::unique_ptr<RenderTarget> resolved_;   // its samples resolved, when it is also scaled
};

}  // namespace engine
