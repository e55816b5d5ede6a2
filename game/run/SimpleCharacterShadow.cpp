/*
 * Draws a soft dark blob from a flat quad and a generated texture. Build puts the component on the
 * given object and the quad on a child, so that moving, turning or hiding the object carries the
 * quad along with its tilt intact. Every shadow shares one texture but gets its own material.
 */
#include "game/run/SimpleCharacterShadow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace game {

void SimpleCharacterShadow::SetPosition(const engine::Vector3& position, const engine::Vector3& forward,
                                        const engine::Vector3& up) {
  engine::Transform& t = transform();
  t.setPosition(position);
  // A forward vector of almost no length gives no direction to look in, so the previous rotation
  // is kept.
  if (forward.magnitude() > 1e-5f) t.setRotation(engine::Quaternion::lookRotation(forward, up));
  if (!sceneObject().activeSelf()) sceneObject().setActive(true);
}

void SimpleCharacterShadow::Hide() {
  if (sceneObject().activeSelf()) sceneObject().setActive(false);
}

bool SimpleCharacterShadow::IsShown() const { return sceneObject().activeSelf(); }

std::shared_ptr<engine::Texture> SimpleCharacterShadow::BlobTexture() {
  static std::shared_ptr<engine::Texture> tex;
  if (tex) return tex;
  constexpr int n = 64;
  std::vector<uint8_t> px(static_cast<size_t>(n * n * 4));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Pixel centres are mapped to the range -1 to 1: of 64 columns, the first lies at about
      // -0.984 and the last at about 0.984.
      const float dx = (static_cast<float>(x) + 0.5f) / n * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / n * 2.0f - 1.0f;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Corners lie farther than 1 from the centre, so the clamp makes them fully transparent.
      const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      const size_t i = static_cast<size_t>((y * n + x) * 4);
      px[i] = px[i + 1] = px[i + 2] = 0;
      // The smoothstep curve flattens the fade at the centre and at the rim. Halfway out, a = 0.5
      // gives 0.25 * 2 = 0.5, stored as 128.
      px[i + 3] = static_cast<uint8_t>(std::lround(255.0f * a * a * (3.0f - 2.0f * a)));
    }
  tex = std::make_shared<engine::Texture>(n, n, std::move(px), "BlobShadow");
  return tex;
}

SimpleCharacterShadow& SimpleCharacterShadow::Build(engine::SceneObject& object, float diameter) {
  auto& shadow = object.addComponent<SimpleCharacterShadow>();
  engine::SceneObject& quad = engine::SceneObject::create("Blob", &object);
  // The quad faces -z; laid flat it faces up.
  quad.transform().setLocalRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
  auto mat = engine::Material::create("Unlit/Transparent", "BlobShadow");
  mat->setMainTexture(BlobTexture());
  mat->setColor(engine::Color{1.0f, 1.0f, 1.0f, 0.55f});
  quad.addComponent<engine::MeshRenderer>(engine::MeshBuilder::quad(diameter, diameter), mat);
  return shadow;
}

}  // namespace game
