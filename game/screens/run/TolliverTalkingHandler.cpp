/*
 * Turns start and stop events into voice lines and talk-box text for the run and menu screens.
 * m_isTalking holds while a voice line is playing and m_isTexting while a text is pending, and a
 * voice that ends sends the stop event only if no text is pending. PlayVoice ends its own line
 * through a delayed call set to the clip's length, while a text ends when StopPlayText runs. The
 * stop event carries m_currentState, so whichever method wrote that field last decides what
 * listeners are told.
 */
#include "game/screens/run/TolliverTalkingHandler.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/progression/LocalTextFiles.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/Runner.h"
#include "game/screens/run/TolliverGUIManager.h"

namespace game {

namespace {
engine::Singleton<TolliverTalkingHandler> s_the{"TolliverTalkingHandler"};
using TS = TolliverTalkingHandler::TolliverTalkingState;
// These names tie a delayed call to its cancelInvoke, so both sides have to use the same constant.
constexpr const char* kStopAudio = "StopPlayAudio";
constexpr const char* kStopText = "StopPlayText";
constexpr uintptr_t kGoToNextMenuTag = 1;
// n drawn uniformly from 1 to count.
std::string Pick(int count) { return std::to_string(engine::Random::range(1, count + 1)); }
}  // namespace

TolliverTalkingHandler* TolliverTalkingHandler::The() { return s_the.findOrCreate(); }

void TolliverTalkingHandler::onCreate() {
  s_the.claim(this);
  MainMenuEventManager::StartTolliverTalking.subscribe(this, &TolliverTalkingHandler::HandleStartTolliverTalking);
  MainMenuEventManager::StopTolliverTalking.subscribe(this, &TolliverTalkingHandler::HandleStopTolliverTalking);
  // A lambda can't be compared with another, so the tag is what onDestroy uses to find this
  // subscription again.
  MainMenuEventManager::GoToNextMenu.subscribe(
      this, kGoToNextMenuTag, [this](MainMenuEventManager::MenuState m) { HandleGoToNextMenu(static_cast<int32_t>(m)); }, this);
  PersistentObject::Keep(&sceneObject());
}

// The events hold this object's pointer, so each subscription made in onCreate has to be taken
// back here.
void TolliverTalkingHandler::onDestroy() {
  MainMenuEventManager::StartTolliverTalking.unsubscribe(this, &TolliverTalkingHandler::HandleStartTolliverTalking);
  MainMenuEventManager::StopTolliverTalking.unsubscribe(this, &TolliverTalkingHandler::HandleStopTolliverTalking);
  MainMenuEventManager::GoToNextMenu.unsubscribe(this, kGoToNextMenuTag);
  s_the.release(this);
}

void TolliverTalkingHandler::HandleStartTolliverTalking(TolliverTalkingState state) {
  // Cleared first because only the text cases below set it again; a leftover true would hold back
  // the stop event of a voice-only line.
  m_isTexting = false;
  switch (state) {
    case TS::MainMenuMissionsIntro: PlayMainMenuMissionsIntroAudio(); break;
    case TS::GamePlay_TubeIntro: PlayTubeIntroText(); break;
    case TS::GamePlay_TubeIntroFirstTime:
      invoke("PlayTubeIntroFirstTimeText", 1.0f, [this] { PlayTubeIntroFirstTimeText(); });
      invoke("PlayTubeIntroFirstTimeAudio", 1.0f, [this] { PlayTubeIntroFirstTimeAudio(); });
      break;
    case TS::GreatJob: PlayGreatJobAudio(); break;
    case TS::OnLaunch: PlayOnLaunchStory(); break;
  }
}

void TolliverTalkingHandler::HandleStopTolliverTalking(TolliverTalkingState state) {
  // Only the two tube intros own the monitor, the dialogue text and the runner's intro; for other
  // states just the flags are cleared.
  if (state == TS::GamePlay_TubeIntro || state == TS::GamePlay_TubeIntroFirstTime) {
    TolliverGUIManager& gui = TolliverGUIManager::The();
    gui.HideTolliverMonitor();
    gui.HideDialogueText();
    if (Runner* runner = Runner::The()) runner->StopTubeIntro();
  }
  m_isTalking = false;
  m_isTexting = false;
}

void TolliverTalkingHandler::HandleGoToNextMenu(int32_t menuState) {
  if (menuState == static_cast<int32_t>(MainMenuEventManager::MenuState::InGame_Missions_Menu) || !m_isTalking) return;
  if (GameManager* gm = GameManager::The()) gm->StopClip(m_currentMissionMenuAudioClip);
  // Left pending, this call would still fire at the old line's full length and could end a later
  // line early.
  cancelInvoke(kStopAudio);
  m_isTalking = false;
  if (!m_isTexting) MainMenuEventManager::TriggerStopTolliverTalking(m_currentState);
}

void TolliverTalkingHandler::StopPlayAudio() {
  m_isTalking = false;
  if (!m_isTexting) MainMenuEventManager::TriggerStopTolliverTalking(m_currentState);
}

void TolliverTalkingHandler::StopPlayTextWithDelay(float delay) { invoke(kStopText, delay, [this] { StopPlayText(); }); }

// The flag is cleared before the test, so if a voice is still playing, its own end sends the stop
// event. Otherwise the generic intro line is requested first, which makes m_currentState
// GamePlay_TubeIntro in the event that follows.
void TolliverTalkingHandler::StopPlayText() {
  m_isTexting = false;
  if (m_isTalking) return;
  PlayTubeIntroAudio();
  MainMenuEventManager::TriggerStopTolliverTalking(m_currentState);
}

void TolliverTalkingHandler::PlayVoice(TolliverTalkingState state, const std::string& clip) {
  // Written even when the line is then refused: a GreatJob request during the missions intro plays
  // nothing, but the running line's stop event will name GreatJob.
  m_currentState = state;
  if (m_isTalking) return;
  GameManager* gm = GameManager::The();
  const float length = gm ? gm->PlayClip(clip) : 0.0f;
  // With a length of -1 the handler doesn't count as talking and no stop is scheduled. A missing
  // game manager gives 0 instead, so talking begins and ends after a zero delay.
  if (length == -1.0f) return;
  m_isTalking = true;
  invoke(kStopAudio, length, [this] { StopPlayAudio(); });
}

void TolliverTalkingHandler::PlayMainMenuMissionsIntroAudio() {
  m_currentState = TS::MainMenuMissionsIntro;
  // PlayVoice makes the same test, but too late for this method: a new pick would overwrite the
  // clip name that HandleGoToNextMenu needs to stop the playing line.
  if (m_isTalking) return;
  m_currentMissionMenuAudioClip = AudioClipFiles::TOLLIVERMISSIONINTRO + Pick(AudioClipFiles::NUMBERTOLLIVERMISSIONINTRO);
  PlayVoice(TS::MainMenuMissionsIntro, m_currentMissionMenuAudioClip);
}

void TolliverTalkingHandler::PlayTubeIntroAudio() {
  PlayVoice(TS::GamePlay_TubeIntro,
            AudioClipFiles::TOLLIVERGAMEINTROCHAR + "generic" + Pick(AudioClipFiles::NUMBERTOLLIVERGAMEINTRO));
}

void TolliverTalkingHandler::PlayTubeIntroFirstTimeAudio() {
  PlayVoice(TS::GamePlay_TubeIntroFirstTime, AudioClipFiles::TOLLIVERGAMEINTROFIRSTTIME);
}

// The match ignores case and accepts the name anywhere, so "Quennet_Model" gives "quennet". A name
// holding "bodrick" shares the zorvin lines, and an unlisted name comes back whole in lower case.
std::string TolliverTalkingHandler::GreatJobWord(const std::string& modelName) {
  std::string lower = modelName;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower.find("zorvin") != std::string::npos) return "zorvin";
  if (lower.find("quennet") != std::string::npos) return "quennet";
  if (lower.find("bodrick") != std::string::npos) return "zorvin";
  if (lower.find("gullen") != std::string::npos) return "gullen";
  // Without a model name (no character chosen yet) the generic lines are said.
  return lower.empty() ? "generic" : lower;
}

