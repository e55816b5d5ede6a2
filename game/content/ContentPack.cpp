/*
 * Turns the text of the JSON content files into the tables of a ContentPack, checking types,
 * ranges and names on the way. Load fetches the files in turn and hands their text to Read, which
 * parses it and picks a section by file name; the sections use the read helpers for nested
 * entries. A Fields object bound to one file does the field checks and writes its messages into
 * the pack's own problem list, so bad data is reported there and loading goes on. Helpers fill a
 * local entry first, and for most lists that entry joins the pack only if it passed. Checks here
 * stay within one file; whether a name refers to something in another file is not looked at.
 */
#include "game/content/ContentPack.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace game {

namespace {

using json = nlohmann::json;
using LT = ObstacleSelector::LaneType;
using OT = ObstacleSelector::ObstacleType;
using SFT = Obstacle::SpawnFrequencyType;
// Depths on a piece run over its designed length.
constexpr float ContentPackPieceLength = 125.0f;

// Reads fields of one file, recording a message per problem.
class Fields {
 public:
  Fields(std::string_view file, std::vector<std::string>& problems) : file_(file), problems_(problems) {}

  // Builds one line from the file, the path and the complaint, for example "obstacles.json:
  // obstacles[3] (Crate).kind: missing". The line goes to the log and to the caller's list, so
  // call this once per fault or the fault appears twice in both.
  void problem(const std::string& path, const std::string& what) {
    std::string line = std::string(file_) + ": " + path + ": " + what;
    engine::Log::warning(line);
    problems_.push_back(std::move(line));
  }

  // Each returns false (after recording why) when the field is present but wrong, or
  // missing and required; `out` keeps its default then.
  bool text(const json& o, const char* key, const std::string& path, std::string& out, bool required) {
    // An explicit null counts as absent here, so an optional text may be written as null. The
    // other readers do not do this: a null number, flag or list is reported as a wrong type.
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) {
      if (required) problem(path + "." + key, "missing");
      return !required;
    }
    // The type test must come first, because get_ref throws when the value is not a string. An
    // empty text is refused even for an optional field; leaving the key out is the way to say
    // nothing.
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
      problem(path + "." + key, "must be a non-empty text");
      return false;
    }
    out = it->get<std::string>();
    return true;
  }
  // Reads a number whose bounds are both inclusive. An absent optional field returns true and
  // leaves the caller's default in `out`, so a caller that must know whether it was given has to
  // look for the key itself.
  bool number(const json& o, const char* key, const std::string& path, float& out, float lo, float hi,
              bool required = false) {
    auto it = o.find(key);
    if (it == o.end()) {
      if (required) problem(path + "." + key, "missing");
      return !required;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
      problem(path + "." + key, "must be a number");
      return false;
    }
    // The range is tested on the double, before narrowing to float, so a huge value is refused
    // rather than converted.
    const double v = it->get<double>();
    if (v < lo || v > hi) {
      problem(path + "." + key, "out of range [" + trim(lo) + ", " + trim(hi) + "]: " + trim(static_cast<float>(v)));
      return false;
    }
    out = static_cast<float>(v);
    return true;
  }
  // Accepts only JSON integers, so 3 passes and 3.0 does not. There is no required flag: an absent
  // key returns true with `out` untouched, and callers that need the value start it at 0 and test
  // it afterwards.
  bool integer(const json& o, const char* key, const std::string& path, int& out, int lo, int hi) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_number_integer()) {
      problem(path + "." + key, "must be a whole number");
      return false;
    }
    // Read as long long so that a value too big for int is still compared with the bounds before
    // the cast below.
    const auto v = it->get<long long>();
    if (v < lo || v > hi) {
      problem(path + "." + key, "out of range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
      return false;
    }
    out = static_cast<int>(v);
    return true;
  }
  bool flag(const json& o, const char* key, const std::string& path, bool& out) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_boolean()) {
      problem(path + "." + key, "must be true or false");
      return false;
    }
    out = it->get<bool>();
    return true;
  }
  // Fills `out` only after all three elements pass, so a failure on the last one does not leave a
  // half-written vector. With `positive` set, 0 is refused as well as negative numbers.
  bool vec3(const json& o, const char* key, const std::string& path, engine::Vector3& out, bool required,
            bool positive = false) {
    auto it = o.find(key);
    if (it == o.end()) {
      if (required) problem(path + "." + key, "missing");
      return !required;
    }
    if (!it->is_array() || it->size() != 3) {
      problem(path + "." + key, "must be three numbers");
      return false;
    }
    float v[3];
    for (size_t i = 0; i < 3; ++i) {
      const json& e = (*it)[i];
      // Checks run from type to value, since get<double> throws on a non-number. Magnitudes above
      // 1e5 are refused with the same message, and the first bad element ends the read so a vector
      // yields one problem at most.
      if (!e.is_number() || !std::isfinite(e.get<double>()) || std::fabs(e.get<double>()) > 1e5 ||
          (positive && e.get<double>() <= 0.0)) {
        problem(path + "." + key, positive ? "must be three positive numbers" : "must be three numbers");
        return false;
      }
      v[i] = e.get<float>();
    }
    out = {v[0], v[1], v[2]};
    return true;
  }
  // Appends to `out` rather than replacing it, and an absent key adds nothing and succeeds. Names
  // ahead of a bad element have already been added when this returns false, so a caller that needs
  // the whole list must test the result.
  bool names(const json& o, const char* key, const std::string& path, std::vector<std::string>& out) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_array()) {
      problem(path + "." + key, "must be a list of names");
      return false;
    }
    for (size_t i = 0; i < it->size(); ++i) {
      const json& e = (*it)[i];
      if (!e.is_string() || e.get_ref<const std::string&>().empty()) {
        problem(path + "." + key + "[" + std::to_string(i) + "]", "must be a non-empty text");
        return false;
      }
      out.push_back(e.get<std::string>());
    }
    return true;
  }
  // Maps a text to an enum value through a table, matching the spelling and case exactly. An
  // absent key succeeds and keeps the default; a non-string or unknown name falls through to one
  // message that lists the choices.
  template <class E, size_t N>
  bool choice(const json& o, const char* key, const std::string& path, E& out,
              const std::array<std::pair<const char*, E>, N>& table) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (it->is_string())
      for (const auto& [n, v] : table)
        if (it->get_ref<const std::string&>() == n) {
          out = v;
          return true;
        }
    // Joins the table's names for the message, so obstacleType gives "must be one of NonAvoid,
    // Avoid". A new table row shows up here without further work.
    std::string allowed;
    for (const auto& [n, v] : table) allowed += (allowed.empty() ? "" : ", ") + std::string(n);
    problem(path + "." + key, "must be one of " + allowed);
    return false;
  }
  // The list under `key` of the top-level object, or none (recorded).
  const json* list(const json& top, const char* key, bool required = true) {
    // Returns a pointer into `top`, so it is usable only while the parsed document lives. A null
    // return covers both an absent and a mistyped list, and callers just skip the section; with
    // `required` false, absence is not reported.
    auto it = top.find(key);
    if (it == top.end()) {
      if (required) problem(key, "missing");
      return nullptr;
    }
    if (!it->is_array()) {
      problem(key, "must be a list");
      return nullptr;
    }
    return &*it;
  }
  // Labels a list entry for messages, such as "groups[2] (Row)". It runs before the entry has been
  // validated, so it must cope with a non-object or a missing or non-string name, and then gives
  // the index alone.
  static std::string entry(const char* list, size_t i, const json& o) {
    std::string p = std::string(list) + "[" + std::to_string(i) + "]";
    if (o.is_object())
      if (auto n = o.find("name"); n != o.end() && n->is_string()) p += " (" + n->get<std::string>() + ")";
    return p;
  }

 private:
  // std::to_string writes six decimals, so 0.5 arrives as "0.500000" and leaves as "0.5". For 100
  // the zeros are stripped back to "100.", where the point stops the loop and keeps the whole
  // part's own zeros; the point then goes too.
  static std::string trim(float v) {
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  // A view, not a copy: the file name passed to the constructor must outlive this object.
  std::string_view file_;
  // Refers to the caller's list, so messages land there at once and nothing has to be collected at
  // the end.
  std::vector<std::string>& problems_;
};

