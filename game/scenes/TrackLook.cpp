/*
 * Gives track templates their models: a piece under construction gets its model hung beneath it,
 * and a prop gets a template of its own on first request. Prop templates stay in the template
 * library under a short name, so later requests share the same object. An empty model adds nothing
 * to its host.
 */
#include "game/scenes/TrackLook.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Model.h"
#include "game/content/ObstacleHitTrigger.h"

namespace game {

namespace {
// "Pieces/AcUnit" is kept as "AcUnit": short names keep the pool's look-ups cheap.
std::string shortName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// The piece's scale must be final and non-zero on all axes before this runs, because its inverse
// is taken once here.
void TrackLook::AttachModel(engine::SceneObject& pieceRoot, const std::string& name, float yaw) {
  engine::SceneObject& look = engine::SceneObject::create("Look", &pieceRoot);
  // Unscaled and unturned relative to the piece: the model's own units are world units.
  look.transform().setPosition(engine::Vector3::zero());
  look.transform().setLocalRotation(engine::Quaternion::identity());
  const engine::Vector3 s = pieceRoot.transform().localScale();
  // A piece scaled (2, 1, 4) gives (0.5, 1, 0.25), which cancels to 1 on each axis.
  look.transform().setLocalScale({1.0f / s.x, 1.0f / s.y, 1.0f / s.z});
  engine::SceneObject* host = &look;
  if (yaw != 0.0f) {
    // The turn sits on a child, below the cancelled scale; a rotation between an uneven scale and
    // its inverse would skew the model.
    host = &engine::SceneObject::create("Bent", &look);
    host->transform().setLocalRotation(engine::Quaternion::angleAxis(yaw, engine::Vector3::up()));
  }
  const auto model = engine::Model::load("Models/" + name);
  if (!model->empty()) model->instantiate(host);
}

engine::SceneObject& TrackLook::PropTemplate(const std::string& name) {
  // Two paths with the same last part share one template, whichever is asked for first.
  const std::string key = shortName(name);
  if (engine::SceneObject* t = engine::TemplateLibrary::get(key)) return *t;
  engine::SceneObject& t = engine::TemplateLibrary::create(key);
  if (key == "BeamEmpty") {
    engine::SceneObject& drop = engine::SceneObject::create("Drop", &t);
    // A box centred here covers x -8 to 8, y -15 to 1 and z 20 to 105.
    drop.transform().setLocalPosition({0.0f, -7.0f, 62.5f});
    auto& box = drop.addComponent<engine::BoxCollider>();
    box.setSize({16.0f, 16.0f, 85.0f});
    box.setTrigger(true);
    drop.addComponent<ObstacleHitTrigger>().m_RunnerResponse = ObstacleHitTrigger::RunnerResponse::Fall;
  } else {
    const auto model = engine::Model::load("Models/" + name);
    if (!model->empty()) model->instantiate(&t);
  }
  return t;
}

}  // namespace game
