#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/content/TokenGroup.h"

namespace game {

class Platform;

// The token groups laid at flying height during the eagle ride. Each group begins in the
// lane where the last one ended, so that the weaves join up.
class EagleTokenGroups : public engine::Cloneable<EagleTokenGroups> {
 public:
  // The instance; logs a warning and gives none before it is set.
  static EagleTokenGroups* The();

  // A group placed on `platform`, or none outside the eagle ride or when no group fits.
  TokenGroup* InstantiateEagleTokens(Platform& platform, float laneOffset);
  // The next group whose weave begins in the previous lane (or that has none); none when
  // no group qualifies. Moves the previous lane on to where the chosen group ends.
  TokenGroup* ChooseGroup();

  std::vector<TokenGroup*> m_TokenGroups;
  std::vector<int> m_ShuffledInts;

  static inline EagleTokenGroups* m_The = nullptr;
  static inline TokenGroup::WeavyPathElement ms_WeavyPathElementPrev = TokenGroup::WeavyPathElement::M;

 protected:
  void onCreate() override;
  void onDestroy() override;
};

}  // namespace game