// The texts a file may use for a lane type. The array size is spelled out, so adding a row means
// raising the count as well.
constexpr std::array<std::pair<const char*, LT>, 10> kLaneTypes{{{"ThreeLane", LT::ThreeLane},
                                                                  {"TwoLaneL", LT::TwoLaneL},
                                                                  {"TwoLaneR", LT::TwoLaneR},
                                                                  {"MultiLaner", LT::MultiLaner},
                                                                  {"LM", LT::LM},
                                                                  {"LR", LT::LR},
                                                                  {"MR", LT::MR},
                                                                  {"L", LT::L},
                                                                  {"M", LT::M},
                                                                  {"R", LT::R}}};
constexpr std::array<std::pair<const char*, OT>, 2> kObstacleTypes{{{"NonAvoid", OT::NonAvoid}, {"Avoid", OT::Avoid}}};
constexpr std::array<std::pair<const char*, SFT>, 6> kFrequencies{{{"Normal", SFT::Normal},
                                                                    {"Billboard", SFT::Billboard},
                                                                    {"Pipe", SFT::Pipe},
                                                                    {"Clothesline", SFT::Clothesline},
                                                                    {"WaterTower", SFT::WaterTower},
                                                                    {"TreeFall", SFT::TreeFall}}};
// Kinds stay as text in the pack; this list only decides which ones are accepted. An obstacle with
// a kind that is not listed is dropped on reading.
constexpr std::array<const char*, 13> kObstacleKinds{"Obstacle",     "VoskObstacle",  "WreckingBall",  "TriggerObstacle",
                                                     "TriggerVoskObstacle", "TreeFall", "FallingDoors", "TutorialLeft",
                                                     "TutorialRight", "TutorialJump", "TutorialSlide", "StreamPlane",
                                                     "Window"};
constexpr std::array<const char*, 8> kRoles{"deadly", "jumpOverBox", "jumpOverBot", "slideUnder",
                                            "superJump", "window",   "stream",      "trigger"};
