#pragma once
// Whole runs on the game's own track, runner and profile: the gameplay scene as the game
// assembles it, the autopilot playing through the touch input (helped towards power-ups it
// would run past), continues paid on the continue screen, and what the run really collected
// and passed tallied from the events and from the track's counting volumes, for the profile's
// counters to be checked against.
//
// For tuning by hand: RR_TRACE=1 prints the pilot's last frames before a death it did not mean,
// RR_RAN_PAST=1 each power-up the runner ran past.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "game/content/ContentPack.h"
#include "game/content/BossWeapon.h"
#include "game/content/EvilInteriorBreakGlass.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/MiniGameManager.h"
#include "game/content/Obstacle.h"
#include "game/content/ObstacleHitTrigger.h"
#include "game/content/PowerUp.h"
#include "game/content/TriggerJumpOverBox.h"
#include "game/content/TriggerJumpOverKlankbot.h"
#include "game/content/TriggerSlideUnderObstacle.h"
#include "game/core/GameEventManager.h"
#include "game/core/GamePlay.h"
#include "game/progression/Mission.h"
#include "game/run/Platform.h"
#include "game/run/PlatformManager.h"
#include "game/run/Runner.h"
#include "game/run/Waypoint.h"
#include "game/screens/run/ContinueScreenGUIManager.h"
#include "game/screens/run/PopUpGUIManager.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIScreen.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/support/Autopilot.h"

namespace rrtest {

// What the run really did, counted from the events and the track, not from the profile.
struct RunTally {
  int tokens = 0, fedoras = 0, multipliers = 0, invincibility = 0, magnets = 0, feathers = 0;
  std::map<std::string, int> passed;  // contacts with the counting volumes, by kind
  std::set<game::MiniGameManager::MiniGameNames> stretches;
  std::set<std::string> pieces;  // templates the runner moved onto
  std::map<std::string, int> placed;  // power-ups laid on the track, by template
  int continues = 0, continueFedoras = 0, deaths = 0;
  int mostMetres = 0;  // a bounce or a continue runs the metres back; the all-time count keeps the most
  bool glided = false, eagleRidden = false;
};

// Rides on every counting volume of the obstacle templates and hears the same contacts.
class CountingVolumeSpy : public engine::Cloneable<CountingVolumeSpy> {
 public:
  std::string m_Kind;
  static inline RunTally* ms_Tally = nullptr;

 protected:
  void onTriggerEnter(engine::Collider&) override {
    if (ms_Tally) ++ms_Tally->passed[m_Kind];
  }
};

// Steers towards power-ups the autopilot would run past: when one lies ahead in another lane,
// the way to it is clear and the pilot has been quiet a while, a key press moves the runner a
// lane towards it (two lanes away, one lane now and the next once the pilot is quiet again).
class PickUpSeeker {
 public:
  void beforeFrame(const Autopilot& pilot, game::Runner& r) {
    const auto& s = pilot.stats();
    const int acts = s.jumps + s.slides + s.laneChanges + s.turns;
    if (acts != lastActs_) {
      lastActs_ = acts;
      quiet_ = 0;
    }
    if (pressed_) {
      engine::Input::injectKey(key_, false);
      pressed_ = false;
      quiet_ = 0;
      return;
    }
    // On a glide the runner is always in the air and steers there; on foot only on the ground.
    const bool gliding = r.m_HangGlideState == game::Runner::HangGlideStates::CurrentlyHangGliding;
    if (++quiet_ < 10 || r.m_IsDoingLaneChange || r.m_IsJumping || (r.IsInAir() && !gliding) || !r.m_WaypointCur ||
        r.m_WaypointCur->m_TurnConstrain)
      return;
    auto* pm = game::PlatformManager::The();
    if (!pm) return;
    const int lane = static_cast<int>(r.m_LaneDesired);
    const engine::Vector3 p = r.transform().position();
    const engine::Vector3 f = Flat(r.transform().forward()), rt = Flat(r.transform().right());
    Autopilot::LivePowerUps(powerUps_);
    hazards_.clear();
    for (size_t i = 0; i < pm->sceneObject().childCount(); ++i) pm->sceneObject().child(i)->getComponentsInChildren(hazards_);
    for (game::PowerUp* u : powerUps_) {
      const engine::Vector3 d = u->transform().position() - p;
      const float ahead = engine::Vector3::dot(d, f), across = engine::Vector3::dot(d, rt);
      if (ahead < (gliding ? 15.0f : 40.0f) || ahead > 200.0f || (!gliding && std::fabs(d.y) > 12.0f)) continue;
      const int target = static_cast<int>(std::lround(across / 19.5f)) + lane;
      if (target == lane || target < -1 || target > 1) continue;
      // The lane it lies in must be clear up to it; a lane crossed on the way only for as
      // long as the runner stays in it before the next press.
      bool clear = true;
      for (int l = target; l != lane; l += target < lane ? 1 : -1)
        clear = clear && Clear(p, f, rt, static_cast<float>(l - lane) * 19.5f, l == target ? ahead + 10.0f : kCrossing);
      if (!clear) continue;
      key_ = target < lane ? engine::KeyCode::LeftArrow : engine::KeyCode::RightArrow;
      engine::Input::injectKey(key_, true);
      pressed_ = true;
      ++seeks;
      return;
    }
  }
  int seeks = 0;

