/*
 * Bumps the shared body version, so each collider looks its body up again.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"

namespace engine {

void Rigidbody::onEnable() { Physics::bodiesChanged(); }
void Rigidbody::onDisable() { Physics::bodiesChanged(); }

}  // namespace engine
