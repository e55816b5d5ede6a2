#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "game/core/FolderReferencer.h"
#include "game/progression/LocalTextManager.h"

namespace engine {
class Material;
class SceneObject;
class Texture;
}  // namespace engine

namespace game {

class SoundHandler;
class StopWatch;

// The one long-lived manager, on the object "GameManager", kept across scene loads. It holds
// the gameplay state and moves it on the in-run events, resets and credits the run's
// counters, times the score multiplier and invincibility, pauses and resumes the run, and
// owns the sound and music channels, the packed-file fetch and the device queries.
class GameManager : public engine::Cloneable<GameManager> {
 public:
  enum class GameplayState : int32_t {
    Loading_GameStart = 0,
    GameStart_Menu = 1,
    GameStart_Menu_CharacterSelect = 2,
    GameStart_Menu_Missions = 3,
    GamePlay_Intro = 4,
    GamePlay_Action = 5,
    GamePlay_Pause = 6,
    GameOver_ContinueMenu = 7,
    GameContinue = 8,
    GameRestart_Menu = 9,
    GameRestart_Menu_Missions_Intro = 10,
    GameRestart_Menu_Leaderboards = 11,
    GameRestart_Menu_Missions = 12,
    Menu_GetTokens = 13,
    Menu_Gadgets = 14,
    Menu_Upgrades = 15,
    Menu_Popup_Settings = 16,
    Menu_Popup_BuyTokens = 17,
    Menu_External_GameCenter = 18,
    Menu_External_MoreGames = 19,
    Menu_External_Gloat = 20,
  };

  // Called with a fetched file's whole text; "" when it could not be read.
  using FileDoneLoad = LocalTextManager::FileDoneLoad;

  // The registered instance, else the one on the object named "GameManager", else none.
  static GameManager* The();
  // The registered instance only, without a search (safe while scenes are being torn down).
  static GameManager* Registered();

  static GameplayState currentGameplayState() { return m_currentGameplayState; }
  static bool IsInGamePlay();
  static bool IsGamePaused() { return m_isPaused; }
  bool IsScoreMultiplierOn() const { return m_isScoreMultiplierOn; }

  // The first call builds the store catalogue, then loads the profile.
  void InitPersistentData();
  bool CanUseCopterBoostJumpStart() const;
  // The token throttle.
  bool CanSpawnTokens();
  // Sets every run counter of the profile back to 0 and the continue price to its base.
  static void ResetAllPlayerData();

  // Sound (effects, loops, music); see SoundHandler for one channel.
  bool m_SoundEnabled() const { return g_SoundEnabled; }
  void m_SoundEnabled(bool on);
  bool m_MusicEnabled() const { return g_MusicEnabled; }
  void m_MusicEnabled(bool on);
  // -1 when effects are off, 0 when refused (16 channels busy) or missing, else the length.
  float PlayClip(const std::string& clip);
  // PlayClip of one element chosen uniformly; 0 for an empty list.
  float PlayRandomClip(std::span<const std::string> clips);
  // A looping effect on a new child object; none when effects are off.
  SoundHandler* PlayLoopClip(const std::string& clip);
  void StopClipLoop(const std::string& clip);
  // Takes a one-shot channel out of use and back to the pool.
  void StopClip(SoundHandler* channel);
  // The first one-shot channel playing `clip`.
  void StopClip(const std::string& clip);
  void CullSoundChannels();
  void PauseSoundClips();
  void ResumeSoundClips();
  // -1 when music is off or the track is already on, 0 when missing, else the length.
  float PlayMusic(const std::string& track);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();
  void ResetSoundTrack();
  void DoObstacleSound(std::string_view obstacletag);
  void DoTokenPickUpSound();
  void DoStepSound();
  void SetPlayerSavedSoundSettings();

  // Fetches a packed text file and hands it to `callback`: a resource path calls back before
  // this returns, a "file://" URL on a later frame. A file that cannot be read is logged and
  // calls back with "" so that the caller's fallback applies.
  void FileLoad(const std::string& filePath, FileDoneLoad callback);

  // Device and screen.
  engine::Vector2 aspectRatio();
  bool IsLowEndDevice() const { return m_IsLowEndDevice; }
  static bool IsiPhone4S() { return false; }
  static bool IsiPhone4thGeneration() { return false; }
  static bool IsiPad3() { return false; }
  static bool IsiPad2orMini() { return false; }
  static int GetGreaterCommonDivisor(int a, int b);
  void DoLanguageBillboards();

  // Class-wide state.
  static inline GameplayState m_currentGameplayState = GameplayState::Loading_GameStart;
  static inline GameplayState m_lastGameplayState = GameplayState::Loading_GameStart;
  static inline bool m_isPaused = false;
  static inline float m_powerupCooldown = 2.0f;

  // Run state.
  std::shared_ptr<StopWatch> m_InGameStopWatch;
  bool m_hasInitPersistenData = false;
  bool m_isScoreMultiplierOn = false;
  float m_currentScoreMultiplierTime = 0.0f;
  bool m_isInvincibilityOn = false;
  float m_currentInvincibilityTime = 0.0f;
  bool m_tempContinueInvincibility = false;
  float m_tempContInvincibilityTime = 4.0f;
  bool m_inPowerupCooldown = false;
  float m_TokenFrequency = 0.0f;
  int m_TokenGroupCountPerSpawn = 0;
  int m_TokenSpawnCountCur = 6;
  float m_TokenTimeLastSpawned = 5.0f;

  // Sound state.
  bool g_SoundEnabled = true;
  bool g_MusicEnabled = true;
  SoundHandler* g_MusicSource = nullptr;
  std::string g_CurrentMusicTrack;
  std::vector<engine::SceneObject*> m_UsedChannels;
  std::vector<engine::SceneObject*> m_SoundLoopChannels;
  // Stopped loop channels, inactive under this object until the next loop (culled with the
  // rest), so that a power-up's loop neither makes nor destroys an object.
  std::vector<engine::SceneObject*> m_SpareLoopChannels;

  // Device state and the language billboards (parallel lists set by the scene).
  bool m_IsLowEndDevice = false;
  engine::Vector2 g_aspectratio{0.0f, 0.0f};
  std::vector<std::shared_ptr<engine::Material>> bannerMats;
  std::vector<std::shared_ptr<engine::Texture>> bannerImages;
  std::vector<std::shared_ptr<engine::Texture>> bannerTextFree;
  // The authored list of the game's sounds (not read while the game runs).
  SoundReferencer sounds;

  GameManager();
  GameManager(const GameManager&);
  ~GameManager() override;

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;

 private:
  bool IsTheInstance() const;
  static void InstallProgressionHooks();
  void ApplyFogColour();
  // A channel being destroyed is forgotten, so that no list keeps a dead object.
  friend class SoundHandler;
  void ForgetChannel(const SoundHandler& channel);
  void SubscribeAll(bool on);
  engine::Routine StreamLoadFile(std::string filePath, FileDoneLoad callback);

  void GameLoading();
  void StartMainMenu();
  void GameIntro();
  void GameStart();
  void GameOver();
  void GameContinueEvent();
  void GoToGameRestartMenu();
  void GamePause();
  void GameUnPause();
  void CollectScoreMultiplier();
  void CollectInvincibility();
  void TempInvincibilityOnListener();
  void CollectPowerUpMagnet();
  void TokenLastSpawnedHandler();
  void TokenHit(int32_t val);
  void FedoraHit(int32_t val);

  bool m_subscribed = false;
};

}  // namespace game
