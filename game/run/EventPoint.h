#pragma once
#include "engine/core/Component.h"

namespace game {

// A point on the path above it where something happens: it fires once per traversal when
// the curve parameter comes within m_TriggerEpsilon_0to1 of m_Time. The marker's object
// name tells the handlers which event it is.
class EventPoint : public engine::Cloneable<EventPoint> {
 public:
  bool BeenTriggered() const { return m_BeenTriggered; }
  void BeenTriggered(bool v) { m_BeenTriggered = v; }

  float m_Time = 0.0f;
  float m_TriggerEpsilon_0to1 = 0.05f;
  bool m_BeenTriggered = false;
};

}  // namespace game
