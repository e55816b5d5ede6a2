#pragma once

namespace game {

// Key prefixes and counts of the commander's dialogue lines. A key is a prefix, a number
// from 1 to the count, and "_" (the tips run from _GAME_INTRO_TIP_1_ to _GAME_INTRO_TIP_31_).
struct LocalTextFiles {
  static constexpr const char* TOLLIVERGAMEINTROCHAR = "_GAME_INTRO_";
  static constexpr const char* TOLLIVERGAMEINTROFIRSTTIME = "_GAME_INTRO_FIRST_TIME_";
  static constexpr const char* TOLLIVERTIP = "_GAME_INTRO_TIP_";
  static constexpr const char* TOLLIVERSTORY = "_GAME_STORY_";
  static constexpr int NUMBERTOLLIVERGAMEINTRO = 1;
  static constexpr int NUMBERTOLLIVERTIP = 31;
  static constexpr int NUMBERTOLLIVERSTORY = 13;
};

}  // namespace game
