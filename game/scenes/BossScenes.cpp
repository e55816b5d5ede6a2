/*
 * Assembles the two boss actors from models, clips, particle effects and flight paths, and first
 * creates the templates they refer to. Parts that a model or clip file lacks are replaced by empty
 * objects or still clips, so the boss components find the names and timings they rely on. For each
 * boss the order is fixed: the model root, its animations and named parts, then the paths, and the
 * boss component last, which is then given its references. The templates live in the shared
 * library and are made only when absent, while the actors are new objects on each build.
 */
#include "game/scenes/BossScenes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Resources.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/BossSoundHandler.h"
#include "game/content/BossWeapon.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/ObstacleHitTrigger.h"
#include "game/content/Puffel.h"
#include "game/run/ControlPoint.h"
#include "game/run/DPath.h"
#include "game/run/EventPoint.h"
#include "game/scenes/BossPieces.h"

namespace game {

namespace {

// The name serves twice, as the file name below the clip folder and as the key the clip is played
// by. The length and wrap mode matter only when that file is missing.
struct ClipSpec {
  const char* name;
  float length;
  engine::WrapMode wrap;
};

using engine::WrapMode;

// The clips each animated part plays; the steps that wait for a clip need Once clips.
const std::vector<ClipSpec>& CruiserClips() {
  // Built on the first call and kept, so the returned reference stays valid for the rest of the
  // run.
  static const std::vector<ClipSpec> clips = [] {
    std::vector<ClipSpec> c = {
        {"IdleNormal", 2.0f, WrapMode::Loop},         {"IdleNormalToAttack", 0.8f, WrapMode::Once},
        {"IdleAttack", 1.5f, WrapMode::Loop},         {"IdleAttackToNormal", 0.8f, WrapMode::Once},
        {"RollerSpin", 1.5f, WrapMode::Once},         {"React", 0.4f, WrapMode::Once},
        {"TargetStart", 0.6f, WrapMode::Once},        {"TargetLoop", 1.0f, WrapMode::Loop},
        {"TargetEnd", 0.6f, WrapMode::Once},
    };
    return c;
  }();
  return clips;
}

// Six prefixes times three parts give 18 names, such as "KrellanCruiser_AtkLCStart". The middle is
// written C here, where the Attacks values use M.
const std::vector<std::string>& AttackClipNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const char* prefix : {"KrellanCruiser_AtkL", "KrellanCruiser_AtkC", "KrellanCruiser_AtkR", "KrellanCruiser_AtkLC",
                               "KrellanCruiser_AtkLR", "KrellanCruiser_AtkCR"})
      for (const char* part : {"Start", "Loop", "End"}) n.push_back(std::string(prefix) + part);
    return n;
  }();
  return names;
}

// The clip from "Animations/<folder>/<name>", or, when that is missing, a still clip of the
// expected length and wrap mode, so that the fight keeps its timing.
std::shared_ptr<engine::AnimationClip> LoadClip(const std::string& folder, const std::string& name, float length,
                                                WrapMode wrap) {
  auto clip = engine::Resources::load<engine::AnimationClip>("Animations/" + folder + "/" + name);
  if (clip) return clip;
  // The still clip has no curves, so it moves nothing but lasts as long as the real one would. A
  // step that waits for a Once clip to finish therefore still goes on.
  auto still = std::make_shared<engine::AnimationClip>();
  still->setName(name);
  still->setLength(length);
  still->setWrapMode(wrap);
  return still;
}

// Automatic play is off, so nothing moves until other code starts a clip. Clips are added under
// the name from the list, whatever name the loaded asset carries.
engine::Animation& AddAnimation(engine::SceneObject& o, const std::string& folder, const std::vector<ClipSpec>& clips) {
  auto& anim = o.addComponent<engine::Animation>();
  anim.setPlayAutomatically(false);
  for (const auto& c : clips) anim.addClip(LoadClip(folder, c.name, c.length, c.wrap), c.name);
  return anim;
}

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name, engine::Vector3 local = {}) {
  engine::SceneObject& o = engine::SceneObject::create(name, &parent);
  o.transform().setLocalPosition(local);
  return o;
}

