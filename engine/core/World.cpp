/*
 * Runs the frame and owns the scenes: each frame calls hooks, starts new components, dispatches
 * the per-frame methods, resumes routines and delayed calls, and only then frees destroyed objects
 * and changes scenes. The registry, dispatch lists and queues hold raw pointers to components that
 * their scene objects own, so teardownComponent must clear those pointers before a component is
 * freed. Callbacks may add or remove almost anything while a pass runs; that is why loops go by
 * index, removed entries become holes or flags, and compaction waits until no pass depends on the
 * positions.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <fmt/format.h>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Built on first use, so a scene can be registered during static initialization, whatever the
// order of the source files.
std::unordered_map<std::string, SceneBuilder>& sceneRegistry() {
  static std::unordered_map<std::string, SceneBuilder> r;
  return r;
}
// Marks a component that has no slot in the registry.
constexpr size_t kNoIndex = ~size_t{0};
}  // namespace

World& World::get() {
  static World w;
  return w;
}

void World::reset() {
  World& w = get();
  w.pendingLoad_.clear();
  w.asyncLoads_.clear();
  // Unload in reverse, so the persistent scene goes last.
  while (!w.scenes_.empty()) {
    w.unloadScene(*w.scenes_.back());
    if (w.active_ == w.scenes_.back().get()) w.active_ = nullptr;
    w.scenes_.pop_back();
  }
  w.active_ = nullptr;
  // Runs the end hooks of whatever is still queued. The containers are emptied only after this,
  // because teardown looks components up in them.
  w.flushDestroyed();
  w.routines_.clear();
  w.invokes_.clear();
  w.hooks_.clear();
  w.registry_.clear();
  w.registryHoles_ = 0;
  for (DispatchList& list : w.lists_) list = DispatchList{};
  w.startQueue_.clear();
  w.awakeQueue_.clear();
  w.destroyQueue_.clear();
  w.componentDestroyQueue_.clear();
  w.building_ = 0;
  w.routineDepth_ = 0;
  w.hookDepth_ = 0;
  w.unloading_ = nullptr;
  w.inFrame_ = false;
  TemplateLibrary::clear();
  sceneRegistry().clear();
  Time::reset();
}

// ---------------------------------------------------------------------------------------
// Frame

void World::runFrame(double rawDelta) {
  // While this is set, SceneManager::loadScene only notes the name, so a scene is not torn down
  // beneath a component that is still running.
  inFrame_ = true;
  Time::beginFrame(rawDelta);
  runHooks(FramePhase::Input);

  // Start what came to life since the last frame (and what came to life during a start).
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    c->inStartQueue_ = false;
    startQueue_[i] = nullptr;
    // A component that is inactive now leaves the queue unstarted; setComponentEnabledState queues
    // it again when it is enabled.
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    // Set before the call, so that being disabled and enabled again inside onStart does not queue
    // a second start.
    c->started_ = true;
    c->onStart();
  }
  startQueue_.clear();

  while (Time::nextFixedStep()) dispatch(FrameHook::FixedUpdate, &Component::onFixedUpdate);
  dispatch(FrameHook::Update, &Component::onUpdate);

  // Resumes everything except the routines that wait for the end of the frame; those get the
  // second pass after the overlay.
  runRoutines(false);
  runInvokes();
  runHooks(FramePhase::Animation);

  dispatch(FrameHook::LateUpdate, &Component::onLateUpdate);

  runHooks(FramePhase::Physics);
  runHooks(FramePhase::Render);
  dispatch(FrameHook::Overlay, &Component::onOverlay);

  runRoutines(true);
  runHooks(FramePhase::EndOfFrame);

  // Comes before the scene changes, so objects destroyed this frame get their end hooks while
  // their scene still exists.
  flushDestroyed();
  stepAsyncLoads();
  if (!pendingLoad_.empty()) {
    // Taken out before the load because inFrame_ is still set: a loadScene call from an unload
    // hook or a builder fills pendingLoad_ again and is served at the end of the next frame.
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    loadSceneNow(name);
  }
  compactRegistry();
  compactDispatchLists();
  inFrame_ = false;
}

void World::dispatch(FrameHook hook, void (Component::*fn)()) {
  DispatchList& list = lists_[static_cast<size_t>(hook)];
  // What joins the list during the pass sits after everything already in it, as in the
  // registry; it is not started yet, so the pass skips it.
  const size_t outer = list.next;
  for (list.next = 0; list.next < list.entries.size();) {
    // The cursor lives in the list and moves on before the call, so listForHooks can correct it
    // when it inserts an entry during the pass.
    Component* c = list.entries[list.next++].component;
    if (dispatchable(c)) (c->*fn)();
  }
  // Puts back the cursor of an enclosing pass over the same list, or 0 when there is none;
  // compactDispatchLists reads 0 as idle.
  list.next = outer;
}

void World::listForHooks(Component& c) {
  for (size_t h = 0; h < kFrameHooks; ++h) {
    // Bit h of the mask stands for list h: a mask of binary 101 enters the component in lists 0
    // and 2.
    if (!((c.frameHooks_ >> h) & 1u)) continue;
    DispatchList& list = lists_[h];
    auto at = std::lower_bound(list.entries.begin(), list.entries.end(), c.order_);
    if (at != list.entries.end() && at->order == c.order_) {
      // The order number is unique to a component, so a match is its own entry, usually the hole
      // left when it was disabled. Filling it brings the component back to its old place in the
      // sequence.
      if (!at->component) --list.holes;
      at->component = &c;
      continue;
    }
    const size_t pos = static_cast<size_t>(at - list.entries.begin());
    list.entries.insert(at, DispatchEntry{c.order_, &c});
    // With orders [1, 5, 9] and 5 running, the cursor is 2. Inserting 3 at position 1 pushes 9 to
    // position 3, and the cursor follows to 3; otherwise 5 would run twice.
    if (pos < list.next) ++list.next;
  }
}

void World::unlist(DispatchList& list, const Component& c) {
  auto at = std::lower_bound(list.entries.begin(), list.entries.end(), c.order_);
  // Nothing to do when the component is not listed, so disabling it and tearing it down later does
  // not count the hole twice.
  if (at == list.entries.end() || at->order != c.order_ || !at->component) return;
  // Only the pointer goes; the entry keeps its order number, so the binary search still works and
  // a running pass keeps its positions.
  at->component = nullptr;
  ++list.holes;
}

void World::unlistFromHooks(Component& c) {
  for (DispatchList& list : lists_) unlist(list, c);
}

void World::dropFrameHook(Component& c, FrameHook hook) {
  const uint8_t bit = static_cast<uint8_t>(1u << static_cast<unsigned>(hook));
  if (!(c.frameHooks_ & bit)) return;
  // With the bit gone, later enabling does not list the component for this hook again.
  c.frameHooks_ &= static_cast<uint8_t>(~bit);
  unlist(lists_[static_cast<size_t>(hook)], c);
}

void World::compactDispatchLists() {
  for (DispatchList& list : lists_) {
    // A cursor other than 0 means a pass is under way, and erasing would shift the entries under
    // it.
    if (list.holes == 0 || list.next != 0) continue;
    std::erase_if(list.entries, [](const DispatchEntry& e) { return !e.component; });
    list.holes = 0;
  }
}

World::HookId World::addHook(FramePhase phase, std::function<void()> fn) {
  HookId id = nextHook_++;
  // Each hook is a separate allocation, so the pointer held by runHooks stays good when a running
  // hook adds another and the vector grows.
  hooks_.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(fn), false}));
  return id;
}

void World::removeHook(HookId id) {
  for (auto& h : hooks_)
    if (h->id == id) h->removed = true;
  // A running hook may be the one removed: its node goes once no hook runs.
  if (hookDepth_ == 0) std::erase_if(hooks_, [](const std::unique_ptr<Hook>& h) { return h->removed; });
}

bool World::hasHook(HookId id) const {
  for (const auto& h : hooks_)
    if (h->id == id && !h->removed) return true;
  return false;
}

void World::runHooks(FramePhase phase) {
  ++hookDepth_;
  // The size is read again each time, so a hook added during the pass runs in it if its phase
  // matches.
  for (size_t i = 0; i < hooks_.size(); ++i) {
    Hook* h = hooks_[i].get();
    if (!h->removed && h->phase == phase) h->fn();
  }
  // Hooks can nest; only the outermost pass deletes the removed ones, because an inner one may
  // have been called from a hook that is now marked.
  if (--hookDepth_ == 0) std::erase_if(hooks_, [](const std::unique_ptr<Hook>& h) { return h->removed; });
}

void World::applicationPause(bool paused) {
  // The bound is taken once, so components created by these callbacks are not notified. Those torn
  // down meanwhile leave a null slot that the check skips.
  const size_t n = registry_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = registry_[i];
    if (c && c->isActiveAndEnabled()) c->onApplicationPause(paused);
  }
}

void World::applicationQuit() {
  const size_t n = registry_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = registry_[i];
    // Unlike the pause call, this reaches disabled components as well.
    if (c && c->created_ && !c->isDestroyed()) c->onApplicationQuit();
  }
}

size_t World::liveComponentCount() const {
  size_t n = 0;
  for (Component* c : registry_)
    if (c && !c->isDestroyed()) ++n;
  return n;
}

void World::callTriggerEnter(Component& c, Collider& other) {
  if (c.isActiveAndEnabled()) c.onTriggerEnter(other);
}

void World::callTriggerExit(Component& c, Collider& other) {
  if (c.isActiveAndEnabled()) c.onTriggerExit(other);
}

// ---------------------------------------------------------------------------------------
// Lifecycle

void World::bringToLife(SceneObject& root) {
  root.live_ = true;
  // The size is read on each step because onCreate may add components to this object. Its own
  // components come to life before those of its children.
  for (size_t i = 0; i < root.components_.size(); ++i) {
    Component* c = root.components_[i].get();
    if (!c->created_ && !c->isDestroyed()) bringComponentToLife(*c);
  }
  for (size_t i = 0; i < root.children_.size(); ++i) bringToLife(*root.children_[i]);
}

void World::bringComponentToLife(Component& c) {
  // While a scene is being built the component only queues; loadSceneNow brings it to life once
  // the builder has returned, so its onCreate can find objects built after it.
  if (building_ > 0) {
    awakeQueue_.push_back(&c);
    return;
  }
  if (c.created_) return;
  c.created_ = true;
  // Must be set before the component is enabled, since the dispatch lists sort by it. Components
  // therefore run in the order in which they came to life.
  c.order_ = nextOrder_++;
  c.registryIndex_ = registry_.size();
  registry_.push_back(&c);
  c.onCreate();
  if (c.isActiveAndEnabled()) setComponentEnabledState(c, true, false);
  if (!c.started_ && !c.inStartQueue_ && !c.isDestroyed()) {
    c.inStartQueue_ = true;
    startQueue_.push_back(&c);
  }
}

void World::setComponentEnabledState(Component& c, bool on, bool objectLevelChange) {
  // Calls that change nothing stop here, which keeps onEnable and onDisable strictly alternating.
  // The flag is stored before the hook runs, so a nested refresh does not repeat it.
  if (c.enabledState_ == on) return;
  c.enabledState_ = on;
  if (on) listForHooks(c);
  else unlistFromHooks(c);
  if (on) {
    c.onEnable();
    if (!c.started_ && !c.inStartQueue_) {
      c.inStartQueue_ = true;
      startQueue_.push_back(&c);
    }
  } else {
    c.onDisable();
    // Deactivating the object ends its routines; disabling one component does not.
    if (objectLevelChange) stopRoutinesOf(c);
  }
}

void World::refreshEnabled(SceneObject& o, bool objectLevelChange) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    // Components not yet created are left alone; bringComponentToLife enables them itself after
    // onCreate.
    if (!c->created_) continue;
    setComponentEnabledState(*c, c->isActiveAndEnabled(), objectLevelChange);
  }
  for (size_t i = 0; i < o.children_.size(); ++i) refreshEnabled(*o.children_[i], objectLevelChange);
}

namespace {
// Collects the object and its whole subtree into `out`, parents before children. It sets no flag
// itself; that is up to the caller.
void markTree(SceneObject& o, std::vector<SceneObject*>& out) { out.push_back(&o); for (size_t i = 0; i < o.childCount(); ++i) markTree(*o.child(i), out); }
}  // namespace

void World::markForDestroy(SceneObject& o) {
  if (o.pendingDestroy_) return;
  std::vector<SceneObject*> tree;
  markTree(o, tree);
  for (SceneObject* t : tree) {
    t->pendingDestroy_ = true;
    t->markDestroyed();
    // Destroyed at once for dispatchers; hooks run at the end of the frame.
    for (auto& c : t->components_) c->markDestroyed();
  }
  // Only the top object is queued, since freeing it frees the subtree. A child destroyed earlier
  // in the frame may be queued as well; flushDestroyed sorts that out.
  destroyQueue_.push_back(&o);
}

void World::markForDestroy(Component& c) {
  if (c.isDestroyed()) return;
  c.markDestroyed();
  componentDestroyQueue_.push_back(&c);
}

void World::teardownComponent(Component& c) {
  // The slot is cleared only if it still holds this component. It becomes a hole, so that passes
  // over the registry keep their indices until compactRegistry runs.
  if (c.registryIndex_ != kNoIndex && c.registryIndex_ < registry_.size() && registry_[c.registryIndex_] == &c) {
    registry_[c.registryIndex_] = nullptr;
    ++registryHoles_;
  }
  c.registryIndex_ = kNoIndex;
  unlistFromHooks(c);
  // Nulled rather than erased, because runFrame may be walking this queue by index.
  for (auto& s : startQueue_)
    if (s == &c) s = nullptr;
  for (auto& s : awakeQueue_)
    if (s == &c) s = nullptr;
  stopRoutinesOf(c);
  cancelInvokesOf(c, {}, true);
}

namespace {
// Runs the end hooks of a subtree: onDisable where enabled, then onDestroy.
void endHooks(SceneObject& o, std::vector<Component*>& done) {
  // The components are only gathered here, parents first; destroyNow and unloadScene call the
  // hooks afterwards over the finished list.
  for (size_t i = 0; i < o.componentCount(); ++i) done.push_back(o.componentAt(i));
  for (size_t i = 0; i < o.childCount(); ++i) endHooks(*o.child(i), done);
}
}  // namespace

void World::destroyNow(SceneObject& o) {
  std::vector<Component*> comps;
  endHooks(o, comps);
  // A pass of its own, so that every enabled component of the subtree has had onDisable before the
  // first onDestroy runs.
  for (Component* c : comps) {
    if (!c->created_) continue;
    if (c->enabledState_) {
      c->enabledState_ = false;
      c->onDisable();
    }
  }
  for (Component* c : comps) {
    if (!c->created_) continue;
    c->onDestroy();
    // Comes after onDestroy, so that delayed calls or queue entries the hook itself made for this
    // component are dropped too.
    teardownComponent(*c);
    c->created_ = false;
  }
  // Release ownership: this frees the subtree, with whatever the hooks queued inside it.
  if (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<SceneObject*> tree;
    // The subtree is collected afresh, because the hooks may have added children to it.
    markTree(o, tree);
    forgetQueued(tree);
  }
  auto drop = [&](std::vector<std::unique_ptr<SceneObject>>& list) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == &o) {
        // Held in a local while the slot is erased, so the list is already consistent when the
        // object's destructor runs.
        std::unique_ptr<SceneObject> dying = std::move(*it);
        list.erase(it);
        return;
      }
  };
  if (o.parent_) drop(o.parent_->children_);
  else if (o.scene_) drop(o.scene_->roots_);
}

void World::flushDestroyed() {
  // Repeats until both queues stay empty, because the end hooks may destroy further objects and
  // components.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // The batch is moved out first: requests made by the hooks go into the emptied queue and not
    // into the vector being walked.
    std::vector<Component*> comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps) {
      SceneObject* owner = c->owner_;
      if (!owner || owner->pendingDestroy_) continue;  // goes with its object
      if (c->created_) {
        if (c->enabledState_) {
          c->enabledState_ = false;
          c->onDisable();
        }
        c->onDestroy();
        teardownComponent(*c);
        c->created_ = false;
      }
      std::erase_if(owner->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }

    std::vector<SceneObject*> objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    std::unordered_set<SceneObject*> queued(objs.begin(), objs.end());
    for (SceneObject* o : objs) {
      bool ancestorQueued = false;
      // If a child was queued and then its parent, the child finds the parent in the set and is
      // skipped; the parent's destroyNow runs the hooks of both and frees both.
      for (SceneObject* p = o->parent_; p; p = p->parent_)
        if (queued.count(p)) {
          ancestorQueued = true;
          break;
        }
      if (ancestorQueued) continue;  // freed with its ancestor
      queued.erase(o);
      destroyNow(*o);
    }
  }
}

void World::compactRegistry() {
  // Waits until a quarter of the slots are holes: with 100 slots, 24 holes are left (96 < 100) and
  // 25 are compacted. The order is kept, and each survivor gets its new index.
  if (registryHoles_ == 0 || registryHoles_ * 4 < registry_.size()) return;
  registryHoles_ = 0;
  size_t j = 0;
  for (size_t i = 0; i < registry_.size(); ++i) {
    if (!registry_[i]) continue;
    registry_[j] = registry_[i];
    registry_[j]->registryIndex_ = j;
    ++j;
  }
  registry_.resize(j);
}

Scene& World::targetSceneForNewObjects() {
  if (unloading_) return *unloading_;
  if (!active_) {
    // The first place belongs to the persistent scene, since persistentScene returns the front;
    // the untitled scene must come after it.
    if (scenes_.empty()) scenes_.push_back(std::make_unique<Scene>("Persistent"));
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
    active_ = scenes_.back().get();
  }
  return *active_;
}

// ---------------------------------------------------------------------------------------
// Scenes

void World::unloadScene(Scene& s) {
  // Objects that hooks create meanwhile land in this scene and end with it.
  Scene* outer = unloading_;
  unloading_ = &s;
  // Tear down every root with its hooks, in creation order (newest last).
  std::vector<SceneObject*> tree;
  // Takes the front root until none is left, instead of iterating, because the hooks may add roots
  // while this runs.
  while (!s.roots_.empty()) {
    SceneObject& r = *s.roots_.front();
    tree.clear();
    markTree(r, tree);
    for (SceneObject* t : tree) t->pendingDestroy_ = true;
    std::vector<Component*> comps;
    endHooks(r, comps);
    for (Component* c : comps)
      if (c->created_ && c->enabledState_) {
        c->enabledState_ = false;
        c->onDisable();
      }
    for (Component* c : comps)
      if (c->created_) {
        c->onDestroy();
        teardownComponent(*c);
        c->created_ = false;
      }
    // The tree is freed now: nothing queued may point into it any more.
    tree.clear();
    markTree(r, tree);
    forgetQueued(tree);
    // Hooks may have added roots; drop this one by identity.
    std::erase_if(s.roots_, [&r](const std::unique_ptr<SceneObject>& p) { return p.get() == &r; });
  }
  unloading_ = outer;
}

void World::forgetQueued(const std::vector<SceneObject*>& tree) {
  if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
  // Queued components are matched through owner_, so this has to run while the tree's objects and
  // components still exist.
  std::unordered_set<const SceneObject*> gone(tree.begin(), tree.end());
  std::erase_if(destroyQueue_, [&](SceneObject* o) { return gone.count(o) > 0; });
  std::erase_if(componentDestroyQueue_, [&](Component* c) { return gone.count(c->owner_) > 0; });
}

void World::loadSceneNow(const std::string& name) {
  auto it = sceneRegistry().find(name);
  // Checked again although loadScene has checked it, since the name may have been unregistered
  // between request and load. The current scene stays untouched in that case.
  if (it == sceneRegistry().end()) {
    Log::warning(fmt::format("scene \"{}\" is not registered; nothing loaded", name));
    return;
  }
  if (scenes_.empty()) scenes_.push_back(std::make_unique<Scene>("Persistent"));
  if (active_) {
    Scene* old = active_;
    // Cleared first, so that hooks run by the unload no longer see the old scene as the active
    // one.
    active_ = nullptr;
    unloadScene(*old);
    std::erase_if(scenes_, [old](const std::unique_ptr<Scene>& s) { return s.get() == old; });
    // The unload hooks may have destroyed objects elsewhere, such as in the persistent scene;
    // these go before the new scene is built.
    flushDestroyed();
  }
  scenes_.push_back(std::make_unique<Scene>(name));
  active_ = scenes_.back().get();

  // Build the whole scene first; then every component comes to life in creation order.
  ++building_;
  it->second(*active_);
  --building_;
  std::vector<Component*> queue = std::move(awakeQueue_);
  awakeQueue_.clear();
  for (size_t i = 0; i < queue.size(); ++i) {
    Component* c = queue[i];
    if (c && !c->isDestroyed()) bringComponentToLife(*c);
  }
  Log::info(fmt::format("scene \"{}\" loaded", name));
}

void World::stepAsyncLoads() {
  for (size_t i = 0; i < asyncLoads_.size();) {
    AsyncLoad& l = asyncLoads_[i];
    if (l.framesLeft > 0) {
      --l.framesLeft;
      // Starting from 4 frames, the steps report 0.225, 0.45, 0.675 and 0.9. The load itself
      // follows at the fifth step at the earliest, once activation is allowed.
      l.op->progress_ = 0.9f * (1.0f - static_cast<float>(l.framesLeft) / 4.0f);
      ++i;
      continue;
    }
    if (!l.op->allowSceneActivation) {
      l.op->progress_ = 0.9f;
      ++i;
      continue;
    }
    // Copied out before the erase, which invalidates `l`; the load may also add new entries to
    // asyncLoads_.
    std::shared_ptr<AsyncOperation> op = l.op;
    std::string name = l.name;
    asyncLoads_.erase(asyncLoads_.begin() + static_cast<std::ptrdiff_t>(i));
    loadSceneNow(name);
    op->progress_ = 1.0f;
    op->done_ = true;
  }
}

void SceneManager::registerScene(std::string name, SceneBuilder builder) {
  // Registering a name again replaces its earlier builder.
  sceneRegistry()[std::move(name)] = std::move(builder);
}

bool SceneManager::isRegistered(std::string_view name) {
  return sceneRegistry().count(std::string(name)) > 0;
}

void SceneManager::unregisterAll() { sceneRegistry().clear(); }

bool SceneManager::loadScene(std::string_view name) {
  if (!isRegistered(name)) {
    Log::warning(fmt::format("scene \"{}\" is not registered; nothing loaded", name));
    return false;
  }
  World& w = World::get();
  // There is one pending name, so of several requests within a frame the last wins. Outside a
  // frame the scene is loaded before this returns.
  if (w.inFrame_) w.pendingLoad_ = std::string(name);
  else w.loadSceneNow(std::string(name));
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
  if (!isRegistered(name)) {
    Log::warning(fmt::format("scene \"{}\" is not registered; nothing loaded", name));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  World::get().asyncLoads_.push_back({std::string(name), op, 4});
  return op;
}

Scene* SceneManager::activeScene() { return World::get().active_; }

Scene* SceneManager::persistentScene() {
  World& w = World::get();
  // Made on demand, and only while there are no scenes at all, which keeps it at the front.
  if (w.scenes_.empty()) w.scenes_.push_back(std::make_unique<Scene>("Persistent"));
  return w.scenes_.front().get();
}

void SceneManager::keepAcrossLoads(SceneObject& object) {
  if (object.parent()) {
    Log::warning(fmt::format("only root objects are kept across scene loads: \"{}\"", object.name()));
    return;
  }
  Scene* keep = persistentScene();
  Scene* from = object.scene_;
  if (!from || from == keep) return;
  for (auto it = from->roots_.begin(); it != from->roots_.end(); ++it)
    if (it->get() == &object) {
      // Only ownership moves: the object keeps its address and no lifecycle hook runs.
      std::unique_ptr<SceneObject> owned = std::move(*it);
      from->roots_.erase(it);
      owned->scene_ = keep;
      keep->roots_.push_back(std::move(owned));
      return;
    }
}

// ---------------------------------------------------------------------------------------
// Routines and delayed calls

RoutineHandle World::startRoutine(Component& owner, Routine r) {
  if (owner.isDestroyed() || !r.valid() || r.done()) return {};
  auto state = std::allocate_shared<RoutineState>(BlockAllocator<RoutineState>{});
  owner.scheduled_ = true;
  auto h = r.handle();
  h.promise().owner = &owner;
  // Stored before the first resume, so the routine can already be stopped from within. Recording
  // the current frame keeps runRoutines from resuming it again this frame, while a wait for the
  // end of this frame still works.
  routines_.push_back({&owner, std::move(r), state, Time::frameCount(), -1, false});
  ++routineDepth_;
  h.resume();
  --routineDepth_;
  if (h.done()) {
    state->done = true;
    // Found by its state and not by position, because the resumed code may have started routines
    // and grown the vector.
    for (auto& e : routines_)
      if (e.state == state) e.dead = true;
  }
  // Within a frame the dead entry waits for the sweep in runRoutines, which may be walking the
  // vector now.
  if (routineDepth_ == 0 && !inFrame_) {
    std::erase_if(routines_, [](const RoutineEntry& e) { return e.dead; });
  }
  return RoutineHandle(state);
}

void World::runRoutines(bool endOfFrame) {
  const int64_t frame = Time::frameCount();
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& e = routines_[i];
    if (e.dead) continue;
    if (e.owner->isDestroyed()) {  // ends at once, though the owner is freed at the end of the frame
      e.dead = true;
      e.state->done = true;
      continue;
    }
    auto h = e.routine.handle();
    auto& p = h.promise();
    bool ready = false;
    if (endOfFrame) {
      ready = p.wait == Routine::Wait::EndOfFrame && e.lastEndOfFrame != frame;
    } else if (e.lastFrame < frame) {
      switch (p.wait) {
        case Routine::Wait::None:
        case Routine::Wait::NextFrame: ready = true; break;
        case Routine::Wait::EndOfFrame: ready = false; break;
        // The small tolerance absorbs rounding, so a wait that ends exactly on this frame's time
        // is not put off to the next one.
        case Routine::Wait::Seconds: ready = Time::timeAsDouble() >= p.until - 1e-9; break;
        case Routine::Wait::RealSeconds: ready = Time::realtimeAsDouble() >= p.until - 1e-9; break;
        case Routine::Wait::Until: ready = !p.condition || p.condition(); break;
        case Routine::Wait::Child: ready = !p.child || p.child->done; break;
      }
    }
    if (!ready) continue;
    if (endOfFrame) e.lastEndOfFrame = frame;
    else e.lastFrame = frame;
    if (p.wait == Routine::Wait::Until) p.condition = nullptr;
    if (p.wait == Routine::Wait::Child) p.child.reset();
    // Reset before resuming, because the routine sets its next wait while it runs; if it sets
    // none, it continues on the next frame.
    p.wait = Routine::Wait::None;
    ++routineDepth_;
    h.resume();  // may start routines and grow the vector: `e` is not used after this
    --routineDepth_;
    if (h.done()) {
      RoutineEntry& ended = routines_[i];
      ended.state->done = true;
      ended.dead = true;
    }
  }
  if (routineDepth_ == 0) std::erase_if(routines_, [](const RoutineEntry& e) { return e.dead; });
}

void World::stopRoutinesOf(const Component& c) {
  for (auto& e : routines_)
    if (!e.dead && e.owner == &c) {
      e.dead = true;
      e.state->done = true;
    }
  // Frames are freed only when no routine is running (one may be stopping itself).
  if (routineDepth_ == 0) std::erase_if(routines_, [](const RoutineEntry& e) { return e.dead; });
}

void World::runInvokes() {
  const double now = Time::timeAsDouble();
  // Calls scheduled by the callbacks below lie past this bound and wait for the next frame at
  // least.
  const size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    InvokeEntry* e = invokes_[i].get();
    if (e->cancelled || e->due > now + 1e-9) continue;
    if (!e->owner || e->owner->isDestroyed()) {
      e->cancelled = true;
      continue;
    }
    // Moved on before the call: due 1.0 with period 0.5 becomes 1.5. A period of 0 repeats on
    // every frame.
    if (e->repeat) e->due = e->period > 0.0f ? e->due + e->period : now;
    else e->cancelled = true;
    e->fn();
    // With due 1.0, period 0.1 and now 2.0, the step above gives 1.1, still in the past, so the
    // next call is set to 2.1.
    if (e->repeat && e->period > 0.0f && e->due <= now) e->due = now + e->period;  // no catch-up bursts
  }
  // Finished entries go to the spares, their call and what it holds let go now.
  size_t kept = 0;
  for (size_t i = 0; i < invokes_.size(); ++i) {
    if (invokes_[i]->cancelled) {
      invokes_[i]->fn = nullptr;
      invokes_[i]->owner = nullptr;
      spareInvokes_.push_back(std::move(invokes_[i]));
    } else {
      if (kept != i) invokes_[kept] = std::move(invokes_[i]);
      ++kept;
    }
  }
  invokes_.resize(kept);
}

World::InvokeEntry& World::newInvoke() {
  if (spareInvokes_.empty()) return *invokes_.emplace_back(std::make_unique<InvokeEntry>());
  // A spare had only its call and owner cleared; the name, times and flags are those of its last
  // use, the cancelled flag included, so the caller must set them all.
  invokes_.push_back(std::move(spareInvokes_.back()));
  spareInvokes_.pop_back();
  return *invokes_.back();
}

void World::cancelInvokesOf(const Component& c, std::string_view name, bool all) {
  // Entries are only flagged here and swept in runInvokes, so a delayed call may cancel itself or
  // others while it runs. With `all` set the name is ignored.
  for (auto& e : invokes_)
    if (e->owner == &c && (all || e->name == name)) e->cancelled = true;
}

}  // namespace engine
