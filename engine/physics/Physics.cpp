#include "engine/physics/Physics.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

struct Contact {
  uint64_t ka, kb;      // serials, ka < kb
  Collider* first;      // hears first
  Collider* second;
};

struct Found {
  uint64_t ka, kb;
  Collider* first;
  Collider* second;
  bool apartNow;
};

struct Call {
  Collider* first;
  Collider* second;
  bool enter, exit;
};

struct Entry {
  Collider* c;
  float lo, hi;  // the swept bounds along the sort axis
  float cx, cz;  // the collider's centre, for choosing the axis
};

struct State {
  std::vector<Collider*> colliders;
  std::vector<const Transform*> places;  // each collider's own transform, by the same index
  std::vector<Entry> sorted;  // by lo, kept from step to step (nearly sorted)
  int axis = 2;
  std::vector<Contact> contacts;  // by (ka, kb)
  bool moversStale = true;  // a body came, went or changed hands since `movers` was made
  uint64_t nextSerial = 1;
  uint64_t bodyVersion = 1;
  uint32_t ignore[32] = {};
  std::weak_ptr<char> hook;
  // Scratch, kept to avoid allocating each frame.
  std::vector<Collider*> movers;
  std::vector<Found> found;
  std::vector<Contact> nextContacts;
  std::vector<Call> calls;
};

State& state() {
  static State s;
  return s;
}

bool keyLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) { return a1 != a2 ? a1 < a2 : b1 < b2; }

void callAll(SceneObject& o, Collider& other, bool enter) {
  const size_t n = o.componentCount();
  for (size_t i = 0; i < n && i < o.componentCount(); ++i) {
    Component* c = o.componentAt(i);
    if (!c || c->isDestroyed()) continue;
    if (enter) World::callTriggerEnter(*c, other);
    else World::callTriggerExit(*c, other);
  }
}

}  // namespace

void Physics::ensureHook() {
  State& s = state();
  // The token lives in the hook's closure: when World::reset drops the hook, it expires.
  if (!s.hook.expired()) return;
  auto token = std::make_shared<char>(0);
  s.hook = token;
  World::get().addHook(FramePhase::Physics, [token] { step(); });
}

void Physics::add(Collider* c) {
  State& s = state();
  ensureHook();
  if (c->registered_) return;
  c->registered_ = true;
  c->serial_ = s.nextSerial++;
  c->fresh_ = true;
  c->chainDepth_ = -1;
  c->bodyVersion_ = 0;
  s.colliders.push_back(c);
  s.places.push_back(&c->transform());
  c->sortSlot_ = s.sorted.size();
  s.sorted.push_back({c, -INFINITY, -INFINITY, 0.0f, 0.0f});
  s.moversStale = true;
}

void Physics::remove(Collider* c) {
  State& s = state();
  if (!c->registered_) return;
  c->registered_ = false;
  const auto at = std::find(s.colliders.begin(), s.colliders.end(), c) - s.colliders.begin();
  s.colliders.erase(s.colliders.begin() + at);
  s.places.erase(s.places.begin() + at);
  s.moversStale = true;
  s.sorted.erase(s.sorted.begin() + static_cast<std::ptrdiff_t>(c->sortSlot_));
  for (size_t i = c->sortSlot_; i < s.sorted.size(); ++i) s.sorted[i].c->sortSlot_ = i;
  // Dropped silently: no exit calls for a collider that leaves.
  std::erase_if(s.contacts, [c](const Contact& k) { return k.first == c || k.second == c; });
}

void Physics::bodiesChanged() { ++state().bodyVersion; }

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  State& s = state();
  if (ignore) {
    s.ignore[a] |= 1u << b;
    s.ignore[b] |= 1u << a;
  } else {
    s.ignore[a] &= ~(1u << b);
    s.ignore[b] &= ~(1u << a);
  }
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (state().ignore[a] >> b) & 1u;
}

void Physics::resetLayerCollisions() { std::fill(std::begin(state().ignore), std::end(state().ignore), 0u); }

size_t Physics::contactCount() { return state().contacts.size(); }

bool Physics::inContact(const Collider& a, const Collider& b) {
  for (const Contact& k : state().contacts)
    if ((k.first == &a && k.second == &b) || (k.first == &b && k.second == &a)) return true;
  return false;
}

