#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/MiniGameManager.h"

namespace game {

// Voices the boss fights: for each boss event of the in-run hub it plays a fixed sound or
// one line drawn from a numbered family. In the scene it comes after the cruiser, so that
// the cruiser has counted a fight's encounter before the handler chooses its lines.
class BossSoundHandler : public engine::Cloneable<BossSoundHandler> {
 public:
  // The unbound operations the catalogue offers besides the event listeners.
  void BossArmsExtendListener();
  void BossFireShotStartListener();
  void BossFireShotEndListener();
  void BossWaterShotStartListener();
  void BossWaterShotEndListener();
  void BossIceShotStartListener();
  void BossIceShotEndListener();

  // `stem` followed by a number drawn from 1 to `count`.
  static std::string Numbered(const std::string& stem, int count);
  // Every numbered variant, "stem1" to "stem<count>".
  static std::vector<std::string> AllNumbered(const std::string& stem, int count);

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void Subscribe(bool on);
  void BossIntroTauntListener();
  void BossStartListener(MiniGameManager::BossType bossType);
  void BossChooseAttackListener();
  void BossButtonPressListener();
  void BossSlotMachineStartListener();
  void BossSlotMachineEndListener();
  void BossFireAttackStartListener();
  void BossWaterAttackStartListener();
  void BossIceAttackStartListener();
  void BossWeaponChargeStartListener();
  void BossWeaponChargeEndListener();
  void BossWeaponShotStartListener(KrellanCruiser::WeaponType weaponType);
  void BossWeaponShotEndListener(KrellanCruiser::WeaponType weaponType);
  void BossTargetVisibleListener(KrellanCruiser::WeaponType weaponType);
  void BossTargetInvisibleListener(KrellanCruiser::WeaponType weaponType);
  void DamageBossListener(MiniGameManager::BossType bossType, float damage);
  void BossDeadListener(MiniGameManager::BossType bossType);
  void BossTeasingListener();
  void BossEndListener(MiniGameManager::BossType bossType);

  bool m_Subscribed = false;
};

}  // namespace game