void TolliverTalkingHandler::PlayGreatJobAudio() {
  PlayVoice(TS::GreatJob, AudioClipFiles::TOLLIVERGREATJOB + GreatJobWord(PlayerData::CurrentCharacterName()) +
                              Pick(AudioClipFiles::NUMBERTOLLIVERGREATJOB));
}

void TolliverTalkingHandler::PlayTubeIntroText() {
  m_isTexting = true;
  const std::string text =
      LocalTextManager::GetTolliverText(std::string(LocalTextFiles::TOLLIVERTIP) + Pick(LocalTextFiles::NUMBERTOLLIVERTIP) + "_");
  TolliverGUIManager::The().StartTalkBoxGameIntroPos(text, false, 35);
}

void TolliverTalkingHandler::PlayOnLaunchStory() {
  m_isTexting = true;
  const std::string text =
      LocalTextManager::GetTolliverText(std::string(LocalTextFiles::TOLLIVERSTORY) + Pick(LocalTextFiles::NUMBERTOLLIVERSTORY) + "_");
  TolliverGUIManager::The().StartTalkBox(text, false, 35);
  m_currentState = TS::OnLaunch;
}

// Shows no text itself; the flag keeps the end of the first-time voice line from sending the stop
// event.
void TolliverTalkingHandler::PlayTubeIntroFirstTimeText() { m_isTexting = true; }

void TolliverTalkingHandler::OnTubeIntroFirstTime() {
  MainMenuEventManager::TriggerStartTolliverTalking(TS::GamePlay_TubeIntroFirstTime);
}

}  // namespace game
