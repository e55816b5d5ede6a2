/*
 * Keeps the enabled lights in the order they were enabled, so the last one is active and disabling
 * it hands over to the one before.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {
namespace {
std::vector<Light*>& lights() {
  static std::vector<Light*> l;
  return l;
}
}  // namespace

Light::~Light() { std::erase(lights(), this); }

Vector3 Light::direction() const { return transform().forward(); }

Light* Light::active() { return lights().empty() ? nullptr : lights().back(); }

void Light::onEnable() {
  // Taken out first, so a light is listed once.
  std::erase(lights(), this);
  lights().push_back(this);
}

void Light::onDisable() { std::erase(lights(), this); }

}  // namespace engine
