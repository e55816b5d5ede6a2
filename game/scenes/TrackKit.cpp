/*
 * Turns a JSON table of track pieces and piece sequences into templates that can be placed again
 * and again. Build first reads each record into a plain spec through a Checker, then drops records
 * that name something absent, then creates the templates, and last turns the names into pointers
 * between them. A faulty record is reported and left out while the rest goes on.
 * BuildFromResources feeds Build from the resource file, and both leave their result in s_current,
 * which Current hands out.
 */
#include "game/scenes/TrackKit.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Resources.h"
#include "game/content/ObstacleHitTrigger.h"
#include "game/content/ObstacleSelector.h"
#include "game/run/Platform.h"
#include "game/run/PlatformSequence.h"
#include "game/run/Scenery.h"
#include "game/scenes/TrackLook.h"

namespace game {

namespace {

using json = nlohmann::json;
using engine::Quaternion;
using engine::Vector3;
using Type = Platform::PlatformType;

struct WaypointSpec {
  // Distance along the piece from its start; on a curved piece it is measured along the arc.
  float z = 0.0f;
  Waypoint::Lane turn = Waypoint::Lane::AllOk;
  bool rampStart = false;
  bool splitScaffoldRamp = false;
  bool laneWidthChange = false;
  Waypoint::Triggers trigger = Waypoint::Triggers::None;
};

struct BoxSpec {
  // World units, measured from the piece's origin; buildPiece cancels the root's scale so that the
  // size holds as written.
  Vector3 center, size;
  ObstacleHitTrigger::RunnerResponse response = ObstacleHitTrigger::RunnerResponse::Collide;
  std::string tag;
};

struct ScenerySpec {
  Scenery::Type type = Scenery::Type::Building;
  std::vector<std::string> choose;
  Vector3 position, extents;
  int ignore = 0;
};

struct PieceSpec {
  std::string name;
  Type type = Type::StraightAway;
  // laneWidth is the distance from the middle lane to a side lane, not the width of the track.
  // parsePiece overwrites these values with defaults of its own, so a default has to be changed in
  // both places.
  float length = 125.0f, laneWidth = 19.5f, height = 0.0f, yaw = 0.0f, pitch = 0.0f, weight = 10.0f, pivot = 0.0f;
  int spawnCount = 1, ignoreCount = 0;
  Waypoint::PizzaSliceType curve = Waypoint::PizzaSliceType::None;
  std::string model, beam, beamEmpty;
  bool playAllSequences = false, lowEndNoScenery = false;
  std::vector<WaypointSpec> waypoints;
  std::vector<BoxSpec> deadly;
  std::vector<std::string> links, sequenceLinks;
  std::vector<ScenerySpec> scenery;
};

// An entry names one piece, a group to choose from, or both. Names become pointers only in Build,
// after the missing ones have been weeded out.
struct EntrySpec {
  std::string piece;
  std::vector<std::string> group;
  int count = 1;
  TriggerIndeces event = TriggerIndeces::None;
  bool setPathHeight = false;
};

struct SequenceSpec {
  std::string name;
  float weight = 10.0f;
  std::vector<EntrySpec> entries;
};

// Collects the first fault of one record; the record is dropped when there is one.
class Checker {
 public:
  Checker(std::string file, std::string what, std::string name)
      : file_(std::move(file)), what_(std::move(what)), name_(std::move(name)) {}
  bool ok() const { return !fault_; }
  // The first fault wins, since later ones are often just its consequences. The result reads like:
  // file: piece 'A': field 'length' must be above 0.
  void fail(const std::string& field, const std::string& why) {
    if (fault_) return;
    fault_ = file_ + ": " + what_ + " '" + name_ + "': field '" + field + "' " + why;
  }
  const std::optional<std::string>& fault() const { return fault_; }

