#pragma once
// Shared by the game-flow unit tests and the whole-run scenarios.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Resources.h"
#include "game/content/MiniGameManager.h"
#include "game/content/PippetLulo.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameInput.h"
#include "game/core/GameManager.h"
#include "game/core/GamePlay.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"
#include "game/run/Platform.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/UI.h"
#include "game/ui/UIPlatform.h"
#include "tests/support/WorldTest.h"

namespace rrtest {

// Writes silent 8 kHz mono WAV files, so that clips have exact lengths.
inline void writeSilentWav(const std::filesystem::path& file, float seconds) {
  std::filesystem::create_directories(file.parent_path());
  const uint32_t rate = 8000;
  const auto samples = static_cast<uint32_t>(seconds * static_cast<float>(rate) + 0.5f);
  const uint32_t dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  const std::vector<char> zeros(dataBytes, 0);
  out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

// Every class-wide value of the game flow and its neighbours back to its start value.
inline void resetFlowStatics() {
  using game::GameManager;
  GameManager::m_currentGameplayState = GameManager::GameplayState::Loading_GameStart;
  GameManager::m_lastGameplayState = GameManager::GameplayState::Loading_GameStart;
  GameManager::m_isPaused = false;
  game::GamePlay::m_introDone = false;
  game::GamePlay::m_introTimer = 0.0f;
  game::GamePlay::ms_ShouldSkipTubeIntro = false;
  game::GameInput::s_touches.clear();
  game::GameInput::s_touchesFrame = -1;
  game::Platform::ResetObstacleSequence();
  game::PippetLulo::ms_ShouldCutOffPippet = false;
  game::PlayerData::Reset();
  // The texts are loaded once per process; a new world loads them again and builds its screens.
  game::LocalTextManager::Reset();
  game::ProgressionHooks::reset();
  engine::TemplateLibrary::clear();
  engine::Resources::clearCache<engine::AudioClip>();
  engine::Input::reset();
  engine::Screen::reset();
  game::UIPlatform::reset();
  game::UI::resetStatics();
}

// A headless world with the game's resource roots replaced by a folder of test clips.
class FlowTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    resetFlowStatics();
    engine::Resources::setRoots({clips_.path()});
  }
  void TearDown() override {
    tearDownWorld();
    resetFlowStatics();
    WorldTest::TearDown();
  }

  // A silent effect or voice line at "Audio/" + path (music: "Audio/Music/" + track).
  void addClip(const std::string& path, float seconds) {
    writeSilentWav(clips_.path() / ("Audio/" + path + ".wav"), seconds);
    engine::Resources::rescan();
  }
  void addMusic(const std::string& track, float seconds) { addClip("Music/" + track, seconds); }

  // The gameplay scene as the game builds it, started (one frame run).
  void loadGameplay() {
    game::GameScenes::registerAll(engine::LaunchOptions{});
    engine::SceneManager::loadScene(game::GameScenes::kGameplayScene);
    step();
  }
  game::GameManager& gm() { return *game::GameManager::The(); }
  static game::GameManager::GameplayState state() { return game::GameManager::m_currentGameplayState; }

 private:
  TempDir clips_;
};

}  // namespace rrtest

namespace rrtest {

// Records the raises of chosen events by their debug names; clear() before teardown.
class EventLog {
 public:
  ~EventLog() { clear(); }
  template <class... A>
  void watch(engine::Event<A...>& e) {
    e.subscribe(this, 1, [this, &e](A...) { names_.emplace_back(e.debugName()); });
    undo_.push_back([this, &e] { e.unsubscribeAll(this); });
  }
  size_t count(std::string_view name) const {
    size_t n = 0;
    for (const auto& s : names_)
      if (s == name) ++n;
    return n;
  }
  const std::vector<std::string>& names() const { return names_; }
  void reset() { names_.clear(); }
  void clear() {
    for (auto& u : undo_) u();
    undo_.clear();
  }

 private:
  std::vector<std::string> names_;
  std::vector<std::function<void()>> undo_;
};

}  // namespace rrtest
