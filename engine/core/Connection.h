#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class EventBase;

// One subscription to an Event, ended when the Connection is destroyed or disconnected. It
// may outlive its event (then it does nothing). Moving hands the subscription over; a copy
// is empty, so a cloned component that holds one subscribes for itself.
class Connection {
 public:
  Connection() = default;
  Connection(std::shared_ptr<EventBase*> event, uint64_t id) : event_(std::move(event)), id_(id) {}
  Connection(Connection&& o) noexcept : event_(std::move(o.event_)), id_(o.id_) {}
  Connection& operator=(Connection&& o) noexcept;
  Connection(const Connection&) {}
  Connection& operator=(const Connection& o) {
    if (this != &o) disconnect();
    return *this;
  }
  ~Connection() { disconnect(); }

  void disconnect();
  // Whether the subscription still stands.
  bool connected() const;

 private:
  std::shared_ptr<EventBase*> event_;
  uint64_t id_ = 0;
};

}  // namespace engine