  // An empty `def` makes the field required. On a fault the default comes back, which may be
  // empty, so callers add value_or and go on parsing; the record is dropped at the end anyway.
  std::optional<float> number(const json& o, const char* key, std::optional<float> def, bool positive = false) {
    if (!o.contains(key)) {
      if (!def) fail(key, "is missing");
      return def;
    }
    const json& v = o[key];
    if (!v.is_number() || !std::isfinite(v.get<double>())) {
      fail(key, "must be a number");
      return def;
    }
    // The sign is tested after the conversion to float: 1e-50 is above 0 as a double but becomes 0
    // here and is refused.
    const float f = v.get<float>();
    if (positive && !(f > 0.0f)) {
      fail(key, "must be above 0");
      return def;
    }
    return f;
  }
  // A null `def` makes the field required; the empty string returned then merely lets the caller
  // carry on.
  std::string string(const json& o, const char* key, const char* def) {
    if (!o.contains(key)) {
      if (!def) fail(key, "is missing");
      return def ? def : "";
    }
    if (!o[key].is_string()) {
      fail(key, "must be a string");
      return def ? def : "";
    }
    return o[key].get<std::string>();
  }
  bool boolean(const json& o, const char* key, bool def) {
    if (!o.contains(key)) return def;
    if (!o[key].is_boolean()) {
      fail(key, "must be true or false");
      return def;
    }
    return o[key].get<bool>();
  }
  // A number written as 1.0 is refused, because the JSON library holds it as floating point. The
  // upper limit of 1000000 keeps the conversion to int below free of loss.
  int integer(const json& o, const char* key, int def, int min) {
    if (!o.contains(key)) return def;
    if (!o[key].is_number_integer() || o[key].get<int64_t>() < min || o[key].get<int64_t>() > 1000000) {
      fail(key, "must be a whole number of at least " + std::to_string(min));
      return def;
    }
    return o[key].get<int>();
  }
  // A missing list is allowed and gives an empty one. One wrong element discards the names already
  // read.
  std::vector<std::string> names(const json& o, const char* key) {
    std::vector<std::string> out;
    if (!o.contains(key)) return out;
    if (!o[key].is_array()) {
      fail(key, "must be a list of names");
      return out;
    }
    for (const json& v : o[key]) {
      if (!v.is_string()) {
        fail(key, "must be a list of names");
        return {};
      }
      out.push_back(v.get<std::string>());
    }
    return out;
  }
  // Has no default: a missing vector is a fault. `key` is looked up in the inner object while
  // `field` is the name reported, so a bad "center" is reported under "deadly".
  std::optional<Vector3> vec3(const json& o, const char* key, const std::string& field) {
    if (!o.contains(key) || !o[key].is_array() || o[key].size() != 3) {
      fail(field, "must hold three numbers");
      return std::nullopt;
    }
    Vector3 r;
    for (size_t i = 0; i < 3; ++i) {
      const json& v = o[key][i];
      if (!v.is_number() || !std::isfinite(v.get<double>())) {
        fail(field, "must hold three numbers");
        return std::nullopt;
      }
      (&r.x)[i] = v.get<float>();
    }
    return r;
  }

