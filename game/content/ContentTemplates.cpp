/*
 * Turns a loaded ContentPack into dormant templates in the TemplateLibrary and hands the stretch
 * settings to the MiniGameManager. Data refers to data by name, so the stages run in dependency
 * order: obstacles, token groups and power-ups come first, then choosers, copied pieces, variants
 * and the sequences that point at them. BuildGameplay drives it: load, Build, trigger volumes on
 * certain pieces, then Configure. Names are resolved to raw pointers into the library, which makes
 * them valid only while those templates live. A name that fails to resolve is mostly noted in a
 * shared problem list, and the work goes on without it.
 */
#include "game/content/ContentTemplates.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Model.h"
#include "game/content/BabyHead.h"
#include "game/content/BabyHeadTrigger.h"
#include "game/content/DoubleScoreMultiplier.h"
#include "game/content/EagleTokenGroups.h"
#include "game/content/EvilInteriorBreakGlass.h"
#include "game/content/EvilInteriorFallingDoors.h"
#include "game/content/Fedora.h"
#include "game/content/InvincibilityPowerup.h"
#include "game/content/MiniGameManager.h"
#include "game/content/ObstacleHitTrigger.h"
#include "game/content/PippetLulo.h"
#include "game/content/PippetLuloTrigger.h"
#include "game/content/PowerUpChooser.h"
#include "game/content/PowerUpFeather.h"
#include "game/content/PowerUpMagneticTokens.h"
#include "game/content/RunDifficulty.h"
#include "game/content/StreamPlaneObstacleHitTrigger.h"
#include "game/content/Token.h"
#include "game/content/TreeFallTrigger.h"
#include "game/content/TriggerJumpOverBox.h"
#include "game/content/TriggerJumpOverKlankbot.h"
#include "game/content/TriggerObstacle.h"
#include "game/content/TriggerSlideUnderObstacle.h"
#include "game/content/TriggerSuperJump.h"
#include "game/content/TriggerTutorialDodgeLeft.h"
#include "game/content/TriggerTutorialDodgeRight.h"
#include "game/content/TriggerTutorialJump.h"
#include "game/content/TriggerTutorialSlide.h"
#include "game/content/TriggerVoskObstacle.h"
#include "game/content/VoskObstacle.h"
#include "game/content/WreckingBallObstacle.h"
#include "game/run/LaunchZorvin.h"
#include "game/run/Platform.h"
#include "game/run/PlatformSequence.h"
#include "game/run/TransitionFromHangGlide.h"
#include "game/run/TransitionToHangGlide.h"
#include "game/scenes/TrackKit.h"

