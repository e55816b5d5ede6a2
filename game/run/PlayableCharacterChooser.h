#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animation;
}

namespace game {

// One character's capsule on the menu stage: the character's costumes (display name, model
// name, store id and thumbnail, one entry each, in the same order), the model of the worn
// costume borrowed from the model chooser, and the capsule's idle, door and exit clips.
class PlayableCharacterChooser : public engine::Cloneable<PlayableCharacterChooser> {
 public:
  // Entries at the worn costume, or at `index`; "" when the index is outside the table.
  std::string FindDisplayName() const { return At(m_DisplayNames, m_CurrentCostumeIndex); }
  std::string FindDisplayName(int index) const { return At(m_DisplayNames, index); }
  std::string FindModelName() const { return At(m_ModelNames, m_CurrentCostumeIndex); }
  std::string FindUniqueID() const { return At(m_UniqueIDs, m_CurrentCostumeIndex); }
  std::string FindUniqueID(int index) const { return At(m_UniqueIDs, index); }

  // Gives back the model held and borrows the worn costume's, parented to the capsule at
  // its origin, with the idle loops playing. Nothing without a model chooser.
  void ChooseModelFromRunnerModelChooser();
  void PlayIdleAnimations();
  void PlayOpenDoorAnimation();
  void PlayCloseDoorAnimation();
  bool IsOpenDoorAnimationPlaying() const;
  bool IsCloseDoorAnimationPlaying() const;
  // Plays both exit clips; when the first of them stops, both stop and the front end hears
  // that the capsule's exit is done.
  void PlayEndAnimations();

  bool m_owned = false;
  int m_tokenCost = 1000;
  std::vector<std::string> m_DisplayNames;
  std::vector<std::string> m_ModelNames;
  std::vector<std::string> m_UniqueIDs;
  std::vector<std::string> m_CostumeThumbnail;
  int m_CurrentCostumeIndex = 0;
  engine::Animation* m_RunnerAnim = nullptr;
  engine::Animation* m_CapsuleAnim = nullptr;
  engine::SceneObject* m_CurrentRunner = nullptr;
  bool m_IsPlayingEndAnimations = false;

 protected:
  void onUpdate() override;
  void remapReferences(const engine::CloneMap& map) override;

 private:
  static std::string At(const std::vector<std::string>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : std::string{};
  }
};

}  // namespace game