 private:
  std::string file_, what_, name_;
  std::optional<std::string> fault_;
};

// Compares with Platform::TypeName instead of keeping a second list of names, so the table accepts
// exactly the names that function gives.
std::optional<Type> typeByName(const std::string& s) {
  for (int i = 0; i < Platform::kPlatformTypeCount; ++i)
    if (s == Platform::TypeName(static_cast<Type>(i))) return static_cast<Type>(i);
  return std::nullopt;
}

// Reads on after a fault with harmless values in place; the caller must ask the checker before it
// uses the result.
PieceSpec parsePiece(const json& o, Checker& c) {
  PieceSpec p;
  p.name = c.string(o, "name", nullptr);
  const std::string type = c.string(o, "type", nullptr);
  if (c.ok()) {
    if (auto t = typeByName(type)) p.type = *t;
    else c.fail("type", "names no kind of piece (\"" + type + "\")");
  }
  // Must be above 0, as must laneWidth: both go into the root's scale, and buildPiece divides by
  // that scale.
  p.length = c.number(o, "length", std::nullopt, true).value_or(125.0f);
  p.laneWidth = c.number(o, "laneWidth", 19.5f, true).value_or(19.5f);
  p.height = c.number(o, "height", 0.0f).value_or(0.0f);
  p.yaw = c.number(o, "yaw", 0.0f).value_or(0.0f);
  p.pitch = c.number(o, "pitch", 0.0f).value_or(0.0f);
  p.weight = c.number(o, "weight", 10.0f).value_or(10.0f);
  if (p.weight < 0.0f) c.fail("weight", "must not be below 0");
  p.pivot = c.number(o, "pivot", 0.0f).value_or(0.0f);
  // A pivot equal to the length is refused: for a length of 125, 0 is accepted and 125 is not.
  if (!(p.pivot >= 0.0f && p.pivot < p.length)) c.fail("pivot", "must lie between 0 and the piece's length");
  if (std::fabs(p.pitch) >= 45.0f) c.fail("pitch", "must lie between -45 and 45 degrees");
  if (std::fabs(p.yaw) >= 90.0f) c.fail("yaw", "must lie between -90 and 90 degrees");
  p.spawnCount = c.integer(o, "spawnCount", 1, 1);
  p.ignoreCount = c.integer(o, "ignoreCount", 0, 0);
  p.model = c.string(o, "model", "");
  p.beam = c.string(o, "beam", "");
  p.beamEmpty = c.string(o, "beamEmpty", "");
  p.lowEndNoScenery = c.boolean(o, "lowEndNoScenery", false);
  const std::string curve = c.string(o, "curve", "None");
  if (curve == "Left") p.curve = Waypoint::PizzaSliceType::Left;
  else if (curve == "Right") p.curve = Waypoint::PizzaSliceType::Right;
  else if (curve != "None") c.fail("curve", "must be Left, Right or None");
  // Without this test a curved piece with no side would bend left, because waypointPose treats
  // whatever is not Right as Left.
  if (p.type == Type::PizzaSlice && p.curve == Waypoint::PizzaSliceType::None) c.fail("curve", "is missing");
  if (o.contains("selector")) {
    if (!o["selector"].is_object()) c.fail("selector", "must be an object");
    else p.playAllSequences = c.boolean(o["selector"], "playAllSequences", false);
  }
  if (!o.contains("waypoints") || !o["waypoints"].is_array() || o["waypoints"].empty()) {
    c.fail("waypoints", "must be a list of at least one waypoint");
  } else {
    for (const json& w : o["waypoints"]) {
      if (!w.is_object()) {
        c.fail("waypoints", "must be a list of objects");
        break;
      }
      WaypointSpec s;
      s.z = c.number(w, "z", std::nullopt).value_or(0.0f);
      const std::string turn = c.string(w, "turn", "");
      if (turn == "Left") s.turn = Waypoint::Lane::Left;
      else if (turn == "Right") s.turn = Waypoint::Lane::Right;
      else if (turn == "LeftOrRight") s.turn = Waypoint::Lane::LeftOrRight;
      else if (!turn.empty()) c.fail("waypoints", "has a turn that is not Left, Right or LeftOrRight");
      s.rampStart = c.boolean(w, "rampStart", false);
      s.splitScaffoldRamp = c.boolean(w, "splitScaffoldRamp", false);
      s.laneWidthChange = c.boolean(w, "laneWidthChange", false);
      const std::string trig = c.string(w, "trigger", "None");
      if (trig == "HangGlideEnd") s.trigger = Waypoint::Triggers::HangGlideEnd;
      else if (trig == "HangGlideDiveDown") s.trigger = Waypoint::Triggers::HangGlideDiveDown;
      else if (trig != "None") c.fail("waypoints", "has an unknown trigger");
      p.waypoints.push_back(s);
    }
    // Equal distances are refused too: z values of 0, 50, 50 fail at the third waypoint.
    for (size_t i = 1; i < p.waypoints.size(); ++i)
      if (!(p.waypoints[i].z > p.waypoints[i - 1].z)) c.fail("waypoints", "must run forward (each z above the one before)");
  }
  if (o.contains("deadly")) {
    if (!o["deadly"].is_array()) c.fail("deadly", "must be a list of volumes");
    else
      for (const json& d : o["deadly"]) {
        if (!d.is_object()) {
          c.fail("deadly", "must be a list of volumes");
          break;
        }
        BoxSpec b;
        b.center = c.vec3(d, "center", "deadly").value_or(Vector3{});
        b.size = c.vec3(d, "size", "deadly").value_or(Vector3::one());
        if (!(b.size.x > 0 && b.size.y > 0 && b.size.z > 0)) c.fail("deadly", "must have a size above 0");
        const std::string r = c.string(d, "response", "Collide");
        if (r == "Fall") b.response = ObstacleHitTrigger::RunnerResponse::Fall;
        else if (r != "Collide") c.fail("deadly", "has a response that is not Collide or Fall");
        b.tag = c.string(d, "tag", "Untagged");
        p.deadly.push_back(b);
      }
  }
  // Only the form is checked here. Whether the names exist is settled in Build once the whole
  // table is read, so a piece may link to one that comes later.
  p.links = c.names(o, "links");
  p.sequenceLinks = c.names(o, "sequenceLinks");
  if (o.contains("scenery")) {
    if (!o["scenery"].is_array()) c.fail("scenery", "must be a list");
    else
      for (const json& s : o["scenery"]) {
        if (!s.is_object()) {
          c.fail("scenery", "must be a list of objects");
          break;
        }
        ScenerySpec sp;
        const std::string kind = c.string(s, "type", "Building");
        if (kind == "LongBuilding") sp.type = Scenery::Type::LongBuilding;
        else if (kind == "TelephonePole") sp.type = Scenery::Type::TelephonePole;
        else if (kind != "Building") c.fail("scenery", "has a type that is not Building, LongBuilding or TelephonePole");
        sp.choose = c.names(s, "choose");
        sp.position = c.vec3(s, "position", "scenery").value_or(Vector3{});
        sp.extents = c.vec3(s, "extents", "scenery").value_or(Vector3{});
        sp.ignore = c.integer(s, "ignore", 0, 0);
        p.scenery.push_back(sp);
      }
  }
  return p;
}

std::optional<TriggerIndeces> eventByName(const std::string& s) {
  if (s == "None") return TriggerIndeces::None;
  if (s == "HangGlideEndPlatform") return TriggerIndeces::HangGlideEndPlatformIndex;
  if (s == "ObstacleSequenceEnd") return TriggerIndeces::ObstacleSequenceEndEventsIndex;
  return std::nullopt;
}

SequenceSpec parseSequence(const json& o, Checker& c) {
  SequenceSpec s;
  s.name = c.string(o, "name", nullptr);
  s.weight = c.number(o, "weight", 10.0f).value_or(10.0f);
  if (!o.contains("entries") || !o["entries"].is_array() || o["entries"].empty()) {
    c.fail("entries", "must be a list of at least one entry");
    return s;
  }
  for (const json& e : o["entries"]) {
    if (!e.is_object()) {
      c.fail("entries", "must be a list of objects");
      break;
    }
    EntrySpec en;
    // With a "group" key present the piece may be left out; without one it is required.
    en.piece = c.string(e, "piece", e.contains("group") ? "" : nullptr);
    en.group = c.names(e, "group");
    en.count = c.integer(e, "count", 1, 1);
    if (auto ev = eventByName(c.string(e, "event", "None"))) en.event = *ev;
    else c.fail("entries", "has an event that is not None, HangGlideEndPlatform or ObstacleSequenceEnd");
    en.setPathHeight = c.boolean(e, "setPathHeight", false);
    s.entries.push_back(en);
  }
  return s;
}

// A lane point or waypoint: where it stands and which way it faces when the piece stands at
// the origin facing +z, in world units.
struct Pose {
  // While a piece is being built these are world values; the parent link turns them into local
  // ones.
  Vector3 position;
  Quaternion rotation;
};

Pose waypointPose(const PieceSpec& p, float z) {
  switch (p.type) {
    // The whole piece is turned about the vertical at its origin, so its waypoints lie on a
    // straight slanted line. With a yaw of 30, z = 100 stands at x = 50, z = 86.6.
    case Type::Rotate: {
      const Quaternion q = Quaternion::angleAxis(p.yaw, Vector3::up());
      return {q * Vector3{0, 0, z}, q};
    }
    // A negative pitch climbs: at -10 degrees, z = 100 stands 17.4 units up.
    case Type::Ramp: {
      const Quaternion q = Quaternion::angleAxis(p.pitch, Vector3::right());
      return {q * Vector3{0, 0, z}, q};
    }
    // The path is an arc of radius 500 whose centre lies to the side of the bend, and z / 500 is
    // the angle in radians. For a right bend z = 250 gives 0.5 rad, or 28.6 degrees, at about x =
    // 61.2, z = 239.7, facing along the arc.
    case Type::PizzaSlice: {
      const float sign = p.curve == Waypoint::PizzaSliceType::Right ? 1.0f : -1.0f;
      const Vector3 centre{500.0f * sign, 0, 0};
      const float deg = sign * (z / 500.0f) * engine::Mathf::Rad2Deg;
      const Quaternion q = Quaternion::angleAxis(deg, Vector3::up());
      return {centre + q * (-centre), q};
    }
    default: return {Vector3{0, 0, z}, Quaternion::identity()};
  }
}

// Where the streamer puts a ramp's origin, relative to the path, and how it turns it.
Pose placedRoot(const PieceSpec& p) {
  // The origin is raised by half the ramp's climb. With a pitch of -10 and a length of 100 that is
  // sin(10 degrees) * 100 / 2, about 8.7 units.
  if (p.type == Type::Ramp)
    return {Vector3{0, std::sin(-p.pitch * engine::Mathf::Deg2Rad) * p.length * 0.5f, 0},
            Quaternion::angleAxis(p.pitch, Vector3::right())};
  return {Vector3{}, Quaternion::identity()};
}

engine::SceneObject& child(engine::SceneObject& parent, const std::string& name, const Pose& world) {
  engine::SceneObject& o = engine::SceneObject::create(name, &parent);
  o.transform().setPositionAndRotation(world.position, world.rotation);
  // Children of a scaled root keep their own world size.
  const Vector3 ps = parent.transform().lossyScale();
  // The inverse scale cancels the root's, which is 150 by 1 by 125 for the default lane width and
  // a length of 125. A box size can then be given in world units.
  o.transform().setLocalScale({1.0f / ps.x, 1.0f / ps.y, 1.0f / ps.z});
  return o;
}

Platform& buildPiece(const PieceSpec& p) {
  engine::SceneObject& root = engine::TemplateLibrary::create(p.name);
  // The root takes its placed pose before any child is made, because the children are set in world
  // space. A ramp's waypoints start at height 0 while its root is raised, so their local positions
  // hold that difference and come out right when the ramp is placed the same way.
  const Pose placed = placedRoot(p);
  root.transform().setPositionAndRotation(placed.position, placed.rotation);
  // In local units a side lane lies 0.13 from the middle and the piece is 1 long. A lane width of
  // 19.5 gives a scale of 150, and 0.13 * 150 is 19.5 again, so this number must match
  // m_LaneOffset below.
  root.transform().setLocalScale({p.laneWidth / 0.13f, 1.0f, p.length});
  Platform& plat = root.addComponent<Platform>();
  plat.m_PlatformType = p.type;
  plat.m_RotateXAngle = p.pitch;
  plat.m_RotateYAngle = p.yaw;
  plat.m_PivotDistance = p.pivot;
  plat.m_SelectMeWeight = p.weight;
  plat.m_SpawnMeCount = p.spawnCount;
  plat.m_IgnoreMeCount = p.ignoreCount;
  plat.m_LaneOffset = 0.13f;
  plat.m_ShouldNotRenderSceneryOnLowEndDevices = p.lowEndNoScenery;
  // A height of 0 means that the piece leaves the path's height alone.
  if (p.height != 0.0f) {
    plat.m_ShouldSetNewPathHeight = true;
    plat.m_NewHeightOffset = p.height;
  }
  auto& selector = root.addComponent<ObstacleSelector>();
  selector.m_ShouldPlayAllSequences = p.playAllSequences;

  int i = 0;
  for (const WaypointSpec& ws : p.waypoints) {
    const Pose pose = waypointPose(p, ws.z);
    engine::SceneObject& wo = engine::SceneObject::create("Waypoint" + std::to_string(i++), &root);
    wo.transform().setPositionAndRotation(pose.position, pose.rotation);
    Waypoint& w = wo.addComponent<Waypoint>();
    // Taken from the waypoint's own turn, so the side lanes stay square to the path on slanted and
    // curved pieces.
    const Vector3 right = pose.rotation * Vector3::right();
    for (int side : {-1, 1}) {
      engine::SceneObject& lp = engine::SceneObject::create(side < 0 ? "LeftLane" : "RightLane", &wo);
      lp.transform().setPositionAndRotation(pose.position + right * (p.laneWidth * static_cast<float>(side)), pose.rotation);
      (side < 0 ? w.m_LeftLane : w.m_RightLane) = &lp.transform();
    }
    w.m_LaneToBeIn = ws.turn;
    // Constrained only where the table names a turn; AllOk stays free.
    w.m_TurnConstrain = ws.turn != Waypoint::Lane::AllOk;
    w.m_FirstInRamp = ws.rampStart;
    w.m_FirstInSplitScaffoldRamp = ws.splitScaffoldRamp;
    w.m_IsLaneWidthChange = ws.laneWidthChange;
    w.m_TriggerType = ws.trigger;
    w.m_PizzaSlice = p.curve;
    plat.m_Waypoints.push_back(&w);
  }
  int d = 0;
  for (const BoxSpec& b : p.deadly) {
    // The box gets no rotation in world space even while a ramp's root is pitched, so it stands
    // upright again once the ramp is placed at that pitch.
    engine::SceneObject& o = child(root, "Deadly" + std::to_string(d++), {b.center, Quaternion::identity()});
    o.setTag(b.tag.empty() ? "Untagged" : b.tag);
    auto& box = o.addComponent<engine::BoxCollider>();
    box.setSize(b.size);
    box.setTrigger(true);
    o.addComponent<ObstacleHitTrigger>().m_RunnerResponse = b.response;
  }
  int s = 0;
  for (const ScenerySpec& sp : p.scenery) {
    engine::SceneObject& o = engine::SceneObject::create("Scenery" + std::to_string(s++), &root);
    Scenery& sc = o.addComponent<Scenery>();
    sc.m_Type = sp.type;
    // Converted while the root still has its placed pose and scale; after the reset below a ramp
    // would give another result.
    sc.m_SpawnLocalPosition = root.transform().inverseTransformPoint(sp.position);
    // Brought into the root's units by hand: with a lane width of 19.5, an x extent of 15 becomes
    // 0.1. The y extent needs no division because the root's y scale is 1.
    sc.m_SpawnExtents = {sp.extents.x / root.transform().localScale().x, sp.extents.y, sp.extents.z / p.length};
    for (const std::string& m : sp.choose) sc.m_ChooseOnePrefabList.push_back(&TrackLook::PropTemplate(m));
    plat.m_SceneryToInstanceList.push_back(&sc);
  }
  // The yaw is handed over for Rotate pieces alone; for other types a yaw in the table does not
  // reach the model.
  if (!p.model.empty()) TrackLook::AttachModel(root, p.model, p.type == Type::Rotate ? p.yaw : 0.0f);
  if (!p.beam.empty()) plat.m_BeamHopping = &TrackLook::PropTemplate(p.beam);
  if (!p.beamEmpty.empty()) plat.m_BeamHoppingEmpty = &TrackLook::PropTemplate(p.beamEmpty);

  // The template stands at the origin; its children keep their places relative to it.
  root.transform().setPositionAndRotation(Vector3{}, Quaternion::identity());
  // Must follow the reset above, so that a waypoint sees the template at rest and not a ramp at
  // its raised, pitched place.
  for (Waypoint* w : plat.m_Waypoints) w->CaptureOriginalPlacement();
  return plat;
}

// Replaced by each build, failed ones included, so it does not keep an older track after an error.
// It holds plain pointers to the templates.
TrackKit::Result s_current;

}  // namespace

TrackKit::Result TrackKit::Build(const std::string& text, const std::string& fileName) {
  Result res;
  auto report = [&](const std::string& line) {
    engine::Log::error(line);
    res.errors.push_back(line);
  };
  // Exceptions are turned off for parsing: broken text gives a discarded value, which the next
  // test catches.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    report(fileName + ": not a JSON object; the track has no pieces");
    s_current = res;
    return res;
  }
  Checker top(fileName, "table", "pieces");
  res.platformCount = static_cast<int>(top.integer(root, "platformCount", 14, 2));
  res.recycleOffset = top.number(root, "recycleOffset", 250.0f, true).value_or(250.0f);
  // The checker keeps one fault, so two bad fields give one line, but each bad field still takes
  // its own default.
  if (top.fault()) report(*top.fault() + "; the default is used");