// The object at the slash path below `root`, made (empty) where the model lacks it.
engine::SceneObject& Ensure(engine::SceneObject& root, std::string_view path) {
  engine::SceneObject* at = &root;
  size_t start = 0;
  // For "A/B" the first pass takes "A" and moves start to 2; the second finds no slash, takes "B"
  // up to the end and moves start to 4, past the size of 3, which ends the loop. Paths are written
  // without a leading or trailing slash, since either would add a step with an empty name.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string name(path.substr(start, end - start));
    engine::Transform* t = at->transform().find(name);
    at = t ? &t->sceneObject() : &engine::SceneObject::create(name, at);
    start = end + 1;
  }
  return *at;
}

// The model's objects as a new root of the scene, or an empty object of that name when the
// model file is missing (logged by the loader).
engine::SceneObject& ModelRoot(const char* family, const char* name) {
  auto model = engine::Model::load(std::string("Models/") + family + "/" + name);
  if (model->empty()) return engine::SceneObject::create(name);
  return model->instantiate(nullptr);
}

// Sets the values the effects share and returns the system, so that callers can add bursts,
// gravity or a radius. With a rate of 0 nothing is emitted until a burst is added. The cap of 200
// leaves room for the streams: 90 a second living 1.2 seconds is about 108 at once.
engine::ParticleSystem& AddEffect(engine::SceneObject& o, engine::Color start, engine::Color end, float speed,
                                  float lifetime, float size, float rate, float cone, bool loop) {
  auto& p = o.addComponent<engine::ParticleSystem>();
  p.startColor = start;
  p.endColor = end;
  p.startSpeed = speed;
  p.startLifetime = lifetime;
  p.startSize = size;
  p.emissionRate = rate;
  p.coneAngle = cone;
  p.loop = loop;
  p.duration = loop ? 1.0f : 0.6f;
  p.maxParticles = 200;
  return p;
}

// The end colour is the start colour with alpha 0, so the stream fades out without changing hue.
// Particles travel 90 * 1.2 = 108 units, close to the 120-unit length of the hit zone.
void BuildStreamTemplate(const char* name, engine::Color colour) {
  if (engine::TemplateLibrary::has(name)) return;
  engine::SceneObject& t = engine::TemplateLibrary::create(name);
  AddEffect(t, colour, engine::Color{colour.r, colour.g, colour.b, 0.0f}, 90.0f, 1.2f, 5.0f, 90.0f, 6.0f, true);
  auto& weapon = t.addComponent<BossWeapon>();
  // The deadly zone runs from the arm back along the stream, one lane wide.
  engine::SceneObject& zone = Child(t, "HitZone", {0.0f, 0.0f, 60.0f});
  // Centred 60 units along z and 120 long, the box covers 0 to 120 from the weapon's origin.
  auto& box = zone.addComponent<engine::BoxCollider>();
  box.setTrigger(true);
  box.setSize({12.0f, 12.0f, 120.0f});
  weapon.m_ObstacleHitTrigger = &zone.addComponent<ObstacleHitTrigger>();
  // The zone starts inactive, so a new stream can hit nothing until the zone is switched on.
  zone.setActive(false);
}

// Each template is guarded by its own test, so a later call adds nothing twice and a partly filled
// library is completed.
void BuildTemplatesOnce() {
  if (!engine::TemplateLibrary::has("Vosk")) {
    engine::SceneObject& vosk = engine::TemplateLibrary::create("Vosk");
    // A missing model leaves the figure empty, but the template and its clips are still made, so
    // the code that plays them finds them.
    if (auto model = engine::Model::load("Models/Bosses/Vosk"); !model->empty()) model->instantiate(&vosk);
    AddAnimation(vosk, "Vosk",
                 {{"BossIdle", 2.0f, WrapMode::Loop}, {"BossPressButton", 0.9f, WrapMode::Once}, {"BossReact", 0.5f, WrapMode::Once}});
  }
  if (!engine::TemplateLibrary::has("BossChargeUp")) {
    engine::SceneObject& t = engine::TemplateLibrary::create("BossChargeUp");
    // The negative speed draws the particles inwards: starting within a radius of 6, they cover 8
    // * 0.5 = 4 units before they fade.
    AddEffect(t, {1.0f, 0.95f, 0.5f, 1.0f}, {1.0f, 0.4f, 0.1f, 0.0f}, -8.0f, 0.5f, 3.0f, 60.0f, 180.0f, true).shapeRadius = 6.0f;
  }
  BuildStreamTemplate("BossFireStream", {1.0f, 0.45f, 0.1f, 1.0f});
  BuildStreamTemplate("BossIceStream", {0.7f, 0.9f, 1.0f, 1.0f});
  BuildStreamTemplate("BossWaterStream", {0.2f, 0.5f, 1.0f, 1.0f});
  if (!engine::TemplateLibrary::has("PuffelFlash")) {
    engine::SceneObject& t = engine::TemplateLibrary::create("PuffelFlash");
    // A soft white puff the balloon's size that swells as it fades.
    auto& p = AddEffect(t, {1, 1, 1, 1}, {1, 1, 0.6f, 0}, 0.0f, 0.3f, 22.0f, 0.0f, 180.0f, false);
    // Each puff grows from 22 to 22 * 1.7 = 37.4 units over its 0.3 seconds.
    p.endSizeFactor = 1.7f;
    p.bursts.push_back({0.0f, 3});
  }
  if (!engine::TemplateLibrary::has("PuffelBits")) {
    engine::SceneObject& t = engine::TemplateLibrary::create("PuffelBits");
    auto& p = AddEffect(t, {0.95f, 0.35f, 0.55f, 1}, {0.95f, 0.35f, 0.55f, 0}, 40.0f, 1.2f, 2.0f, 0.0f, 180.0f, false);
    // A bit thrown straight up at 40 slows to a stop after one second and falls for the last 0.2
    // of its life.
    p.gravity = {0.0f, -40.0f, 0.0f};
    p.bursts.push_back({0.0f, 40});
  }
}

