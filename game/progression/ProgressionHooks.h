#pragma once
#include <functional>
#include <optional>
#include <string>

namespace game {

class Mission;

// The calls progression makes into the game flow, the runner and the screens. The owners
// of those classes install their side at start-up; until they do, each hook answers the
// safe default documented beside it, so the profile, catalogue and texts work on their own.
struct ProgressionHooks {
  // GameManager.IsInGamePlay(): a run is being played (action or pause). Default false.
  std::function<bool()> isInGamePlay;
  // GameManager.m_isScoreMultiplierOn. Default false.
  std::function<bool()> isScoreMultiplierOn;
  // GameManager.FileLoad(path, done): calls `done` with the text of the resource at once,
  // or never when there is none. Default: the text resource found by engine::Resources.
  std::function<void(const std::string& path, const std::function<void(const std::string&)>& done)> fileLoad;
  // GameManager.DoLanguageBillboards(). Default: nothing.
  std::function<void()> doLanguageBillboards;
  // MainMenuEventManager.TriggerMissionNotification / TriggerShowMeterNotification.
  std::function<void(Mission*)> missionNotification;
  std::function<void(int)> meterNotification;
  // HighScoreGUIManager.SortHighScores(false).
  std::function<void()> sortHighScores;
  // GlobalGUIManager.InitAllUINow, ReloadAllUIText, ShowMainMenu.
  std::function<void()> initAllUINow;
  std::function<void()> reloadAllUIText;
  std::function<void()> showMainMenu;
  // GlobalGUIManager.m_currentMenuState as an integer; default -1 (no GUI root).
  std::function<int()> currentMenuState;
  // GlobalGUIManager.FindPlayableCharacterChooser(index).FindModelName(); default "".
  std::function<std::string(int index)> characterModelName;
  // Runner.currentRunner, or nullopt when there is no runner.
  std::function<std::optional<std::string>()> runnerModelName;

  static ProgressionHooks& get();
  // Back to the defaults (tests).
  static void reset();

  // Callers use these; each falls back to the default when its hook is empty.
  static bool IsInGamePlay();
  static bool IsScoreMultiplierOn();
  static void FileLoad(const std::string& path, const std::function<void(const std::string&)>& done);
  static void DoLanguageBillboards();
  static void TriggerMissionNotification(Mission* mission);
  static void TriggerShowMeterNotification(int meters);
  static void SortHighScores();
  static void InitAllUINow();
  static void ReloadAllUIText();
  static void ShowMainMenu();
  static int CurrentMenuState();
  static std::string CharacterModelName(int index);
  static std::optional<std::string> RunnerModelName();
};

}  // namespace game