constexpr std::array<const char*, 5> kPowerUpKinds{"Fedora", "DoubleScoreMultiplier", "InvincibilityPowerup",
                                                   "PowerUpMagneticTokens", "PowerUpFeather"};
constexpr std::array<const char*, 5> kCrashTags{"wooden", "metal", "brick", "obstaclewithvosk", "organic"};

// Exact, case-sensitive match. The loop compares std::string with each literal, so it is by
// content and not by pointer.
template <size_t N>
bool oneOf(const std::string& s, const std::array<const char*, N>& names) {
  for (const char* n : names)
    if (s == n) return true;
  return false;
}

// Reads one volume of an obstacle. The result gathers with &=, which does not short-circuit, so
// one pass reports the faults of all the fields instead of stopping at the first.
bool readVolume(Fields& f, const json& v, const std::string& path, ContentPack::Volume& out) {
  if (!v.is_object()) {
    f.problem(path, "must be an object");
    return false;
  }
  bool ok = f.text(v, "role", path, out.role, true);
  if (ok && !oneOf(out.role, kRoles)) {
    f.problem(path + ".role", "unknown role \"" + out.role + "\"");
    ok = false;
  }
  ok &= f.vec3(v, "center", path, out.center, true);
  ok &= f.vec3(v, "size", path, out.size, true, true);
  ok &= f.text(v, "tag", path, out.tag, false);
  ok &= f.text(v, "part", path, out.part, false);
  // Runs only while everything so far is good, which avoids a second message about a tag that was
  // already refused. The tag is optional for the other roles, and its value is not compared with
  // the crash tags for them.
  if (ok && out.role == "deadly" && !oneOf(out.tag, kCrashTags)) {
    f.problem(path + ".tag", "a deadly volume needs a crash tag (wooden, metal, brick, obstaclewithvosk, organic)");
    ok = false;
  }
  // Starts as the default, so an absent or mistyped response passes the comparison below and a
  // mistyped one is reported only once. Only the outcome is stored, as the `fall` flag.
  std::string response = "Collide";
  ok &= f.text(v, "response", path, response, false);
  if (response != "Collide" && response != "Fall") {
    f.problem(path + ".response", "must be Collide or Fall");
    ok = false;
  }
  out.fall = response == "Fall";
  ok &= f.number(v, "boost", path, out.boost, 1.0f, 4.0f);
  // Assigned only when the file gives a valid number, so a written 0 is stored as such while an
  // absent key leaves the member alone.
  if (v.contains("deathPlacement")) {
    float d = 0.0f;
    if (f.number(v, "deathPlacement", path, d, -500.0f, 500.0f)) out.deathPlacement = d;
    else ok = false;
  }
  return ok;
}

// Fills `k` field by field and returns whether all of it was good. Reading goes on after a fault
// so that the author of the data sees the others too; the caller must discard `k` when this
// returns false.
bool readObstacle(Fields& f, const json& o, const std::string& path, ContentPack::ObstacleKind& k) {
  if (!o.is_object()) {
    f.problem(path, "must be an object");
    return false;
  }
  bool ok = f.text(o, "name", path, k.name, true);
  ok &= f.text(o, "kind", path, k.kind, true);
  // Waits until name and kind were both read, so a missing kind is not also reported as unknown.
  if (ok && !oneOf(k.kind, kObstacleKinds)) {
    f.problem(path + ".kind", "unknown kind \"" + k.kind + "\"");
    ok = false;
  }
  ok &= f.text(o, "model", path, k.model, false);
  ok &= f.text(o, "figure", path, k.figure, false);
  ok &= f.text(o, "stand", path, k.stand, false);
  ok &= f.choice(o, "laneType", path, k.laneType, kLaneTypes);
  ok &= f.choice(o, "obstacleType", path, k.obstacleType, kObstacleTypes);
  ok &= f.choice(o, "frequency", path, k.frequency, kFrequencies);
  ok &= f.integer(o, "ignoreMeCount", path, k.ignoreMeCount, 0, 20);
  // Each number is a set of three bits, so 5 (binary 101) holds the first and third bits and 7
  // holds them all. The first bad element is reported and ends the loop, which keeps it to one
  // message per list.
  if (auto it = o.find("laneDisallow"); it != o.end()) {
    if (!it->is_array()) {
      f.problem(path + ".laneDisallow", "must be a list of lane bit sets (0 to 7)");
      ok = false;
    } else {
      for (const json& e : *it)
        if (e.is_number_integer() && e.get<int>() >= 0 && e.get<int>() <= 7) k.laneDisallow.push_back(e.get<int>());
        else {
          f.problem(path + ".laneDisallow", "must be a list of lane bit sets (0 to 7)");
          ok = false;
          break;
        }
    }
  }
  if (auto it = o.find("scaffold"); it != o.end()) {
    const std::string sp = path + ".scaffold";
    // The order of these tests matters: indexing a const json object by an absent key is not
    // allowed, so the object test and `contains` must come before offsetsY is looked up.
    if (!it->is_object() || !it->contains("offsetsY") || !(*it)["offsetsY"].is_array() || (*it)["offsetsY"].empty()) {
      f.problem(sp + ".offsetsY", "a scaffold needs a list of level heights");
      ok = false;
    } else {
      for (const json& h : (*it)["offsetsY"])
        if (h.is_number() && h.get<double>() > 0.0 && h.get<double>() < 200.0) k.offsetsY.push_back(h.get<float>());
        else {
          f.problem(sp + ".offsetsY", "level heights must be numbers between 0 and 200");
          ok = false;
          break;
        }
      ok &= f.flag(*it, "ramp", sp, k.ramp);
      ok &= f.flag(*it, "endCap", sp, k.endCap);
      ok &= f.number(*it, "rampAngle", sp, k.rampAngle, 0.0f, 60.0f);
      // Tested after both fields are read, because the range above accepts 0 for scaffolds without
      // a ramp. Only a scaffold marked as a ramp must have a positive angle.
      if (k.ramp && k.rampAngle <= 0.0f) {
        f.problem(sp + ".rampAngle", "a ramp needs an angle above 0");
        ok = false;
      }
      // The presence of the key is what makes the scaffold partial, not its value, so an offset of
      // 0 still sets the flag.
      if (it->contains("partialOffset")) {
        k.partial = true;
        ok &= f.number(*it, "partialOffset", sp, k.partialOffset, 0.0f, 125.0f);
      }
    }
  }
  if (auto it = o.find("sound"); it != o.end()) {
    if (!it->is_object()) {
      f.problem(path + ".sound", "must be an object");
      ok = false;
    } else {
      ok &= f.text(*it, "clip", path + ".sound", k.clip, true);
      ok &= f.number(*it, "delay", path + ".sound", k.clipDelay, 0.0f, 10.0f);
    }
  }
  ok &= f.names(o, "animations", path, k.animations);
  if (auto it = o.find("volumes"); it != o.end()) {
    if (!it->is_array()) {
      f.problem(path + ".volumes", "must be a list");
      ok = false;
    } else {
      // A bad volume does not stop the loop, so the rest are still checked, but it fails the whole
      // obstacle. An obstacle therefore never enters the pack with some of its volumes left out.
      for (size_t i = 0; i < it->size(); ++i) {
        ContentPack::Volume v;
        if (readVolume(f, (*it)[i], path + ".volumes[" + std::to_string(i) + "]", v)) k.volumes.push_back(v);
        else ok = false;
      }
    }
  }
  return ok;
}

