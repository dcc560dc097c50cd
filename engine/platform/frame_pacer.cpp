#include "engine/platform/frame_pacer.h"

namespace engine {

namespace {
using Seconds = std::chrono::duration<double>;
constexpr int kAssumedRefreshHz = 60;
}  // namespace

FramePacer::FramePacer(int cap, bool vsync, int refreshHz) {
    if (cap <= 0) return;
    period_ = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / cap));
    refreshPeriod_ = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / (refreshHz > 0 ? refreshHz : kAssumedRefreshHz)));
    capping_ = !vsync;
    probing_ = vsync;
}

void FramePacer::probe(Clock::time_point now) {
    // Vsync at work holds each frame to about one refresh; frames at under half of that
    // show it is not there. Counting them, not averaging, keeps a slow first frame (shaders
    // compiling) from hiding the rest.
    if (probed_ > 0 && now - lastShown_ < refreshPeriod_ / 2) ++quick_;
    lastShown_ = now;
    if (probed_++ < kProbeFrames) return;
    probing_ = false;
    if (quick_ > kProbeFrames / 2) {
        capping_ = true;
        deadline_ = now;
    }
}

FramePacer::Clock::time_point FramePacer::frameShown(Clock::time_point now) {
    if (shown_++ == 0) firstShown_ = now;
    latestShown_ = now;
    if (probing_) probe(now);
    if (!capping_) return now;
    if (deadline_ == Clock::time_point{}) deadline_ = now;
    deadline_ += period_;
    if (deadline_ < now) deadline_ = now;
    return deadline_;
}

double FramePacer::shownRate() const {
    double seconds = Seconds(latestShown_ - firstShown_).count();
    return shown_ > 1 && seconds > 0 ? static_cast<double>(shown_ - 1) / seconds : 0;
}

}  // namespace engine