 private:
  static constexpr float kCrossing = 60.0f;
  static engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    const float m = v.magnitude();
    return m > 1e-5f ? v * (1.0f / m) : engine::Vector3{};
  }
  // No deadly volume in the lane `laneX` across from the runner, from here to `until` ahead.
  bool Clear(const engine::Vector3& p, const engine::Vector3& f, const engine::Vector3& rt, float laneX, float until) const {
    for (game::ObstacleHitTrigger* t : hazards_) {
      auto* c = t->sceneObject().getComponent<engine::Collider>();
      if (!c || !c->isActiveAndEnabled()) continue;
      const engine::Bounds b = c->bounds();
      const engine::Vector3 mid = (b.min + b.max) * 0.5f, half = (b.max - b.min) * 0.5f;
      const float reachF = std::fabs(f.x) * half.x + std::fabs(f.z) * half.z;
      const float reachR = std::fabs(rt.x) * half.x + std::fabs(rt.z) * half.z;
      const float a = engine::Vector3::dot(mid - p, f), x = engine::Vector3::dot(mid - p, rt);
      if (a + reachF < -5.0f || a - reachF > until) continue;
      if (std::fabs(x - laneX) < reachR + 4.0f) return false;
    }
    return true;
  }
  std::vector<game::PowerUp*> powerUps_;
  std::vector<game::ObstacleHitTrigger*> hazards_;
  engine::KeyCode key_ = engine::KeyCode::None;
  bool pressed_ = false;
  int lastActs_ = 0, quiet_ = 0;
};

class WholeRunTest : public FlowTest {
 protected:
  using State = game::GameManager::GameplayState;
  struct Before {
    int tokens, allTokens, fedoras, allFedoras, allPowerUps, allMetres, allWindows;
  };

