#include "game/scenes/TrackLook.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/ObstacleHitTrigger.h"

namespace game {

void TrackLook::AttachModel(engine::SceneObject& pieceRoot, const std::string& name) {
  engine::SceneObject& look = engine::SceneObject::create("Look", &pieceRoot);
  // Unscaled and unturned relative to the piece: the model's own units are world units.
  look.transform().setPosition(engine::Vector3::zero());
  look.transform().setLocalRotation(engine::Quaternion::identity());
  const engine::Vector3 s = pieceRoot.transform().localScale();
  look.transform().setLocalScale({1.0f / s.x, 1.0f / s.y, 1.0f / s.z});
  (void)name;
}

engine::SceneObject& TrackLook::PropTemplate(const std::string& name) {
  if (engine::SceneObject* t = engine::TemplateLibrary::get(name)) return *t;
  engine::SceneObject& t = engine::TemplateLibrary::create(name);
  if (name == "BeamEmpty") {
    engine::SceneObject& drop = engine::SceneObject::create("Drop", &t);
    drop.transform().setLocalPosition({0.0f, -7.0f, 62.5f});
    auto& box = drop.addComponent<engine::BoxCollider>();
    box.setSize({16.0f, 16.0f, 85.0f});
    box.setTrigger(true);
    drop.addComponent<ObstacleHitTrigger>().m_RunnerResponse = ObstacleHitTrigger::RunnerResponse::Fall;
  }
  return t;
}

}  // namespace game
