#pragma once

namespace game {

// The gameplay scene's menu stage behind the front-end screens: the menu and background
// cameras, the menu light, the pop-up background overlay and the two rows of character
// capsules (main menu and end-of-run menu), 25 units apart along x, filmed towards -z.
// The GUI root finds them by name when it is made.
struct FrontEndStage {
  static constexpr int kCapsules = 4;
  static constexpr float kSpacing = 25.0f;
  static void Build();
  // The layer the stage is drawn on ("MenuLayer"), named on first use.
  static int MenuLayer();
};

}  // namespace game
