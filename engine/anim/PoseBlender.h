#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/StringMap.h"

namespace engine {

class AnimationClip;
class SceneObject;
class Transform;

// Samples weighted clips and writes the blended pose into the transforms below a root,
// once a frame. The rules, per animated value (a transform channel or a named float):
//  - layers are taken from the highest down; a layer takes as much of the remaining
//    weight (starting at 1) as its states hold, and shares it by their weights;
//  - the result is the weighted average of what the layers took, so a value driven by
//    any state gets a full pose, even while that state fades in from nothing;
//  - additive contributions then add their change since the clip's first key, scaled by
//    their weight (rotations turn by their change), on top of the blend, or on top of the
//    value the transform had when it was first animated.
// Values that no contribution drives this frame are left alone.
class PoseBlender {
 public:
  // Binds a clip ahead of its first play (when it is added to its component), so that
  // playing it later allocates nothing.
  void prepare(const std::shared_ptr<AnimationClip>& clip);
  // Adds a clip sampled at `time` for this frame.
  void add(const std::shared_ptr<AnimationClip>& clip, float time, float weight, int layer, bool additive);
  // Blends what was added since the last apply into the transforms below `root`.
  void apply(Transform& root);
  // The blended value of a float curve (its path and name); `fallback` when none was ever set.
  float floatValue(std::string_view name, std::string_view path, float fallback) const;
  // Forgets the bound values (for a copy of the component).
  void clear();

 private:
  using Value = AnimationCurve::Value;
  struct Binding {
    std::string path;
    int node = -1;  // the path's node; -1: the root
    CurveProperty property;
    std::string floatName;
    Value rest{0, 0, 0, 0};
    bool hasRest = false;
    bool missingLogged = false;
    // Per-frame accumulation.
    Value acc{}, layerAcc{}, additive{0, 0, 0, 0};
    float total = 0.0f, layerSum = 0.0f, remaining = 1.0f;
    bool touched = false, hasAdditive = false;
    Value current{0, 0, 0, 0};
    bool hasCurrent = false;
  };
  struct ClipBinding {
    std::shared_ptr<AnimationClip> clip;
    std::vector<int> bindings;  // one per curve of the clip
    std::vector<size_t> hints;  // per curve: the key span found last time
  };
  struct Contribution {
    ClipBinding* clip;
    float time, weight;
    int layer;
    bool additive;
  };
  ClipBinding& bind(const std::shared_ptr<AnimationClip>& clip);
  int bindingFor(const AnimationCurve& curve);
  // One level of a path: its parent node (-1: the root) and its name. Bindings share
  // the nodes of common prefixes, so each level is looked up once a frame.
  struct Node {
    int parent;
    std::string name;
    size_t hint = 0;            // the child index where it was last found
    uint64_t resolvedIn = 0;    // the apply call whose lookup `found` holds
    SceneObject* found = nullptr;
  };
  int nodeFor(std::string_view path);
  // The object a node names below `root` in this apply call (the first child of that
  // name per level), nullptr when none.
  SceneObject* resolve(int node, SceneObject& root);
  void closeLayer();

  std::vector<Binding> bindings_;
  StringMap<int> bindingIndex_;
  std::unordered_map<const AnimationClip*, std::unique_ptr<ClipBinding>> clips_;
  std::vector<Contribution> frame_;
  std::vector<int> touched_;
  std::vector<Node> nodes_;
  StringMap<int> nodeIndex_;
  uint64_t applyCount_ = 0;
};

}  // namespace engine
