// A whole first run as a player plays it: Play on the main menu, the commander's intro, the
// tutorial's prompts, a pause with a visit to the store, paid continues, the end-of-run menu
// and Home. The runner is the game's own, played through touches by the autopilot; the test
// answers the tutorial prompts and taps the screens through the element probe. Every wait is
// bounded in game time, so a stall fails instead of hanging.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "game/content/ObstacleHitTrigger.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/Mission.h"
#include "game/progression/PlayerData.h"
#include "game/run/Runner.h"
#include "game/run/Waypoint.h"
#include "game/screens/run/TutorialGUIManager.h"
#include "game/ui/UIHelper.h"
#include "tests/game/inrun/InRunFixture.h"
#include "tests/support/Autopilot.h"
#include "tests/support/ElementProbe.h"

namespace {

using game::GameEventManager;
using game::MainMenuEventManager;
using game::PlayerData;
using rrtest::ElementProbe;
using MenuState = MainMenuEventManager::MenuState;
using State = game::GameManager::GameplayState;

constexpr double kFrame = 1.0 / 60.0;
// A banner is on the plate for 3 s (0.5 in, 2 held, 0.5 out); queued ones follow at once.
constexpr double kBannerSeconds = 3.0;

struct Banner {
  std::string text;
  double at;  // run seconds
};

class FirstRunScreens : public rrtest::InRunTest {
 protected:
  void SetUp() override {
    InRunTest::SetUp();
    for (auto* e : {&GameEventManager::GameIntro, &GameEventManager::GameStart, &GameEventManager::GameOver,
                    &GameEventManager::GameContinue, &GameEventManager::GamePause, &GameEventManager::GameUnPause,
                    &GameEventManager::GameRestartMenu})
      events.watch(*e);
    PlayerData::playerFedoras(40);
    step(2);
  }
  void TearDown() override {
    events.clear();
    InRunTest::TearDown();
  }

