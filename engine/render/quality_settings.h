// QualitySettings: the engine's configured list of quality levels and the one in use.
// Each level is a renderer preset: planar shadows, how many particles of each system are
// drawn, the resolution the 3D view is drawn at before it is scaled to the screen, and
// multisample anti-aliasing of the 3D view. The list comes from config/quality.json in the
// asset folder; without a readable one a built-in list of the same shape is used, logged
// once. The level in use starts at the list's "default" for every engine.
#pragma once
#include <string>
#include <vector>

namespace engine {

class Engine;

struct QualityLevel {
    std::string name;
    bool shadows = true;
    float particles = 1;          // fraction of each particle system's count drawn, 0..1
    float resolutionScale = 1;    // 3D view size over screen size, 0.25..1
    int antiAliasing = 0;         // samples per pixel of the 3D view; 0 or 1: none
};

class QualitySettings {
public:
    static constexpr const char* kFile = "config/quality.json";

    static QualitySettings& of(Engine& engine);   // read on first use

    const std::vector<QualityLevel>& levels() const { return levels_; }
    int level() const { return current_; }
    const QualityLevel& current() const { return levels_[static_cast<std::size_t>(current_)]; }
    void setLevel(int index);   // clamped to the list, as a level past its end is no level

private:
    void read(Engine& engine);
    std::vector<QualityLevel> levels_;
    int current_ = 0;
    bool read_ = false;
};

}  // namespace engine
