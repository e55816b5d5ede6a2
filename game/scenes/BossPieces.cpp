/*
 * Parses the boss trigger table and hangs trigger volumes on the track-piece templates, collecting
 * a line of text for the faults it finds on the way. One Reader serves the whole pass: it holds
 * the file name and the fault list, and its lookups both validate a field and log what is wrong
 * with it. Build checks the root and hands each list to its own function, which finds the piece,
 * checks the depth and calls AddVolume. The piece templates must exist before this runs, since
 * entries are matched to them by name. An entry that fails these checks is skipped and the loop
 * goes on with the next.
 */
#include "game/scenes/BossPieces.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Resources.h"
#include "game/content/BossStartTriggerKrellanCruiser.h"
#include "game/content/BossStartTriggerPuffel.h"
#include "game/content/ContentTemplates.h"
#include "game/content/TriggerKrellanCruiserAttack.h"
#include "game/run/Platform.h"

namespace game {

namespace {

using json = nlohmann::json;
using Attacks = KrellanCruiser::Attacks;

// The table's text must match the first column exactly, including case. "None" is a real choice
// and still places a volume, while a missing attack becomes an empty text, matches no row and is
// reported.
constexpr std::array<std::pair<const char*, Attacks>, 7> kAttacks{{{"AttackL", Attacks::AttackL},
                                                                    {"AttackM", Attacks::AttackM},
                                                                    {"AttackR", Attacks::AttackR},
                                                                    {"AttackLM", Attacks::AttackLM},
                                                                    {"AttackLR", Attacks::AttackLR},
                                                                    {"AttackMR", Attacks::AttackMR},
                                                                    {"None", Attacks::None}}};

// The longest piece and the widest reach of the lanes, for the depth and the volumes.
constexpr float kMaxDepth = 500.0f;
const engine::Vector3 kVolumeSize{62.0f, 16.0f, 4.0f};

class Reader {
 public:
  explicit Reader(std::string fileName) : file_(std::move(fileName)) {}