  std::vector<PieceSpec> specs;
  std::set<std::string> seen;
  if (!root.contains("pieces") || !root["pieces"].is_array()) {
    report(fileName + ": field 'pieces' must be a list; the track has no pieces");
  } else {
    size_t index = 0;
    for (const json& o : root["pieces"]) {
      // Until a name is known to be a string, the record is called by its place in the list,
      // counted from 0.
      std::string label = "#" + std::to_string(index++);
      if (o.is_object() && o.contains("name") && o["name"].is_string()) label = o["name"].get<std::string>();
      Checker c(fileName, "piece", label);
      if (!o.is_object()) c.fail("name", "is missing (the entry is not an object)");
      PieceSpec p = o.is_object() ? parsePiece(o, c) : PieceSpec{};
      // The name is claimed only by a piece without faults. If a first 'A' is dropped for its
      // length, a later 'A' may still take the name.
      if (c.ok() && !seen.insert(p.name).second) c.fail("name", "is used by an earlier piece");
      if (c.ok()) specs.push_back(std::move(p));
      else report(*c.fault() + "; the piece is left out");
    }
  }

  std::vector<SequenceSpec> seqs;
  if (root.contains("sequences")) {
    if (!root["sequences"].is_array()) report(fileName + ": field 'sequences' must be a list; none is used");
    else
      for (const json& o : root["sequences"]) {
        std::string label = o.is_object() && o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "?";
        Checker c(fileName, "sequence", label);
        SequenceSpec s = o.is_object() ? parseSequence(o, c) : SequenceSpec{};
        if (!o.is_object()) c.fail("name", "is missing (the entry is not an object)");
        if (c.ok()) seqs.push_back(std::move(s));
        else report(*c.fault() + "; the sequence is left out");
      }
  }

