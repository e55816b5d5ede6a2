#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks the root of a group of power-ups; no data or behaviour.
class PowerUpGroup : public engine::Cloneable<PowerUpGroup> {};

}  // namespace game
