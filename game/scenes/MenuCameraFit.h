#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class SceneObject;
}

namespace game {

// Keeps the menu stage's width on screen at every portrait shape: the camera on the same
// object films `m_fieldOfView` degrees high on a 9:16 screen; on a taller screen its view
// widens in height so that the capsule keeps its width, on a wider one it stays as it is.
// While the end-of-run row is shown, the camera also stands where that menu frames its
// capsule: further back and lower, so that the capsule stands whole at the upper right,
// clear of the score panel. Its x and its turn stay as the character select puts them; when
// the row is hidden the camera gets its height and distance back, unless the character
// select has placed it since.
class MenuCameraFit : public engine::Cloneable<MenuCameraFit> {
 public:
  float m_fieldOfView = 50.0f;
  // The end-of-run row (its capsules are active while it is shown), and where the camera
  // stands for it: `m_inGameDistance` in front of the row and so far below the capsule's
  // middle (`m_inGameAim` above the row) that the middle stands `m_inGameRise` of the way
  // from the screen's middle to its top edge. On a 9:16 screen and taller ones these hold;
  // towards 2:3, where the menus leave less height above them, the camera stands further
  // back and the capsule higher (the wide values); on taller screens the capsule stands
  // somewhat lower, so that the camera does not look up more steeply than on 9:16.
  engine::Weak<engine::SceneObject> m_inGameMenuRow;
  float m_inGameAim = 5.4f;
  float m_inGameDistance = 82.0f, m_inGameWideDistance = 98.0f;
  float m_inGameRise = 0.54f, m_inGameWideRise = 0.64f;

  // The vertical angle (degrees) for a screen of that shape (width / height).
  static float FieldOfViewFor(float referenceDegrees, float aspect);

  void onLateUpdate() override;

 private:
  bool InGameMenuRowShown() const;

  bool m_framingInGameMenu = false;
  float m_browseY = 0.0f, m_browseZ = 0.0f;
  float m_placedY = 0.0f, m_placedZ = 0.0f;
};

}  // namespace game
