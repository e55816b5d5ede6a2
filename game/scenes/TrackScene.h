#pragma once

namespace game {

// Puts the track into the gameplay scene: the piece kit as templates, the streamer on the
// object "PlatformManager" at the origin with the kit's pool counts, and the start pieces on
// the mini-game manager.
class TrackScene {
 public:
  TrackScene() = delete;
  static void Build();
};

}  // namespace game
