/*
 * Connects a component to the World, which holds its routines and delayed calls in lists shared by
 * all components. The methods here add entries tagged with the component as owner, or find them
 * again by that owner. Stopping a routine marks its entry, and the queries skip cancelled calls,
 * so an entry's presence in a list does not mean it is still active.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// A component that never came to life and scheduled nothing skips the teardown. One that used
// invoke before onCreate still needs it, since its entries point back here.
Component::~Component() {
  SingletonSlotBase::forget(this);
  if (created_ || scheduled_) World::get().teardownComponent(*this);
}

void Component::onUpdate() { World::get().dropFrameHook(*this, FrameHook::Update); }
void Component::onLateUpdate() { World::get().dropFrameHook(*this, FrameHook::LateUpdate); }
void Component::onFixedUpdate() { World::get().dropFrameHook(*this, FrameHook::FixedUpdate); }
void Component::onOverlay() { World::get().dropFrameHook(*this, FrameHook::Overlay); }

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before creation only the flag changes. Afterwards the World gets the combined state, so
  // enabling a component under an inactive parent passes false.
  if (created_ && owner_ && owner_->isLive())
    World::get().setComponentEnabledState(*this, isActiveAndEnabled(), false);
}

bool Component::isActiveAndEnabled() const {
  return created_ && enabled_ && !isDestroyed() && owner_ && owner_->isLive() && owner_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) { return World::get().startRoutine(*this, std::move(routine)); }

void Component::stopRoutine(const RoutineHandle& handle) {
  World& w = World::get();
  for (auto& e : w.routines_)
    if (!e.dead && e.owner == this && e.state == handle.state()) {
      // Marked, not erased, so the list keeps its shape; the state is shared with the handle,
      // which sees the routine as done.
      e.dead = true;
      e.state->done = true;
    }
}

void Component::stopAllRoutines() { World::get().stopRoutinesOf(*this); }

void Component::invoke(std::string_view name, float delay, std::function<void()> fn) {
  schedule(name, delay, 0.0f, false, std::move(fn));
}

void Component::invokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn) {
  schedule(name, delay, period, true, std::move(fn));
}

void Component::schedule(std::string_view name, float delay, float period, bool repeat, std::function<void()> fn) {
  if (isDestroyed() || !fn) return;
  scheduled_ = true;
  World::InvokeEntry& e = World::get().newInvoke();
  e.owner = this;
  e.name.assign(name);
  // An absolute game time: a delay of 2 set at time 10 is due at 12. Names are not checked for
  // duplicates, so reusing one adds a second call.
  e.due = Time::timeAsDouble() + delay;
  e.period = period;
  e.repeat = repeat;
  e.cancelled = false;
  e.fn = std::move(fn);
}

void Component::cancelInvoke() { World::get().cancelInvokesOf(*this, {}, true); }
void Component::cancelInvoke(std::string_view name) { World::get().cancelInvokesOf(*this, name, false); }

bool Component::isInvoking(std::string_view name) const {
  for (const auto& e : World::get().invokes_)
    if (e->owner == this && !e->cancelled && e->name == name) return true;
  return false;
}

bool Component::isInvoking() const {
  for (const auto& e : World::get().invokes_)
    if (e->owner == this && !e->cancelled) return true;
  return false;
}

}  // namespace engine
