// SecondAdClient: the second ad network (full-screen placements and a banner). A show with
// options reports its result through the callback, on the main thread, during a frame.
#pragma once
#include <functional>
#include <span>
#include <string>

#include "engine/core/reflect.h"

namespace engine {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
std::span<const EnumName> enumNames(ShowResult);

struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
};

enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

class SecondAdClient {
public:
    virtual ~SecondAdClient() = default;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual void show() = 0;   // the default placement
    virtual void show(const std::string& placement) = 0;
    virtual void show(const std::string& placement, const ShowOptions& options) = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    virtual void setBannerPosition(BannerPosition position) = 0;
    virtual void showBanner(const std::string& placement) = 0;
};

}  // namespace engine
