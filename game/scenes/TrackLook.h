#pragma once
#include <string>

namespace engine {
class SceneObject;
}

namespace game {

// The city's look on the track kit: the models drawn on piece templates and the templates of
// the props that pieces place (scenery, beams).
class TrackLook {
 public:
  TrackLook() = delete;

  // Draws the model "Models/<name>" on a template being built; the model's frame is the
  // piece's path frame (origin at the entry on the middle lane, +z along the run, world units).
  // A Rotate piece's roof runs along its turned heading: `yaw` turns the model about the entry.
  static void AttachModel(engine::SceneObject& pieceRoot, const std::string& name, float yaw = 0.0f);
  // The template of a prop, made on first use from the model of that name and named after its
  // last path part ("BeamEmpty" is the lane of a beam piece without a beam: a drop that kills).
  static engine::SceneObject& PropTemplate(const std::string& name);
};

}  // namespace game
