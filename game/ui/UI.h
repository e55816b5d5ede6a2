#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

class UIToolkit;

// What the UI camera is set to: orthographic, clearing depth only, drawn after the 3D
// cameras. The renderer's camera is configured from it.
struct UICameraSettings {
  float orthographicSize = 0.0f;
  engine::Vector3 position;
  float nearPlane = 0.3f;
  float farPlane = 50.0f;
  int depth = 100;
  unsigned cullingMask = 0;
  bool clearDepthOnly = true;
};

// The UI root: creates the UI camera, fixes the HD asset choice, loads the atlas of every
// toolkit below it and plays UI sounds. Build its toolkits as children before adding it.
class UI : public engine::Cloneable<UI> {
 public:
  explicit UI(unsigned uiLayerMask = 0, int drawDepth_ = 100) : drawDepth(drawDepth_), UILayer(uiLayerMask) {}

  int drawDepth = 100;
  unsigned UILayer = 0;
  int layer = 0;
  std::vector<UIToolkit*> _toolkitInstances;
  std::string hdExtension = "2x";
  bool autoTextureSelectionForHD = true;
  bool allowPod4GenHD = true;
  int maxWidthOrHeightForSD = 960;
  int maxWidthOrHeightForHD = 2048;
  int maxWidthOrHeightForUHD = 2560;

  static UI* instance;
  static UIToolkit* firstToolkit;
  static bool isHD;
  static int scaleFactor;

  engine::SceneObject* _uiCameraHolder = nullptr;
  engine::Camera* _uiCamera = nullptr;
  engine::AudioSource* _audioSource = nullptr;
  UICameraSettings cameraSettings;

  // Plays the clip (a resource path) once on the root's audio source; plays may overlap.
  void playSound(const std::string& clip);

  // Back to the state before any root started (scale factor 1).
  static void resetStatics();

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onApplicationQuit() override;
};

}  // namespace game
