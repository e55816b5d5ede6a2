#pragma once
// A headless run on a small track for the rides: the run fixture's managers, streamer, runner
// (with its ride objects, without a character body) and camera, stepped at a chosen frame
// time, with a timeline that records the ride states as they change and the events of the
// rides as they are raised, in one sequence.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/core/GameEventManager.h"
#include "game/run/Runner.h"
#include "tests/game/run/RunFixture.h"

namespace rrtest {

class RideTest : public RunTest {
 protected:
  using R = game::Runner;
  using GE = game::GameEventManager;

  void TearDown() override {
    unwatch();
    RunTest::TearDown();
  }

  // Frames of the chosen frame time; the timeline notes every state change after each frame.
  void tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      WorldTest::step(1, dt);
      note();
    }
  }
  void seconds(double s) { tick(static_cast<int>(s / dt + 0.5)); }
  // Frames until `done` holds (true) or `limitSeconds` of game time have run (false).
  bool until(const std::function<bool()>& done, double limitSeconds) {
    const int limit = static_cast<int>(limitSeconds / dt + 0.5);
    for (int i = 0; i < limit && !done(); ++i) tick();
    return done();
  }

  // Records these events in the timeline, after the runner's own listeners have run.
  void watchRideEvents() {
    watch(GE::PowerUpFeatherOnEvents);
    watch(GE::PowerUpFeatherOffEvents);
    watch(GE::CopterBoostOnEvents);
    watch(GE::CopterBoostOffEvents);
    watch(GE::TempInvincibilityOnEvents);
    watch(GE::CollectInvincibility);
    watch(GE::InvincibilityCooldown);
    watch(GE::InvincibilityOff);
    watch(GE::PowerUpMagnetOn);
    watch(GE::PowerUpMagnetOff);
    watch(GE::CollectScoreMultiplier);
    watch(GE::ScoreMultiplierOff);
    watch(GE::LaunchZorvinEvents);
    watch(GE::HangGlideEndEvents);
    watch(GE::GameIntroEndEvents);
    watch(GE::GameStart);
  }
  void watch(engine::Event<>& e) {
    e.subscribe(this, 7, [this, &e] { timeline.push_back(e.debugName()); });
    undo_.push_back([this, &e] { e.unsubscribeAll(this); });
  }
  void unwatch() {
    for (auto& u : undo_) u();
    undo_.clear();
  }

  static const char* Name(R::EagleState s) {
    static const char* n[] = {"FlyToBeforeDestroyObstacles", "FlyTo", "Carrying", "FlyAway", "None"};
    return n[static_cast<int>(s)];
  }
  static const char* Name(R::CopterBoostState s) {
    static const char* n[] = {"RiseUp", "Flying", "Dropped", "None"};
    return n[static_cast<int>(s)];
  }
  static const char* Name(R::HangGlideStates s) {
    static const char* n[] = {"StartedJumpBeforeLaunch", "DoingJumpBeforeLaunch", "FinishedJumpTimeToLaunch",
                              "BeenLaunchedStart", "BeenLaunchedLoop", "FinishedLaunch", "CruisingToHangGlideArea",
                              "CurrentlyHangGliding", "DivingDown", "SlerpCameraBackToNormal",
                              "LerpCameraBackToNormal", "None"};
    return n[static_cast<int>(s)];
  }

  // The timeline entries that start with `prefix` (say "Eagle:" or an event's name).
  std::vector<std::string> only(const std::vector<std::string>& prefixes) const {
    std::vector<std::string> out;
    for (const auto& t : timeline)
      for (const auto& p : prefixes)
        if (t.rfind(p, 0) == 0) {
          out.push_back(t);
          break;
        }
    return out;
  }

  double dt = 1.0 / 60.0;
  std::vector<std::string> timeline;

 private:
  void note() {
    if (!runner) return;
    if (runner->m_EagleState != eagle_) timeline.push_back(std::string("Eagle:") + Name(eagle_ = runner->m_EagleState));
    if (runner->m_CopterBoostState != copter_)
      timeline.push_back(std::string("Copter:") + Name(copter_ = runner->m_CopterBoostState));
    if (runner->m_HangGlideState != glide_) timeline.push_back(std::string("Glide:") + Name(glide_ = runner->m_HangGlideState));
  }

  R::EagleState eagle_ = R::EagleState::None;
  R::CopterBoostState copter_ = R::CopterBoostState::None;
  R::HangGlideStates glide_ = R::HangGlideStates::None;
  std::vector<std::function<void()>> undo_;
};

// A run on plain roofs, stepped at 1/60 s or 1/30 s.
class RideTimeline : public RideTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    RideTest::SetUp();
    dt = GetParam();
  }
};

}  // namespace rrtest
