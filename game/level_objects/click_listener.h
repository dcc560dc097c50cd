// Click listeners that call one operation of a behaviour, and do nothing once that
// behaviour is gone.
#pragma once
#include "engine/core/component.h"
#include "engine/ui/button.h"

namespace game {

template <class T>
void addClickListener(engine::Button& button, T& self, void (T::*op)()) {
    button.onClick.addListener([ref = engine::ComponentRef<T>(&self), op] {
        if (T* target = ref.get()) (target->*op)();
    });
}

}  // namespace game
