#include "game/widgets/widgets_types.h"

#include "engine/core/reflect.h"

namespace game {

void registerWidgetsTypes() {}

}  // namespace game
