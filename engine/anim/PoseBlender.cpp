/*
 * Mixes weighted clip samples into one value per animated property and writes the results to
 * transforms or to stored floats. Binding a clip maps each of its curves to a shared Binding; add
 * queues contributions, and apply sorts them by layer, gathers them, writes the outcome and
 * empties the queue. Bindings, nodes and clip tables persist between frames and refer to each
 * other by index, so they are only valid together.
 */
#include "engine/anim/PoseBlender.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Into a kept buffer: a binding already made is found without allocating.
const std::string& keyOf(std::string_view path, CurveProperty p, std::string_view floatName) {
  // The next call on the same thread overwrites the returned string. bindingFor still uses it
  // after nodeFor, so nothing called in between may build another key.
  thread_local std::string k;
  k.assign(path);
  k += '\x1f';
  k += static_cast<char>('0' + static_cast<int>(p));
  k += floatName;
  return k;
}

// Joint names are short: a plain loop beats a library call here.
bool sameName(const std::string& a, const std::string& b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

Quaternion quat(const AnimationCurve::Value& v) { return {v[0], v[1], v[2], v[3]}; }
AnimationCurve::Value value(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace

// frame_ points into clips_, and bindings hold indices into nodes_, so they are emptied together.
// The captured rest values go too and are taken again on the next apply.
void PoseBlender::clear() {
  bindings_.clear();
  bindingIndex_.clear();
  clips_.clear();
  nodes_.clear();
  nodeIndex_.clear();
  frame_.clear();
  touched_.clear();
}

int PoseBlender::bindingFor(const AnimationCurve& curve) {
  const std::string& key = keyOf(curve.path(), curve.property(), curve.floatName());
  // Clips that drive the same property on the same path share one binding, which is what lets them
  // mix.
  if (auto it = bindingIndex_.find(key); it != bindingIndex_.end()) return it->second;
  Binding b;
  b.path = curve.path();
  b.node = nodeFor(b.path);
  b.property = curve.property();
  b.floatName = curve.floatName();
  bindings_.push_back(std::move(b));
  int idx = static_cast<int>(bindings_.size() - 1);
  bindingIndex_.emplace(key, idx);
  return idx;
}

void PoseBlender::prepare(const std::shared_ptr<AnimationClip>& clip) {
  if (!clip) return;
  bind(clip);
  // A binding enters touched_ at most once per apply, so this capacity spares apply from growing
  // it.
  touched_.reserve(bindings_.size());
}

PoseBlender::ClipBinding& PoseBlender::bind(const std::shared_ptr<AnimationClip>& clip) {
  auto it = clips_.find(clip.get());
  if (it != clips_.end() && it->second->clip == clip) return *it->second;
  auto cb = std::make_unique<ClipBinding>();
  cb->clip = clip;
  for (const AnimationCurve& c : clip->curves()) cb->bindings.push_back(bindingFor(c));
  cb->hints.assign(cb->bindings.size(), 0);
  // Entries are held by unique_ptr, so the pointers stored in frame_ survive growth of the map.
  auto& slot = clips_[clip.get()];
  slot = std::move(cb);
  return *slot;
}

void PoseBlender::add(const std::shared_ptr<AnimationClip>& clip, float time, float weight, int layer,
                      bool additive) {
  // Written as a negated test so that a NaN weight is dropped along with zero and negative ones.
  if (!clip || !(weight > 0.0f)) return;
  frame_.push_back({&bind(clip), time, weight, layer, additive});
}

void PoseBlender::closeLayer() {
  for (int i : touched_) {
    Binding& b = bindings_[static_cast<size_t>(i)];
    if (b.layerSum <= 0.0f) continue;
    // A layer takes at most what the higher ones left. If the top layer sums to 0.3, then 0.7
    // remains; a lower layer summing to 2 is scaled by 0.35 to fill it, and layers below that add
    // nothing.
    const float take = std::min(b.layerSum, b.remaining);
    const float scale = take / b.layerSum;
    for (int c = 0; c < 4; ++c) b.acc[c] += b.layerAcc[c] * scale;
    b.total += take;
    b.remaining -= take;
    b.layerSum = 0.0f;
    b.layerAcc = {0, 0, 0, 0};
  }
}

void PoseBlender::apply(Transform& root) {
  // A new count makes every node look up its object again, once, during this apply.
  ++applyCount_;
  // Highest layer first, keeping the order of addition within a layer (a handful of
  // entries: an insertion sort, which allocates nothing).
  for (size_t i = 1; i < frame_.size(); ++i) {
    const Contribution c = frame_[i];
    size_t j = i;
    for (; j > 0 && frame_[j - 1].layer < c.layer; --j) frame_[j] = frame_[j - 1];
    frame_[j] = c;
  }
  for (size_t i = 0; i < frame_.size(); ++i) {
    const Contribution& f = frame_[i];
    // The finished layer must be settled before the next one gathers into the same sums. The call
    // after the loop does this for the last.
    if (i > 0 && f.layer != frame_[i - 1].layer) closeLayer();
    const auto& curves = f.clip->clip->curves();
    for (size_t k = 0; k < curves.size(); ++k) {
      const AnimationCurve& curve = curves[k];
      if (curve.keyCount() == 0) continue;
      const int bi = f.clip->bindings[k];
      Binding& b = bindings_[static_cast<size_t>(bi)];
      if (!b.touched) {
        b.touched = true;
        b.acc = b.layerAcc = {0, 0, 0, 0};
        b.total = b.layerSum = 0.0f;
        b.remaining = 1.0f;
        b.hasAdditive = false;
        b.additive = b.property == CurveProperty::Rotation ? Value{0, 0, 0, 1} : Value{0, 0, 0, 0};
        touched_.push_back(bi);
      }
      Value v = curve.sample(f.time, f.clip->hints[k]);
      if (f.additive) {
        // An additive clip contributes only its change since time 0, scaled by weight. This sample
        // leaves the stored hint alone, so the search for playback time stays quick.
        Value first = curve.sample(0.0f);
        if (b.property == CurveProperty::Rotation) {
          Quaternion delta = quat(v) * Quaternion::inverse(quat(first));
          b.additive = value((Quaternion::slerp(Quaternion::identity(), delta, f.weight) * quat(b.additive)).normalized());
        } else {
          for (int c = 0; c < 4; ++c) b.additive[c] += (v[c] - first[c]) * f.weight;
        }
        b.hasAdditive = true;
        continue;
      }
      if (b.property == CurveProperty::Rotation) {
        // Average on one hemisphere: flip against what is already gathered.
        const Value& ref = b.total > 0.0f ? b.acc : b.layerAcc;
        if (ref[0] * v[0] + ref[1] * v[1] + ref[2] * v[2] + ref[3] * v[3] < 0.0f)
          for (float& c : v) c = -c;
      }
      for (int c = 0; c < 4; ++c) b.layerAcc[c] += v[c] * f.weight;
      b.layerSum += f.weight;
    }
  }
  closeLayer();

  for (int i : touched_) {
    Binding& b = bindings_[static_cast<size_t>(i)];
    b.touched = false;
    Transform* t = nullptr;
    if (b.property != CurveProperty::Float) {
      SceneObject* o = b.node < 0 ? &root.sceneObject() : resolve(b.node, root.sceneObject());
      t = o ? &o->transform() : nullptr;
      if (!t) {
        if (!b.missingLogged)
          Log::warning(fmt::format("Animation on \"{}\": no child \"{}\" to animate", root.sceneObject().name(), b.path));
        b.missingLogged = true;
        continue;
      }
    }
    // Taken before this binding's first write. Additive motion without a base builds on this value
    // each frame, not on the last result, so it doesn't pile up.
    if (!b.hasRest) {
      b.hasRest = true;
      switch (b.property) {
        case CurveProperty::Position: { Vector3 p = t->localPosition(); b.rest = {p.x, p.y, p.z, 0}; break; }
        case CurveProperty::Scale: { Vector3 s = t->localScale(); b.rest = {s.x, s.y, s.z, 0}; break; }
        case CurveProperty::Rotation: b.rest = value(t->localRotation()); break;
        case CurveProperty::Float: b.rest = {0, 0, 0, 0}; break;
      }
    }
    Value out = b.rest;
    if (b.total > 0.0f)
      for (int c = 0; c < 4; ++c) out[c] = b.acc[c] / b.total;
    else if (!b.hasAdditive)
      continue;
    if (b.hasAdditive) {
      if (b.property == CurveProperty::Rotation) out = value(quat(b.additive) * quat(out).normalized());
      else for (int c = 0; c < 4; ++c) out[c] += b.additive[c];
    }
    switch (b.property) {
      case CurveProperty::Position: t->setLocalPosition({out[0], out[1], out[2]}); break;
      case CurveProperty::Scale: t->setLocalScale({out[0], out[1], out[2]}); break;
      case CurveProperty::Rotation: t->setLocalRotation(quat(out)); break;
      // Floats have no transform; the value stays readable through floatValue until a later apply
      // replaces it.
      case CurveProperty::Float: b.current = out; b.hasCurrent = true; break;
    }
  }
  frame_.clear();
  touched_.clear();
}

int PoseBlender::nodeFor(std::string_view path) {
  if (path.empty()) return -1;
  if (auto it = nodeIndex_.find(path); it != nodeIndex_.end()) return it->second;
  const size_t slash = path.rfind('/');
  // For "a/b/c" this first makes nodes for "a" and "a/b", so siblings share their parents'
  // lookups. The parent index is fetched before push_back because the recursion itself appends.
  const int parent = slash == std::string_view::npos ? -1 : nodeFor(path.substr(0, slash));
  nodes_.push_back({parent, std::string(slash == std::string_view::npos ? path : path.substr(slash + 1))});
  const int idx = static_cast<int>(nodes_.size() - 1);
  nodeIndex_.emplace(std::string(path), idx);
  return idx;
}

SceneObject* PoseBlender::resolve(int index, SceneObject& root) {
  Node& n = nodes_[static_cast<size_t>(index)];
  // Failures are remembered as well: found is cleared before the search, so further curves on a
  // missing child return at once within this apply.
  if (n.resolvedIn == applyCount_) return n.found;
  n.resolvedIn = applyCount_;
  n.found = nullptr;
  SceneObject* parent = n.parent < 0 ? &root : resolve(n.parent, root);
  if (!parent) return nullptr;
  // Tries the child index that matched last time. The name is compared again because children may
  // have been reordered or replaced.
  if (n.hint < parent->childCount()) {
    SceneObject* c = parent->child(n.hint);
    if (!c->isDestroyed() && sameName(c->name(), n.name)) return n.found = c;
  }
  for (size_t i = 0; i < parent->childCount(); ++i) {
    SceneObject* c = parent->child(i);
    if (!c->isDestroyed() && sameName(c->name(), n.name)) {
      n.hint = i;
      return n.found = c;
    }
  }
  return nullptr;
}

float PoseBlender::floatValue(std::string_view name, std::string_view path, float fallback) const {
  auto it = bindingIndex_.find(keyOf(path, CurveProperty::Float, name));
  if (it == bindingIndex_.end()) return fallback;
  const Binding& b = bindings_[static_cast<size_t>(it->second)];
  // The fallback also applies while the curve is bound but no apply has produced a value.
  return b.hasCurrent ? b.current[0] : fallback;
}

}  // namespace engine