  void SetUp() override {
    FlowTest::SetUp();
    useGameResources();
    // A player who has played before, owns both bonus characters and has fedoras to continue.
    game::PlayerData::m_ShouldNotShowTutorial = true;
    engine::Screen::setSize(540, 960);
    loadGameplay();
    game::PlayerData::BabyUnlocked(true);
    game::PlayerData::LuloUnlocked(true);
    game::PlayerData::playerFedoras(40);
    SpyOnCountingVolumes();
    using G = game::GameEventManager;
    G::TokenHit.subscribe(this, 1, [this](int32_t v) { tally.tokens += v; });
    G::FedoraHit.subscribe(this, 2, [this](int32_t v) {
      tally.fedoras += v;
      noteCollected("fedora");
    });
    G::CollectScoreMultiplier.subscribe(this, 3, [this] {
      ++tally.multipliers;
      noteCollected("score multiplier");
    });
    // The continue's own invincibility (and a ride's) comes through the same event, flagged.
    G::CollectInvincibility.subscribe(this, 4, [this] {
      if (game::GameManager::The()->m_tempContinueInvincibility) return;
      ++tally.invincibility;
      noteCollected("invincibility");
    });
    G::PowerUpMagnetOn.subscribe(this, 5, [this] {
      ++tally.magnets;
      noteCollected("magnet");
    });
    G::PowerUpFeatherOnEvents.subscribe(this, 6, [this] {
      ++tally.feathers;
      noteCollected("eagle feather");
    });
    G::MoveToNextPlatformEvents.subscribe(this, 7, [this](game::Platform* p) {
      if (p) tally.pieces.insert(game::Platform::TemplateName(p->sceneObject()));
    });
    before = {game::PlayerData::playerTokens(),  game::PlayerData::AllTimeTokens(),    game::PlayerData::playerFedoras(),
              game::PlayerData::AllTimeFedoras(), game::PlayerData::AllTimePowerups(), game::PlayerData::AllTimeMeters(),
              game::PlayerData::AllTimeWindowsBroken()};
  }
  void TearDown() override {
    using G = game::GameEventManager;
    G::TokenHit.unsubscribeAll(this);
    G::FedoraHit.unsubscribeAll(this);
    G::CollectScoreMultiplier.unsubscribeAll(this);
    G::CollectInvincibility.unsubscribeAll(this);
    G::PowerUpMagnetOn.unsubscribeAll(this);
    G::PowerUpFeatherOnEvents.unsubscribeAll(this);
    G::MoveToNextPlatformEvents.unsubscribeAll(this);
    CountingVolumeSpy::ms_Tally = nullptr;
    FlowTest::TearDown();
  }

  // Every counting volume of every obstacle template gets a spy before any copy is made.
  void SpyOnCountingVolumes() {
    CountingVolumeSpy::ms_Tally = &tally;
    for (const auto& kind : game::ContentPack::Load().obstacles) {
      engine::SceneObject* t = engine::TemplateLibrary::get(kind.name);
      if (!t || !t->getComponent<game::Obstacle>()) continue;
      auto spy = [](engine::SceneObject& o, const char* kind) { o.addComponent<CountingVolumeSpy>().m_Kind = kind; };
      std::vector<game::TriggerJumpOverBox*> boxes;
      t->getComponentsInChildren(boxes, true);
      for (auto* c : boxes) spy(c->sceneObject(), "box");
      std::vector<game::TriggerJumpOverKlankbot*> bots;
      t->getComponentsInChildren(bots, true);
      for (auto* c : bots) spy(c->sceneObject(), "bot");
      std::vector<game::TriggerSlideUnderObstacle*> slides;
      t->getComponentsInChildren(slides, true);
      for (auto* c : slides) spy(c->sceneObject(), "slide");
      std::vector<game::EvilInteriorBreakGlass*> windows;
      t->getComponentsInChildren(windows, true);
      for (auto* c : windows) spy(c->sceneObject(), "window");
    }
  }

  game::Runner& runner() { return *game::Runner::The(); }

  // A finger on a button's centre and off again, a frame apart, through the input facade.
  void press(game::UITouchableSprite* b) {
    ASSERT_NE(b, nullptr);
    const engine::Rect r = b->touchFrame();
    ASSERT_GT(r.width, 0.0f) << "the button is disabled or has no size";
    const float s = game::UIScreen::Scale();
    const engine::Vector2 px{(r.x + r.width / 2) * s,
                             (static_cast<float>(game::UIScreen::height()) - (r.y + r.height / 2)) * s};
    engine::Input::injectTouchDown(1, px);
    frame();
    engine::Input::injectTouchUp(1, px);
    frame();
  }

