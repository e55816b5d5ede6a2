#pragma once
#include "engine/core/Component.h"

namespace game {

// The commander's monitor. This first form shows and hides it.
class TolliverGUIManager : public engine::Cloneable<TolliverGUIManager> {
 public:
  // The screen, made on a new object "TolliverGUIManager" on first use.
  static TolliverGUIManager& The();

  void HideTolliverMonitor() { m_IsMonitorShown = false; }

  bool m_IsMonitorShown = false;

 protected:
  void onCreate() override;
  void onDestroy() override;
};

}  // namespace game
