#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// The store frame that shows the player's money. This first form keeps the shown texts.
class StoreGUIManagerPersistentElements : public engine::Cloneable<StoreGUIManagerPersistentElements> {
 public:
  // The registered frame, else the one on the object of the class's name, else none.
  static StoreGUIManagerPersistentElements* The();

  // Shows the player's current tokens and fedoras ("N0").
  void UpdateMoney();

  std::string m_TokensText;
  std::string m_FedorasText;

 protected:
  void onCreate() override;
};

}  // namespace game