  void frame() {
    step();
    if (++frames_ % 10 == 0) notePlacedPowerUps();
    tally.stretches.insert(game::MiniGameManager::RetrieveMiniGameCur());
    tally.mostMetres = std::max(tally.mostMetres, game::PlayerData::RoundMeters());
    if (game::Runner* r = game::Runner::The()) {
      tally.glided = tally.glided || r->IsInHangGlideState();
      tally.eagleRidden = tally.eagleRidden || r->IsInEagleState();
    }
  }

  void noteCollected(const char* what) {
    if (game::Runner* r = game::Runner::The()) std::printf("collected %s at %.0f m\n", what, r->m_distance);
  }

  // Counts each power-up copy when it first shows on a piece (a pooled copy that comes back
  // later counts again), so that what was laid can be told from what was collected.
  void notePlacedPowerUps() {
    game::Runner* r = game::Runner::The();
    if (!game::PlatformManager::The() || !r) return;
    std::vector<game::PowerUp*> found;
    Autopilot::LivePowerUps(found);
    std::set<const game::PowerUp*> now(found.begin(), found.end());
    const engine::Vector3 at = r->transform().position();
    for (const game::PowerUp* u : now) {
      if (shownPowerUps_.count(u)) continue;
      ++tally.placed[u->sceneObject().name()];
      engine::Transform* piece = u->transform().parent();
      std::printf("laid %s on %s at %.0f m, %.0f units away\n", u->sceneObject().name().c_str(),
                  piece ? game::Platform::TemplateName(piece->sceneObject()).c_str() : "-", r->m_distance,
                  (u->transform().position() - at).magnitude());
    }
    if (std::getenv("RR_RAN_PAST")) {
      const engine::Vector3 f = r->transform().forward(), rt = r->transform().right();
      for (const game::PowerUp* u : now) {
        const engine::Vector3 d = u->transform().position() - at;
        const float a = engine::Vector3::dot(d, f);
        if (a < 0.0f && a > -25.0f && u->sceneObject().activeInHierarchy())
          std::printf("ran past %s on %s: across %.1f up %.1f, runner lane %d\n", u->sceneObject().name().c_str(),
                      u->transform().parent() ? game::Platform::TemplateName(u->transform().parent()->sceneObject()).c_str() : "-",
                      engine::Vector3::dot(d, rt), d.y, static_cast<int>(r->m_LaneCur));
      }
    }
    shownPowerUps_ = std::move(now);
  }

  // What the runner died on, for the log: the deadly volumes around it and their pieces.
  void describeDeath() {
    auto* pm = game::PlatformManager::The();
    const engine::Vector3 p = runner().transform().position();
    std::printf("died at %.0f m in lane %d (changing lanes %d, jumping %d, sliding %d) on", runner().m_distance,
                static_cast<int>(runner().m_LaneDesired), runner().m_IsDoingLaneChange, runner().m_IsJumping,
                runner().m_IsSliding);
    std::vector<game::ObstacleHitTrigger*> ts;
    for (size_t i = 0; pm && i < pm->sceneObject().childCount(); ++i) {
      ts.clear();
      engine::SceneObject& piece = *pm->sceneObject().child(i);
      piece.getComponentsInChildren(ts);
      for (auto* t : ts) {
        auto* c = t->sceneObject().getComponent<engine::Collider>();
        if (!c) continue;
        const engine::Bounds b = c->bounds();
        if (((b.min + b.max) * 0.5f - p).magnitude() > 25.0f) continue;
        engine::Transform* owner = t->sceneObject().transform().parent();
        std::printf(" %s (%s)", owner ? owner->sceneObject().name().c_str() : "-",
                    game::Platform::TemplateName(piece).c_str());
      }
    }
    // In a cruiser fight: its phase and attack, and where it and its streams stand and point.
    if (const game::KrellanCruiser* boss = game::KrellanCruiser::The(); boss && boss->IsActive()) {
      const engine::Vector3 f = runner().transform().forward(), rt = runner().transform().right();
      const engine::Vector3 track = runner().m_WaypointCur ? runner().m_WaypointCur->transform().forward() : f;
      const engine::Vector3 b = boss->transform().position() - p;
      std::printf(" [cruiser phase %d attack %d firing %d hit zones %d; runner heading %.1f, track %.1f; cruiser %.1f "
                  "ahead %.1f across",
                  static_cast<int>(boss->Phase()), static_cast<int>(boss->AttackChosen()), boss->IsInAttackMode(),
                  boss->AreCollidersEnabled(), std::atan2(f.x, f.z) * 57.3f, std::atan2(track.x, track.z) * 57.3f,
                  engine::Vector3::dot(b, f), engine::Vector3::dot(b, rt));
      std::vector<game::BossWeapon*> streams;
      boss->sceneObject().getComponentsInChildren(streams);
      for (const game::BossWeapon* w : streams) {
        const engine::Vector3 wf = w->transform().forward(), wp = w->transform().position() - p;
        std::printf("; stream heading %.1f at %.1f ahead %.1f across", std::atan2(wf.x, wf.z) * 57.3f,
                    engine::Vector3::dot(wp, f), engine::Vector3::dot(wp, rt));
      }
      std::printf("]");
    }
    std::printf("\n");
  }

