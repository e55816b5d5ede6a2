#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks one control point of the path above it; the order of the markers in the hierarchy
// is the order of the points.
class ControlPoint : public engine::Cloneable<ControlPoint> {};

}  // namespace game
