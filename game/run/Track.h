#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks the objects of a track piece's geometry; it has no behaviour.
class Track : public engine::Cloneable<Track> {};

}  // namespace game
