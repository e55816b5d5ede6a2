/*
 * Keeps the slots in a linked list threaded through the slots themselves, so that they can be
 * listed or cleared without knowing their types. A slot joins when it is first claimed or set, and
 * stays until it is destroyed, even while empty.
 */
#include "engine/core/Singleton.h"

namespace engine {
namespace {
SingletonSlotBase* g_slots = nullptr;
}

SingletonSlotBase::~SingletonSlotBase() {
  if (!registered_) return;
  // Walks the links rather than the slots, so unlinking the head needs no special case.
  for (SingletonSlotBase** p = &g_slots; *p; p = &(*p)->next_) {
    if (*p == this) {
      *p = next_;
      break;
    }
  }
}

void SingletonSlotBase::registerSelf() {
  if (registered_) return;
  registered_ = true;
  next_ = g_slots;
  g_slots = this;
}

std::vector<std::string> SingletonSlotBase::occupied() {
  std::vector<std::string> out;
  for (SingletonSlotBase* s = g_slots; s; s = s->next_)
    if (s->instance_) out.emplace_back(s->objectName_);
  return out;
}

void SingletonSlotBase::forget(const Component* c) {
  for (SingletonSlotBase* s = g_slots; s; s = s->next_)
    if (s->instance_ == c) s->instance_ = nullptr;
}

void SingletonSlotBase::clearAll() {
  for (SingletonSlotBase* s = g_slots; s; s = s->next_) s->instance_ = nullptr;
}

}  // namespace engine
