#include "game/screens/front/StoreGUIManagerPersistentElements.h"

#include "engine/core/Singleton.h"
#include "game/progression/PlayerData.h"

namespace game {

namespace {
engine::Singleton<StoreGUIManagerPersistentElements> s_the{"StoreGUIManagerPersistentElements"};
}

StoreGUIManagerPersistentElements* StoreGUIManagerPersistentElements::The() { return s_the.findByName(); }

void StoreGUIManagerPersistentElements::onCreate() { s_the.claim(this); }

void StoreGUIManagerPersistentElements::UpdateMoney() {
  m_TokensText = PlayerData::FormatN0(PlayerData::playerTokens());
  m_FedorasText = PlayerData::FormatN0(PlayerData::playerFedoras());
}

}  // namespace game
