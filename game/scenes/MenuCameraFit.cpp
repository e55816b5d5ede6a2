#include "game/scenes/MenuCameraFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
constexpr float kReferenceAspect = 9.0f / 16.0f;
constexpr float kWideAspect = 2.0f / 3.0f;
constexpr float kDegrees = 57.29578f;
}  // namespace

float MenuCameraFit::FieldOfViewFor(float referenceDegrees, float aspect) {
  if (!(aspect > 0.0f) || aspect >= kReferenceAspect) return referenceDegrees;
  const float halfTan = std::tan(referenceDegrees / kDegrees / 2.0f) * kReferenceAspect / aspect;
  return 2.0f * std::atan(halfTan) * kDegrees;
}

bool MenuCameraFit::InGameMenuRowShown() const {
  engine::SceneObject* row = m_inGameMenuRow.get();
  if (!row || !row->activeInHierarchy()) return false;
  for (size_t i = 0; i < row->childCount(); ++i)
    if (row->child(i)->activeSelf()) return true;
  return false;
}

void MenuCameraFit::onLateUpdate() {
  auto* cam = sceneObject().getComponent<engine::Camera>();
  if (cam) cam->setFieldOfView(FieldOfViewFor(m_fieldOfView, cam->aspect()));
  engine::Transform& t = sceneObject().transform();
  const engine::Vector3 p = t.position();
  const bool shown = InGameMenuRowShown();
  if (!shown) {
    if (!m_framingInGameMenu) return;
    m_framingInGameMenu = false;
    // Unless the character select has placed the camera since, it gets its own place back.
    if (p.y == m_placedY && p.z == m_placedZ) t.setPosition({p.x, m_browseY, m_browseZ});
    return;
  }
  m_framingInGameMenu = true;
  // The character select places the camera for the row on its own now and then; what it
  // chose is kept to give back.
  if (p.y != m_placedY || p.z != m_placedZ) {
    m_browseY = p.y;
    m_browseZ = p.z;
  }
  const float aspect = cam ? cam->aspect() : kReferenceAspect;
  const float wide = std::clamp((aspect - kReferenceAspect) / (kWideAspect - kReferenceAspect), 0.0f, 1.0f);
  const float distance = m_inGameDistance + (m_inGameWideDistance - m_inGameDistance) * wide;
  float rise = m_inGameRise + (m_inGameWideRise - m_inGameRise) * wide;
  const float halfTan = std::tan((cam ? cam->fieldOfView() : m_fieldOfView) / kDegrees / 2.0f);
  // A taller screen films more height at the same width: at the same share of it the camera
  // would stand lower and look up more steeply. The capsule comes down part of the way
  // instead, into the room the taller screen leaves between the panels.
  const float referenceHalfTan = std::tan(m_fieldOfView / kDegrees / 2.0f);
  if (halfTan > referenceHalfTan && referenceHalfTan > 0.0f) rise *= std::sqrt(referenceHalfTan / halfTan);
  const engine::Vector3 row = m_inGameMenuRow.get()->transform().position();
  m_placedY = row.y + m_inGameAim - rise * halfTan * distance;
  m_placedZ = row.z + distance;
  t.setPosition({p.x, m_placedY, m_placedZ});
}

}  // namespace game
