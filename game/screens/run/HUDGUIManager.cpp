#include "game/screens/run/HUDGUIManager.h"

#include "engine/core/Singleton.h"
#include "game/progression/PlayerData.h"

namespace game {

namespace {
engine::Singleton<HUDGUIManager> s_the{"HUDGUIManager"};
}

HUDGUIManager& HUDGUIManager::The() { return *s_the.findOrCreate(); }

void HUDGUIManager::UpdateTokens(int32_t tokenVal) {
  m_TokensText = PlayerData::FormatN0(PlayerData::RoundTokens());
  m_ShownScore += tokenVal;
}

void HUDGUIManager::StartShowJumpStart() {
  m_IsJumpStartShown = true;
  invoke("HideJumpStart", m_CopterBoostDuration, [this] { m_IsJumpStartShown = false; });
}

}  // namespace game
