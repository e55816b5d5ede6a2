/*
 * Chains the events that have had a listener into one global list, and lets a Connection reach its
 * event through a shared cell that can outlive it. Once the event's destructor nulls the cell,
 * connected() is false and disconnect() merely lets go of the cell.
 */
#include "engine/core/Event.h"

namespace engine {
namespace {
// An intrusive list: it needs no destructor, so events with static storage may leave it
// in any order at exit.
EventBase* g_head = nullptr;
}  // namespace

EventBase::~EventBase() {
  if (cell_) *cell_ = nullptr;
  if (!registered_) return;
  // Walks the links rather than the events, so unlinking the head needs no special case.
  for (EventBase** p = &g_head; *p; p = &(*p)->next_) {
    if (*p == this) {
      *p = next_;
      break;
    }
  }
}

const std::shared_ptr<EventBase*>& EventBase::cell() {
  if (!cell_) cell_ = std::make_shared<EventBase*>(this);
  return cell_;
}

Connection& Connection::operator=(Connection&& o) noexcept {
  if (this != &o) {
    disconnect();
    event_ = std::move(o.event_);
    id_ = o.id_;
  }
  return *this;
}

void Connection::disconnect() {
  if (event_ && *event_) (*event_)->disconnect(id_);
  // With the cell released, a second disconnect, such as the destructor's, does nothing.
  event_.reset();
}

bool Connection::connected() const { return event_ && *event_ && (*event_)->isConnected(id_); }

void EventBase::registerSelf() {
  if (registered_) return;
  registered_ = true;
  next_ = g_head;
  g_head = this;
}

void EventBase::clearAll() {
  for (EventBase* e = g_head; e; e = e->next_) e->clear();
}

size_t EventBase::totalListeners() {
  size_t n = 0;
  for (EventBase* e = g_head; e; e = e->next_) n += e->listenerCount();
  return n;
}

void EventBase::forEachWithListeners(const std::function<void(const EventBase&)>& fn) {
  for (EventBase* e = g_head; e; e = e->next_)
    if (e->listenerCount() > 0) fn(*e);
}

}  // namespace engine
