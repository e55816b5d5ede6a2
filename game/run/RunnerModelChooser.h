#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// Keeps every character and costume model, hidden, under one object, and lends them to the
// run and to the menu capsules. Models are matched by object name, without regard to case.
class RunnerModelChooser : public engine::Cloneable<RunnerModelChooser> {
 public:
  static RunnerModelChooser* The();

  // Every model whose lower-cased name equals `name` (the caller lower-cases it) is put at
  // the origin on the layer "Default"; every other model is hidden. The last match, or none.
  engine::SceneObject* SelectRunnerModelForGamePlay(std::string_view name);
  // The first model matching `name` (any case) is shown on the layer "MenuLayer"; the others
  // are left alone. The runner's attachments are hidden in every case. The match, or none.
  engine::SceneObject* SelectRunnerModelForMenu(std::string_view name);
  // Takes a lent model back (keeping its world placement) and hides it.
  void DeselectRunnerModel(engine::SceneObject* model);

  // The layer the menu stage's camera sees (defined on first use).
  static int MenuLayer();

  std::vector<engine::SceneObject*> m_RunnerModels;

 protected:
  void onCreate() override;
  void onDestroy() override;
  void remapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