  // Refuse what links to something that is not there, until nothing more is refused.
  for (bool changed = true; changed;) {
    // Each further round follows the removal of at least one record, so the loop ends.
    changed = false;
    // Collected afresh each round, since a piece dropped late in one round is still in that
    // round's set. If A links to B and B to a missing piece, A may fall only in the next round.
    std::set<std::string> pieceNames, seqNames;
    for (const PieceSpec& p : specs) pieceNames.insert(p.name);
    for (auto it = seqs.begin(); it != seqs.end();) {
      std::string bad;
      for (const EntrySpec& e : it->entries) {
        if (!e.piece.empty() && !pieceNames.count(e.piece)) bad = e.piece;
        for (const std::string& g : e.group)
          if (!pieceNames.count(g)) bad = g;
      }
      if (!bad.empty()) {
        report(fileName + ": sequence '" + it->name + "': field 'entries' names the piece '" + bad +
               "', which does not exist; the sequence is left out");
        it = seqs.erase(it);
        changed = true;
      } else {
        // Only sequences that survive are entered, so the pieces checked below already feel this
        // round's losses.
        seqNames.insert(it->name);
        ++it;
      }
    }
    for (auto it = specs.begin(); it != specs.end();) {
      std::string bad, field;
      for (const std::string& l : it->links)
        if (!pieceNames.count(l)) bad = l, field = "links";
      for (const std::string& l : it->sequenceLinks)
        if (!seqNames.count(l)) bad = l, field = "sequenceLinks";
      if (!bad.empty()) {
        report(fileName + ": piece '" + it->name + "': field '" + field + "' names '" + bad +
               "', which does not exist; the piece is left out");
        it = specs.erase(it);
        changed = true;
      } else {
        ++it;
      }
    }
  }

