#pragma once

namespace engine {
class Animation;
class SceneObject;
}  // namespace engine

namespace game {

// The gameplay scene's menu stage behind the front-end screens: the menu and background
// cameras, the menu light, the pop-up background overlay and the two rows of character
// capsules (main menu and end-of-run menu), 25 units apart along x, filmed towards -z.
// The GUI root finds them by name when it is made.
struct FrontEndStage {
  static constexpr int kCapsules = 4;
  static constexpr float kSpacing = 25.0f;
  static void Build();
  // The one capsule shell: a base, a roof, a back wall and two doors that slide apart, built
  // under `capsule` on the stage's layer, with the clips "CapsuleLoop" (idle, doors open),
  // "CapsuleCloseDoors", "CapsuleOpenDoors" and "CapsuleEnd" (the roof lifts). Returns the
  // animation that plays them (not playing yet).
  static engine::Animation& BuildCapsuleShell(engine::SceneObject& capsule);
  // The layer the stage is drawn on ("MenuLayer"), named on first use.
  static int MenuLayer();
};

}  // namespace game