// Reads a group and works out its token places from one pattern: a line, an arc or a weave. Places
// are relative to the group, with x across the lanes, y up and z along the track.
bool readTokenGroup(Fields& f, const json& o, const std::string& path, ContentPack::TokenGroupKind& g) {
  if (!o.is_object()) {
    f.problem(path, "must be an object");
    return false;
  }
  bool ok = f.text(o, "name", path, g.name, true);
  ok &= f.number(o, "probability", path, g.probability, 0.0f, 1.0f);
  ok &= f.vec3(o, "offset", path, g.offset, false);
  // Read as texts first, then mapped to lanes. This has to happen before the patterns, since
  // weaveLine below builds its path from g.weave.
  std::vector<std::string> weave;
  ok &= f.names(o, "weave", path, weave);
  for (const std::string& w : weave) {
    if (w == "L") g.weave.push_back(TokenGroup::WeavyPathElement::L);
    else if (w == "M") g.weave.push_back(TokenGroup::WeavyPathElement::M);
    else if (w == "R") g.weave.push_back(TokenGroup::WeavyPathElement::R);
    else {
      f.problem(path + ".weave", "lanes are L, M or R");
      ok = false;
    }
  }
  // Counts the pattern keys found, good or bad. The test at the end refuses none and also two or
  // more, as their tokens would all be appended to the same list.
  int patterns = 0;
  if (auto it = o.find("line"); it != o.end()) {
    ++patterns;
    int count = 0;
    float spacing = 0.0f;
    // The && chain stops at the first failure. The last test is needed because an absent count
    // succeeds in `integer` and leaves 0.
    const bool good = it->is_object() && f.integer(*it, "count", path + ".line", count, 1, 40) &&
                      f.number(*it, "spacing", path + ".line", spacing, 1.0f, 60.0f, true) && count > 0;
    if (!good) {
      if (!it->is_object() || count == 0) f.problem(path + ".line", "needs a count (1 to 40) and a spacing");
      ok = false;
    } else {
      // The first token sits at the group's place and the rest follow along z: a count of 3 with
      // spacing 5 gives z of 0, 5 and 10.
      for (int i = 0; i < count; ++i) g.tokens.push_back({0.0f, 0.0f, spacing * static_cast<float>(i)});
    }
  }
  if (auto it = o.find("arc"); it != o.end()) {
    ++patterns;
    int count = 0;
    float length = 0.0f, height = 0.0f;
    // A count of at least 2 is a must, not a preference: the step below divides by count - 1.
    const bool good = it->is_object() && f.integer(*it, "count", path + ".arc", count, 2, 40) &&
                      f.number(*it, "length", path + ".arc", length, 1.0f, 250.0f, true) &&
                      f.number(*it, "height", path + ".arc", height, 0.0f, 60.0f, true) && count >= 2;
    if (!good) {
      if (!it->is_object() || count < 2) f.problem(path + ".arc", "needs a count (2 to 40), a length and a height");
      ok = false;
    } else {
      // A jump's parabola, centred on the group's place.
      for (int i = 0; i < count; ++i) {
        // t runs from 0 to 1 and 4t(1 - t) peaks at 1 halfway, so `height` is the top of the arc.
        // With count 5, length 40 and height 10, y is 0, 7.5, 10, 7.5, 0 and z is -20, -10, 0, 10,
        // 20.
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        g.tokens.push_back({0.0f, height * 4.0f * t * (1.0f - t), length * (t - 0.5f)});
      }
    }
  }
  if (auto it = o.find("weaveLine"); it != o.end()) {
    ++patterns;
    int count = 0;
    float length = 0.0f;
    // Needs two tokens for the division by count - 1 and two lanes for at least one leg. The
    // weave's size is unsigned, so the subtractions from it below also rely on this test.
    const bool good = it->is_object() && f.integer(*it, "count", path + ".weaveLine", count, 2, 40) &&
                      f.number(*it, "length", path + ".weaveLine", length, 1.0f, 250.0f, true) && count >= 2 &&
                      g.weave.size() >= 2;
    if (!good) {
      f.problem(path + ".weaveLine", "needs a count (2 to 40), a length and a weave of two lanes or more");
      ok = false;
    } else {
      // Along the weave from lane to lane, relative to the lane it enters on.
      const int first = static_cast<int>(g.weave.front());
      // A weave of n lanes has n - 1 legs, and t counts in legs. Three lanes and 5 tokens give t
      // of 0, 0.5, 1, 1.5 and 2; with length 40 the z values are 0, 10, 20, 30 and 40.
      const float legs = static_cast<float>(g.weave.size() - 1);
      for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1) * legs;
        // The last token has t equal to the number of legs, which would point past the final leg
        // and make weave[leg + 1] read beyond the end. Clamping keeps it on the last leg with u =
        // 1: for two legs, t = 2 gives leg 1.
        const size_t leg = std::min(static_cast<size_t>(t), g.weave.size() - 2);
        const float u = t - static_cast<float>(leg);
        const float a = static_cast<float>(static_cast<int>(g.weave[leg]) - first);
        const float b = static_cast<float>(static_cast<int>(g.weave[leg + 1]) - first);
        // Blends x between the leg's two lanes, at 19.5 units for each step between lane values,
        // so the first token always has x = 0. Unlike the arc, z starts at the group's place
        // instead of being centred on it.
        g.tokens.push_back({19.5f * (a + (b - a) * u), 0.0f, length * t / legs});
      }
    }
  }
  if (patterns != 1) {
    f.problem(path, "needs exactly one pattern: line, arc or weaveLine");
    ok = false;
  }
  return ok;
}