namespace game {

namespace {

using engine::SceneObject;
using engine::TemplateLibrary;
using engine::Vector3;

// Shared by the helpers below and emptied at the start of Build, so messages from Configure and
// BuildGameplay add to those of the Build before them. Problems found while reading the files stay
// in ContentPack::problems and are not copied here.
std::vector<std::string> s_problems;
// Transition pieces live as dormant children of one holder template.
constexpr const char* kTransitionHolder = "ContentTransitionPieces";
// Choosers are children of one holder, looked up by FindChooser among its children, so a chooser
// may share a name with a library template without clashing.
constexpr const char* kChooserHolder = "ContentChoosers";

// Logging and recording is all it does; the caller still has to skip or fall back by itself.
void problem(const std::string& line) {
  engine::Log::warning("content: " + line);
  s_problems.push_back(line);
}

// Adds the drawn model under `o` (dormant with it).
void addModel(SceneObject& o, const std::string& model) {
  // An empty name means the object is meant to have no model, so it is not reported.
  if (model.empty()) return;
  auto m = engine::Model::load("Models/" + model);
  if (m->empty()) {
    problem("the model \"" + model + "\" is missing; \"" + o.name() + "\" is drawn without it");
    return;
  }
  // Instantiated as a child of the object, which lets buildObstacle find the model's parts by
  // searching below the root.
  m->instantiate(&o);
}

// Makes the box a trigger, so it reports contacts. The centre is in the frame of the object that
// carries the box, and an object may be given several boxes by repeated calls.
engine::BoxCollider& addVolume(SceneObject& o, const Vector3& center, const Vector3& size) {
  auto& box = o.addComponent<engine::BoxCollider>();
  box.setCenter(center);
  box.setSize(size);
  box.setTrigger(true);
  return box;
}

// Maps the authored kind to a component class. They share the Obstacle base, so the caller can
// fill the common fields through the returned reference. A kind not listed here becomes a plain
// Obstacle.
Obstacle& addObstacleComponent(SceneObject& o, const std::string& kind) {
  if (kind == "VoskObstacle") return o.addComponent<VoskObstacle>();
  if (kind == "WreckingBall") return o.addComponent<WreckingBallObstacle>();
  if (kind == "TriggerObstacle") return o.addComponent<TriggerObstacle>();
  if (kind == "TriggerVoskObstacle") return o.addComponent<TriggerVoskObstacle>();
  if (kind == "TreeFall") return o.addComponent<TreeFallTrigger>();
  if (kind == "FallingDoors") return o.addComponent<EvilInteriorFallingDoors>();
  if (kind == "TutorialLeft") return o.addComponent<TriggerTutorialDodgeLeft>();
  if (kind == "TutorialRight") return o.addComponent<TriggerTutorialDodgeRight>();
  if (kind == "TutorialJump") return o.addComponent<TriggerTutorialJump>();
  if (kind == "TutorialSlide") return o.addComponent<TriggerTutorialSlide>();
  return o.addComponent<Obstacle>();
}

// One template per figure, shared by the obstacles that name it. The template's name is what
// follows the first slash: "Pickups/Token" gives "Token", and a name with no slash is kept whole
// because npos + 1 wraps to 0. Models in different folders with the same remainder therefore share
// the template built first.
SceneObject* figureTemplate(const std::string& model) {
  if (model.empty()) return nullptr;
  const std::string name = model.substr(model.find('/') + 1);
  if (SceneObject* t = TemplateLibrary::get(name)) return t;
  SceneObject& t = TemplateLibrary::create(name);
  addModel(t, model);
  return &t;
}

// The clip "<name>" of an obstacle's model, from "Animations/Obstacles/<model>/".
std::shared_ptr<engine::AnimationClip> obstacleClip(const ContentPack::ObstacleKind& k, const std::string& name) {
  // Drops the folder as figureTemplate does: model "Pickups/Token" with clip "Idle" would load
  // "Animations/Obstacles/Token/Idle". The result is null when the clip is missing, and callers
  // must test for it.
  const std::string model = k.model.substr(k.model.find('/') + 1);
  auto clip = engine::Resources::load<engine::AnimationClip>("Animations/Obstacles/" + model + "/" + name);
  if (!clip) problem("the obstacle \"" + k.name + "\" has no clip \"" + name + "\"; it stays still");
  return clip;
}

// What moves an obstacle that reacts to the runner: a falling tree's animator with its
// "Falling" switch, or the clips that trigger obstacles and doors play by name.
void addMotion(SceneObject& root, const ContentPack::ObstacleKind& k) {
  if (k.model.empty()) return;
  if (k.kind == "TreeFall") {
    auto stand = obstacleClip(k, "Idle");
    auto fall = obstacleClip(k, "Fall");
    // The tree needs both clips; with one missing it gets no Animator at all instead of a state
    // without a clip.
    if (!stand || !fall) return;
    auto& anim = root.addComponent<engine::Animator>();
    anim.addState(TreeFallTrigger::kStandingState, stand);
    anim.addState("Falling", fall);
    anim.addBool("Falling");
    // One bool drives both directions: setting "Falling" leaves the standing state, and clearing
    // it brings the tree back upright, so the same object can fall again.
    anim.addTransition({TreeFallTrigger::kStandingState, "Falling", {{"Falling", engine::Animator::ConditionMode::If}}, 0.05f});
    anim.addTransition({"Falling", TreeFallTrigger::kStandingState, {{"Falling", engine::Animator::ConditionMode::IfNot}}, 0.0f});
    return;
  }
  // Only the three kinds below fill this list. For other kinds it stays empty, and they leave
  // without an Animation component.
  std::vector<std::string> names;
  if (k.kind == "TriggerObstacle" || k.kind == "TriggerVoskObstacle" || k.kind == "FallingDoors") {
    names = {"Idle"};
    names.insert(names.end(), k.animations.begin(), k.animations.end());
  }
  if (names.empty()) return;
  auto& anim = root.addComponent<engine::Animation>();
  // The clips must wait for a contact to play them by name, not start when the obstacle appears.
  anim.setPlayAutomatically(false);
  std::shared_ptr<engine::AnimationClip> last;
  // After the loop, "last" is the last clip that loaded, not the last one named. With Idle, A and
  // B where B is missing, it holds A; if none loaded it is null.
  for (const auto& n : names)
    if (auto c = obstacleClip(k, n)) anim.addClip(last = c, n);
  // Without a list of its own, a contact plays "OneShot": the model's, or its last clip.
  if (k.animations.empty() || k.kind == "TriggerVoskObstacle") {
    const std::string model = k.model.substr(k.model.find('/') + 1);
    // Loaded directly and not through obstacleClip, because a model without a "OneShot" is normal
    // and should give no problem message. With no list of its own and no "OneShot" file, the only
    // clip is Idle, so Idle is registered a second time under the name "OneShot".
    auto oneShot = engine::Resources::load<engine::AnimationClip>("Animations/Obstacles/" + model + "/OneShot");
    if (oneShot || last) anim.addClip(oneShot ? oneShot : last, "OneShot");
  }
}

// Builds one template: component, common fields, model, motion, then volumes. A template that
// already exists is left as it is, so calling Build again adds no second set of volumes, but
// changed values in the pack do not reach it either.
void buildObstacle(const ContentPack::ObstacleKind& k) {
  if (SceneObject* t = TemplateLibrary::get(k.name)) {
    if (!t->getComponent<Obstacle>()) problem("the obstacle name "" + k.name + "" is taken by another template; it is left out");
    return;
  }
  SceneObject& root = TemplateLibrary::create(k.name);
  Obstacle& o = addObstacleComponent(root, k.kind);
  o.m_LaneType = k.laneType;
  o.m_ObstacleType = k.obstacleType;
  o.m_LaneDisallowList = k.laneDisallow;
  o.m_SpawnFrequencyType = k.frequency;
  o.m_IgnoreMeCount = k.ignoreMeCount;
  // Derived, not authored: a kind with at least one entry in offsetsY is a scaffold, and an empty
  // list means it is not.
  o.m_IsScaffold = k.IsScaffold();
  o.m_OffsetsY = k.offsetsY;
  o.m_IsRamp = k.ramp;
  o.m_RampAngle = k.rampAngle;
  o.m_IsPartialScaffold = k.partial;
  o.m_PartialScaffoldOffset = k.partialOffset;
  o.m_IsEndCap = k.endCap;
  o.m_SoundClipName = k.clip;
  o.m_SoundClipTimerOffset = k.clipDelay;
  // The casts look at the component actually added, so the extra fields are filled only on the
  // classes that have them.
  if (auto* t = dynamic_cast<TriggerObstacle*>(&o)) t->m_AnimationList = k.animations;
  if (auto* v = dynamic_cast<VoskObstacle*>(&o)) v->m_Malvorn = figureTemplate(k.figure);
  if (auto* v = dynamic_cast<TriggerVoskObstacle*>(&o)) {
    v->m_Malvorn = figureTemplate(k.figure);
    v->m_VoskStand = figureTemplate(k.stand);
  }
  // Must come before the volumes: a volume with a part is attached to a node of this model, and
  // the search for it would fail on a root with no model yet.
  addModel(root, k.model);
  addMotion(root, k);
  // Counts child volumes only, giving each a distinct name. Roles trigger, deadly, deadly,
  // slideUnder make children "deadly0", "deadly1" and "slideUnder2".
  int n = 0;
  for (const auto& v : k.volumes) {
    // The volume that arms the obstacle belongs to the obstacle's own object, which hears its
    // contacts; the others are children that carry what a contact with them means.
    if (v.role == "trigger") {
      addVolume(root, v.center, v.size);
      continue;
    }
    SceneObject& child = SceneObject::create(v.role + std::to_string(n++), &root);
    // The box is set while the child still sits directly under the root, so the centre is read in
    // the obstacle's frame. The move to a part comes after this.
    addVolume(child, v.center, v.size);
    // A volume on a moving part goes where the part goes: a door that has not fallen yet
    // leaves the way under it open.
    if (!v.part.empty()) {
      if (engine::Transform* part = root.transform().findDeep(v.part)) child.transform().setParent(part, true);
      else problem("the obstacle \"" + k.name + "\" has no part \"" + v.part + "\" for its " + v.role + " volume; it stays still");
    }
    // The role decides which component gives the contact its meaning. Only a deadly volume takes
    // the authored tag, and a role outside this chain leaves a bare trigger box.
    if (v.role == "deadly") {
      auto& hit = child.addComponent<ObstacleHitTrigger>();
      hit.m_RunnerResponse = v.fall ? ObstacleHitTrigger::RunnerResponse::Fall : ObstacleHitTrigger::RunnerResponse::Collide;
      // Without an authored distance, both fields keep the component's own defaults.
      if (v.deathPlacement) {
        hit.m_ShouldUseDeathPlacementDistance = true;
        hit.m_DeathPlacementDistance = *v.deathPlacement;
      }
      child.setTag(v.tag);
    } else if (v.role == "jumpOverBox") {
      child.addComponent<TriggerJumpOverBox>();
    } else if (v.role == "jumpOverBot") {
      child.addComponent<TriggerJumpOverKlankbot>();
    } else if (v.role == "slideUnder") {
      child.addComponent<TriggerSlideUnderObstacle>();
    } else if (v.role == "superJump") {
      child.addComponent<TriggerSuperJump>().m_JumpBoostFactor = v.boost;
    } else if (v.role == "window") {
      child.addComponent<EvilInteriorBreakGlass>();
    } else if (v.role == "stream") {
      child.addComponent<StreamPlaneObstacleHitTrigger>();
    }
  }
}

// Builds a group root with one child per token. As with obstacles, an existing template of that
// name wins over the pack's entry.
void buildTokenGroup(const ContentPack& pack, const ContentPack::TokenGroupKind& g) {
  if (TemplateLibrary::has(g.name)) return;
  SceneObject& root = TemplateLibrary::create(g.name);
  // Height stays in world units, but depth is stored as a share of the piece's length: an offset.z
  // of half kNominalPieceLength becomes 0.5.
  root.transform().setPosition({0.0f, g.offset.y, g.offset.z / ContentTemplates::kNominalPieceLength});
  auto& group = root.addComponent<TokenGroup>();
  group.m_Probability = g.probability;
  group.m_WeavyPathElements = g.weave;
  for (size_t i = 0; i < g.tokens.size(); ++i) {
    SceneObject& t = SceneObject::create("Token" + std::to_string(i), &root);
    t.transform().setLocalPosition(g.tokens[i]);
    addModel(t, pack.tokenModel);
    // The group lists its own children in file order, so an index into m_Tokens matches the index
    // in the pack's token list.
    group.m_Tokens.push_back(&t.addComponent<Token>());
  }
}

// Works like addObstacleComponent: a kind that matches none of the names becomes a PowerUpFeather.
PowerUp& addPowerUpComponent(SceneObject& o, const std::string& kind) {
  if (kind == "Fedora") return o.addComponent<Fedora>();
  if (kind == "DoubleScoreMultiplier") return o.addComponent<DoubleScoreMultiplier>();
  if (kind == "InvincibilityPowerup") return o.addComponent<InvincibilityPowerup>();
  if (kind == "PowerUpMagneticTokens") return o.addComponent<PowerUpMagneticTokens>();
  return o.addComponent<PowerUpFeather>();
}

// Finds or creates, so repeated builds gather their children under the same holder.
SceneObject& holder(const char* name) {
  if (SceneObject* h = TemplateLibrary::get(name)) return *h;
  return TemplateLibrary::create(name);
}

// A trigger volume on a piece at a depth given as a share of its length: a child that undoes
// the piece's length and width scale.
SceneObject& pieceVolume(Platform& piece, const char* name, float depth = 0.3f) {
  SceneObject& root = piece.sceneObject();
  SceneObject& o = SceneObject::create(name, &root);
  const Vector3 s = root.transform().localScale();
  // The inverse scale keeps the box in world units. On a piece scaled by 200 along z, the child's
  // z scale is 0.005, and a depth of 6 stays 6 * 0.005 * 200 = 6. This requires a nonzero piece
  // scale on each axis.
  o.transform().setLocalScale({1.0f / s.x, 1.0f / s.y, 1.0f / s.z});
  // The position, unlike the box, is still scaled by the piece: depth 0.3 on a z scale of 200 lies
  // 60 units from the piece's origin.
  o.transform().setLocalPosition({0.0f, 0.0f, depth});
  // A centre at 6 with a height of 12 puts the box from 0 to 12 above the piece's origin; across,
  // it reaches 30 to each side.
  addVolume(o, {0.0f, 6.0f, 0.0f}, {60.0f, 12.0f, 6.0f});
  return o;
}

// An index by name of the copies under the transition holder, variants included. It does not own
// them, so the pointers go stale when the library is cleared. The transparent comparator allows
// lookup by string_view without making a string.
std::map<std::string, Platform*, std::less<>>& transitionPieces() {
  static std::map<std::string, Platform*, std::less<>> m;
  return m;
}

void buildTransitionPiece(const ContentPack::TransitionPiece& tp) {
  auto& known = transitionPieces();
  if (auto it = known.find(tp.name); it != known.end() && it->second) return;
  // The model piece may itself be a transition piece, but only one listed earlier, since the
  // pieces are built in file order.
  Platform* like = ContentTemplates::FindPiece(tp.like);
  if (!like) {
    problem("the transition piece \"" + tp.name + "\" is like \"" + tp.like + "\", which is no piece; it is left out");
    return;
  }
  SceneObject* copy = SceneObject::instantiate(like->sceneObject(), &holder(kTransitionHolder));
  copy->setName(tp.name);
  Platform* piece = copy->getComponent<Platform>();
  // Recorded before the links are resolved, so a piece can link to itself. A link to a transition
  // piece later in the file is not found on a first build.
  known[tp.name] = piece;
  // A piece without links of its own keeps those copied from its model. Otherwise its list
  // replaces both kinds of copied link, platforms and sequences.
  if (tp.links.empty()) return;
  piece->m_LinkToPlatformList.clear();
  piece->m_LinkToSequenceList.clear();
  for (const auto& l : tp.links)
    if (Platform* p = ContentTemplates::FindPiece(l)) piece->m_LinkToPlatformList.push_back(p);
    else problem("the transition piece \"" + tp.name + "\" links to \"" + l + "\", which is no piece");
}

// A harder copy of a piece: it joins every link list that holds its model piece.
void buildVariant(const ContentPack::PieceVariant& v) {
  // An existing variant is not copied again, but unlike a transition piece it still gets its
  // difficulty, weight and links refreshed on each build.
  auto& known = transitionPieces();
  Platform* piece = nullptr;
  if (auto it = known.find(v.name); it != known.end() && it->second) {
    piece = it->second;
  } else {
    Platform* like = ContentTemplates::FindPiece(v.like);
    if (!like) {
      problem("the variant \"" + v.name + "\" is like \"" + v.like + "\", which is no piece; it is left out");
      return;
    }
    SceneObject* copy = SceneObject::instantiate(like->sceneObject(), &holder(kTransitionHolder));
    copy->setName(v.name);
    piece = copy->getComponent<Platform>();
    known[v.name] = piece;
  }
  // The authored number is used directly as the enum value, so 2 means Hard; reordering the enum
  // would change the meaning of the data.
  piece->m_PlatformDifficulty = static_cast<Platform::PlatformDifficulty>(v.difficulty);
  piece->m_SelectMeWeight = v.weight;
  Platform* like = ContentTemplates::FindPiece(v.like);
  // A copy, so adding the transition pieces and variants leaves the kit's own list alone. The
  // variant is among them: if its model links to itself, the variant inherits that link and also
  // gains one to itself.
  std::vector<Platform*> all = TrackKit::Current().pieces;
  for (const auto& [name, p] : known) all.push_back(p);
  for (Platform* p : all) {
    if (!p) continue;
    auto& links = p->m_LinkToPlatformList;
    const bool hasLike = std::find(links.begin(), links.end(), like) != links.end();
    // The second search keeps the variant from being added to the same list again when Build runs
    // more than once.
    if (hasLike && std::find(links.begin(), links.end(), piece) == links.end()) links.push_back(piece);
  }
}

// Replaces the sequences of one piece with the pack's. It needs obstacles, token groups, choosers
// and copied pieces to exist already, since it stores pointers to them.
void fillSelector(const ContentPack& pack, const ContentPack::Selector& s) {
  Platform* piece = ContentTemplates::FindPiece(s.piece);
  if (!piece) {
    problem("sequences for \"" + s.piece + "\", which is no piece, are left out");
    return;
  }
  ObstacleSelector* sel = piece->sceneObject().getComponent<ObstacleSelector>();
  if (!sel) sel = &piece->sceneObject().addComponent<ObstacleSelector>();
  sel->m_SequenceProbability = s.sequenceProbability;
  sel->m_DontShuffleSequences = s.dontShuffle;
  // The pack can switch this on but not off: a piece that already plays all its sequences keeps
  // doing so.
  sel->m_ShouldPlayAllSequences = sel->m_ShouldPlayAllSequences || s.playAll;
  // Cleared so that a rebuild does not append the same sequences again. It also means that if two
  // selectors name one piece, the later one's sequences remain.
  sel->m_ObstacleSequence.clear();
  // An empty name and an unknown one both give null; the caller tells them apart, because an empty
  // lane is normal and only a wrong name is reported.
  auto obstacle = [](const std::string& n) -> Obstacle* {
    SceneObject* t = n.empty() ? nullptr : TemplateLibrary::get(n);
    return t ? t->getComponent<Obstacle>() : nullptr;
  };
  for (const auto& seq : s.sequences) {
    ObstacleSelector::ObstacleSequence out;
    out.m_Name = seq.name;
    for (const auto& t : seq.tuples) {
      ObstacleSelector::ObstacleTuple tuple;
      // The order must match the lanes array of the pack's Tuple: left, middle, right.
      ObstacleSelector::ObstacleSpecs* specs[3] = {&tuple.m_Left, &tuple.m_Middle, &tuple.m_Right};
      for (size_t l = 0; l < 3; ++l) {
        const ContentPack::LaneSpec& lane = t.lanes[l];
        ObstacleSelector::ObstacleSpecs& spec = *specs[l];
        spec.m_Obstacle = obstacle(lane.obstacle);
        if (!lane.obstacle.empty() && !spec.m_Obstacle)
          problem("\"" + s.piece + "\" " + seq.name + ": no obstacle \"" + lane.obstacle + "\"");
        spec.m_ScaffoldLevel = lane.level;
        spec.m_OffsetZ = lane.z;
        if (!lane.tokens.empty()) {
          SceneObject* g = TemplateLibrary::get(lane.tokens);
          spec.m_TokenGroup = g ? g->getComponent<TokenGroup>() : nullptr;
          if (!spec.m_TokenGroup) problem("\"" + s.piece + "\" " + seq.name + ": no token group \"" + lane.tokens + "\"");
        }
        if (!lane.powerUp.empty()) {
          spec.m_PowerUpChooser = ContentTemplates::FindChooser(lane.powerUp);
          if (!spec.m_PowerUpChooser) problem("\"" + s.piece + "\" " + seq.name + ": no chooser \"" + lane.powerUp + "\"");
        }
      }
      // Added even when a name in it was not found: the lane just lacks that item, and the other
      // lanes and the tuple's place in the sequence are kept.
      out.m_ObstacleTuple.push_back(tuple);
    }
    sel->m_ObstacleSequence.push_back(std::move(out));
  }
  (void)pack;
}

// Converts the authored order, as the runner meets it, into the reversed order of
// PlatformSequence. An empty transition gives a result with no sequence set.
MiniGameManager::MiniGameMap::ToSequence toSequence(const ContentPack::Transition& t, const std::string& where) {
  MiniGameManager::MiniGameMap::ToSequence out;
  if (t.empty()) return out;
  auto seq = std::make_shared<PlatformSequence>();
  seq->m_SequenceName = where;
  // Tuples are placed last entry first: the piece met last, the awaited one, is entry 0.
  for (auto it = t.steps.rbegin(); it != t.steps.rend(); ++it) {
    // Walking backwards turns steps A, B, C into entries C, B, A, so the awaited piece C lands at
    // index 0.
    PlatformSequence::PlatformTuple tuple;
    if (it->group.empty()) {
      tuple.m_Platform = ContentTemplates::FindPiece(it->piece);
      if (!tuple.m_Platform) {
        problem(where + ": no piece \"" + it->piece + "\"; the transition is left out");
        // One missing single piece drops the whole transition, not just the step, so no sequence
        // with a gap is returned.
        return {};
      }
    } else {
      tuple.m_ShouldSelectFromGroup = true;
      // Unknown names in a group are passed over, and the first piece that was found also goes
      // into m_Platform.
      for (const auto& n : it->group)
        if (Platform* p = ContentTemplates::FindPiece(n)) tuple.m_Platforms.push_back(p);
      tuple.m_Platform = tuple.m_Platforms.empty() ? nullptr : tuple.m_Platforms.front();
    }
    seq->m_PlatformSequence.push_back(tuple);
  }
  // The count is a separate field from the vector, so it is set once the loop has added its last
  // entry and the two agree.
  seq->m_PlatformSequenceCount = static_cast<int32_t>(seq->m_PlatformSequence.size());
  out.m_TransitionSequence = std::move(seq);
  return out;
}

}  // namespace

// Returns the live list, not a copy: the next Build empties it under anyone still holding the
// reference.
const std::vector<std::string>& ContentTemplates::Problems() { return s_problems; }

// Copied pieces take precedence over a library template of the same name. The result is null if
// the name is unknown or its template has no Platform.
Platform* ContentTemplates::FindPiece(std::string_view name) {
  auto& known = transitionPieces();
  if (auto it = known.find(name); it != known.end()) {
    // The holder may have been cleared with the library; then the record is stale.
    if (TemplateLibrary::get(kTransitionHolder)) return it->second;
    // The holder's absence makes every record stale, not just this one, so the whole index goes
    // and the lookup falls through to the library.
    known.clear();
  }
  SceneObject* t = TemplateLibrary::get(name);
  return t ? t->getComponent<Platform>() : nullptr;
}

// Null until Build has made the holder, and null for a name that is not under it.
PowerUpChooser* ContentTemplates::FindChooser(std::string_view name) {
  SceneObject* h = TemplateLibrary::get(kChooserHolder);
  if (!h) return nullptr;
  engine::Transform* c = h->transform().find(name);
  return c ? c->sceneObject().getComponent<PowerUpChooser>() : nullptr;
}

void ContentTemplates::Build(const ContentPack& pack) {
  s_problems.clear();
  // buildTransitionPiece and buildVariant read the index directly, without FindPiece's check of
  // the holder. Stale entries have to go here, or those two would take dead pointers for pieces
  // already built.
  if (!TemplateLibrary::get(kTransitionHolder)) transitionPieces().clear();
  for (const auto& k : pack.obstacles) buildObstacle(k);
  for (const auto& g : pack.tokenGroups) buildTokenGroup(pack, g);
  for (const auto& p : pack.powerUps) {
    if (TemplateLibrary::has(p.name)) continue;
    SceneObject& t = TemplateLibrary::create(p.name);
    // The height is kept in the template's own position, not in the model child.
    t.transform().setPosition({0.0f, p.height, 0.0f});
    addPowerUpComponent(t, p.kind);
    addModel(t, p.model);
  }
  // Choosers come after the power-ups because their lists hold pointers to the templates just
  // made.
  SceneObject& choosers = holder(kChooserHolder);
  for (const auto& c : pack.choosers) {
    if (FindChooser(c.name)) continue;
    auto& chooser = SceneObject::create(c.name, &choosers).addComponent<PowerUpChooser>();
    // A name listed twice is added twice, as nothing here removes duplicates.
    for (const auto& n : c.list) {
      SceneObject* t = TemplateLibrary::get(n);
      if (PowerUp* p = t ? t->getComponent<PowerUp>() : nullptr) chooser.m_PowerUpList.push_back(p);
      else problem("the chooser \"" + c.name + "\" names \"" + n + "\", which is no power-up");
    }
  }

  // The bonus characters and the volumes that bring them.
  if (!TemplateLibrary::has("BabyHead")) {
    SceneObject& t = TemplateLibrary::create("BabyHead");
    auto& head = t.addComponent<BabyHead>();
    head.m_BabyDuration = pack.bonus.babyDuration;
    // Half of the clip's length: the default of 6 gives 3.
    head.m_HalfAnimationLength = pack.bonus.babyClipLength * 0.5f;
    // Resolved here, so the choosers above must already be built.
    head.m_PowerUpChooser = FindChooser(pack.babyHeadChooser);
    addModel(t, pack.bonus.babyModel);
  }
  if (!TemplateLibrary::has("ToyDuck")) {
    SceneObject& t = TemplateLibrary::create("ToyDuck");
    t.addComponent<PippetLulo>().m_PippetDuration = pack.bonus.duckDuration;
    addModel(t, pack.bonus.duckModel);
  }

  // Pieces first, then variants, then sequences: a variant must enter the link lists of transition
  // pieces, and sequences may be meant for either kind of copy.
  for (const auto& tp : pack.miniGames.transitionPieces) buildTransitionPiece(tp);
  for (const auto& v : pack.variants) buildVariant(v);
  for (const auto& s : pack.selectors) fillSelector(pack, s);
}

// Copies the stretch settings into the manager. Build must have run, because start pieces and
// transitions are looked up by name.
void ContentTemplates::Configure(const ContentPack& pack, MiniGameManager& manager) {
  const auto& m = pack.miniGames;
  for (int i = 0; i < ContentPack::kMiniGames; ++i) {
    manager.m_DistanceToNextMiniGameMin[static_cast<size_t>(i)] = m.stretchMetres[static_cast<size_t>(i)][0];
    manager.m_DistanceToNextMiniGameMax[static_cast<size_t>(i)] = m.stretchMetres[static_cast<size_t>(i)][1];
  }
  manager.m_EagleSpawnDisallowDistance = m.eagleDisallowMetres;
  manager.m_TransitionWaitLimit = m.transitionWaitMetres;
  // A start piece that is not found leaves the manager's present one in place instead of setting
  // null.
  if (Platform* p = FindPiece(m.startTutorial)) manager.m_TutorialStartPlatform = p;
  if (Platform* p = FindPiece(m.startNormal)) manager.m_MiniGameStartPlatform = p;
  if (Platform* p = FindPiece(m.startBabyHead)) manager.m_BabyHeadStartPlatform = p;
  for (int p = 0; p < ContentPack::kMiniGames; ++p) {
    const std::string prev = MiniGameManager::NameOf(static_cast<MiniGameManager::MiniGameNames>(p));
    for (int n = 0; n < ContentPack::kMiniGames; ++n) {
      const std::string next = MiniGameManager::NameOf(static_cast<MiniGameManager::MiniGameNames>(n));
      // Each pair is assigned, even when the pack has no transition for it, so an earlier sequence
      // for that pair does not linger.
      manager.m_MiniGameMap[static_cast<size_t>(p)].m_To[static_cast<size_t>(n)] =
          toSequence(m.transitions[static_cast<size_t>(p)][static_cast<size_t>(n)], prev + " to " + next);
    }
    manager.m_BabyHeadToRoof.m_To[static_cast<size_t>(p)] = toSequence(m.babyHeadToRoof[static_cast<size_t>(p)], prev + " to Rooftop with the baby head");
    // Here p is the stretch being entered, not the one being left, so "prev" names the destination
    // in this label.
    manager.m_RoofPippetToOthers.m_To[static_cast<size_t>(p)] =
        toSequence(m.roofPippetToOthers[static_cast<size_t>(p)], "Rooftop to " + prev + " with the toy duck");
  }
}

void ContentTemplates::BuildGameplay() {
  // Local to this call, so whatever the game needs later must be copied or resolved to templates
  // before the end.
  const ContentPack pack = ContentPack::Load();
  Build(pack);
  // The pieces that bring the bonus characters.
  SceneObject* head = TemplateLibrary::get("BabyHead");
  SceneObject* duck = TemplateLibrary::get("ToyDuck");
  // The check for an existing trigger keeps a second call from adding another volume to the same
  // piece.
  for (const char* name : {"BabyHeadRoof", "StartBabyHead"})
    if (Platform* p = FindPiece(name); p && head && !p->sceneObject().getComponentInChildren<BabyHeadTrigger>(true))
      pieceVolume(*p, "BabyHeadTrigger").addComponent<BabyHeadTrigger>().m_BabyHeadToSpawn = head;
  if (Platform* p = FindPiece("PippetRoof"); p && duck && !p->sceneObject().getComponentInChildren<PippetLuloTrigger>(true))
    pieceVolume(*p, "PippetLuloTrigger").addComponent<PippetLuloTrigger>().m_PippetToSpawn = duck;

  // The volumes that start and launch the hang-glide stretch.
  for (const auto& st : pack.miniGames.stretchTriggers) {
    Platform* p = FindPiece(st.piece);
    if (!p) {
      problem("the stretch trigger " + st.kind + " is on \"" + st.piece + "\", which is no piece; it is left out");
      continue;
    }
    bool placed = false;
    // pieceVolume names the child after the kind, so the name shows whether it is already there. A
    // piece thus holds one trigger per kind, and a second entry differing only in z is ignored.
    for (size_t i = 0; i < p->sceneObject().childCount(); ++i) placed = placed || p->sceneObject().child(i)->name() == st.kind;
    if (placed) continue;
    // The authored z is a distance, while pieceVolume wants a share: a quarter of
    // kNominalPieceLength becomes 0.25.
    SceneObject& o = pieceVolume(*p, st.kind.c_str(), st.z / kNominalPieceLength);
    if (st.kind == "LaunchZorvin") o.addComponent<LaunchZorvin>();
    else if (st.kind == "TransitionToHangGlide") o.addComponent<TransitionToHangGlide>();
    else o.addComponent<TransitionFromHangGlide>();
  }

  // A manager already present is kept and configured again; a new one is made only when there is
  // none.
  MiniGameManager* manager = MiniGameManager::The();
  if (!manager) manager = &SceneObject::create("MiniGameManager").addComponent<MiniGameManager>();
  Configure(pack, *manager);

  if (!engine::SceneObject::find("RunDifficulty")) SceneObject::create("RunDifficulty").addComponent<RunDifficulty>();

  auto& eagle = SceneObject::create("EagleTokenGroups").addComponent<EagleTokenGroups>();
  // Names without a TokenGroup template are passed over with no problem recorded.
  for (const auto& n : pack.eagleGroups)
    if (SceneObject* g = TemplateLibrary::get(n))
      if (auto* tg = g->getComponent<TokenGroup>()) eagle.m_TokenGroups.push_back(tg);
}

}  // namespace game
