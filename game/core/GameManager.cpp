/*
 * Runs the flow of a game from loading through menus, intro, play and game over, as handlers
 * subscribed to the game's events. `onCreate` claims the single slot and subscribes, `onStart`
 * loads the profile and sets up the screen and stopwatch, and `onUpdate` counts down the timed
 * power-ups that the handlers switch on. The gameplay state and pause flag are static, so they can
 * be read without an instance, while timers and channels belong to the registered one. A duplicate
 * manager stays passive in each of these callbacks.
 */
#include "game/core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/core/ResourcesMonitor.h"
#include "game/core/StopWatch.h"
#include "game/core/TimerManager.h"
#include "game/content/PippetLulo.h"
#include "game/progression/AllItemData.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"
#include "game/run/Runner.h"
#include "game/screens/run/ContinueScreenGUIManager.h"
#include "game/screens/run/HUDGUIManager.h"

namespace game {

namespace {
engine::Singleton<GameManager> s_the{"GameManager"};
using GE = GameEventManager;
}  // namespace

GameManager::GameManager() = default;
// Only the authored settings, the last token time and the banner and sound lists are copied. The
// stopwatch, channel lists, power-up timers and `m_subscribed` start at their defaults: a copied
// `m_subscribed` of true would make `SubscribeAll(true)` return without subscribing, and copied
// channel pointers would put one channel in two managers' lists.
GameManager::GameManager(const GameManager& o)
    : engine::Cloneable<GameManager>(o),
      m_tempContInvincibilityTime(o.m_tempContInvincibilityTime),
      m_TokenFrequency(o.m_TokenFrequency),
      m_TokenGroupCountPerSpawn(o.m_TokenGroupCountPerSpawn),
      m_TokenTimeLastSpawned(o.m_TokenTimeLastSpawned),
      bannerMats(o.bannerMats),
      bannerImages(o.bannerImages),
      bannerTextFree(o.bannerTextFree),
      sounds(o.sounds) {}
GameManager::~GameManager() = default;

GameManager* GameManager::The() { return s_the.findByName(); }

GameManager* GameManager::Registered() { return s_the.get(); }

bool GameManager::IsTheInstance() const { return s_the.get() == this; }

// The intro does not count as play. `GamePause` sets `m_isPaused` and leaves the state alone, so
// this can be true while the run is paused; code that must stand still has to test both, as
// `onUpdate` does.
bool GameManager::IsInGamePlay() {
  return m_currentGameplayState == GameplayState::GamePlay_Action ||
         m_currentGameplayState == GameplayState::GamePlay_Pause;
}

void GameManager::onCreate() {
  // A second manager leaves before it claims, installs or subscribes anything, so each event is
  // handled once.
  if (s_the.get() && s_the.get() != this) {
    engine::Log::warning("GameManger is already set and is trying to set again");
    return;
  }
  s_the.claim(this);
  InstallProgressionHooks();
  engine::Time::setTargetFrameRate(60);
  SubscribeAll(true);
  SetPlayerSavedSoundSettings();
}

void GameManager::onDestroy() {
  SubscribeAll(false);  // a duplicate never subscribed, so this touches nothing of the real one
  if (!IsTheInstance()) return;
  // The channels go with their own objects (and forget themselves); nothing to stop here.
  m_UsedChannels.clear();
  m_SoundLoopChannels.clear();
  m_SpareLoopChannels.clear();
  g_MusicSource = nullptr;
  s_the.release(this);
}

// The sixteen in-run handlers, in their subscription order. Only the registered instance
// subscribes, so a duplicate's teardown touches nothing.
void GameManager::SubscribeAll(bool on) {
  // `m_subscribed` makes repeated calls harmless: a second `true` cannot bind the handlers twice,
  // and `false` on an instance that never subscribed does nothing.
  if (on == m_subscribed) return;
  m_subscribed = on;
  // One list of bindings serves both directions, so a handler added below is also removed on
  // teardown. Left subscribed, it would be called on a destroyed manager.
  auto bind = [this, on](GE::GameEvent& e, void (GameManager::*fn)()) {
    if (on) e.subscribe(this, fn);
    else e.unsubscribe(this, fn);
  };
  auto bindSet = [this, on](GE::GameSetEvent& e, void (GameManager::*fn)(int32_t)) {
    if (on) e.subscribe(this, fn);
    else e.unsubscribe(this, fn);
  };
  bind(GE::GameLoading, &GameManager::GameLoading);
  bind(GE::GameMainMenu, &GameManager::StartMainMenu);
  bind(GE::GameIntro, &GameManager::GameIntro);
  bind(GE::GameStart, &GameManager::GameStart);
  bind(GE::GameOver, &GameManager::GameOver);
  bind(GE::GameContinue, &GameManager::GameContinueEvent);
  bind(GE::GameRestartMenu, &GameManager::GoToGameRestartMenu);
  bind(GE::GamePause, &GameManager::GamePause);
  bind(GE::GameUnPause, &GameManager::GameUnPause);
  bind(GE::CollectScoreMultiplier, &GameManager::CollectScoreMultiplier);
  bind(GE::CollectInvincibility, &GameManager::CollectInvincibility);
  bind(GE::TempInvincibilityOnEvents, &GameManager::TempInvincibilityOnListener);
  bind(GE::PowerUpMagnetOn, &GameManager::CollectPowerUpMagnet);
  bind(GE::TokensLastSpawnedEvents, &GameManager::TokenLastSpawnedHandler);
  bindSet(GE::TokenHit, &GameManager::TokenHit);
  bindSet(GE::FedoraHit, &GameManager::FedoraHit);
}

// What the profile and the text loader ask of the game flow. Each hook looks the manager up
// at call time, so none outlives it.
void GameManager::InstallProgressionHooks() {
  ProgressionHooks& hooks = ProgressionHooks::get();
  hooks.isInGamePlay = [] { return IsInGamePlay(); };
  // With no manager registered the multiplier counts as off.
  hooks.isScoreMultiplierOn = [] {
    const GameManager* gm = Registered();
    return gm && gm->m_isScoreMultiplierOn;
  };
  hooks.fileLoad = [](const std::string& path, const std::function<void(const std::string&)>& done) {
    if (GameManager* gm = Registered()) gm->FileLoad(path, done);
    else engine::Log::error("FileLoad: no GameManager to fetch " + path);
  };
  hooks.doLanguageBillboards = [] {
    if (GameManager* gm = Registered()) gm->DoLanguageBillboards();
  };
  hooks.missionNotification = [](Mission* m) { MainMenuEventManager::TriggerMissionNotification(m); };
  hooks.meterNotification = [](int meters) { MainMenuEventManager::TriggerShowMeterNotification(meters); };
}

void GameManager::onStart() {
  if (!IsTheInstance()) return;
  PersistentObject::Keep(&sceneObject());
  // Without a timer manager `m_InGameStopWatch` stays null, which is why every use of it elsewhere
  // tests it first.
  if (TimerManager* tm = TimerManager::The()) m_InGameStopWatch = tm->SpawnStopWatch();
  else engine::Log::warning("GameManager: no TimerManager in the scene; the run is not timed");
  // The permitted directions are set before auto rotation is switched on, so it chooses between
  // the two portrait ones only.
  engine::Screen::setAutorotateToLandscapeLeft(false);
  engine::Screen::setAutorotateToLandscapeRight(false);
  engine::Screen::setAutorotateToPortrait(true);
  engine::Screen::setAutorotateToPortraitUpsideDown(true);
  engine::Screen::setOrientation(engine::ScreenOrientation::AutoRotation);
  // The profile must be loaded before the missions are set and the launch count is raised, since
  // both work on its data.
  InitPersistentData();
  PlayerData::SetNewMissions();
  ApplyFogColour();
  {
    // Stored at once, with the first launch's grant: a kill before the next save keeps both.
    engine::PreferenceStore::Batch batch;
    PlayerData::AllTimeAppLaunches(PlayerData::AllTimeAppLaunches() + 1);
    // A stored count of 0 has just become 1, so the first launch gets the grant; the next one
    // reaches 2 and does not.
    if (PlayerData::AllTimeAppLaunches() < 2) PlayerData::SetInitialTokenAndFedoraValues();
    engine::PreferenceStore::save();
  }
}

void GameManager::InitPersistentData() {
  // Later calls return here, so a second load cannot overwrite values changed since the first.
  if (m_hasInitPersistenData) return;
  AllItemData::Init();
  PlayerData::LoadPersistentData();
  m_hasInitPersistenData = true;
}

// Needs at least one jump start in stock. The tutorial, a missing stopwatch or a paused one then
// allows it outright; otherwise the run must be younger than the boost's duration. With a duration
// of 5, an elapsed time of 4.9 allows it and 5 refuses.
bool GameManager::CanUseCopterBoostJumpStart() const {
  if (PlayerData::m_jumpStarts <= 0) return false;
  const Runner* runner = Runner::The();
  if ((runner && runner->IsInTutorialState()) || !m_InGameStopWatch || m_InGameStopWatch->IsPaused()) return true;
  return m_InGameStopWatch->RetrieveTimeElapsed() < HUDGUIManager::The().m_CopterBoostDuration;
}

// Lets a burst of groups through, then enforces a wait. The count is raised by
// `TokenLastSpawnedHandler`, not here. With 3 groups per burst, a frequency of 10 and the last
// spawn at 20, a fourth group is refused up to and including time 30; the first query after that
// resets the count and opens a new burst.
bool GameManager::CanSpawnTokens() {
  if (m_TokenSpawnCountCur < m_TokenGroupCountPerSpawn) return true;
  if (engine::Time::fixedTime() > m_TokenTimeLastSpawned + m_TokenFrequency) {
    m_TokenSpawnCountCur = 0;
    return true;
  }
  return false;
}

void GameManager::onUpdate() {
  // Time does not accumulate while paused or outside play, so a power-up keeps its remaining time
  // across a pause or the continue menu.
  if (!IsTheInstance() || m_isPaused || !IsInGamePlay()) return;
  const float dt = engine::Time::deltaTime();
  if (m_isScoreMultiplierOn) {
    m_currentScoreMultiplierTime += dt;
    if (m_currentScoreMultiplierTime >= PlayerData::m_scoreMultUpgradeTime) {
      // Cleared before the event, so listeners that ask find the multiplier already off.
      m_isScoreMultiplierOn = false;
      GE::TriggerScoreMultiplierOff();
    }
  }
  if (m_isInvincibilityOn) {
    m_currentInvincibilityTime += dt;
    const float duration =
        m_tempContinueInvincibility ? m_tempContInvincibilityTime : PlayerData::m_invulnerabilityUpgradeTime;
    // The end is tested before the cooldown, so a long frame that jumps past both points ends the
    // effect without a late warning. With a duration of 4 and a cooldown of 2, the warning comes
    // at 2 and the end at 4.
    if (m_currentInvincibilityTime >= duration) {
      GE::TriggerInvincibilityOff();
      m_isInvincibilityOn = false;
      // Left set, this would give the next pickup the short continue duration and keep it out of
      // the power-up counters.
      m_tempContinueInvincibility = false;
    } else if (!m_inPowerupCooldown && m_currentInvincibilityTime >= duration - m_powerupCooldown) {
      GE::TriggerInvincibilityCooldown();
      // The flag limits the warning to once per effect; without it the event would fire on every
      // remaining frame.
      m_inPowerupCooldown = true;
    }
  }
}

void GameManager::onApplicationPause(bool paused) {
  // Only a run in action is paused when the application goes to the background. Returning does
  // nothing here, so the run waits on the pause menu until the unpause event.
  if (!IsTheInstance() || !paused || m_currentGameplayState != GameplayState::GamePlay_Action) return;
  MainMenuEventManager::TriggerGoToNextMenu(MainMenuEventManager::MenuState::Pause_Menu);
  GE::TriggerGamePause();
}

void GameManager::GameLoading() {
  engine::Log::info("Game Loading!!");
  m_currentGameplayState = GameplayState::Loading_GameStart;
}

void GameManager::StartMainMenu() {
  engine::Log::info("Starting the Main Menu!");
  m_currentGameplayState = GameplayState::GameStart_Menu;
}

void GameManager::ResetAllPlayerData() {
  using P = PlayerData;
  P::RoundMeters(0);
  P::RoundTokens(0);
  P::RoundScore(0);
  P::RoundGadgetUses(0);
  P::RoundWindowsBroken(0);
  P::RoundHasFiredMaxedOutWeapon(false);
  P::m_RoundDidUseJumpStart = false;
  P::RoundHasCollectedItemFromBabyHead(false);
  P::RoundBabyHeadSeenCount(0);
  P::RoundPippetSeenCount(0);
  P::RoundHasCollectedFedoraFromBabyHead(false);
  P::RoundJumpOverBoxesCount(0);
  P::RoundJumpOverBotsCount(0);
  P::RoundPlayerSlidesUnderObstacles(0);
  P::RoundMalvornEncounterCount(0);
  P::RoundFedoras(0);
  P::RoundScoreBonus(0);
  P::RoundBossDefeats(0);
  P::RoundBossEncounters(0);
  P::RoundBossBonusScore(0);
  P::RoundPlayerSlides(0);
  P::RoundContinues(0);
  P::RoundMaxPowerGadgetFire(0);
  P::RoundPowerups(0);
  P::RoundInvincibility(0);
  P::RoundScoreMultipliers(0);
  P::RoundMagnetizers(0);
  P::RoundEaglePowerUpCount(0);
  P::RoundScenesChanged(0);
  P::RoundJumps(0);
  P::RoundBouncesWhileInvincible(0);
  // Puts the price back to its base, so a new run does not inherit the one the last run ended on.
  P::ContinueCost(P::m_baseContinueCost);
}

void GameManager::GameIntro() {
  // A new run: what the last one loaded and nothing holds any more is let go.
  engine::Resources::releaseUnused();
  if (m_InGameStopWatch) m_InGameStopWatch->Start();
  ContinueScreenGUIManager::The().HideAll();
  m_currentGameplayState = GameplayState::GamePlay_Intro;
  m_isPaused = false;
  // The counters are cleared before play begins, so pickups in the new run add to zero.
  ResetAllPlayerData();
  m_TokenSpawnCountCur = 0;
  m_TokenTimeLastSpawned = engine::Time::time();
  // The flag goes first so that the listeners see the multiplier already off.
  m_isScoreMultiplierOn = false;
  GE::TriggerScoreMultiplierOff();
  m_isInvincibilityOn = false;
  m_inPowerupCooldown = false;
  GE::TriggerInvincibilityOff();
  m_tempContinueInvincibility = false;
  // The theme is started and paused at once, so it is ready for `GameStart` to resume when the
  // intro ends.
  PlayMusic(AudioClipFiles::ROOFTOPTHEME);
  PauseMusic();
  // `GameStart` stops this loop by the same path, so the two calls must name the same clip.
  PlayLoopClip(AudioClipFiles::Path(AudioClipFiles::TUBEFOLDER, AudioClipFiles::TUBESWOOSH));
}

void GameManager::GameStart() {
  m_currentGameplayState = GameplayState::GamePlay_Action;
  // `GameIntro` has already started the watch; it is started again only if something paused it in
  // between.
  if (m_InGameStopWatch && m_InGameStopWatch->IsPaused()) m_InGameStopWatch->Start();
  m_isPaused = false;
  StopClipLoop(AudioClipFiles::Path(AudioClipFiles::TUBEFOLDER, AudioClipFiles::TUBESWOOSH));
  PlayClip(AudioClipFiles::Path(AudioClipFiles::TUBEFOLDER, AudioClipFiles::TUBESWOOSHEND));
  ResumeMusic();
  HUDGUIManager::The().UpdateTokens(0);
  PlayerData::UpdateCheckMissions(false);
}

void GameManager::GameOver() {
  // A repeated event must stop here: a second pass would store the continue menu as
  // `m_lastGameplayState`, and continuing would then return to that menu instead of to play.
  if (m_currentGameplayState == GameplayState::GameOver_ContinueMenu) return;
  if (m_InGameStopWatch) m_InGameStopWatch->Pause();
  m_lastGameplayState = m_currentGameplayState;
  m_currentGameplayState = GameplayState::GameOver_ContinueMenu;
  PlayerData::SaveRoundPersistentData();
  MainMenuEventManager::TriggerStopRecording();
  HUDGUIManager::The().HidePauseButton();
  ContinueScreenGUIManager::The().ShowContinueScreen();
  PlayerData::SavePersistentData();
}

void GameManager::GameContinueEvent() {
  engine::Log::info("GameManager: GameContinueEvent");
  // Returns to the state `GameOver` stored, which relies on that handler having run first.
  m_currentGameplayState = m_lastGameplayState;
  HUDGUIManager::The().ShowPauseButton();
  ContinueScreenGUIManager::The().HideAll();
  m_isScoreMultiplierOn = false;
  GE::TriggerScoreMultiplierOff();
  GE::TriggerInvincibilityOff();
  m_inPowerupCooldown = false;
  m_isInvincibilityOn = false;
  // Must be set before the trigger below. `CollectInvincibility` reads it to leave the pickup
  // counters alone, and `onUpdate` reads it to use `m_tempContInvincibilityTime`, 4 by default, in
  // place of the upgraded duration.
  m_tempContinueInvincibility = true;
  m_isPaused = false;
  GE::TriggerInvincibility();
  // Pairs with the pause in `GameOver`, so time spent on the continue screen is not counted as run
  // time.
  if (m_InGameStopWatch) m_InGameStopWatch->Unpause();
}

void GameManager::GoToGameRestartMenu() {
  m_currentGameplayState = GameplayState::GameRestart_Menu;
  PlayerData::SendCompletedMissionsToExternalStorage();
  PlayerData::UpdateMissionProgressAchievements();
  PlayerData::SavePersistentData();
  PippetLulo::ms_ShouldCutOffPippet = true;
  if (m_InGameStopWatch) m_InGameStopWatch->Stop();
  // A power-up running at the end of the run must not double the menus' score multiplier.
  if (m_isScoreMultiplierOn) {
    m_isScoreMultiplierOn = false;
    GE::TriggerScoreMultiplierOff();
  }
  // The flags are cleared before the event, and the event is raised only if the effect was
  // running, unlike in `GameIntro`, which raises it regardless.
  if (m_isInvincibilityOn) {
    m_isInvincibilityOn = false;
    m_tempContinueInvincibility = false;
    m_inPowerupCooldown = false;
    GE::TriggerInvincibilityOff();
  }
  PlayMusic(AudioClipFiles::MENUTHEME);
}

void GameManager::GamePause() {
  // Saved on entering the pause, so progress is already stored if the application is closed from
  // there.
  PlayerData::SavePersistentData();
  // This flag alone halts the power-up timers in `onUpdate`; the gameplay state stays as it was.
  m_isPaused = true;
  PauseSoundClips();
  MainMenuEventManager::TriggerStopRecording();
}

void GameManager::GameUnPause() {
  m_isPaused = false;
  ResumeSoundClips();
}

void GameManager::CollectScoreMultiplier() {
  PlayerData::RoundPowerups(PlayerData::m_roundPowerups + 1);
  PlayerData::AllTimePowerups(PlayerData::m_allTimePowerups + 1);
  PlayerData::RoundScoreMultipliers(PlayerData::m_roundScoreMultipliers + 1);
  PlayerData::AllTimeScoreMultipliers(PlayerData::m_allTimeScoreMultipliers + 1);
  m_inPowerupCooldown = false;
  m_isScoreMultiplierOn = true;
  // A second pickup restarts the time instead of adding to it: with an upgrade time of 10, one
  // collected 6 into the first ends the effect at 16.
  m_currentScoreMultiplierTime = 0.0f;
}

void GameManager::CollectInvincibility() {
  // Invincibility granted on continuing is not a collected item, so it must not raise the
  // counters. The timer below restarts either way.
  if (!m_tempContinueInvincibility) {
    PlayerData::RoundPowerups(PlayerData::m_roundPowerups + 1);
    PlayerData::AllTimePowerups(PlayerData::m_allTimePowerups + 1);
    PlayerData::RoundInvincibility(PlayerData::m_roundInvincibility + 1);
  }
  m_inPowerupCooldown = false;
  m_isInvincibilityOn = true;
  m_currentInvincibilityTime = 0.0f;
}

void GameManager::TempInvincibilityOnListener() {
  // Set before the trigger, so handlers of the invincibility event already see the grant as
  // temporary.
  m_tempContinueInvincibility = true;
  GE::TriggerInvincibility();
}

// Only the counters are kept here; the magnet has no timer in this class.
void GameManager::CollectPowerUpMagnet() {
  PlayerData::RoundPowerups(PlayerData::m_roundPowerups + 1);
  PlayerData::AllTimePowerups(PlayerData::m_allTimePowerups + 1);
  PlayerData::RoundMagnetizers(PlayerData::m_roundMagnetizers + 1);
  PlayerData::AllTimeMagnetizers(PlayerData::m_allTimeMagnetizers + 1);
}

void GameManager::TokenLastSpawnedHandler() {
  ++m_TokenSpawnCountCur;
  // Uses the same fixed clock that `CanSpawnTokens` compares against. Each group restarts the
  // wait, so it is measured from the last group of a burst, not the first.
  m_TokenTimeLastSpawned = engine::Time::fixedTime();
}

// One pickup feeds three tallies. A value of 5 takes a run count of 10 to 15 and a `playerTokens`
// of 100 to 105, and adds 5 to the all-time count as well.
void GameManager::TokenHit(int32_t val) {
  PlayerData::RoundTokens(PlayerData::m_roundTokens + val);
  PlayerData::playerTokens(PlayerData::playerTokens() + val);
  PlayerData::AllTimeTokens(PlayerData::m_allTimeTokens + val);
}

void GameManager::FedoraHit(int32_t val) {
  PlayerData::playerFedoras(PlayerData::playerFedoras() + val);
  PlayerData::RoundFedoras(PlayerData::m_roundFedoras + val);
  PlayerData::AllTimeFedoras(PlayerData::m_allTimeFedoras + val);
}

void GameManager::FileLoad(const std::string& filePath, FileDoneLoad callback) {
  startRoutine(StreamLoadFile(filePath, std::move(callback)));
}

// Both parameters are taken by value because the routine can suspend: its frame then owns them,
// where references could point at the caller's dead objects by the next frame.
engine::Routine GameManager::StreamLoadFile(std::string filePath, FileDoneLoad callback) {
  if (filePath.find("://") != std::string::npos) {
    // A URL is answered on a later frame; only file URLs inside the game's data are read.
    co_await engine::NextFrame{};
    std::optional<std::string> body = engine::PackedFile::read(filePath);
    if (!body) engine::Log::error("FileLoad: could not read " + filePath);
    // An empty callback is allowed; the file is still read and a failure still logged.
    if (callback) callback(body ? *body : std::string());
    co_return;
  }
  std::optional<std::string> text = ResourcesMonitor::Load(filePath);
  if (!text) engine::Log::error("FileLoad: no text resource at " + filePath);
  if (callback) callback(text ? *text : std::string());
}

}  // namespace game
