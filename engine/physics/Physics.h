#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

// Trigger contacts and ray casts over the enabled colliders of active objects.
//
// Once a frame, at FramePhase::Physics (after late update), the contact step looks at
// every pair where one collider is a trigger, one belongs to a Rigidbody, the two belong
// to different bodies and their layers collide. The way each collider moved since the
// last step is swept in a straight line (its turning is not), relative to the other, so
// a fast body cannot pass through a thin volume unseen; moving every object by the same
// offset changes nothing. Then, per pair, in a fixed order:
//   - touching now and not before: enter;
//   - touched on the way but apart now, not before: enter, then exit (passed through);
//   - in contact before and apart now: exit.
// Each call goes to every component of the collider's object, and also of its body's
// object when that is another (a parent); the side with the body hears first (for two
// bodies, the one whose collider was enabled first). A collider disabled during the
// calls gets none of its remaining ones.
class Physics {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

  // The nearest collider a ray meets within `maxDistance`, among the layers in
  // `layerMask`; triggers too unless `hitTriggers` is false. Rays that start inside a
  // collider do not hit it. A zero direction hits nothing.
  static bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = INFINITY, uint32_t layerMask = kAllLayers, bool hitTriggers = true);

  // The layer collision matrix (all pairs collide by default).
  static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool getIgnoreLayerCollision(int layerA, int layerB);
  static void resetLayerCollisions();

  // One contact step (the frame hook calls it).
  static void step();
  static size_t contactCount();
  static bool inContact(const Collider& a, const Collider& b);

 private:
  friend class Collider;
  friend class Rigidbody;
  static void add(Collider* c);
  static void remove(Collider* c);
  static void bodiesChanged();
  static void ensureHook();
};

}  // namespace engine