// Accepts a lane in three forms. Null leaves the lane at its defaults, a bare text is shorthand
// for an object with only `obstacle`, and an object may name an obstacle, tokens and a power-up
// together.
bool readLane(Fields& f, const json& v, const std::string& path, ContentPack::LaneSpec& lane) {
  if (v.is_null()) return true;
  if (v.is_string()) {
    lane.obstacle = v.get<std::string>();
    return !lane.obstacle.empty();
  }
  if (!v.is_object()) {
    f.problem(path, "a lane is null, an obstacle name or an object");
    return false;
  }
  bool ok = f.text(v, "obstacle", path, lane.obstacle, false);
  ok &= f.text(v, "tokens", path, lane.tokens, false);
  ok &= f.text(v, "powerUp", path, lane.powerUp, false);
  ok &= f.integer(v, "level", path, lane.level, 0, 8);
  ok &= f.number(v, "z", path, lane.z, -125.0f, 125.0f);
  return ok;
}

// Reads an ordered list of steps; the order in the file is the order in `t.steps`. Each step holds
// either one piece name or a group of three, and the unused member stays empty, which is how the
// two can be told apart.
bool readTransition(Fields& f, const json& v, const std::string& path, ContentPack::Transition& t) {
  if (!v.is_array() || v.empty()) {
    f.problem(path, "must be a non-empty list of pieces");
    return false;
  }
  for (size_t i = 0; i < v.size(); ++i) {
    const json& e = v[i];
    const std::string p = path + "[" + std::to_string(i) + "]";
    ContentPack::Step s;
    if (e.is_string() && !e.get_ref<const std::string&>().empty()) {
      s.piece = e.get<std::string>();
    } else if (e.is_object() && e.contains("group")) {
      // The size test is separate because `names` accepts a list of any length, including an empty
      // one.
      if (!f.names(e, "group", p, s.group) || s.group.size() != 3) {
        f.problem(p + ".group", "a group names three pieces (low, medium, high upgrade)");
        return false;
      }
    } else {
      f.problem(p, "must be a piece name or a group of three");
      return false;
    }
    t.steps.push_back(std::move(s));
  }
  return true;
}

