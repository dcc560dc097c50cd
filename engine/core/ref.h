// Handles between objects and components: a non-owning pointer that knows when its target
// was destroyed. A destroyed target reads as absent.
#pragma once
#include <memory>

namespace engine {

// Owned by every object and component; handles watch it.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    void end() { token_.reset(); }
    std::weak_ptr<void> watch() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    template <class U>
    Ref(const Ref<U>& other) : target_(other.target_), token_(other.token_) {}

    void reset(T* target = nullptr) {
        target_ = target;
        token_ = target ? target->lifetime().watch() : std::weak_ptr<void>{};
    }
    T* get() const { return token_.expired() ? nullptr : target_; }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class U>
    friend class Ref;
    T* target_ = nullptr;
    std::weak_ptr<void> token_;
};

class Object;
using ObjectRef = Ref<Object>;
template <class T>
using ComponentRef = Ref<T>;

}  // namespace engine
