#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The gameplay camera. This first form knows whether it is in its intro pose and snaps
// back behind the runner on request.
class ZorvinCamera : public engine::Cloneable<ZorvinCamera> {
 public:
  enum class CameraType : int32_t {
    BackCam = 0,
    BackCamHangGlide = 1,
    BossBackCam = 2,
    BackCamIntro = 3,
    BackCamTurnLeft = 4,
    BackCamTurnRight = 5,
    BackCamLowered = 6,
    BackCamCopter = 7,
    BackCamEagle = 8,
  };

  // The registered camera, else the one on the object named "ZorvinCamera", else none.
  static ZorvinCamera* The();

  // Snaps to the back placement behind the runner and leaves the intro pose.
  void ResetCameraPosition();

  bool m_IsInIntro = false;
  CameraType m_CameraType = CameraType::BackCam;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void GameIntro();
};

}  // namespace game