struct PathEvent {
  const char* name;
  float time;  // curve parameter, 0 to 1
};

// A named path below the actor: its control points (in the actor's space, the actor not yet
// turned) and its event points; built before the actor's component, which finds its paths
// when it is made.
void AddPath(engine::SceneObject& actor, const char* name, float seconds, const std::vector<engine::Vector3>& points,
             const std::vector<PathEvent>& events = {}) {
  engine::SceneObject& path = engine::SceneObject::create(name, &actor);
  int n = 0;
  // The points are numbered from Point0 in the order of travel.
  for (const auto& p : points) Child(path, "Point" + std::to_string(n++), p).addComponent<ControlPoint>();
  // Events stay at the path's origin, because their place on the curve is given by the time and
  // not by a position.
  for (const auto& e : events) Child(path, e.name).addComponent<EventPoint>().m_Time = e.time;
  // The path component comes last, when its points and events are already in place below it.
  path.addComponent<DPath>().m_SecondsStartToFinish = seconds;
}

void BuildCruiser() {
  // Ahead of the runner and above the roofs, facing back at it.
  engine::SceneObject& boss = ModelRoot("Bosses", "KrellanCruiser");
  boss.transform().setPosition({0.0f, 16.0f, 115.0f});
  auto& anim = AddAnimation(boss, "KrellanCruiser", CruiserClips());
  // The names carry the wrap mode: those ending in "Loop" repeat, while the Start and End parts
  // play once.
  for (const auto& name : AttackClipNames()) {
    const bool loop = name.ends_with("Loop");
    anim.addClip(LoadClip("KrellanCruiser", name, loop ? 1.0f : 0.5f, loop ? WrapMode::Loop : WrapMode::Once), name);
  }
  const std::string main = "R:S:Root_Joint/R:S:Main_Joint";
  // The result is not needed here; the call just makes sure that the object exists under this
  // name.
  Ensure(boss, main + "/R:S:Upper_Joint/VoskParent");
  Ensure(boss, main + "/R:S:Target_Joint");
  engine::SceneObject& attachL = Ensure(boss, main + "/R:S:ArmL_Joint/StreamAttachL");
  engine::SceneObject& attachR = Ensure(boss, main + "/R:S:ArmR_Joint/StreamAttachR");
  for (const char* m : {"R:S:spinny", "R:S:FireMeshL", "R:S:FireMeshR", "R:S:IceMeshL", "R:S:IceMeshR", "R:S:WaterMeshL",
                        "R:S:WaterMeshR"})
    Ensure(boss, std::string("R:S:Mesh/") + m);
  auto& flash = AddEffect(Child(boss, "DeathFlash"), {1, 1, 0.9f, 1}, {1, 0.6f, 0.2f, 0}, 0.0f, 0.4f, 40.0f, 0.0f, 180.0f, false);
  flash.bursts.push_back({0.0f, 4});
  auto& poof = AddEffect(Child(boss, "DeathSmoke"), {0.35f, 0.35f, 0.38f, 0.9f}, {0.2f, 0.2f, 0.2f, 0}, 12.0f, 2.5f, 10.0f,
                         25.0f, 60.0f, true);
  // The upward pull makes the smoke rise instead of sinking.
  poof.gravity = {0.0f, 6.0f, 0.0f};

  // The points are offsets from the actor's place, so (0, 0, 0) is its fighting position. For an
  // unturned, unscaled actor at (0, 16, 115) the entry begins at (0, 106, 535) in the world.
  AddPath(boss, "Enter", 3.0f, {{0, 90, 420}, {30, 40, 200}, {0, 0, 0}});
  // This path begins 40 units nearer to the runner than the fighting position. Its event lies at
  // 0.9 of the curve, just before the cruiser is gone.
  AddPath(boss, "IntroTauntExit", 4.0f, {{0, -6, -40}, {60, 30, 120}, {160, 110, 480}}, {{"EndIntroTaunt", 0.9f}});
  AddPath(boss, "Exit", 4.0f, {{0, 0, 0}, {-90, 50, 180}, {-300, 160, 620}}, {{"EndKrellanCruiser", 0.93f}});
  // The references below are set after the component has been made, so code that runs while it is
  // being made cannot read them yet.
  auto& cruiser = boss.addComponent<KrellanCruiser>();
  cruiser.m_Malvorn = engine::TemplateLibrary::get("Vosk");
  cruiser.m_StreamAttachL = &attachL.transform();
  cruiser.m_StreamAttachR = &attachR.transform();
  cruiser.m_ChargeUpEffectsPrefab = engine::TemplateLibrary::get("BossChargeUp");
  cruiser.m_EmitterFireStreamPrefab = engine::TemplateLibrary::get("BossFireStream");
  cruiser.m_EmitterIceStreamPrefab = engine::TemplateLibrary::get("BossIceStream");
  cruiser.m_EmitterWaterStreamPrefab = engine::TemplateLibrary::get("BossWaterStream");
  cruiser.m_CruiserFlashSystem = &flash;
  cruiser.m_CruiserPoofSystem = &poof;

}

