/*
 * Looks the store up once, at start; a store that appears later gets no refresh.
 */
#include "game/core/DummyObject.h"

#include "game/screens/front/StoreGUIManagerPersistentElements.h"

namespace game {

void DummyObject::onStart() {
  if (StoreGUIManagerPersistentElements* store = StoreGUIManagerPersistentElements::The()) store->UpdateMoney();
}

}  // namespace game
