#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Collider;
}
namespace game {
class ObstacleHitTrigger;
class PowerUp;
class Runner;
}

namespace rrtest {

// Plays a run the way a player would: it looks at the track ahead of the runner (its lanes,
// the deadly volumes of obstacles and gaps, hard turns and forks) and answers through the
// real input path, as touch swipes or as key presses, a frame before the runner must act.
//
// Use, in a headless world with a run in action:
//
//   rrtest::Autopilot pilot({.skill = 1.0f});
//   for (int i = 0; i < frames; ++i) {
//     pilot.beforeFrame();   // reads the track, injects this frame's input
//     step();                // runs the frame
//   }
//
// In boss fights it also keeps out of the lanes a lane attack is about to hit, taps to shoot
// while a gun is drawn, and taps through a waiting fire tutorial.
//
// `skill` runs from 0 (never reacts: the first obstacle or turn ends the run) to 1 (reacts
// to everything in time). In between, each obstacle and each turn is missed with probability
// 1 - skill, drawn from the pilot's own random source so the game's stays untouched.
class Autopilot {
 public:
  enum class Input { Swipes, Keys };
  struct Settings {
    float skill = 1.0f;
    Input input = Input::Swipes;
    uint32_t seed = 1;
    // Keeps a line per frame of what the pilot saw and did, the last few seconds of it, for
    // a failing test to print.
    bool trace = false;
    // As a player after the pick-ups would: keeps to its lane for a power-up that lies well
    // before the blocker there, and among equally clear ways out takes one towards a power-up.
    bool seekPowerUps = false;
  };
  struct Stats {
    int jumps = 0, slides = 0, laneChanges = 0, turns = 0, missed = 0, shots = 0, dodges = 0;
    // What stood ahead in the runner's lane: blockers that can be neither jumped nor slid
    // under, and hurdles that can.
    int blockersMet = 0, hurdlesMet = 0;
  };

  Autopilot();
  explicit Autopilot(Settings settings);
  ~Autopilot();

  // Call once before each frame while a run is on; it does nothing outside one.
  void beforeFrame();
  // Each enabled deadly volume (an obstacle's, a gap's, a turn's wall) on the live pieces.
  static void ForEachDeadlyVolume(const std::function<void(game::ObstacleHitTrigger&, engine::Collider&)>& visit);
  // Every power-up on the live pieces, into `out` (cleared first).
  static void LivePowerUps(std::vector<game::PowerUp*>& out);
  const Stats& stats() const { return stats_; }
  // The last frames' lines, oldest first (empty unless `trace` is set).
  std::string trace() const;

 private:
  enum class Move { None, Left, Right, Jump, Slide, Tap };
  void continueGesture();
  void start(Move move);
  Move decide(game::Runner& r);
  Move decideInBossFight(game::Runner& r);
  bool skip(const void* thing);
  void note(game::Runner& r, Move m);
  // Queues the rest of a way out to `lane` (jumping first or not) and gives its first gesture.
  Move plan(int lane, bool jump, int cur);

  Settings settings_;
  Stats stats_;
  std::mt19937 random_;
  std::set<const void*> seen_, ignored_, met_;
  Move gesture_ = Move::None;
  std::vector<Move> queued_;
  int gestureFrame_ = 0;
  int cooldown_ = 0;
  bool reversed_ = false;
  int frame_ = 0;
  std::string frameNote_;
  std::deque<std::string> trace_;
};

}  // namespace rrtest
