#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Lifetime.h"

namespace engine {

// Common face of every event, so that tests can check and clear them all.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  virtual ~EventBase();

  virtual size_t listenerCount() const = 0;
  virtual void clear() = 0;

  // Every event that has ever had a listener.
  static void clearAll();
  static size_t totalListeners();
  // Calls `fn` for each registered event with listeners.
  static void forEachWithListeners(const std::function<void(const EventBase&)>& fn);
  const char* debugName() const { return name_; }
  void setDebugName(const char* n) { name_ = n; }

 protected:
  friend class Connection;
  void registerSelf();
  // The cell connections hold: this event while it lives, then null.
  const std::shared_ptr<EventBase*>& cell();
  virtual void disconnect(uint64_t id) = 0;
  virtual bool isConnected(uint64_t id) const = 0;

 private:
  std::shared_ptr<EventBase*> cell_;
  EventBase* next_ = nullptr;
  bool registered_ = false;
  const char* name_ = "";
};

// A multicast delegate.
// - Listeners are identified by (object, member function), or by an owner pointer and a tag.
//   An (object, member) subscribed twice is called twice; one unsubscribe drops one copy.
//   A tag subscribes once per owner.
// - raise() calls them in subscription order; with no listeners it does nothing.
// - A raise inside a listener runs to completion before the outer raise goes on.
// - Subscribing or unsubscribing during a raise takes effect from the next raise.
// - A listener whose owner has been destroyed (see Lifetime) is skipped, also once the
//   owner's memory is gone and it never unsubscribed; its entry is dropped after the raise.
// - subscribe(fn) returns a Connection: the listener stays while the Connection lives.
template <class... Args>
class Event final : public EventBase {
 public:
  using Fn = std::function<void(Args...)>;

  Event() = default;
  explicit Event(const char* name) { setDebugName(name); }

  template <class T>
  void subscribe(T* obj, void (T::*method)(Args...)) {
    if (!obj || !method) return;
    // Like a delegate list: subscribing twice means being called twice per raise.
    // The key holds the object and the member, so the call needs no stored callable.
    add(keyOf(obj, method), lifetimeOf(obj), Fn{}, &callMember<T>);
  }

  template <class T>
  void unsubscribe(T* obj, void (T::*method)(Args...)) {
    if (!obj || !method) return;
    remove(keyOf(obj, method));  // the latest copy only
  }

  // A plain callable under an owner and a tag; unsubscribe(owner, tag) or unsubscribeAll(owner).
  void subscribe(const void* owner, uintptr_t tag, Fn fn, const Lifetime* lifetime = nullptr) {
    Key k{owner, {tag, 0}};
    if (!owner || findLive(k) != npos) return;
    add(k, lifetime, std::move(fn));
  }
  void unsubscribe(const void* owner, uintptr_t tag) { remove(Key{owner, {tag, 0}}); }
  // A plain callable, subscribed while the returned Connection lives. With an owner it is
  // also skipped from the owner's destroy call on (the owner usually holds the Connection).
  [[nodiscard]] Connection subscribe(Fn fn, const Lifetime* owner = nullptr) {
    if (!fn) return {};
    const uint64_t id = ++nextId_;
    add(Key{this, {id, 1}}, owner, std::move(fn));
    listeners_.back()->id = id;
    return Connection(cell(), id);
  }
  void unsubscribeAll(const void* owner) {
    for (auto& l : listeners_)
      if (l->key.owner == owner && l->removed == kLive) l->removed = stamp_;
    compact();
  }

  template <class T>
  bool isSubscribed(T* obj, void (T::*method)(Args...)) const {
    return findLive(keyOf(obj, method)) != npos;
  }

  void raise(Args... args) {
    if (listeners_.empty()) return;
    const uint64_t s = ++stamp_;
    ++depth_;
    for (size_t i = 0; i < listeners_.size(); ++i) {
      // Re-read each time: listeners may be appended while we run.
      // Nodes are stable: the vector may grow during the call, the node stays put.
      Listener* l = listeners_[i].get();
      if (l->added >= s || l->removed < s) continue;
      if (l->gone && *l->gone) continue;
      if (l->member) l->member(*l, args...);
      else l->fn(args...);
    }
    --depth_;
    compact();
  }
  void operator()(Args... args) { raise(std::forward<Args>(args)...); }

  size_t listenerCount() const override {
    size_t n = 0;
    for (const auto& l : listeners_)
      if (l->removed == kLive && !(l->gone && *l->gone)) ++n;
    return n;
  }
  bool empty() const { return listenerCount() == 0; }
  void clear() override {
    if (depth_ > 0) {
      for (auto& l : listeners_) l->removed = stamp_;
    } else {
      listeners_.clear();
    }
  }

