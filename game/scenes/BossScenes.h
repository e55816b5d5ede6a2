#pragma once

namespace game {

// Assembles the two bosses, their villain figure and effects, and the boss voice handler
// in the gameplay scene.
class BossScenes {
 public:
  BossScenes() = delete;

  // The figure and effect templates, once per process.
  static void buildTemplates();
  // The cruiser, the balloon boss and the voice handler, in that order, and the triggers
  // on the boss pieces (after the track and content pieces are built).
  static void buildGameplayObjects();
};

}  // namespace game
