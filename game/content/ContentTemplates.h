#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ContentPack.h"

namespace engine {
class SceneObject;
}

namespace game {

class MiniGameManager;
class Platform;
class PowerUpChooser;

// Turns a content pack into the game's templates: obstacles with their models and volumes,
// token groups, power-ups and their choosers, the bonus characters, the transition pieces
// (named copies of track pieces), and the obstacle sequences on the track's piece templates.
// It then sets up the mini-game manager and the eagle groups of the gameplay scene. Names
// that do not resolve are logged and left out, never fatal.
class ContentTemplates {
 public:
  // Builds every template of `pack` (the track's pieces must already be templates).
  static void Build(const ContentPack& pack);
  // The transitions, stretch lengths and start pieces of the pack on `manager`.
  static void Configure(const ContentPack& pack, MiniGameManager& manager);
  // The whole content of the gameplay scene: the shipped pack built, the mini-game manager
  // configured and the eagle groups placed.
  static void BuildGameplay();

  // A piece template by name: the track's, or a transition piece.
  static Platform* FindPiece(std::string_view name);
  static PowerUpChooser* FindChooser(std::string_view name);

  // Piece templates are scaled to their length: designed depths are fractions of this.
  static constexpr float kNominalPieceLength = 125.0f;

  // Lines logged while building (for tests).
  static const std::vector<std::string>& Problems();
};

}  // namespace game