 private:
  static constexpr uint64_t kLive = ~0ull;
  static constexpr size_t npos = ~size_t{0};
  struct Key {
    const void* owner;
    uintptr_t member[2];
    bool operator==(const Key& o) const {
      return owner == o.owner && member[0] == o.member[0] && member[1] == o.member[1];
    }
  };
  struct Listener;
  using MemberCall = void (*)(const Listener&, Args...);
  struct Listener {
    Key key;
    std::shared_ptr<const bool> gone;  // the owner's lifetime flag, when it has one
    Fn fn;
    uint64_t added;
    uint64_t removed;
    uint64_t id = 0;  // for a Connection
    MemberCall member = nullptr;  // an (object, member) listener: calls the pair in the key
  };
  static constexpr uintptr_t kMemberMark = 0x5a5a5a5a;

  template <class T>
  static Key keyOf(T* obj, void (T::*method)(Args...)) {
    Key k{static_cast<const void*>(obj), {0, 0}};
    static_assert(sizeof(method) <= sizeof(k.member), "member pointer too large");
    std::memcpy(k.member, &method, sizeof(method));
    k.member[1] ^= kMemberMark;  // keeps (obj, member) keys apart from (owner, tag) keys
    return k;
  }
  template <class T>
  static void callMember(const Listener& l, Args... a) {
    const uintptr_t m[2] = {l.key.member[0], l.key.member[1] ^ kMemberMark};
    void (T::*method)(Args...);
    std::memcpy(&method, m, sizeof(method));
    (static_cast<T*>(const_cast<void*>(l.key.owner))->*method)(std::forward<Args>(a)...);
  }
  template <class T>
  static const Lifetime* lifetimeOf(T* obj) {
    if constexpr (std::is_base_of_v<Lifetime, T>) return obj;
    else return nullptr;
  }
  static std::shared_ptr<const bool> watchOf(const Lifetime* lt) { return lt ? lt->watch() : nullptr; }

  size_t findLive(const Key& k) const {
    for (size_t i = 0; i < listeners_.size(); ++i)
      if (listeners_[i]->removed == kLive && listeners_[i]->key == k) return i;
    return npos;
  }
  // Takes a node dropped earlier where there is one, so that a steady stream of subscribes
  // and unsubscribes allocates nothing.
  void add(const Key& k, const Lifetime* lt, Fn fn, MemberCall member = nullptr) {
    registerSelf();
    std::unique_ptr<Listener> l;
    if (spare_.empty()) {
      l = std::make_unique<Listener>();
    } else {
      l = std::move(spare_.back());
      spare_.pop_back();
    }
    l->key = k;
    l->gone = watchOf(lt);
    l->fn = std::move(fn);
    l->added = stamp_;
    l->removed = kLive;
    l->id = 0;
    l->member = member;
    listeners_.push_back(std::move(l));
  }
  void remove(const Key& k) {
    size_t i = npos;
    for (size_t j = listeners_.size(); j-- > 0;)
      if (listeners_[j]->removed == kLive && listeners_[j]->key == k) {
        i = j;
        break;
      }
    if (i == npos) return;
    listeners_[i]->removed = stamp_;
    compact();
  }
  void compact() {
    if (depth_ > 0) return;
    const size_t firstSpare = spare_.size();
    size_t kept = 0;
    for (size_t i = 0; i < listeners_.size(); ++i) {
      std::unique_ptr<Listener>& l = listeners_[i];
      if (l->removed != kLive || (l->gone && *l->gone)) {
        spare_.push_back(std::move(l));
      } else {
        if (kept != i) listeners_[kept] = std::move(l);
        ++kept;
      }
    }
    listeners_.resize(kept);
    // What the dropped listeners hold goes now, with the list already whole again (letting
    // go of a callable may unsubscribe something else).
    for (size_t i = firstSpare; i < spare_.size(); ++i) {
      Fn dropped = std::move(spare_[i]->fn);
      spare_[i]->fn = nullptr;
      spare_[i]->gone.reset();
    }
  }
  void disconnect(uint64_t id) override {
    for (auto& l : listeners_)
      if (l->id == id && l->removed == kLive) l->removed = stamp_;
    compact();
  }
  bool isConnected(uint64_t id) const override {
    for (const auto& l : listeners_)
      if (l->id == id && l->removed == kLive) return true;
    return false;
  }

  std::vector<std::unique_ptr<Listener>> listeners_;
  std::vector<std::unique_ptr<Listener>> spare_;  // dropped nodes for the next subscribes
  uint64_t stamp_ = 0;
  uint64_t nextId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
