/*
 * Lends character models from one shared list to a run or to the menu, and takes them back hidden.
 * A gameplay pick resets pose and layer but leaves activation to the caller, while a menu pick
 * activates the model itself. Both uses share the same objects, so each loan has to set the layer
 * again.
 */
#include "game/run/RunnerModelChooser.h"

#include <algorithm>
#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/render/LayerMask.h"
#include "game/core/TransformOps.h"
#include "game/run/Runner.h"

namespace game {

namespace {
engine::Singleton<RunnerModelChooser> s_the{"RunnerModelChooser"};
constexpr int kMenuLayerIndex = 8;

std::string Lower(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

RunnerModelChooser* RunnerModelChooser::The() { return s_the.findByName(); }

void RunnerModelChooser::onCreate() { s_the.claim(this); }
void RunnerModelChooser::onDestroy() { s_the.release(this); }

void RunnerModelChooser::remapReferences(const engine::CloneMap& map) {
  for (auto*& m : m_RunnerModels) map.remapInPlace(m);
}

int RunnerModelChooser::MenuLayer() {
  int layer = engine::LayerMask::nameToLayer("MenuLayer");
  // Index 8 is claimed only when the name is still unknown; if that fails too, the result is layer
  // 0.
  if (layer < 0 && engine::LayerMask::define(kMenuLayerIndex, "MenuLayer")) layer = kMenuLayerIndex;
  return layer < 0 ? 0 : layer;
}

engine::SceneObject* RunnerModelChooser::SelectRunnerModelForGamePlay(std::string_view name) {
  engine::SceneObject* found = nullptr;
  // There is no early exit, because models after the match must still be hidden. The argument is
  // compared as given: "hero" finds a model called "Hero", but "Hero" finds nothing.
  for (engine::SceneObject* m : m_RunnerModels) {
    if (!m) continue;
    if (Lower(m->name()) == name) {
      m->transform().setPositionAndRotation(engine::Vector3{}, engine::Quaternion::identity());
      TransformOps::SetLayerRecursively(*m, 0);
      found = m;
    } else {
      m->setActive(false);
    }
  }
  return found;
}

engine::SceneObject* RunnerModelChooser::SelectRunnerModelForMenu(std::string_view name) {
  const std::string want = Lower(name);
  engine::SceneObject* found = nullptr;
  for (engine::SceneObject* m : m_RunnerModels) {
    if (m && Lower(m->name()) == want) {
      found = m;
      break;
    }
  }
  if (found) {
    found->setActive(true);
    TransformOps::SetLayerRecursively(*found, MenuLayer());
  }
  if (Runner* r = Runner::The()) r->DisableAllAttachments();
  return found;
}

void RunnerModelChooser::DeselectRunnerModel(engine::SceneObject* model) {
  if (!model) return;
  // The model stays where the borrower left it until the next gameplay pick moves it to the
  // origin.
  model->transform().setParent(&transform(), true);
  model->setActive(false);
}

}  // namespace game
