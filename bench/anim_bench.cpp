// Sampling and blending 20 animated rigs of 20 joints. The time of one iteration is one
// frame's animation step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr int kRigs = 20, kJoints = 20, kKeys = 12;

// Joints in four limbs of five below the root: "Limb0/Joint0/Joint1/...".
std::string jointPath(int j) {
  // Joint 7 gives "Limb1/Joint0/Joint1", and joint 5, the first of its limb, just "Limb1".
  // buildRig must create the same names and nesting, since the curves refer to joints by these
  // paths.
  std::string path = "Limb" + std::to_string(j / 5);
  for (int k = 0; k < j % 5; ++k) path += "/Joint" + std::to_string(k);
  return path;
}

std::shared_ptr<AnimationClip> makeClip(const char* name, float phase) {
  auto clip = std::make_shared<AnimationClip>(name);
  clip->setWrapMode(WrapMode::Loop);
  for (int j = 0; j < kJoints; ++j) {
    auto& rot = clip->addCurve(jointPath(j), CurveProperty::Rotation, Interpolation::Smooth);
    // The bound is inclusive, so 13 keys span t = 0 to 1. The sine's argument advances one full
    // turn between the first and last key, so the rotation meets itself where the clip loops.
    for (int k = 0; k <= kKeys; ++k) {
      const float t = static_cast<float>(k) / kKeys;
      rot.addKey(t, Quaternion::euler(30.0f * std::sin(6.2831853f * (t + phase) + j), 10.0f * j, 0));
    }
  }
  auto& hips = clip->addCurve("Limb0", CurveProperty::Position);
  for (int k = 0; k <= kKeys; ++k) hips.addKey(static_cast<float>(k) / kKeys, Vector3{0, 1.0f + 0.1f * k, 0});
  return clip;
}

// Four limbs, each with a chain of four joints below it, make the 20 nodes the curves name. Every
// rig is given the same two clip objects, so only the scene objects and Animation components
// multiply with the rig count.
void buildRig(int index, const std::shared_ptr<AnimationClip>& run, const std::shared_ptr<AnimationClip>& jump) {
  SceneObject& root = SceneObject::create("Rig" + std::to_string(index));
  for (int limb = 0; limb < 4; ++limb) {
    SceneObject* parent = &SceneObject::create("Limb" + std::to_string(limb), &root);
    for (int k = 0; k < 4; ++k) parent = &SceneObject::create("Joint" + std::to_string(k), parent);
  }
  auto& anim = root.addComponent<Animation>();
  anim.addClip(run);
  anim.addClip(jump);
  anim.play("Run");
}

// The library may call this several times with different iteration counts, so each call starts
// from an empty world; rigs left from an earlier call would share names with the new ones and
// confuse the lookup by name.
void BM_TwentyRigsOfTwentyJoints(benchmark::State& state) {
  Log::setEchoLevel(LogLevel::Error);
  World::reset();
  auto run = makeClip("Run", 0.0f), jump = makeClip("Jump", 0.5f);
  for (int r = 0; r < kRigs; ++r) buildRig(r, run, jump);
  const bool crossFading = state.range(0) != 0;
  int frame = 0;
  AnimationSystem::step(1.0f / 60.0f);  // binds the clips
  for (auto _ : state) {
    // Thirty steps of 1/60 s equal the 0.5 s fade, so a new fade begins as the last one is due to
    // end. Frame 0 fades from the starting "Run" to "Jump", frame 30 back to "Run", frame 60 to
    // "Jump" again.
    if (crossFading && frame % 30 == 0) {
      // Keep two states blending on every rig.
      for (int r = 0; r < kRigs; ++r) {
        auto* anim = SceneObject::find("Rig" + std::to_string(r))->getComponent<Animation>();
        anim->crossFade(frame % 60 == 0 ? "Jump" : "Run", 0.5f);
      }
    }
    AnimationSystem::step(1.0f / 60.0f);
    ++frame;
  }
  World::reset();
}
BENCHMARK(BM_TwentyRigsOfTwentyJoints)->Arg(0)->Arg(1)->ArgNames({"crossfading"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