void BuildPuffel() {
  engine::SceneObject& boss = ModelRoot("Bosses", "Puffel");
  boss.transform().setPosition({0.0f, 30.0f, 100.0f});
  // The body, the target and the rope get an animation each, so their clips can run at the same
  // time without replacing one another.
  AddAnimation(Ensure(boss, "PuffelMesh"), "Puffel", {{"PuffelIdle", 3.0f, WrapMode::Loop}});
  engine::SceneObject& target = Ensure(boss, "PuffelMesh/TargetToShootAt");
  AddAnimation(target, "Puffel", {{"PuffelShowTarget", 0.6f, WrapMode::Once}});
  // The target is hidden until other code activates it.
  target.setActive(false);
  AddAnimation(Ensure(boss, "PuffelMesh/Rope"), "Puffel", {{"RopeSwing", 2.4f, WrapMode::Loop}});
  AddPath(boss, "EnterPath", 3.0f, {{0, 120, 420}, {-40, 50, 180}, {0, 0, 0}});
  // The approach starts where the entry path ends and brings the balloon 45 units nearer and 8
  // lower. The exit path starts from (0, 0, 0) again, not from the end of the approach.
  AddPath(boss, "MoveTowardsPlayerPath", 2.0f, {{0, 0, 0}, {0, -4, -22}, {0, -8, -45}});
  AddPath(boss, "ExitPath", 3.0f, {{0, 0, 0}, {40, 90, 160}, {80, 200, 500}});
  auto& puffel = boss.addComponent<Puffel>();
  puffel.particleSystemFlashPrefab = engine::TemplateLibrary::get("PuffelFlash");
  puffel.particleSystemBitsPrefab = engine::TemplateLibrary::get("PuffelBits");

}

}  // namespace

void BossScenes::buildTemplates() { BuildTemplatesOnce(); }

// The templates come first because both bosses fetch them by name. The lines returned for the
// piece triggers are dropped, as they have been logged already.
void BossScenes::buildGameplayObjects() {
  buildTemplates();
  BuildCruiser();
  BuildPuffel();
  engine::SceneObject::create("BossSoundHandler").addComponent<BossSoundHandler>();
  BossPieces::BuildFromResources();
}

}  // namespace game
