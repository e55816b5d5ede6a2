#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {
class SceneObject;
}

namespace game {

class Runner;

// The objects the runner's rides and power-ups show: the eagle, the helicopter, the hang
// glider, the intro tube and the force-field, magnet and multiplier effects, each from its
// model in Models/Vehicles with its clips from Animations/<object>. A missing model gives an
// empty object and a missing clip a still one of the same length and wrap mode, so that the
// rides keep their timing.
class RideAttachments {
 public:
  RideAttachments() = delete;

  struct ClipSpec {
    const char* name;
    float length;
    engine::WrapMode wrap;
  };

  // The clips each object plays. The steps that wait for a clip to end need Once clips.
  static const std::vector<ClipSpec>& EagleClips();
  static const std::vector<ClipSpec>& GliderClips();
  static const std::vector<ClipSpec>& TubeClips();
  static const std::vector<ClipSpec>& CapsuleClips();

  // Builds every object, hidden, and links it into the runner.
  static void Build(Runner& runner);
  // A character's capsule for the selection stage, with its clips (not played yet): the menu
  // stage's own shell (FrontEndStage::BuildCapsuleShell).
  static engine::SceneObject& BuildCapsule(engine::SceneObject* parent);
};

}  // namespace game