  // Starts a run from the front end's play path without the tube intro.
  void startRun(uint64_t seed) {
    engine::Random::setSeed(seed);
    game::GamePlay::ms_ShouldSkipTubeIntro = true;
    game::GamePlay::GamePlayStartNoTubeIntro();
    frame();
    ASSERT_EQ(state(), State::GamePlay_Action);
  }

  // Plays up to `seconds` of action in two legs: the pilot steers until the runner dies or
  // half the time is up, when nobody steers any more and the runner runs into something; a
  // continue is paid on the continue screen; the second leg plays what time is left and ends
  // the same way, and the countdown ends the run. Every loop has its bound.
  void playRun(double seconds, uint32_t pilotSeed) {
    const int total = static_cast<int>(seconds * 60.0);
    PickUpSeeker seeker;
    int played = 0;
    for (int leg = 0; leg < 2; ++leg) {
      {
        // The pilot lifts any finger it has down when it goes.
        Autopilot pilot({.skill = 1.0f,
                         .input = Autopilot::Input::Swipes,
                         .seed = pilotSeed + static_cast<uint32_t>(leg),
                         .trace = std::getenv("RR_TRACE") != nullptr,
                         .seekPowerUps = true});
        const int until = leg == 0 ? total / 2 : total;
        for (; played < until && state() == State::GamePlay_Action && !runner().IsInDeathState(); ++played) {
          pilot.beforeFrame();
          seeker.beforeFrame(pilot, runner());
          frame();
        }
        if (runner().IsInDeathState() || state() == State::GameOver_ContinueMenu) {
          describeDeath();
          if (std::getenv("RR_TRACE")) std::printf("%s", pilot.trace().c_str());
        }
      }
      for (int i = 0; i < 60 * 120 && state() != State::GameOver_ContinueMenu; ++i) frame();
      ASSERT_EQ(state(), State::GameOver_ContinueMenu) << "the runner never met its end";
      ++tally.deaths;
      if (leg == 1) break;
      const int cost = game::PlayerData::ContinueCost();
      auto& screen = game::ContinueScreenGUIManager::The();
      for (int i = 0; i < 120 && !(screen.IsShown() && screen.m_countdown); ++i) frame();
      ASSERT_TRUE(screen.IsShown()) << "no continue screen";
      press(screen.m_popUpWindow);
      for (int i = 0; i < 10 && state() != State::GamePlay_Action; ++i) frame();
      ASSERT_EQ(state(), State::GamePlay_Action) << "the continue did not resume the run";
      ++tally.continues;
      tally.continueFedoras += cost;
    }
    for (int i = 0; i < 60 * 10 && state() != State::GameRestart_Menu; ++i) frame();
    ASSERT_EQ(state(), State::GameRestart_Menu) << "the continue countdown did not end the run";
    std::printf("played %.0f s, %.0f m, %d seeks; tokens %d fedoras %d multipliers %d invincibility %d magnets %d "
                "feathers %d; glided %d, eagle %d\n",
                played / 60.0, runner().m_distance, seeker.seeks, tally.tokens, tally.fedoras, tally.multipliers,
                tally.invincibility, tally.magnets, tally.feathers, tally.glided, tally.eagleRidden);
    std::printf("laid on the track:");
    for (const auto& [name, n] : tally.placed) std::printf(" %s %d", name.c_str(), n);
    std::printf("\n");
    playedSeconds = played / 60.0;
  }