// A table by mini-game name; every present key must be a mini-game.
template <class Fn>
void byMiniGame(Fields& f, const json& top, const char* key, Fn&& fn) {
  // The table itself is required, but its keys are not: a mini-game left out simply gets no call.
  // An unknown key is reported and skipped, and the others are still read.
  auto it = top.find(key);
  if (it == top.end()) {
    f.problem(key, "missing");
    return;
  }
  if (!it->is_object()) {
    f.problem(key, "must be an object keyed by mini-game");
    return;
  }
  for (const auto& [name, value] : it->items()) {
    auto m = ContentPack::MiniGameByName(name);
    if (!m) {
      f.problem(std::string(key) + "." + name, "unknown mini-game");
      continue;
    }
    // `fn` gets the mini-game, its value and a ready path for messages. The value has not been
    // checked, so `fn` must test its type first.
    fn(*m, value, std::string(key) + "." + name);
  }
}

}  // namespace

// Tries the values from 0 to kMiniGames - 1 and compares their names, so files must use exactly
// the text NameOf gives. A found value is below kMiniGames, which lets Read use it as an array
// index.
std::optional<MiniGameManager::MiniGameNames> ContentPack::MiniGameByName(std::string_view name) {
  for (int i = 0; i < kMiniGames; ++i) {
    const auto m = static_cast<MiniGameManager::MiniGameNames>(i);
    if (name == MiniGameManager::NameOf(m)) return m;
  }
  return std::nullopt;
}

ContentPack ContentPack::Load() {
  ContentPack pack;
  for (std::string_view file : kFiles) {
    // Cuts off the five characters of ".json", as the extension is passed on its own:
    // "obstacles.json" is loaded as "content/obstacles". An entry in kFiles must keep that ending.
    const std::string stem = std::string(file.substr(0, file.size() - 5));
    std::optional<std::string> text = engine::Resources::loadText("content/" + stem, {"json"});
    if (!text) {
      // A short-lived Fields serves just to record the message in the usual form. The loop then
      // moves on, so one absent file costs only its own content.
      Fields(file, pack.problems).problem("(file)", "missing; its content is left out");
      continue;
    }
    pack.Read(file, *text);
  }
  return pack;
}

