#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks a joint that attachments are parented to; it has no behaviour.
class ParentJoint : public engine::Cloneable<ParentJoint> {};

}  // namespace game