  std::map<std::string, Platform*> byName;
  for (const PieceSpec& p : specs) {
    engine::SceneObject* existing = engine::TemplateLibrary::get(p.name);
    Platform* plat = existing ? existing->getComponent<Platform>() : nullptr;
    // An existing template is reused with the fields it was built with; a repeated build renews
    // only its links, further down.
    if (!plat) plat = &buildPiece(p);
    byName[p.name] = plat;
    res.pieces.push_back(plat);
  }
  std::map<std::string, PlatformSequence*> seqByName;
  for (const SequenceSpec& s : seqs) {
    // The prefix keeps a sequence apart from a piece of the same name, as both live in the same
    // library.
    const std::string key = "Sequence" + s.name;
    engine::SceneObject* o = engine::TemplateLibrary::get(key);
    if (!o) o = &engine::TemplateLibrary::create(key);
    PlatformSequence* ps = o->getComponent<PlatformSequence>();
    if (!ps) ps = &o->addComponent<PlatformSequence>();
    ps->m_SequenceName = s.name;
    ps->m_SelectMeWeight = s.weight;
    // The template may come from an earlier build, whose entries would otherwise stay in front of
    // the new ones.
    ps->m_PlatformSequence.clear();
    for (const EntrySpec& e : s.entries) {
      PlatformSequence::PlatformTuple t;
      t.m_Platform = e.piece.empty() ? nullptr : byName[e.piece];
      for (const std::string& g : e.group) t.m_Platforms.push_back(byName[g]);
      t.m_ShouldSelectFromGroup = !e.group.empty();
      // A group without a piece of its own gets its first member here: for the group A, B the
      // platform is A, while the flag above still asks for a choice from the group.
      if (!t.m_Platform && !t.m_Platforms.empty()) t.m_Platform = t.m_Platforms.front();
      t.m_Count = e.count;
      t.m_GameEventToExecute = e.event;
      t.m_ShouldSetPathHeight = e.setPathHeight;
      ps->m_PlatformSequence.push_back(t);
    }
    ps->m_PlatformSequenceCount = static_cast<int32_t>(ps->m_PlatformSequence.size());
    seqByName[s.name] = ps;
  }
  // Links wait until every template exists, because pieces may name later ones or each other. The
  // weeding above guarantees that each name is in the maps; otherwise the square brackets would
  // quietly add a null pointer.
  for (const PieceSpec& p : specs) {
    Platform* plat = byName[p.name];
    plat->m_LinkToPlatformList.clear();
    plat->m_LinkToSequenceList.clear();
    for (const std::string& l : p.links) plat->m_LinkToPlatformList.push_back(byName[l]);
    for (const std::string& l : p.sequenceLinks) plat->m_LinkToSequenceList.push_back(seqByName[l]);
  }