// Adds one file's content to the pack. The result says only that the file was a known one holding
// a JSON object; entries may still have been dropped, so `problems` must be looked at to learn
// whether the data was good.
bool ContentPack::Read(std::string_view fileName, std::string_view text) {
  Fields f(fileName, problems);
  // The last argument turns exceptions off, so bad syntax comes back as a discarded value, which
  // must be tested before `top` is used.
  json top = json::parse(text.begin(), text.end(), nullptr, false);
  if (top.is_discarded()) {
    f.problem("(file)", "not valid JSON; its content is left out");
    return false;
  }
  if (!top.is_object()) {
    f.problem("(file)", "must hold one object; its content is left out");
    return false;
  }
  if (fileName == "obstacles.json") {
    if (const json* l = f.list(top, "obstacles"))
      for (size_t i = 0; i < l->size(); ++i) {
        ObstacleKind k;
        const std::string path = Fields::entry("obstacles", i, (*l)[i]);
        // An entry with a fault is left out whole, while its neighbours are still read. The
        // duplicate test below looks at entries already kept, so the first good use of a name wins
        // and a later one is reported and dropped.
        if (!readObstacle(f, (*l)[i], path, k)) continue;
        if (FindObstacle(k.name)) f.problem(path + ".name", "used twice");
        else obstacles.push_back(std::move(k));
      }
  } else if (fileName == "tokens.json") {
    // The `token` object is optional, and without it tokenModel is left as it was.
    if (auto it = top.find("token"); it != top.end() && it->is_object()) f.text(*it, "model", "token", tokenModel, false);
    if (const json* l = f.list(top, "groups"))
      for (size_t i = 0; i < l->size(); ++i) {
        TokenGroupKind g;
        const std::string path = Fields::entry("groups", i, (*l)[i]);
        if (!readTokenGroup(f, (*l)[i], path, g)) continue;
        if (FindTokenGroup(g.name)) f.problem(path + ".name", "used twice");
        else tokenGroups.push_back(std::move(g));
      }
    f.names(top, "eagleGroups", "(top)", eagleGroups);
  } else if (fileName == "powerups.json") {
    if (const json* l = f.list(top, "powerUps"))
      for (size_t i = 0; i < l->size(); ++i) {
        const json& o = (*l)[i];
        const std::string path = Fields::entry("powerUps", i, o);
        PowerUpKind p;
        if (!o.is_object()) {
          f.problem(path, "must be an object");
          continue;
        }
        // Single & makes all four calls run, so each bad field is reported; && would stop at the
        // first. The language does not fix the order in which the operands run, so the messages
        // may come in any order.
        bool ok = f.text(o, "name", path, p.name, true) & f.text(o, "kind", path, p.kind, true) &
                  f.text(o, "model", path, p.model, false) & f.number(o, "height", path, p.height, 0.0f, 60.0f);
        if (ok && !oneOf(p.kind, kPowerUpKinds)) {
          f.problem(path + ".kind", "unknown kind \"" + p.kind + "\"");
          ok = false;
        }
        if (ok) powerUps.push_back(std::move(p));
      }
    if (const json* l = f.list(top, "choosers"))
      for (size_t i = 0; i < l->size(); ++i) {
        const json& o = (*l)[i];
        const std::string path = Fields::entry("choosers", i, o);
        Chooser c;
        if (!o.is_object()) {
          f.problem(path, "must be an object");
          continue;
        }
        // `list` may be absent, which gives a chooser with an empty list. A bad element drops the
        // chooser, so the names read before it are not kept.
        if (f.text(o, "name", path, c.name, true) && f.names(o, "list", path, c.list)) choosers.push_back(std::move(c));
      }
    f.text(top, "babyHeadChooser", "(top)", babyHeadChooser, false);
  } else if (fileName == "bonus.json") {
    // Both objects here are optional and the results of the reads are not needed: a field that
    // fails is reported and keeps its default, and the other fields still take effect.
    if (auto it = top.find("babyHead"); it != top.end() && it->is_object()) {
      f.text(*it, "model", "babyHead", bonus.babyModel, false);
      f.number(*it, "duration", "babyHead", bonus.babyDuration, 0.5f, 120.0f);
      f.number(*it, "clipLength", "babyHead", bonus.babyClipLength, 0.1f, 120.0f);
    }
    if (auto it = top.find("toyDuck"); it != top.end() && it->is_object()) {
      f.text(*it, "model", "toyDuck", bonus.duckModel, false);
      f.number(*it, "duration", "toyDuck", bonus.duckDuration, 0.5f, 120.0f);
    }
  } else if (fileName == "sequences.json") {
    if (const json* l = f.list(top, "selectors"))
      for (size_t i = 0; i < l->size(); ++i) {
        const json& o = (*l)[i];
        std::string path = "selectors[" + std::to_string(i) + "]";
        if (!o.is_object()) {
          f.problem(path, "must be an object");
          continue;
        }
        Selector s;
        // Read before anything else, because a selector is labelled in messages by its piece and
        // not by a `name`. Without a piece, the selector is skipped.
        if (!f.text(o, "piece", path, s.piece, true)) continue;
        path += " (" + s.piece + ")";
        bool ok = f.number(o, "sequenceProbability", path, s.sequenceProbability, 0.0f, 1.0f) &
                  f.flag(o, "dontShuffle", path, s.dontShuffle) & f.flag(o, "playAll", path, s.playAll);
        // `contains` has to come before the lookup, since `o` is const and must not be indexed by
        // an absent key.
        const json* seqs = o.contains("sequences") && o["sequences"].is_array() ? &o["sequences"] : nullptr;
        if (!seqs) {
          f.problem(path + ".sequences", "must be a list");
          continue;
        }
        for (size_t j = 0; j < seqs->size(); ++j) {
          const json& so = (*seqs)[j];
          const std::string sp = path + ".sequences[" + std::to_string(j) + "]";
          Sequence seq;
          if (!so.is_object() || !f.text(so, "name", sp, seq.name, true) || !so.contains("tuples") ||
              !so["tuples"].is_array() || so["tuples"].empty()) {
            f.problem(sp, "needs a name and a non-empty list of tuples");
            ok = false;
            continue;
          }
          // Tracks this sequence alone. One bad tuple drops the sequence as a whole, since leaving
          // out just the tuple would change what the sequence lays down, but the remaining tuples
          // are still checked for messages.
          bool good = true;
          for (size_t t = 0; t < so["tuples"].size(); ++t) {
            const json& to = so["tuples"][t];
            const std::string tp = sp + ".tuples[" + std::to_string(t) + "]";
            if (!to.is_object()) {
              f.problem(tp, "must be an object with L, M and R");
              good = false;
              continue;
            }
            Tuple tuple;
            const char* keys[3] = {"L", "M", "R"};
            // L, M and R fill lanes 0, 1 and 2. An absent key leaves the lane at its defaults, the
            // same as writing null.
            for (int lane = 0; lane < 3; ++lane)
              if (to.contains(keys[lane]))
                good &= readLane(f, to[keys[lane]], tp + "." + keys[lane], tuple.lanes[static_cast<size_t>(lane)]);
            seq.tuples.push_back(tuple);
          }
          if (good) s.sequences.push_back(std::move(seq));
          else ok = false;
        }
        (void)ok;
        // Kept even after a fault: bad sequences have already been left out, and failed fields
        // hold their defaults. A selector can therefore end up with no sequences at all.
        selectors.push_back(std::move(s));
      }
    if (const json* l = f.list(top, "variants", false))
      for (size_t i = 0; i < l->size(); ++i) {
        const json& o = (*l)[i];
        const std::string path = Fields::entry("variants", i, o);
        PieceVariant v;
        // An absent difficulty leaves the variant's default; only these two texts can change it.
        static constexpr std::array<std::pair<const char*, int>, 2> kDifficulty{{{"Medium", 1}, {"Hard", 2}}};
        if (!o.is_object()) f.problem(path, "must be an object");
        else if (f.text(o, "name", path, v.name, true) && f.text(o, "like", path, v.like, true) &&
                 f.number(o, "weight", path, v.weight, 0.0f, 1e4f) &&
                 f.choice(o, "difficulty", path, v.difficulty, kDifficulty))
          variants.push_back(std::move(v));
      }
  } else if (fileName == "minigames.json") {
    MiniGames& m = miniGames;
    byMiniGame(f, top, "stretchMetres", [&](MiniGameManager::MiniGameNames g, const json& v, const std::string& p) {
      // Type and size are tested before the elements are read. Equal ends are allowed, so [300,
      // 300] gives a fixed length, while [0, 300] is refused because the least must be above 0.
      if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() || v[0].get<double>() <= 0.0 ||
          v[1].get<double>() < v[0].get<double>() || v[1].get<double>() > 1e6) {
        f.problem(p, "must be [least, most] metres, 0 < least <= most");
        return;
      }
      m.stretchMetres[static_cast<size_t>(g)] = {v[0].get<float>(), v[1].get<float>()};
    });
    f.number(top, "eagleDisallowMetres", "(top)", m.eagleDisallowMetres, 0.0f, 1e5f);
    f.number(top, "transitionWaitMetres", "(top)", m.transitionWaitMetres, 100.0f, 1e5f);
    // Unlike the optional objects in the other files, `start` must be there, and so must its three
    // names.
    if (auto it = top.find("start"); it != top.end() && it->is_object()) {
      f.text(*it, "tutorial", "start", m.startTutorial, true);
      f.text(*it, "normal", "start", m.startNormal, true);
      f.text(*it, "babyHead", "start", m.startBabyHead, true);
    } else {
      f.problem("start", "missing");
    }
    if (const json* l = f.list(top, "transitionPieces", false))
      for (size_t i = 0; i < l->size(); ++i) {
        const json& o = (*l)[i];
        const std::string path = Fields::entry("transitionPieces", i, o);
        TransitionPiece tp;
        if (o.is_object() && f.text(o, "name", path, tp.name, true) && f.text(o, "like", path, tp.like, true) &&
            f.names(o, "links", path, tp.links))
          m.transitionPieces.push_back(std::move(tp));
        else if (!o.is_object())
          f.problem(path, "must be an object");
      }
    if (const json* l = f.list(top, "stretchTriggers", false))
      for (size_t i = 0; i < l->size(); ++i) {
        const json& o = (*l)[i];
        const std::string path = Fields::entry("stretchTriggers", i, o);
        StretchTrigger st;
        if (!o.is_object()) {
          f.problem(path, "must be an object");
        } else if (f.text(o, "piece", path, st.piece, true) && f.text(o, "kind", path, st.kind, true) &&
                   f.number(o, "z", path, st.z, 0.0f, ContentPackPieceLength, true)) {
          bool known = false;
          // Compares with the shared list of kinds. The message below spells the kinds out by
          // hand, so a new kind has to be added there too.
          for (const char* k : kStretchTriggerKinds) known = known || st.kind == k;
          if (known) m.stretchTriggers.push_back(std::move(st));
          else f.problem(path + ".kind", "must be LaunchZorvin, TransitionToHangGlide or TransitionFromHangGlide");
        }
      }
    // A table of tables: the outer key is the mini-game being left and the inner key the one that
    // follows, and they index m.transitions in that order. An unknown inner key skips just that
    // entry.
    byMiniGame(f, top, "transitions", [&](MiniGameManager::MiniGameNames prev, const json& v, const std::string& p) {
      if (!v.is_object()) {
        f.problem(p, "must be an object keyed by the next mini-game");
        return;
      }
      for (const auto& [name, entry] : v.items()) {
        auto next = MiniGameByName(name);
        if (!next) {
          f.problem(p + "." + name, "unknown mini-game");
          continue;
        }
        readTransition(f, entry, p + "." + name, m.transitions[static_cast<size_t>(prev)][static_cast<size_t>(*next)]);
      }
    });
    byMiniGame(f, top, "babyHeadToRoof", [&](MiniGameManager::MiniGameNames g, const json& v, const std::string& p) {
      readTransition(f, v, p, m.babyHeadToRoof[static_cast<size_t>(g)]);
    });
    byMiniGame(f, top, "roofPippetToOthers", [&](MiniGameManager::MiniGameNames g, const json& v, const std::string& p) {
      readTransition(f, v, p, m.roofPippetToOthers[static_cast<size_t>(g)]);
    });
  } else {
    // Reached when no branch knows the name. A file added to kFiles needs its own branch above, or
    // its content ends here as a problem.
    f.problem("(file)", "not a content file");
    return false;
  }
  return true;
}

// Returns a pointer into the vector, or null when the name is unknown. Adding another obstacle can
// move the elements, so do not hold the pointer across a further Read.
const ContentPack::ObstacleKind* ContentPack::FindObstacle(std::string_view name) const {
  for (const auto& k : obstacles)
    if (k.name == name) return &k;
  return nullptr;
}
const ContentPack::TokenGroupKind* ContentPack::FindTokenGroup(std::string_view name) const {
  for (const auto& g : tokenGroups)
    if (g.name == name) return &g;
  return nullptr;
}
// A linear search that returns the first match in file order, with null for an unknown name. The
// pointer goes stale if powerUps grows.
const ContentPack::PowerUpKind* ContentPack::FindPowerUp(std::string_view name) const {
  for (const auto& p : powerUps)
    if (p.name == name) return &p;
  return nullptr;
}
const ContentPack::Chooser* ContentPack::FindChooser(std::string_view name) const {
  for (const auto& c : choosers)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace game
