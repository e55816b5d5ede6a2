/*
 * Sets up the shared UI root when its component is created: an audio source, an orthographic
 * camera on a child object, then the toolkits found below it. The static members publish the
 * latest root, its first toolkit and the scale to other code, so the root has to be created before
 * anything that relies on them. Destroying the root or quitting clears the two pointers but leaves
 * the scale as it was.
 */
#include "game/ui/UI.h"

#include "engine/core/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "game/ui/UIPlatform.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UIToolkit.h"

namespace game {

UI* UI::instance = nullptr;
UIToolkit* UI::firstToolkit = nullptr;
bool UI::isHD = false;
int UI::scaleFactor = 1;

void UI::resetStatics() {
  instance = nullptr;
  firstToolkit = nullptr;
  isHD = false;
  scaleFactor = 1;
}

void UI::onCreate() {
  instance = this;
  _audioSource = sceneObject().getComponent<engine::AudioSource>();
  if (!_audioSource) _audioSource = &sceneObject().addComponent<engine::AudioSource>();
  const int W = UIScreen::width(), H = UIScreen::height();
  _uiCameraHolder = &engine::SceneObject::create("UICamera", &sceneObject());
  // Puts the scene origin at the top left of the screen, with y falling downwards: on a 960 by 640
  // screen the half height is 320 and the camera sits at (480, -320), so it sees y from 0 to -640.
  cameraSettings.orthographicSize = static_cast<float>(H / 2);
  cameraSettings.position = {static_cast<float>(W / 2), -static_cast<float>(H / 2), -10.0f};
  cameraSettings.depth = drawDepth;
  cameraSettings.cullingMask = UILayer;
  _uiCameraHolder->transform().setPosition(cameraSettings.position);
  // The lowest set bit becomes the layer, so mask 12 gives 2; an empty mask leaves the value
  // alone.
  for (int bit = 0; bit < 32; ++bit)
    if (UILayer & (1u << bit)) {
      layer = bit;
      break;
    }
  _uiCamera = &_uiCameraHolder->addComponent<engine::Camera>();
  _uiCamera->setOrthographic(true);
  _uiCamera->setOrthographicSize(cameraSettings.orthographicSize);
  _uiCamera->setClearFlags(engine::ClearFlags::DepthOnly);
  _uiCamera->setNearClipPlane(cameraSettings.nearPlane);
  _uiCamera->setFarClipPlane(cameraSettings.farPlane);
  _uiCamera->setDepth(static_cast<float>(drawDepth));
  _uiCamera->setRect({0, 0, 1, 1});
  _uiCamera->setCullingMask(UILayer);
  isHD = true;
  scaleFactor = 2;
  hdExtension = "2x";
  _toolkitInstances.clear();
  sceneObject().getComponentsInChildren(_toolkitInstances, true);
  firstToolkit = _toolkitInstances.empty() ? nullptr : _toolkitInstances.front();
  for (UIToolkit* t : _toolkitInstances) {
    t->sceneObject().setLayer(layer);  // the batches are drawn by the UI camera
    t->loadTextureAndPrepareForUse();
  }
}

void UI::playSound(const std::string& clip) {
  UIPlatform::playSound(clip);
  if (!_audioSource || clip.empty()) return;
  auto c = engine::Resources::load<engine::AudioClip>(clip);
  if (!c) {
    engine::Log::warning("the clip " + clip + " was not found in the Resource folder");
    return;
  }
  _audioSource->playOneShot(c);
}

void UI::onDestroy() {
  // A newer root may have taken over the statics, and tearing down an older one must not clear
  // them.
  if (instance == this) {
    instance = nullptr;
    firstToolkit = nullptr;
  }
}

void UI::onApplicationQuit() { onDestroy(); }

}  // namespace game
