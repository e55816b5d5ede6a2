#include "game/run/ZorvinCamera.h"

#include "engine/core/Singleton.h"
#include "game/core/GameEventManager.h"

namespace game {

namespace {
engine::Singleton<ZorvinCamera> s_the{"ZorvinCamera"};
}

ZorvinCamera* ZorvinCamera::The() { return s_the.findByName(); }

void ZorvinCamera::onCreate() {
  s_the.claim(this);
  GameEventManager::GameIntro.subscribe(this, &ZorvinCamera::GameIntro);
}

void ZorvinCamera::onDestroy() {
  GameEventManager::GameIntro.unsubscribe(this, &ZorvinCamera::GameIntro);
  s_the.release(this);
}

void ZorvinCamera::GameIntro() { m_IsInIntro = true; }

void ZorvinCamera::ResetCameraPosition() {
  m_IsInIntro = false;
  m_CameraType = CameraType::BackCam;
}

}  // namespace game
