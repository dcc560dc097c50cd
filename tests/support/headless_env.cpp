// Every test program runs headless: SDL's offscreen video (software GL, no display) and
// the dummy audio driver, unless the caller chose otherwise.
#include <cstdlib>

namespace {
const bool kHeadlessDrivers = [] {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace
