// AdEvent: one event of an ad (loaded, failed to load, closed...). Subscribers are called
// in the order they subscribed; the networks raise events on the main thread only.
#pragma once
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
    void raise(Args... args) const {
        // A copy: a handler may replace the ad that raised this event.
        std::vector<Handler> handlers = handlers_;
        for (const Handler& h : handlers) h(args...);
    }
    std::size_t subscribers() const { return handlers_.size(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
