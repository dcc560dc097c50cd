#include "game/controls/sounds.h"

namespace game {

void Sounds::reflect(engine::Reflect<Sounds>& r) { r.op("SoundOn", &Sounds::SoundOn).op("SoundOff", &Sounds::SoundOff); }

}  // namespace game
