/*
 * Builds the loading label and animates its dots on a repeating timer. The label starts hidden and
 * is reached through class-wide pointers, so other code can toggle it without an instance, while
 * the instance owns the text object behind it. The timer runs all the time, but its steps do
 * nothing while the label is hidden.
 */
#include "game/core/LoadingGuiManager.h"

#include "engine/core/Singleton.h"
#include "game/ui/UIText.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<LoadingGuiManager> s_the{"LoadingGuiManager"};
constexpr float kDotsPeriod = 0.5f;
}  // namespace

LoadingGuiManager::LoadingGuiManager() = default;
// The owned text cannot be copied, so a clone starts with none and builds its own in onStart. It
// takes over only the toolkit pointer.
LoadingGuiManager::LoadingGuiManager(const LoadingGuiManager& o)
    : engine::Cloneable<LoadingGuiManager>(o), LoadingTextToolkit(o.LoadingTextToolkit) {}
LoadingGuiManager::~LoadingGuiManager() = default;

LoadingGuiManager* LoadingGuiManager::The() { return s_the.get(); }

void LoadingGuiManager::onCreate() { s_the.claim(this); }

void LoadingGuiManager::remapReferences(const engine::CloneMap& map) { map.remapInPlace(LoadingTextToolkit); }

void LoadingGuiManager::onStart() {
  if (LoadingTextToolkit) {
    m_text = std::make_unique<UIText>(LoadingTextToolkit, "tamber", "tamber.png");
    loadText = m_text.get();
    m_loadingLabel = loadText->addTextInstance("Loading. . .", 0.0f, 0.0f);
    if (m_loadingLabel) {
      m_loadingLabel->positionFromBottomLeft(0.01f, 0.2f);
      m_loadingLabel->setAlignMode(UITextAlignMode::Center);
      m_loadingLabel->setHidden(true);
    }
  }
  invokeRepeating("UpdateLoadText", 0.0f, kDotsPeriod, [this] { UpdateLoadText(); });
}

void LoadingGuiManager::onDestroy() {
  // For the registered instance the shared pointers are cleared before m_text frees the text, so
  // later static calls find null.
  if (s_the.get() == this) {
    loadText = nullptr;
    m_loadingLabel = nullptr;
  }
  m_text.reset();
  s_the.release(this);
}

void LoadingGuiManager::ToggleLoadingText() {
  if (m_loadingLabel) m_loadingLabel->setHidden(!m_loadingLabel->hidden());
}

void LoadingGuiManager::HideAll(bool bHide) {
  if (m_loadingLabel) m_loadingLabel->setHidden(bHide);
}

// The state starts at 3, which shows three dots; the reset to 0 and the shared increment then make
// it 1. The next steps show one dot, then two, and reach 3 again.
void LoadingGuiManager::UpdateLoadText() {
  if (!m_loadingLabel || m_loadingLabel->hidden()) return;
  if (m_loadingState > 2) {
    m_loadingLabel->setText("Loading . . .");
    m_loadingState = 0;
  } else if (m_loadingState == 2) {
    m_loadingLabel->setText("Loading . .");
  } else if (m_loadingState == 1) {
    m_loadingLabel->setText("Loading .");
  }
  ++m_loadingState;
}

}  // namespace game