  // One frame of play: the autopilot's input while it flies, then the frame, then the
  // watchers of the HUD.
  void frame() {
    if (flying_) pilot_.beforeFrame();
    step();
    clock_ += kFrame;
    watchBanners();
    watchCounters();
    watchMissions();
  }
  template <class Done>
  bool until(Done done, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  void play(double seconds) {
    until([] { return false; }, seconds);
  }

  static std::string shownText(game::UIObject* element) {
    const rrtest::ProbedElement e = ElementProbe::read(element);
    return e.visible ? e.text : std::string();
  }
  // Each banner that comes onto the plate, with its time; the 1000 m mark's own time.
  void watchBanners() {
    // The plate counts as showing from the start of its slide in, while it is still above the
    // top edge.
    game::UITextInstance* plate = hud().m_notificationText;
    const std::string now = plate && !plate->hidden() ? plate->text() : std::string();
    if (!now.empty() && now != lastBanner_) banners_.push_back({now, clock_});
    lastBanner_ = now;
    if (!reached1000_ && PlayerData::RoundMeters() > 1000) {
      reached1000_ = clock_;
      bannersAhead1000_ = 0;
      for (const std::string& q : hud().m_queuedNotifications) {
        if (q == "1000m") break;
        ++bannersAhead1000_;
      }
      if (!now.empty() && now != "1000m") ++bannersAhead1000_;  // the one on the plate goes first
    }
  }
  // While the HUD shows, its texts are the run's counters in "N0".
  void watchCounters() {
    if (gui().m_currentMenuState != MenuState::Game_HUD) return;
    const std::string tokens = shownText(hud().m_tokenText), score = shownText(hud().m_scoreText);
    if (tokens.empty() || score.empty()) return;
    ++counterChecks_;
    if (tokens != PlayerData::FormatN0(PlayerData::RoundTokens()) ||
        score != PlayerData::FormatN0(PlayerData::RoundScore())) {
      if (counterMismatch_.empty())
        counterMismatch_ = "tokens \"" + tokens + "\" for " + std::to_string(PlayerData::RoundTokens()) +
                           ", score \"" + score + "\" for " + std::to_string(PlayerData::RoundScore());
    }
  }
  void watchMissions() {
    if (!PlayerData::m_currentMissions) return;
    for (game::Mission* m : *PlayerData::m_currentMissions)
      if (m && m->Completed() && !completedAt_.count(m)) completedAt_[m] = clock_;
  }

  // The direction a shown swipe prompt asks for, or nothing.
  static std::optional<engine::Vector2> promptedSwipe() {
    const std::string shown = shownText(game::TutorialGUIManager::The().m_instructionText);
    if (shown.empty()) return std::nullopt;
    std::string oneLine = shown;
    std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
    const std::pair<const char*, engine::Vector2> kinds[] = {
        {"_SWIPE_LEFT_", {-1, 0}}, {"_SWIPE_RIGHT_", {1, 0}}, {"_SWIPE_UP_", {0, 1}}, {"_SWIPE_DOWN_", {0, -1}}};
    for (const auto& [key, dir] : kinds)
      if (oneLine == game::LocalTextManager::GetUIText(key)) return dir;
    return std::nullopt;
  }
  void swipe(engine::Vector2 dir) {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    taps.drag({w * 0.5f, h * 0.5f}, {dir.x * w * 0.4f, dir.y * w * 0.4f}, 3);
  }
  bool handShown() { return ElementProbe().visible("TutorialGUIManager.m_handTouch"); }

  // Pause from the HUD, visit the store from the pause screen's bar and come back, and resume
  // with Play: every step through a tap.
  void pauseVisitStoreAndResume() {
    ASSERT_TRUE(taps.tap("HUDGUIManager.m_pauseButton")) << taps.error();
    frame();
    EXPECT_EQ(gui().m_currentMenuState, MenuState::Pause_Menu);
    EXPECT_TRUE(game::GameManager::IsGamePaused());
    EXPECT_TRUE(ElementProbe().visible("PauseGUIManager.m_pauseTitle"));
    const double meters = PlayerData::RoundMeters();
    play(1.0);
    EXPECT_EQ(PlayerData::RoundMeters(), meters) << "the run stands still while paused";
    ASSERT_TRUE(taps.tap("ShopPlayGUIManager.m_shopBtn")) << taps.error();
    play(0.5);
    EXPECT_EQ(gui().m_currentMenuState, MenuState::Store_Menu_Upgrades);
    EXPECT_FALSE(ElementProbe().visible("PauseGUIManager.m_pauseTitle"));
    ASSERT_TRUE(taps.tap("StoreGUIManagerPersistentElements.m_backButton")) << taps.error() << ElementProbe::dump();
    play(0.5);
    EXPECT_EQ(gui().m_currentMenuState, MenuState::Pause_Menu);
    EXPECT_TRUE(ElementProbe().visible("PauseGUIManager.m_homeButton"));
    ASSERT_TRUE(taps.tap("ShopPlayGUIManager.m_playBtn")) << taps.error();
    frame();
    EXPECT_EQ(gui().m_currentMenuState, MenuState::Game_HUD);
    EXPECT_FALSE(game::GameManager::IsGamePaused());
    EXPECT_FALSE(ElementProbe().visible("PauseGUIManager.m_pauseTitle"));
    EXPECT_TRUE(ElementProbe().visible("HUDGUIManager.m_scoreText"));
    paused_ = true;
  }

  // On the continue screen: the price, then a paid continue through a tap on the window.
  void payContinue() {
    const int price = 1 << paid_;
    EXPECT_EQ(ElementProbe().text("ContinueScreenGUIManager.m_continueCostText"), "x" + std::to_string(price));
    const int before = PlayerData::playerFedoras();
    ASSERT_TRUE(taps.tap("ContinueScreenGUIManager.m_popUpWindow")) << taps.error();
    EXPECT_EQ(PlayerData::playerFedoras(), before - price);
    EXPECT_EQ(gui().m_currentMenuState, MenuState::Game_HUD);
    ++paid_;
  }
  bool dead() const { return state() == State::GameOver_ContinueMenu; }

  // Nobody at the controls but the test, which steers the runner into the lane of the
  // nearest deadly volume ahead until it dies (an idle runner may cross a long empty stretch
  // unharmed). False when it still lives `seconds` on.
  bool crash(double seconds) {
    flying_ = false;
    return until(
        [this] {
          if (!dead()) {
            tapThroughFireTutorial();
            steerIntoNextObstacle();
          }
          return dead();
        },
        seconds);
  }
  // A boss fight's fire tutorial holds the runner until the screen is tapped, as a player would.
  void tapThroughFireTutorial() {
    const game::Runner* r = game::Runner::The();
    const engine::Vector2 centre{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    if (fingerDown_) {
      engine::Input::injectTouchUp(9, centre);
      fingerDown_ = false;
    } else if (r && r->m_TutorialState == game::Runner::TutorialState::PauseWaitForFire) {
      engine::Input::injectTouchDown(9, centre);
      fingerDown_ = true;
    }
  }
  void steerIntoNextObstacle() {
    game::Runner* r = game::Runner::The();
    if (!r || r->m_IsDoingLaneChange || state() != State::GamePlay_Action) return;
    auto flat = [](engine::Vector3 v) {
      v.y = 0.0f;
      return v.magnitude() > 1e-5f ? v * (1.0f / v.magnitude()) : engine::Vector3{};
    };
    const engine::Vector3 p = r->transform().position(), f = flat(r->transform().forward()), right = flat(r->transform().right());
    float nearest = 400.0f, across = 0.0f;
    bool found = false;
    rrtest::Autopilot::ForEachDeadlyVolume([&](game::ObstacleHitTrigger& t, engine::Collider& c) {
      const engine::Bounds b = c.bounds();
      const engine::Vector3 mid = (b.min + b.max) * 0.5f;
      const float ahead = engine::Vector3::dot(mid - p, f);
      const bool gap = t.m_RunnerResponse == game::ObstacleHitTrigger::RunnerResponse::Fall;
      if (ahead < 8.0f || ahead > nearest || b.min.y > p.y + 9.0f || (!gap && b.max.y < p.y + 0.5f)) return;
      nearest = ahead;
      across = engine::Vector3::dot(mid - p, right);
      found = true;
    });
    if (!found) return;
    using Lane = game::Waypoint::Lane;
    Lane best = r->m_LaneDesired;
    float bestOff = 1e9f;
    for (Lane l : {Lane::Left, Lane::Middle, Lane::Right}) {
      const float off = std::fabs(engine::Vector3::dot(r->CalcRunnerLaneBasePosition(l) - p, right) - across);
      if (off < bestOff) bestOff = off, best = l;
    }
    if (best != r->m_LaneDesired) swipe({static_cast<int>(best) < static_cast<int>(r->m_LaneDesired) ? -1.0f : 1.0f, 0.0f});
  }

  rrtest::EventLog events;
  rrtest::ScriptedTaps taps{[this] { frame(); }};
  rrtest::Autopilot pilot_;
  bool flying_ = true;
  bool fingerDown_ = false;
  double clock_ = 0;
  std::vector<Banner> banners_;
  std::string lastBanner_;
  std::optional<double> reached1000_;
  int bannersAhead1000_ = 0;
  int counterChecks_ = 0;
  std::string counterMismatch_;
  std::map<game::Mission*, double> completedAt_;
  int paid_ = 0;
  bool paused_ = false;
};

TEST_F(FirstRunScreens, FromPlayToTheEndOfRunMenuAndHome) {
  ASSERT_EQ(gui().m_currentMenuState, MenuState::Main_Menu_Character_Select);
  ASSERT_FALSE(PlayerData::ShouldNotShowTutorial()) << "a first launch plays the tutorial";

  // Play: the tube intro with the commander's tip; the tip's end ends the intro.
  ASSERT_TRUE(taps.tap("ShopPlayGUIManager.m_playBtn")) << taps.error();
  ASSERT_TRUE(until([this] { return state() == State::GamePlay_Intro; }, 5.0));
  EXPECT_TRUE(ElementProbe().visible("TolliverGUIManager.m_tvMonitor"));
  ASSERT_TRUE(until([this] { return state() == State::GamePlay_Action; }, 15.0));
  EXPECT_FALSE(ElementProbe().visible("TolliverGUIManager.m_tvMonitor"));

  // The tutorial: each prompt stops the runner and waits for its swipe; the first one is
  // left for a pause, a store visit and a resume, after which it is back. The runner takes no
  // other input meanwhile, so the prompts are the test's to answer, not the autopilot's.
  flying_ = false;
  int prompts = 0;
  for (double t = 0; t < 90.0 && !PlayerData::ShouldNotShowTutorial() && !dead(); t += kFrame) {
    const std::optional<engine::Vector2> dir = promptedSwipe();
    if (!dir) {
      frame();
      continue;
    }
    ++prompts;
    play(2.0);
    EXPECT_TRUE(handShown()) << "prompt " << prompts << " waits";
    game::Runner* runner = game::Runner::The();
    ASSERT_NE(runner, nullptr);
    EXPECT_LT(runner->m_Velocity.magnitude(), 1.0f) << "the runner stands for prompt " << prompts;
    if (prompts == 1) {
      pauseVisitStoreAndResume();
      EXPECT_TRUE(handShown()) << "the prompt is back after the pause";
      EXPECT_TRUE(promptedSwipe().has_value());
    }
    swipe(*dir);
    EXPECT_TRUE(until([this] { return !handShown(); }, 1.5)) << "prompt " << prompts << " ends with its swipe";
  }
  flying_ = true;
  EXPECT_GE(prompts, 3) << "left, right and up at least";
  ASSERT_TRUE(paused_);

  // On the live track to the 1000 m mark, paying for a death on the way. The distance mission
  // completes at 1000 m with its banner; the 1000 m banner follows when that one has slid out.
  for (double t = 0; t < 150.0 && !(reached1000_ && clock_ > *reached1000_ + 4 * kBannerSeconds); t += kFrame) {
    if (dead()) {
      frame();
      payContinue();
      if (HasFatalFailure()) return;
      continue;
    }
    frame();
  }
  ASSERT_TRUE(reached1000_) << "the runner never passed 1000 m; it is at " << PlayerData::RoundMeters();
  {
    std::optional<double> shown;
    for (const Banner& b : banners_)
      if (b.text == "1000m" && b.at >= *reached1000_ - kFrame) shown = b.at;
    ASSERT_TRUE(shown) << "no 1000m banner";
    EXPECT_GE(bannersAhead1000_, 1) << "the distance mission's banner goes first";
    EXPECT_LE(*shown - *reached1000_, bannersAhead1000_ * kBannerSeconds + 2 * kFrame)
        << "behind " << bannersAhead1000_ << " banners";
  }
  // Every completed mission had its banner, after it completed.
  game::Mission* distanceMission = game::AllMissionData::GetMissionForLevel(0, 0);
  ASSERT_NE(distanceMission, nullptr);
  EXPECT_TRUE(distanceMission->Completed());
  ASSERT_TRUE(completedAt_.count(distanceMission));
  for (const auto& [mission, at] : completedAt_) {
    const std::string text = game::LocalTextManager::GetUIText("_MISSION_COMPLETE_") + "\n" + mission->m_desc;
    bool seen = false;
    for (const Banner& b : banners_) seen = seen || (b.text == text && b.at >= at - kFrame);
    EXPECT_TRUE(seen) << "no banner for \"" << mission->m_desc << "\"";
  }
  if (dead()) {
    frame();
    payContinue();
    if (HasFatalFailure()) return;
  }

  // Two paid continues at least: the first costs one fedora, the next two. The test steers
  // the runner into an obstacle each time.
  while (paid_ < 2) {
    ASSERT_TRUE(crash(60.0)) << "the runner never died";
    frame();
    payContinue();
    if (HasFatalFailure()) return;
    flying_ = true;
    play(4.0);
  }

  // The last death: no continue; the countdown runs out and the end-of-run menu follows.
  ASSERT_TRUE(crash(60.0)) << "the runner never died";
  frame();
  EXPECT_EQ(ElementProbe().text("ContinueScreenGUIManager.m_continueCostText"), "x" + std::to_string(1 << paid_));
  ASSERT_TRUE(until([this] { return state() == State::GameRestart_Menu; }, 6.0));
  EXPECT_GT(counterChecks_, 1000);
  EXPECT_EQ(counterMismatch_, "") << "the HUD lagged its counters";
  play(0.2);
  EXPECT_EQ(gui().m_currentMenuState, MenuState::InGame_Missions_Menu);
  {
    ElementProbe p;
    EXPECT_TRUE(p.visible("MissionsGUIManager.m_missionsFrame"));
    EXPECT_TRUE(p.visible("TolliverGUIManager.m_tolliverButton"));
  }
  // The completed missions are handed in one by one, then the scores slide in and count up
  // to the run's totals.
  ASSERT_TRUE(until([this] { return gui().m_currentMenuState == MenuState::InGame_Score_Menu; }, 30.0));
  const std::string finalScore = PlayerData::FormatN0(PlayerData::GetTotalRoundScore());
  const std::string tokens = PlayerData::FormatN0(PlayerData::RoundTokens());
  EXPECT_TRUE(until([&] { return ElementProbe().text("InGameMenuGUIManager.m_finalScore") == finalScore &&
                                 ElementProbe().text("InGameMenuGUIManager.m_tokenScore") == tokens; },
                    10.0))
      << ElementProbe().text("InGameMenuGUIManager.m_finalScore") << " for " << finalScore;
  {
    ElementProbe p;
    EXPECT_TRUE(p.visible("InGameMenuGUIManager.m_finalScore"));
    EXPECT_EQ(p.text("InGameMenuGUIManager.m_totalMeters"),
              PlayerData::FormatN0(PlayerData::RoundMeters()) + game::LocalTextManager::GetUIText("_METERS_"));
    EXPECT_TRUE(p.visible("HighScoreGUIManager.m_highScoreElements[0].m_score"));
    EXPECT_FALSE(p.visible("HighScoreGUIManager.m_highScoreElements[1].m_score"));
    // The end-of-run stage's bar and money display are up once the scores have counted up.
    EXPECT_TRUE(p.visible("ShopPlayGUIManager.m_playBtn"));
    EXPECT_TRUE(p.visible("ShopPlayGUIManager.m_shopBtn"));
    EXPECT_TRUE(p.visible("StoreGUIManagerPersistentElements.m_tokenText"));
  }
  EXPECT_GE(PlayerData::m_highestAllTimeScore, PlayerData::GetTotalRoundScore()) << "the best score is stored";

  // Home: the main menu, with nothing of the run left on screen.
  ASSERT_TRUE(taps.tap("ExternalButtonsGUIManager.m_homeButtonInGame")) << taps.error();
  play(1.0);
  EXPECT_EQ(gui().m_currentMenuState, MenuState::Main_Menu_Character_Select);
  {
    ElementProbe p;
    EXPECT_TRUE(p.visible("ShopPlayGUIManager.m_playBtn"));
    EXPECT_TRUE(p.visibleNames("HUDGUIManager").empty());
    EXPECT_TRUE(p.visibleNames("InGameMenuGUIManager").empty());
    EXPECT_TRUE(p.visibleNames("MissionsGUIManager").empty());
  }
  std::vector<std::string> expected{"GameIntro", "GameStart", "GamePause", "GameUnPause"};
  for (int i = 0; i < paid_; ++i) {
    expected.push_back("GameOver");
    expected.push_back("GameContinue");
  }
  for (const char* e : {"GameOver", "GameRestartMenu", "GameRestartMenu"}) expected.push_back(e);
  EXPECT_EQ(events.names(), expected);
  EXPECT_EQ(PlayerData::RoundContinues(), paid_);
}

}  // namespace
