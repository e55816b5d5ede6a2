#pragma once
#include "engine/core/Component.h"

namespace game {

// Keeps the menu stage's width on screen at every portrait shape: the camera on the same
// object films `m_fieldOfView` degrees high on a 9:16 screen; on a taller screen its view
// widens in height so that the capsule keeps its width, on a wider one it stays as it is.
class MenuCameraFit : public engine::Cloneable<MenuCameraFit> {
 public:
  float m_fieldOfView = 50.0f;

  // The vertical angle (degrees) for a screen of that shape (width / height).
  static float FieldOfViewFor(float referenceDegrees, float aspect);

  void onLateUpdate() override;
};

}  // namespace game
