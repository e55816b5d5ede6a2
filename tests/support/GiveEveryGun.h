#pragma once
#include "game/progression/PlayerData.h"

namespace rrtest {

// The profile owns every gun: water, fire, electric and the pin.
inline void GiveEveryGun() {
  game::PlayerData::hasWaterWeapon(true);
  game::PlayerData::hasFireWeapon(true);
  game::PlayerData::hasElectricWeapon(true);
  game::PlayerData::HasPinWeapon(true);
}

}  // namespace rrtest
