/*
 * Turns one static table of characters and costumes into the objects that a run and the menu use.
 * BuildModelChooser walks the table and has BuildModel make a hidden model for each costume, while
 * BuildCapsule copies one character's costume data into a chooser component and builds no model.
 * The two sides meet in modelName: it names the model object, fills the capsule's list and is what
 * DefaultModelName hands to the progression hook. A missing rig, joint or clip is logged and the
 * build goes on without it.
 */
#include "game/run/CharacterModels.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Resources.h"
#include "engine/render/Model.h"
#include "game/progression/ProgressionHooks.h"
#include "game/run/PlayableCharacterChooser.h"
#include "game/run/RunnerModelChooser.h"

namespace game {

namespace {
constexpr const char* kRig = "Models/Runner";
// Joint paths spell out the whole chain below the rig's root. A joint renamed in the rig must be
// renamed here too, or the pieces hung on it are left out with a warning.
constexpr const char* kHip = "CHAR:hip_joint";
constexpr const char* kChest = "CHAR:hip_joint/CHAR:spine1_joint/CHAR:spine2_joint";
constexpr const char* kHead = "CHAR:hip_joint/CHAR:spine1_joint/CHAR:spine2_joint/CHAR:neck_joint/CHAR:head_joint";

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Hangs the pieces on the joints of this one instance, so they follow the joints as the clips move
// them. A bad entry costs only its own piece: the loop carries on with the next.
void AddAccessories(engine::SceneObject& root, const std::vector<CharacterModels::Accessory>& accessories) {
  for (const auto& a : accessories) {
    engine::Transform* at = root.transform().find(a.joint);
    if (!at) {
      engine::Log::warning(std::string("Characters: the rig has no joint ") + a.joint + " for " + a.model);
      continue;
    }
    const std::shared_ptr<engine::Model> m = engine::Model::load(a.model);
    // An empty model is passed over without a warning, unlike a missing joint.
    if (!m->empty()) m->instantiate(&at->sceneObject());
  }
}
}  // namespace

const std::vector<CharacterModels::Character>& CharacterModels::Catalogue() {
  // Built on the first call and kept until the program ends, so references to characters and
  // costumes stay valid. Every character needs at least one costume, because other methods here
  // call costumes.front() unchecked.
  static const std::vector<Character> catalogue = {
      {0,
       {{"_AGENT_Z_", "Zorvin", "10123", "ZorvinThumb1", {}},
        {"_COCONUT_ZORVIN_", "ZorvinTutu", "10127", "ZorvinThumb2", {{"Models/Characters/Tutu", kHip}, {"Models/Characters/Lei", kChest}}},
        {"_SUPER_AGENT_Z_", "ZorvinSuper", "10131", "ZorvinThumb3", {{"Models/Characters/Cape", kChest}, {"Models/Characters/Mask", kHead}}},
        {"_FUNKY_ZORVIN_", "ZorvinFunky", "10132", "ZorvinThumb4", {{"Models/Characters/Afro", kHead}, {"Models/Characters/Shades", kHead}}}}},
      {25000,
       {{"_AGENT_QUENNET_", "Quennet", "10124", "QuennetThumb1", {{"Models/Characters/Ponytail", kHead}}},
        {"_PRINCESS_QUENNET_", "QuennetTutu", "10128", "QuennetThumb2", {{"Models/Characters/Ponytail", kHead}, {"Models/Characters/Tiara", kHead}, {"Models/Characters/Tutu", kHip}}}}},
      {50000,
       {{"_AGENT_BODRICK_", "Bodrick", "10125", "BodrickThumb1", {}},
        {"_GENTLEMAN_PANDA_", "BodrickDapper", "10129", "BodrickThumb2", {{"Models/Characters/PandaEars", kHead}, {"Models/Characters/BowTie", kChest}}}}},
      {100000,
       {{"_AGENT_G_", "Gullen", "10126", "GullenThumb1", {}},
        {"_VIKING_GULLEN_", "GullenViking", "10130", "GullenThumb2", {{"Models/Characters/VikingHorns", kHead}, {"Models/Characters/Beard", kHead}}}}},
  };
  return catalogue;
}

std::string CharacterModels::DefaultModelName(int index) {
  const auto& c = Catalogue();
  if (index < 0 || index >= static_cast<int>(c.size())) return {};
  return c[static_cast<size_t>(index)].costumes.front().modelName;
}

// A name serves twice: as the asset's file name under Animations/Runner/ and as the key the clip
// is added under, so "Run" loads Animations/Runner/Run and is played as "Run".
const std::vector<std::string>& CharacterModels::RunnerClipNames() {
  static const std::vector<std::string> names = {
      "Run",           "JumpStart1",        "JumpUpLoop1",       "JumpUpToDown1",        "JumpDownLoop1",
      "JumpEnd1",      "JumpEndToRun",      "SlideStart",        "SlideLoop",            "SideHopL",
      "SideHopR",      "SideBounceL",       "SideBounceR",       "HitObstacle",          "Fall",
      "HelicopterLoop", "EagleRideLoop",    "WeaponDraw",        "WeaponDrawnLoop",      "WeaponDrawnToAim",
      "WeaponRecoil",  "WeaponAimToDrawn",  "WeaponAimLoop",     "WeaponAimToHolstered", "WeaponDrawnToHolstered",
      "HGBankL",       "HGBankR",           "HGLoop",            "RoofToHGStart",        "RoofToHGLoop",
      "RoofToHGEnd",   "LiftStart",         "LiftLoop",          "LiftEnd",              "DiveStart",
      "DiveLoop",      "DiveEnd",           "HGToRoofStart",     "RunnerTubeLoop",       "RunnerTubeEnd",
      "RunnerCapsuleLoop", "RunnerCapsuleEnd"};
  return names;
}

engine::SceneObject& CharacterModels::BuildModel(const Costume& costume, engine::SceneObject* parent) {
  const std::shared_ptr<engine::Model> rig = engine::Model::load(kRig);
  engine::SceneObject* root = nullptr;
  if (rig->empty()) {
    engine::Log::warning(std::string("Characters: the rig ") + kRig + " is missing; " + costume.modelName +
                         " has no body");
    root = &engine::SceneObject::create(costume.modelName, parent);
  } else {
    // The rig is instantiated with the lower-cased name, "zorvintutu" for "ZorvinTutu"; setName
    // then makes sure that the object bears the catalogue's spelling.
    root = &rig->instantiate(parent, Lower(costume.modelName));
    root->setName(costume.modelName);
    AddAccessories(*root, costume.accessories);
  }
  auto& anim = root->addComponent<engine::Animation>();
  anim.setPlayAutomatically(false);
  for (const std::string& clip : RunnerClipNames()) {
    // A clip that fails to load is simply not added; the model keeps the others.
    if (auto c = engine::Resources::load<engine::AnimationClip>("Animations/Runner/" + clip)) anim.addClip(c, clip);
    else engine::Log::warning("Characters: the runner clip Animations/Runner/" + clip + " is missing");
  }
  root->setActive(false);
  return *root;
}

// The models are stored in one flat list in catalogue order, so a character's first costume sits
// after all costumes of the characters before it: Zorvin's four take 0 to 3 and Quennet starts at
// 4. The name hook is filled only when empty, so one installed earlier stays in force.
engine::SceneObject& CharacterModels::BuildModelChooser() {
  engine::SceneObject& obj = engine::SceneObject::create("RunnerModelChooser");
  auto& chooser = obj.addComponent<RunnerModelChooser>();
  for (const Character& c : Catalogue())
    for (const Costume& costume : c.costumes) chooser.m_RunnerModels.push_back(&BuildModel(costume, &obj));
  // Until the menu stage answers with its capsules' costumes, a character plays in its first.
  if (!ProgressionHooks::get().characterModelName)
    ProgressionHooks::get().characterModelName = [](int index) { return DefaultModelName(index); };
  return obj;
}

PlayableCharacterChooser& CharacterModels::BuildCapsule(int index, engine::SceneObject* parent) {
  const auto& c = Catalogue();
  // An index outside the catalogue is clamped here, where DefaultModelName gives an empty name: -1
  // yields the first character and 9 the last.
  const Character& ch = c[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(c.size()) - 1))];
  engine::SceneObject& obj = engine::SceneObject::create(std::string("Capsule") + ch.costumes.front().modelName, parent);
  auto& capsule = obj.addComponent<PlayableCharacterChooser>();
  // A character that costs nothing is owned from the start; in the table that is the first one
  // alone.
  capsule.m_owned = ch.tokenCost == 0;
  capsule.m_tokenCost = ch.tokenCost;
  // The four lists run in parallel: entry i of each describes costume i, so they must be filled
  // together and in the same order.
  for (const Costume& costume : ch.costumes) {
    capsule.m_DisplayNames.emplace_back(costume.displayName);
    capsule.m_ModelNames.emplace_back(costume.modelName);
    capsule.m_UniqueIDs.emplace_back(costume.uniqueId);
    capsule.m_CostumeThumbnail.emplace_back(costume.thumbnail);
  }
  return capsule;
}

}  // namespace game