void Physics::step() {
  State& s = state();

  // 1. World shapes, the way each collider moved, and its body. A collider that did not
  // change and stood still last step keeps its swept bounds, body and sort entry as they are.
  const int axis = s.axis;
  const size_t count = s.colliders.size();
  Collider::ParentMemo memo;  // no game code runs in this loop, so no transform changes
  for (size_t i = 0; i < count; ++i) {
    // The check reads colliders and transforms spread over the heap: ask for them ahead.
    constexpr size_t kAhead = 8;
    if (i + kAhead < count) {
      const Collider* ahead = s.colliders[i + kAhead];
      __builtin_prefetch(ahead);
      __builtin_prefetch(&ahead->disp_);
      __builtin_prefetch(&ahead->chain_[0]);
      __builtin_prefetch(&ahead->chain_[1]);
      // The placement, and the parent link stored after it.
      const char* place = reinterpret_cast<const char*>(s.places[i + kAhead]);
      __builtin_prefetch(place);
      __builtin_prefetch(place + sizeof(Transform) + sizeof(void*));
    }
    Collider* c = s.colliders[i];
    c->refresh(&memo);
    const bool changed = c->changedSinceStep_;
    const bool wasMoving = !(c->disp_ == Vector3{});
    if (!changed && !wasMoving && !c->fresh_ && c->bodyVersion_ == s.bodyVersion) continue;
    c->changedSinceStep_ = false;
    if (changed || c->bodyVersion_ != s.bodyVersion) {
      Rigidbody* body = c->attachedRigidbody();
      if ((body != nullptr) != (c->body_ != nullptr)) s.moversStale = true;
      c->body_ = body;
      c->bodyVersion_ = s.bodyVersion;
    }
    c->disp_ = c->fresh_ ? Vector3{} : c->shape_.center - c->lastCenter_;
    if (changed || wasMoving || c->fresh_) c->swept_ = c->bounds_.merged(c->bounds_.translated(-c->disp_));
    c->lastCenter_ = c->shape_.center;
    c->fresh_ = false;
    Entry& e = s.sorted[c->sortSlot_];
    e.lo = c->swept_.min[axis];
    e.hi = c->swept_.max[axis];
    e.cx = c->shape_.center.x;
    e.cz = c->shape_.center.z;
  }

  // 2. Broad phase along the axis the colliders spread most on (x or z, with some
  // reluctance to switch); nearly sorted from the last step, so an insertion sort is cheap.
  float loX = INFINITY, hiX = -INFINITY, loZ = INFINITY, hiZ = -INFINITY;
  for (const Entry& e : s.sorted) {
    loX = loX < e.cx ? loX : e.cx;  // as Vector3::min/max: a NaN centre spoils the spread
    hiX = hiX > e.cx ? hiX : e.cx;
    loZ = loZ < e.cz ? loZ : e.cz;
    hiZ = hiZ > e.cz ? hiZ : e.cz;
  }
  const float spreadX = hiX - loX, spreadZ = hiZ - loZ;
  if ((s.axis == 2 && spreadX > 1.5f * spreadZ) || (s.axis == 0 && spreadZ > 1.5f * spreadX)) {
    s.axis = 2 - s.axis;
    for (Entry& e : s.sorted) {
      e.lo = e.c->swept_.min[s.axis];
      e.hi = e.c->swept_.max[s.axis];
    }
  }
  float maxLen = 0.0f;
  for (size_t i = 0; i < s.sorted.size(); ++i) {
    maxLen = std::max(maxLen, s.sorted[i].hi - s.sorted[i].lo);
    if (i == 0 || !(s.sorted[i - 1].lo > s.sorted[i].lo)) continue;
    Entry e = s.sorted[i];
    size_t j = i;
    for (; j > 0 && s.sorted[j - 1].lo > e.lo; --j) {
      s.sorted[j] = s.sorted[j - 1];
      s.sorted[j].c->sortSlot_ = j;
    }
    s.sorted[j] = e;
    e.c->sortSlot_ = j;
  }

  // 3. Pairs of a body's collider with anything near it.
  if (s.moversStale) {
    s.movers.clear();
    for (Collider* c : s.colliders)
      if (c->body_) s.movers.push_back(c);
    std::sort(s.movers.begin(), s.movers.end(),
              [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
    s.moversStale = false;
  }
  s.found.clear();
  for (Collider* m : s.movers) {
    const float mlo = m->swept_.min[s.axis], mhi = m->swept_.max[s.axis];
    auto it = std::lower_bound(s.sorted.begin(), s.sorted.end(), mlo - maxLen,
                               [](const Entry& e, float v) { return e.lo < v; });
    const int layerM = m->sceneObject().layer();
    for (; it != s.sorted.end() && it->lo <= mhi; ++it) {
      Collider* c = it->c;
      if (c == m || it->hi < mlo || !m->swept_.intersects(c->swept_)) continue;
      if (c->body_ && (c->body_ == m->body_ || c->serial_ < m->serial_)) continue;
      if (!m->trigger_ && !c->trigger_) continue;
      if ((s.ignore[layerM] >> c->sceneObject().layer()) & 1u) continue;
      const Vector3 d = m->disp_ - c->disp_;
      const bool now = shapesTouch(m->shape_, Vector3{}, c->shape_);
      if (!now && !shapesTouch(m->shape_.translated(-d), d, c->shape_)) continue;
      const bool mFirst = m->serial_ < c->serial_;
      s.found.push_back({mFirst ? m->serial_ : c->serial_, mFirst ? c->serial_ : m->serial_, m, c, !now});
    }
  }
  std::sort(s.found.begin(), s.found.end(),
            [](const Found& a, const Found& b) { return keyLess(a.ka, a.kb, b.ka, b.kb); });

  // 4. Compare with the contacts of the last step.
  s.nextContacts.clear();
  s.calls.clear();
  size_t i = 0, j = 0;
  while (i < s.contacts.size() || j < s.found.size()) {
    const bool takeOld = j == s.found.size() ||
                         (i < s.contacts.size() && keyLess(s.contacts[i].ka, s.contacts[i].kb, s.found[j].ka, s.found[j].kb));
    const bool takeNew = i == s.contacts.size() ||
                         (j < s.found.size() && keyLess(s.found[j].ka, s.found[j].kb, s.contacts[i].ka, s.contacts[i].kb));
    if (takeOld) {
      const Contact& k = s.contacts[i++];
      s.calls.push_back({k.first, k.second, false, true});
    } else if (takeNew) {
      const Found& f = s.found[j++];
      s.calls.push_back({f.first, f.second, true, f.apartNow});
      if (!f.apartNow) s.nextContacts.push_back({f.ka, f.kb, f.first, f.second});
    } else {
      const Contact& k = s.contacts[i++];
      const Found& f = s.found[j++];
      if (f.apartNow) s.calls.push_back({k.first, k.second, false, true});
      else s.nextContacts.push_back(k);
    }
  }
  s.contacts.swap(s.nextContacts);

  // 5. The calls. Game code runs from here on and may switch colliders off or on.
  std::vector<Call> calls;
  calls.swap(s.calls);
  auto both = [](const Call& k) { return k.first->registered_ && k.second->registered_; };
  auto tell = [&](const Call& k, bool enter) {
    for (Collider* self : {k.first, k.second}) {
      if (!both(k)) return;
      Collider* other = self == k.first ? k.second : k.first;
      SceneObject& o = self->sceneObject();
      callAll(o, *other, enter);
      if (self->body_ && &self->body_->sceneObject() != &o && both(k)) callAll(self->body_->sceneObject(), *other, enter);
    }
  };
  for (const Call& k : calls) {
    if (k.enter) tell(k, true);
    if (k.exit) tell(k, false);
  }
  if (s.calls.empty()) s.calls.swap(calls);  // keep the buffer
}

bool Physics::raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, bool hitTriggers) {
  const Vector3 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return false;
  bool any = false;
  for (Collider* c : state().colliders) {
    if (!((layerMask >> c->sceneObject().layer()) & 1u)) continue;
    if (!hitTriggers && c->isTrigger()) continue;
    c->refresh();
    float dist = 0.0f;
    Vector3 normal;
    if (!raycastShape(c->shape_, origin, dir, any ? hit.distance : maxDistance, dist, normal)) continue;
    if (any && dist >= hit.distance) continue;
    any = true;
    hit.point = origin + dir * dist;
    hit.normal = normal;
    hit.distance = dist;
    hit.collider = c;
  }
  return any;
}

}  // namespace engine