  // Keeps the line as well as logging it, so the caller gets the same text the log shows, for
  // example "bosses.json: startTriggers[0].z: missing or not a number".
  void problem(const std::string& where, const std::string& what) {
    lines_.push_back(file_ + ": " + where + ": " + what);
    engine::Log::error(lines_.back());
  }
  // A null result has already been reported here, so the caller just skips the entry.
  Platform* piece(const json& e, const std::string& where) {
    if (!e.contains("piece") || !e["piece"].is_string()) {
      problem(where + ".piece", "missing or not a text");
      return nullptr;
    }
    const std::string name = e["piece"].get<std::string>();
    Platform* p = ContentTemplates::FindPiece(name);
    if (!p) problem(where + ".piece", "\"" + name + "\" is no piece");
    return p;
  }
  // Both ends of the range pass, so 0 and 500 are valid. z is written before the range is tested,
  // so it may be used only when the result is true.
  bool depth(const json& e, const std::string& where, float& z) {
    if (!e.contains("z") || !e["z"].is_number()) {
      problem(where + ".z", "missing or not a number");
      return false;
    }
    z = e["z"].get<float>();
    if (z < 0.0f || z > kMaxDepth) {
      problem(where + ".z", "must lie on the piece (0 to 500)");
      return false;
    }
    return true;
  }
  // Moves the list out of the reader, so it belongs at the very end of a pass.
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  std::string file_;
  std::vector<std::string> lines_;
};

// A volume across the lanes at depth z (world units) on the piece, carrying the trigger
// component. A piece's root is scaled to its lanes and length, so the volume undoes that scale
// to keep its place and size in world units.
template <class Trigger>
Trigger& AddVolume(Platform& piece, const std::string& name, float z) {
  engine::SceneObject& o = engine::SceneObject::create(name, &piece.sceneObject());
  // With a piece scaled to 200 along z and z = 50, the local position is 50 / 200 = 0.25 and the
  // local scale 1 / 200, so the box keeps its depth of 4 world units. The height offset of 16 / 2
  // = 8 rests the bottom of the box at the height of the piece's origin. The divisions need a
  // scale that is not zero on any axis.
  const engine::Vector3 ps = piece.sceneObject().transform().lossyScale();
  o.transform().setLocalPosition({0.0f, kVolumeSize.y / 2.0f / ps.y, z / ps.z});
  o.transform().setLocalScale({1.0f / ps.x, 1.0f / ps.y, 1.0f / ps.z});
  auto& box = o.addComponent<engine::BoxCollider>();
  box.setTrigger(true);
  box.setSize(kVolumeSize);
  return o.addComponent<Trigger>();
}

void ReadStarts(Reader& r, const json& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    const json& e = list[i];
    const std::string where = "startTriggers[" + std::to_string(i) + "]";
    if (!e.is_object()) {
      r.problem(where, "must be an object");
      continue;
    }
    Platform* p = r.piece(e, where);
    float z = 0.0f;
    // The depth is tested before the piece pointer, so an entry with a bad name and a bad depth
    // logs both faults in one run.
    if (!r.depth(e, where, z) || !p) continue;
    const std::string boss = e.value("boss", "");
    if (boss == "KrellanCruiser") {
      AddVolume<BossStartTriggerKrellanCruiser>(*p, "BossStartTrigger", z);
    } else if (boss == "Puffel") {
      AddVolume<BossStartTriggerPuffel>(*p, "BossStartTrigger", z);
    } else {
      r.problem(where + ".boss", "must be KrellanCruiser or Puffel");
    }
  }
}

void ReadPieceTriggers(Reader& r, const json& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    const json& e = list[i];
    const std::string where = "pieceTriggers[" + std::to_string(i) + "]";
    if (!e.is_object()) {
      r.problem(where, "must be an object");
      continue;
    }
    Platform* p = r.piece(e, where);
    // Without a piece the nested triggers are not looked at, so their faults show up only once the
    // name is right.
    if (!p) continue;
    if (!e.contains("triggers") || !e["triggers"].is_array()) {
      r.problem(where + ".triggers", "missing or not a list");
      continue;
    }
    const json& triggers = e["triggers"];
    for (size_t t = 0; t < triggers.size(); ++t) {
      const std::string at = where + ".triggers[" + std::to_string(t) + "]";
      const json& tr = triggers[t];
      float z = 0.0f;
      if (!tr.is_object()) {
        r.problem(at, "must be an object");
        continue;
      }
      if (!r.depth(tr, at, z)) continue;
      const std::string attack = tr.value("attack", "");
      const auto* found = std::find_if(kAttacks.begin(), kAttacks.end(), [&](const auto& a) { return attack == a.first; });
      if (found == kAttacks.end()) {
        r.problem(at + ".attack", "must be None or one of AttackL, AttackM, AttackR, AttackLM, AttackLR, AttackMR");
        continue;
      }
      // The object is named after its attack, such as "BossAttackLM".
      auto& trigger = AddVolume<TriggerKrellanCruiserAttack>(*p, std::string("Boss") + found->first, z);
      trigger.m_KrellanCruiserAttack = found->second;
      // The piece sets the trigger back each time it is reused.
      p->m_ObstaclesToBeReset.push_back(&trigger);
    }
  }
}

}  // namespace

std::vector<std::string> BossPieces::Build(const std::string& text, const std::string& fileName) {
  Reader r(fileName);
  // The last argument turns parse exceptions off; malformed text gives a discarded value instead,
  // which the next test catches.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    r.problem("the file", "is not a JSON object; no boss triggers are placed");
    return r.take();
  }
  for (const char* list : {"startTriggers", "pieceTriggers"}) {
    // An absent list is allowed and logs nothing. The test also guards the lookups below, because
    // operator[] on a const json must not be given a key that is not there.
    if (!root.contains(list)) continue;
    if (!root[list].is_array()) {
      r.problem(list, "must be a list");
      continue;
    }
    if (std::string(list) == "startTriggers") {
      ReadStarts(r, root[list]);
    } else {
      ReadPieceTriggers(r, root[list]);
    }
  }
  return r.take();
}

std::vector<std::string> BossPieces::BuildFromResources() {
  const auto text = engine::Resources::loadText("content/bosses", {"json"});
  // A missing table is not fatal: the pieces stay without triggers and the caller gets one line
  // saying so.
  if (!text) {
    engine::Log::warning(std::string(kFileName) + " is missing; the bosses' pieces have no triggers");
    return {std::string(kFileName) + " is missing"};
  }
  return Build(*text, kFileName);
}

}  // namespace game