  // An absent or non-string entry gives null without a message; a name that matches no remaining
  // piece gives null and a report.
  auto start = [&](const char* key) -> Platform* {
    if (!root.contains("start") || !root["start"].is_object() || !root["start"].contains(key)) return nullptr;
    const json& v = root["start"][key];
    if (!v.is_string()) return nullptr;
    auto it = byName.find(v.get<std::string>());
    if (it != byName.end()) return it->second;
    report(fileName + ": table 'start': field '" + key + "' names '" + v.get<std::string>() +
           "', which does not exist; the first piece of the table is used");
    return nullptr;
  };
  res.normalStart = start("normal");
  res.tutorialStart = start("tutorial");
  res.babyHeadStart = start("babyHead");
  // The normal start alone falls back to the first remaining piece. The tutorial and baby head
  // starts can stay null, and with no pieces so does this one.
  if (!res.normalStart && !res.pieces.empty()) res.normalStart = res.pieces.front();
  if (res.pieces.empty()) report(fileName + ": no usable piece; the track stays empty");
  s_current = res;
  return res;
}

TrackKit::Result TrackKit::BuildFromResources() {
  const std::string path = std::string("content/") + kFileName;
  auto text = engine::Resources::loadText("content/pieces", {"json"});
  if (!text) {
    engine::Log::error(std::string(kFileName) + ": the file is missing; the track has no pieces");
    Result r;
    r.errors.push_back(std::string(kFileName) + ": the file is missing");
    // The stored result is replaced here as well, so Current shows the error and no pieces.
    s_current = r;
    return r;
  }
  return Build(*text, kFileName);
}

// Returns a reference to the shared result, so its contents change with the next build; before the
// first one it is a default Result.
const TrackKit::Result& TrackKit::Current() { return s_current; }

}  // namespace game
