#pragma once
#include "game/core/CacheManager.h"
#include "game/scenes/TrackKit.h"

namespace game {

// Puts the track into the gameplay scene: the piece kit as templates, the streamer on the
// object "PlatformManager" at the origin with the kit's pool counts, and the start pieces on
// the mini-game manager.
class TrackScene {
 public:
  TrackScene() = delete;
  static void Build();
  // The copies made up front, so that a run seldom has to make one: a few of every piece,
  // more of the plain roofs that make up most of the track, and of the scenery they carry.
  static CacheManager::CacheGroup PoolGroup(const TrackKit::Result& kit);
  // The city's sky: a gradient from deep blue to the fog's colour at the horizon, linear fog
  // that hides the far end of the streamed track, a warm sun from behind and to the left of
  // the runner and a hemisphere ambient.
  static void BuildSky();
};

}  // namespace game
