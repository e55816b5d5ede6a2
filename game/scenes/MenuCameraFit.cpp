#include "game/scenes/MenuCameraFit.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
constexpr float kReferenceAspect = 9.0f / 16.0f;
constexpr float kDegrees = 57.29578f;
}  // namespace

float MenuCameraFit::FieldOfViewFor(float referenceDegrees, float aspect) {
  if (!(aspect > 0.0f) || aspect >= kReferenceAspect) return referenceDegrees;
  const float halfTan = std::tan(referenceDegrees / kDegrees / 2.0f) * kReferenceAspect / aspect;
  return 2.0f * std::atan(halfTan) * kDegrees;
}

void MenuCameraFit::onLateUpdate() {
  if (auto* cam = sceneObject().getComponent<engine::Camera>()) cam->setFieldOfView(FieldOfViewFor(m_fieldOfView, cam->aspect()));
}

}  // namespace game
