#pragma once
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class PlayableCharacterChooser;

// The playable characters and their costumes, and the models made for them: every costume
// is the character rig with its own palette and, for the costumes, a few accessory parts
// hung on the rig's joints, animated by the runner's clips.
class CharacterModels {
 public:
  CharacterModels() = delete;

  // A costume piece: a model hung on one joint of the rig.
  struct Accessory {
    const char* model;  // "Models/Characters/<name>"
    const char* joint;  // path below the rig's root
  };
  struct Costume {
    const char* displayName;  // localisation key
    const char* modelName;    // the model object's name ("ZorvinTutu")
    const char* uniqueId;     // store id
    const char* thumbnail;    // atlas image
    std::vector<Accessory> accessories;
  };
  struct Character {
    int tokenCost;
    std::vector<Costume> costumes;
  };

  // The four agents in store order, each with its costumes in store order.
  static const std::vector<Character>& Catalogue();
  // The model name of the first costume of character `index`, "" outside the catalogue.
  static std::string DefaultModelName(int index);

  // Every runner clip, by the name gameplay asks for.
  static const std::vector<std::string>& RunnerClipNames();

  // One costume's model under `parent`, hidden, named after the costume, with the runner's
  // clips. A missing rig gives an empty object (logged) so that a run still works.
  static engine::SceneObject& BuildModel(const Costume& costume, engine::SceneObject* parent);
  // The object "RunnerModelChooser" holding every costume's model.
  static engine::SceneObject& BuildModelChooser();
  // A capsule for character `index` listing its costumes (the menu stage places it).
  static PlayableCharacterChooser& BuildCapsule(int index, engine::SceneObject* parent);
};

}  // namespace game
