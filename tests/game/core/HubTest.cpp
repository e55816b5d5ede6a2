/*
 * Exercises the static events of GameEventManager and MainMenuEventManager: the order of dispatch,
 * listeners that vanish, raises nobody hears, and what the GUI root does with menu requests.
 * Listener components write tagged entries into one vector owned by the fixture, which makes the
 * order across listeners visible. Other tests use an EventLog for event names or the captured log
 * for messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "game/content/Puffel.h"
#include "game/core/GameEventManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/run/Platform.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "tests/game/core/FlowFixture.h"

namespace {

using game::GameEventManager;
using game::MainMenuEventManager;
using BossType = game::MiniGameManager::BossType;
using MenuState = MainMenuEventManager::MenuState;

// A listener component that records what it hears and can act during a dispatch.
class Listener : public engine::Cloneable<Listener> {
 public:
  std::vector<std::string>* calls = nullptr;
  std::string tag;
  // Runs inside OnContinue only, after the entry is pushed, so whatever it raises is recorded
  // behind the listener's own GameContinue.
  std::function<void()> during;
  void OnContinue() {
    calls->push_back(tag + ":GameContinue");
    if (during) during();
  }
  void OnInvincibility() { calls->push_back(tag + ":CollectInvincibility"); }
  // The entry is the numeric boss type, a slash and the damage cut to a whole number: type 1 with
  // 5.0 gives "a:1/5".
  void OnDamage(BossType type, float dmg) {
    calls->push_back(tag + ":" + std::to_string(static_cast<int>(type)) + "/" + std::to_string(static_cast<int>(dmg)));
  }
  // The handlers use calls without a null check, so it must point at a vector before this runs;
  // makeListener keeps that order.
  void Subscribe() {
    GameEventManager::GameContinue.subscribe(this, &Listener::OnContinue);
    GameEventManager::CollectInvincibility.subscribe(this, &Listener::OnInvincibility);
    GameEventManager::DamageBoss.subscribe(this, &Listener::OnDamage);
  }

 protected:
  // Mirrors Subscribe line for line. The events are static and outlive the component, so an event
  // added there needs its unsubscribe here.
  void onDestroy() override {
    GameEventManager::GameContinue.unsubscribe(this, &Listener::OnContinue);
    GameEventManager::CollectInvincibility.unsubscribe(this, &Listener::OnInvincibility);
    GameEventManager::DamageBoss.unsubscribe(this, &Listener::OnDamage);
  }
};

class HubTest : public rrtest::FlowTest {
 protected:
  Listener& makeListener(const std::string& tag) {
    auto& l = engine::SceneObject::create(tag).addComponent<Listener>();
    l.calls = &calls;
    l.tag = tag;
    l.Subscribe();
    return l;
  }
  // Shared by every listener the test makes, so entries appear in the order of the calls.
  std::vector<std::string> calls;
};

TEST_F(HubTest, NestedRaisesRunToCompletionBeforeTheNextListener) {
  Listener& a = makeListener("a");
  makeListener("b");
  // The nested raise reaches both a and b before b hears the outer GameContinue, which is why b's
  // invincibility entry comes before its continue entry.
  a.during = [] { GameEventManager::TriggerInvincibility(); };
  GameEventManager::TriggerGameContinue();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:GameContinue", "a:CollectInvincibility", "b:CollectInvincibility",
                                             "b:GameContinue"}));
}

TEST_F(HubTest, AListenerDestroyedDuringADispatchIsNotCalled) {
  Listener& a = makeListener("a");
  Listener& b = makeListener("b");
  // b is subscribed after a, so it is still waiting for its turn when a destroys it. It must be
  // passed over at once; the listener count is checked after a frame has gone by.
  a.during = [&b] { engine::SceneObject::destroy(&b.sceneObject()); };
  GameEventManager::TriggerGameContinue();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:GameContinue"}));
  step();
  EXPECT_EQ(GameEventManager::GameContinue.listenerCount(), 1u);
}

TEST_F(HubTest, BossDamageGoesToTheBalloonBossOnlyWhileItFights) {
  GameEventManager::TriggerBossDamage(3.0f);  // nobody listens: nothing looked up
  makeListener("a");
  GameEventManager::TriggerBossDamage(3.0f);
  auto& puffel = engine::SceneObject::create("Puffel").addComponent<game::Puffel>();
  GameEventManager::TriggerBossDamage(4.0f);
  // Having a Puffel in the scene is not enough: the 4.0 hit still carries type 0. Once the state
  // is CanBeTargeted, the 5.0 hit carries type 1.
  puffel.bossState = game::Puffel::BossState::CanBeTargeted;
  GameEventManager::TriggerBossDamage(5.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:0/3", "a:0/4", "a:1/5"}));
}

TEST_F(HubTest, BossRaisesLogWhenNobodyListens) {
  GameEventManager::TriggerBossStart(BossType::KrellanCruiser);
  GameEventManager::TriggerBossStart(BossType::Puffel);
  GameEventManager::TriggerBossTease();
  GameEventManager::TriggerBossFlyBack();
  EXPECT_EQ(log.count("BossIntroIgnored"), 2u);
  EXPECT_EQ(log.count("BossTeaseIgnored"), 1u);
  EXPECT_EQ(log.count("Boss Fly Back ignored"), 1u);
  GameEventManager::TriggerGameOver();  // the plain raises stay silent
  // Two intro entries, one tease and one fly-back make four, so the game-over raise added nothing
  // and neither did anything before it.
  EXPECT_EQ(log.entries().size(), 4u);
}

TEST_F(HubTest, TheTriggerTableRaisesByStoredIndexAndIgnoresAnythingElse) {
  rrtest::EventLog events;
  events.watch(GameEventManager::HangGlideEndPlatformEvents);
  events.watch(GameEventManager::ObstacleSequenceEndEvents);
  using TI = GameEventManager::TriggerIndeces;
  struct Case {
    int stored;
    std::vector<std::string> raised;
    bool sequenceEnded;
  };
  const Case cases[] = {
      {0, {}, false},
      {1, {"HangGlideEndPlatformEvents"}, false},
      {2, {"ObstacleSequenceEndEvents"}, true},
      {3, {}, false},
      {-1, {}, false},
      {-2, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    events.reset();
    // Set again for each row because index 2 ends the sequence. The tuple counter starts at 3 so
    // that a zero afterwards can only come from the trigger.
    game::Platform::ms_IsDoingObstacleSequence = true;
    game::Platform::ms_ObstacleTupleCur = 3;
    // The cast lets the table pass numbers such as -2 and 3, which must raise nothing and leave
    // the counter alone.
    GameEventManager::ExecuteTriggerFromEnum(static_cast<TI>(c.stored));
    EXPECT_EQ(events.names(), c.raised);
    EXPECT_EQ(game::Platform::ms_ObstacleTupleCur == 0, c.sequenceEnded);
  }
  // The reset in the loop forgets the names but keeps listening; clear also drops the
  // subscriptions, so the next raise goes unheard.
  events.clear();
  game::Platform::ms_IsDoingObstacleSequence = true;
  GameEventManager::TriggerObstacleSequenceEnd();  // with no listeners it still ends the sequence
  EXPECT_FALSE(game::Platform::ms_IsDoingObstacleSequence);
}

TEST_F(HubTest, EveryEventCarriesItsOwnName) {
  EXPECT_STREQ(GameEventManager::CollectInvincibility.debugName(), "CollectInvincibility");
  EXPECT_STREQ(GameEventManager::BossSlotMachineEndEvents.debugName(), "BossSlotMachineEndEvents");
  EXPECT_STREQ(MainMenuEventManager::FinishedCapsuleEndAnimsEvents.debugName(), "FinishedCapsuleEndAnimsEvents");
}

TEST_F(HubTest, TheGuiRootSwitchesOnMenuRequests) {
  loadGameplay();
  auto* gui = game::GlobalGUIManager::The();
  rrtest::EventLog events;
  events.watch(GameEventManager::GameContinue);
  events.watch(GameEventManager::GameRestartMenu);
  struct Case {
    MenuState request;
    MenuState held;
    const char* raised;
  };
  // The rows build on each other: Pause_Menu is set by the second one, and the three after it are
  // requests that leave the held state as it was. Reordering them changes the expected held
  // values.
  const Case cases[] = {
      {MenuState::Game_ContinueGame, MenuState::Game_HUD, "GameContinue"},
      {MenuState::Pause_Menu, MenuState::Pause_Menu, nullptr},
      {MenuState::Story, MenuState::Pause_Menu, nullptr},
      {MenuState::Zare, MenuState::Pause_Menu, nullptr},
      {MenuState::Pop_Up_Buy_Mission, MenuState::Pause_Menu, nullptr},
      {MenuState::Main_Menu_Character_Select, MenuState::Main_Menu_Character_Select, "GameRestartMenu"},
  };
  for (const Case& c : cases) {
    events.reset();
    MainMenuEventManager::TriggerGoToNextMenu(c.request);
    EXPECT_EQ(gui->m_currentMenuState, c.held) << static_cast<int>(c.request);
    // A null name means that no watched event may be raised; otherwise exactly the one named.
    EXPECT_EQ(events.names(), c.raised ? std::vector<std::string>{c.raised} : std::vector<std::string>{});
  }
  events.clear();
}

TEST_F(HubTest, CompletingAMissionWithoutAGuiRootLogsAndGoesOn) {
  // No gameplay scene is loaded yet, so there is no GUI root to show the popup. The call must log
  // that and return; the same call after loading reaches the popup's end.
  MainMenuEventManager::TriggerCompleteMissionPopUp(nullptr, true);
  EXPECT_TRUE(log.contains("no GlobalGUIManager"));
  loadGameplay();
  MainMenuEventManager::TriggerCompleteMissionPopUp(nullptr, false);
  EXPECT_TRUE(log.contains("mission complete popup done"));
}

TEST_F(HubTest, TheGuiRootFoundBeforeItRegistersIsWarnedAbout) {
  loadGameplay();
  // Empties the singleton slots while the scene objects live on. The() then has to find the GUI
  // root in the scene, and it warns about the early access.
  engine::SingletonSlotBase::clearAll();
  EXPECT_NE(game::GlobalGUIManager::The(), nullptr);
  EXPECT_TRUE(log.contains("Trying to access GlobalGUIManager.The before it was set"));
}

}  // namespace