  // The profile moved by exactly what the run collected and passed, and every mission the
  // run fulfilled is complete.
  void ExpectProfileMatchesTheRun() {
    using P = game::PlayerData;
    EXPECT_EQ(P::RoundTokens(), tally.tokens);
    EXPECT_EQ(P::playerTokens() - before.tokens, tally.tokens);
    EXPECT_EQ(P::AllTimeTokens() - before.allTokens, tally.tokens);
    EXPECT_EQ(P::RoundFedoras(), tally.fedoras);
    EXPECT_EQ(P::AllTimeFedoras() - before.allFedoras, tally.fedoras);
    EXPECT_EQ(P::playerFedoras() - before.fedoras, tally.fedoras - tally.continueFedoras);
    EXPECT_EQ(P::RoundContinues(), tally.continues);
    EXPECT_EQ(P::RoundScoreMultipliers(), tally.multipliers);
    EXPECT_EQ(P::RoundInvincibility(), tally.invincibility);
    EXPECT_EQ(P::RoundMagnetizers(), tally.magnets);
    // The eagle counts its rides on its own; the power-up counts are the other three.
    EXPECT_EQ(P::RoundEaglePowerUpCount(), tally.feathers);
    const int powerUps = tally.multipliers + tally.invincibility + tally.magnets;
    EXPECT_EQ(P::RoundPowerups(), powerUps);
    EXPECT_EQ(P::AllTimePowerups() - before.allPowerUps, powerUps);
    EXPECT_EQ(P::RoundJumpOverBoxesCount(), tally.passed["box"]);
    EXPECT_EQ(P::RoundJumpOverBotsCount(), tally.passed["bot"]);
    EXPECT_EQ(P::RoundPlayerSlidesUnderObstacles(), tally.passed["slide"]);
    EXPECT_EQ(P::RoundWindowsBroken(), tally.passed["window"]);
    EXPECT_EQ(P::AllTimeWindowsBroken() - before.allWindows, tally.passed["window"]);
    EXPECT_EQ(P::RoundMeters(), static_cast<int>(runner().m_distance + 0.5f));
    EXPECT_EQ(P::AllTimeMeters() - before.allMetres, tally.mostMetres);
    int completed = 0;
    for (int i = 0; i < P::GetMissionCountPerGroup(); ++i) {
      game::Mission* m = P::GetMissionData(i);
      if (!m) continue;
      if (m->CheckInGameUpdate()) {
        EXPECT_TRUE(m->Completed()) << m->ToString() << " holds but is not complete";
      }
      completed += m->Completed() ? 1 : 0;
    }
    std::printf("passed box %d bot %d slide %d window %d; %d m; missions complete %d\n", tally.passed["box"],
                tally.passed["bot"], tally.passed["slide"], tally.passed["window"], P::RoundMeters(), completed);
  }

  RunTally tally;
  std::set<const game::PowerUp*> shownPowerUps_;
  int frames_ = 0;
  Before before{};
  double playedSeconds = 0.0;
};

}  // namespace rrtest
