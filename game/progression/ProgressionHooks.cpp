/*
 * Forwards progression's calls to callbacks kept in one shared ProgressionHooks object. Calling an
 * empty std::function throws, so the wrappers test their hook first and otherwise use a default.
 * Results go straight back to the caller; nothing is cached or queued.
 */
#include "game/progression/ProgressionHooks.h"

#include "engine/platform/Resources.h"

namespace game {

ProgressionHooks& ProgressionHooks::get() {
  // Built on first use, so hooks can be installed even from another file's static initialiser.
  static ProgressionHooks hooks;
  return hooks;
}

// Assigns in place, so references from get() stay valid. It destroys the installed callbacks and
// must not be called from inside one.
void ProgressionHooks::reset() { get() = ProgressionHooks{}; }

bool ProgressionHooks::IsInGamePlay() { return get().isInGamePlay ? get().isInGamePlay() : false; }
bool ProgressionHooks::IsScoreMultiplierOn() { return get().isScoreMultiplierOn ? get().isScoreMultiplierOn() : false; }

void ProgressionHooks::FileLoad(const std::string& path, const std::function<void(const std::string&)>& done) {
  // An installed loader replaces the default entirely, with no fallback if it finds nothing.
  if (get().fileLoad) {
    get().fileLoad(path, done);
    return;
  }
  if (auto text = engine::Resources::loadText(path, {"txt"})) done(*text);
}

void ProgressionHooks::DoLanguageBillboards() {
  if (get().doLanguageBillboards) get().doLanguageBillboards();
}
void ProgressionHooks::TriggerMissionNotification(Mission* mission) {
  if (get().missionNotification) get().missionNotification(mission);
}
void ProgressionHooks::TriggerShowMeterNotification(int meters) {
  if (get().meterNotification) get().meterNotification(meters);
}
void ProgressionHooks::SortHighScores() {
  if (get().sortHighScores) get().sortHighScores();
}
void ProgressionHooks::InitAllUINow() {
  if (get().initAllUINow) get().initAllUINow();
}
void ProgressionHooks::ReloadAllUIText() {
  if (get().reloadAllUIText) get().reloadAllUIText();
}
void ProgressionHooks::ShowMainMenu() {
  if (get().showMainMenu) get().showMainMenu();
}
int ProgressionHooks::CurrentMenuState() { return get().currentMenuState ? get().currentMenuState() : -1; }
std::string ProgressionHooks::CharacterModelName(int index) {
  return get().characterModelName ? get().characterModelName(index) : std::string{};
}
std::optional<std::string> ProgressionHooks::RunnerModelName() {
  return get().runnerModelName ? get().runnerModelName() : std::nullopt;
}

}  // namespace game
