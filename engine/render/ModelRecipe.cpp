/*
 * Reads a model's JSON text into a ModelRecipe, stopping at the first fault, and resolves part
 * colours for whoever builds the model. ModelRecipe::parse takes the name and palettes, decides
 * which of the two formats the text uses, reads the joints and then the parts, and goes over
 * parent links and colours last, when the whole name list is known. One Checker passes through all
 * the readers: a helper that finds a fault records it there and returns false, and each caller
 * hands that false straight up. The message is built from the Checker's `where`, so that has to be
 * set before the reads it describes.
 */
#include "engine/render/ModelRecipe.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <set>

namespace engine {
namespace {

using Json = nlohmann::json;

// Shape names match exactly, case included. The message in readPart spells out the same list, so a
// new shape has to be added in both places.
const std::map<std::string, ModelShape, std::less<>> kShapes = {
    {"box", ModelShape::Box},       {"cylinder", ModelShape::Cylinder}, {"sphere", ModelShape::Sphere},
    {"capsule", ModelShape::Capsule}, {"wedge", ModelShape::Wedge},     {"arc", ModelShape::Arc}};

// Collects the first fault with where it happened.
struct Checker {
  std::string file;
  // Starts as a position such as "part #2" and becomes the name once that is read; empty while the
  // top-level fields are checked.
  std::string where;  // "part \"deck\"" and the like
  std::string error;

  // Returns false in every case, so that a reader can write `return fail(...)`. A missing size on
  // part "deck" in bridge.json gives: bridge.json: part "deck": field "size": missing. Empty
  // pieces are left out, and a later call leaves the first message as it is.
  bool fail(std::string_view field, std::string_view what) {
    if (!error.empty()) return false;
    error = file;
    if (!where.empty()) error += ": " + where;
    if (!field.empty()) error += ": field \"" + std::string(field) + "\"";
    error += ": " + std::string(what);
    return false;
  }

  // Refuses a key outside `known`; "comment" passes on every object checked here. A key that is
  // let through is not thereby read: "units" is accepted at the top and its value is ignored.
  bool onlyKnown(const Json& obj, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : obj.items()) {
      bool ok = key == "comment";
      for (auto k : known) ok = ok || key == k;
      if (!ok) return fail(key, "unknown field");
    }
    return true;
  }

  // An optional field that is absent counts as success and leaves `out` alone, so the default in
  // ModelPart or ModelJoint stands. The same holds for vec3 and number.
  bool string(const Json& obj, const char* field, std::string& out, bool required) {
    auto it = obj.find(field);
    if (it == obj.end()) return required ? fail(field, "missing") : true;
    if (!it->is_string()) return fail(field, "expected a string");
    out = it->get<std::string>();
    return true;
  }

  // Three finite numbers; with `positive`, each above zero.
  bool vec3(const Json& obj, const char* field, Vector3& out, bool required, bool positive) {
    auto it = obj.find(field);
    if (it == obj.end()) return required ? fail(field, "missing") : true;
    if (!it->is_array() || it->size() != 3) return fail(field, "expected three numbers");
    float v[3];
    for (size_t i = 0; i < 3; ++i) {
      const Json& e = (*it)[i];
      if (!e.is_number()) return fail(field, "expected three numbers");
      const double d = e.get<double>();
      // The range is tested on the double, before the value is narrowed to float. The limit is
      // inclusive: 1000000 passes, 1000001 does not.
      if (!std::isfinite(d) || std::fabs(d) > 1e6) return fail(field, "a number is out of range");
      if (positive && d <= 0) return fail(field, "every extent must be above zero");
      v[i] = static_cast<float>(d);
    }
    // Written only after all three numbers pass, so a fault in the third leaves `out` as it was.
    out = {v[0], v[1], v[2]};
    return true;
  }

  bool number(const Json& obj, const char* field, float& out, bool required) {
    auto it = obj.find(field);
    if (it == obj.end()) return required ? fail(field, "missing") : true;
    if (!it->is_number()) return fail(field, "expected a number");
    const double d = it->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e6) return fail(field, "out of range");
    out = static_cast<float>(d);
    return true;
  }

  // Adds to `out` entry by entry, so after a fault it may already hold the colours that came
  // before the bad one.
  bool palette(const Json& obj, const char* field, ModelRecipe::Palette& out) {
    if (!obj.is_object()) return fail(field, "expected an object of colour names");
    for (const auto& [name, value] : obj.items()) {
      Color c;
      if (!value.is_string() || !ModelRecipe::parseHex(value.get<std::string>(), c))
        return fail(field, "colour \"" + name + "\" is not \"#rrggbb\"");
      out[name] = c;
    }
    return true;
  }
};

// Accepts an empty path (no texture) or steps joined by single '/' characters. Absolute paths,
// backslashes, colons, empty steps and "." or ".." are refused, so the text of the path cannot
// climb out of the folder it is joined to.
bool safeTexturePath(std::string_view p) {
  if (p.empty()) return true;
  if (p.front() == '/' || p.find('\\') != std::string_view::npos || p.find(':') != std::string_view::npos) return false;
  size_t start = 0;
  // The test is `<=` so that a trailing slash is seen: for "a/" the second pass starts at 2, the
  // length of the text, finds an empty step and refuses it. For "a/b" the start moves from 0 to 2
  // to 4 and the loop ends.
  while (start <= p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string_view::npos) end = p.size();
    std::string_view seg = p.substr(start, end - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    start = end + 1;
  }
  return true;
}

// Fills `part` from one array entry; `index` counts from 1. The rig branch has no name to read and
// makes one up, the other branch requires it. Everything from the shape on is common to both.
bool readPart(Checker& ck, const Json& j, bool rig, size_t index, ModelPart& part) {
  if (!j.is_object()) return ck.fail("", "expected an object");
  if (rig) {
    if (!ck.onlyKnown(j, {"joint", "shape", "size", "offset", "rotation", "color", "texture", "segments"})) return false;
    if (!ck.string(j, "joint", part.parent, true)) return false;
    // Parts of the rig hang on a joint path; the joint's own name is the last step.
    const auto slash = part.parent.rfind('/');
    // Names are unique across the model, so the last step is enough to find the joint. As the
    // third part, "arm/hand" gets the parent "hand" and the name "hand#3"; the index keeps several
    // parts on one joint apart.
    if (slash != std::string::npos) part.parent = part.parent.substr(slash + 1);
    part.name = part.parent + "#" + std::to_string(index);
    if (!ck.vec3(j, "offset", part.position, false, false)) return false;
  } else {
    if (!ck.string(j, "name", part.name, true)) return false;
    if (part.name.empty()) return ck.fail("name", "must not be empty");
    if (part.name.find('/') != std::string::npos) return ck.fail("name", "must not hold '/'");
    // Set before the remaining checks, so that an unknown field is reported under the part's name
    // and not its number.
    ck.where = "part \"" + part.name + "\"";
    if (!ck.onlyKnown(j, {"name", "parent", "shape", "size", "position", "rotation", "color", "texture", "static",
                          "segments", "arc"}))
      return false;
    if (!ck.string(j, "parent", part.parent, false)) return false;
    if (!ck.vec3(j, "position", part.position, false, false)) return false;
    if (auto it = j.find("static"); it != j.end()) {
      if (!it->is_boolean()) return ck.fail("static", "expected true or false");
      part.isStatic = it->get<bool>();
    }
  }
  std::string shape;
  if (!ck.string(j, "shape", shape, true)) return false;
  auto s = kShapes.find(shape);
  if (s == kShapes.end()) return ck.fail("shape", "\"" + shape + "\" is not box, cylinder, sphere, capsule, wedge or arc");
  part.shape = s->second;
  if (!ck.vec3(j, "rotation", part.rotation, false, false)) return false;
  if (!ck.string(j, "color", part.color, false)) return false;
  if (!ck.string(j, "texture", part.texture, false)) return false;
  if (!safeTexturePath(part.texture)) return ck.fail("texture", "must be a relative resource path inside the assets");
  if (auto it = j.find("segments"); it != j.end()) {
    // The type test comes first because get throws on a value that is not a number. A count
    // written as 12.0 is a floating-point number to the JSON library and is refused.
    if (!it->is_number_integer() || it->get<int64_t>() < 3 || it->get<int64_t>() > 64)
      return ck.fail("segments", "expected a whole number from 3 to 64");
    part.segments = static_cast<int>(it->get<int64_t>());
  }
  if (part.shape == ModelShape::Arc) {
    auto it = j.find("arc");
    if (it == j.end()) return ck.fail("arc", "missing (an arc needs radius, angle and width)");
    if (!it->is_object()) return ck.fail("arc", "expected an object");
    const std::string outer = ck.where;
    if (!ck.onlyKnown(*it, {"radius", "angle", "width"})) return false;
    if (!ck.number(*it, "radius", part.arcRadius, true) || !ck.number(*it, "angle", part.arcAngle, true) ||
        !ck.number(*it, "width", part.arcWidth, true))
      return false;
    if (part.arcRadius <= 0) return ck.fail("arc.radius", "must be above zero");
    if (part.arcWidth <= 0) return ck.fail("arc.width", "must be above zero");
    // Keeps the strip's inner edge on its own side of the centre. ModelGeometry places that edge
    // at the radius less half the width: radius 2 and width 3 leave 0.5, while width 4 would bring
    // it down to 0.
    if (part.arcWidth >= 2 * part.arcRadius) return ck.fail("arc.width", "must be less than twice the radius");
    if (part.arcAngle == 0 || std::fabs(part.arcAngle) > 360) return ck.fail("arc.angle", "must be from -360 to 360, not 0");
    // The arc's size is optional: only its thickness (y) counts.
    part.size = {part.arcWidth, 0, part.arcWidth};
    // Here x and z may be any numbers in range, as they are dropped; y may be 0, which makes a
    // flat strip without sides or underside.
    if (auto sz = j.find("size"); sz != j.end()) {
      Vector3 v;
      if (!ck.vec3(j, "size", v, true, false)) return false;
      if (v.y < 0) return ck.fail("size", "the thickness (y) must not be negative");
      part.size.y = v.y;
    }
  } else {
    if (j.contains("arc")) return ck.fail("arc", "only an arc takes arc settings");
    // Extents must be above zero because later code divides by them: a capsule is stretched by its
    // x and z over its cap diameter, the smaller of the two.
    if (!ck.vec3(j, "size", part.size, true, true)) return false;
  }
  return true;
}

// Also used for both formats; with `rig`, a parent path such as "body/arm" is cut down to "arm",
// the form in which joint names are stored.
bool readJoint(Checker& ck, const Json& j, bool rig, ModelJoint& joint) {
  if (!j.is_object()) return ck.fail("", "expected an object");
  if (!ck.string(j, "name", joint.name, true)) return false;
  if (joint.name.empty()) return ck.fail("name", "must not be empty");
  if (joint.name.find('/') != std::string::npos) return ck.fail("name", "must not hold '/'");
  ck.where = "joint \"" + joint.name + "\"";
  if (!ck.onlyKnown(j, {"name", "parent", "position", "rotation"})) return false;
  if (!ck.string(j, "parent", joint.parent, false)) return false;
  if (rig) {
    const auto slash = joint.parent.rfind('/');
    if (slash != std::string::npos) joint.parent = joint.parent.substr(slash + 1);
  }
  return ck.vec3(j, "position", joint.position, false, false) && ck.vec3(j, "rotation", joint.rotation, false, false);
}

}  // namespace

// Writes `out` only on success, so a caller's default survives malformed text. The length is
// tested before the first character is looked at, which lets empty text through to a plain false.
bool ModelRecipe::parseHex(std::string_view t, Color& out) {
  if ((t.size() != 7 && t.size() != 9) || t[0] != '#') return false;
  uint8_t b[4] = {0, 0, 0, 255};
  for (size_t i = 1; i < t.size(); ++i) {
    const char c = t[i];
    int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (v < 0) return false;
    uint8_t& byte = b[(i - 1) / 2];
    // The first digit of a pair replaces the whole byte and the second fills its low half: "80"
    // gives 8 << 4 = 128, then 128 | 0 = 128. Replacing matters for alpha, which starts at 255 so
    // that "#rrggbb" comes out opaque.
    byte = static_cast<uint8_t>(((i - 1) % 2 == 0) ? v << 4 : byte | v);
  }
  out = Color::fromBytes(b[0], b[1], b[2], b[3]);
  return true;
}

// Tries a literal "#" colour, the chosen costume, the base palette, then the first costume, and
// falls back to white. First means first in name order, since std::map sorts its keys, not first
// in the text. An unknown costume is no error; the search just moves on to the base palette.
Color ModelRecipe::colorOf(const ModelPart& part, std::string_view costume) const {
  Color c = Color::white();
  if (parseHex(part.color, c)) return c;
  if (auto p = palettes.find(costume); p != palettes.end())
    if (auto it = p->second.find(part.color); it != p->second.end()) return it->second;
  if (auto it = palette.find(part.color); it != palette.end()) return it->second;
  // A rig without a base palette takes its first costume.
  if (!palettes.empty())
    if (auto it = palettes.begin()->second.find(part.color); it != palettes.begin()->second.end()) return it->second;
  return Color::white();
}

// Clears `out` at the start and fills it as it goes, so after a false it can hold part of a model
// and should not be used. `error` is written only on failure; a message from an earlier call stays
// through a success.
bool ModelRecipe::parse(std::string_view text, std::string_view file, ModelRecipe& out, std::string& error) {
  out = ModelRecipe{};
  Checker ck;
  ck.file = file.empty() ? "model" : std::string(file);
  // The last two arguments turn exceptions off, so bad text yields a discarded value, and let the
  // parser skip comments.
  const Json root = Json::parse(text.begin(), text.end(), nullptr, false, true);
  if (root.is_discarded()) {
    ck.fail("", "not valid JSON");
    error = ck.error;
    return false;
  }
  auto done = [&](bool ok) {
    if (!ok) error = ck.error;
    return ok;
  };
  if (!root.is_object()) return done(ck.fail("", "expected an object at the top"));
  if (!ck.onlyKnown(root, {"name", "units", "palette", "palettes", "parts", "joints"})) return done(false);
  if (!ck.string(root, "name", out.name, true)) return done(false);
  if (out.name.empty()) return done(ck.fail("name", "must not be empty"));
  if (!file.empty()) {
    // "models/bridge.json" requires the name "bridge". Without a file name this test is skipped
    // and messages begin with "model".
    const std::string stem = std::filesystem::path(std::string(file)).stem().string();
    if (stem != out.name) return done(ck.fail("name", "\"" + out.name + "\" differs from the file name \"" + stem + "\""));
  }
  if (auto it = root.find("palette"); it != root.end() && !ck.palette(*it, "palette", out.palette)) return done(false);
  if (auto it = root.find("palettes"); it != root.end()) {
    if (!it->is_object()) return done(ck.fail("palettes", "expected an object of named palettes"));
    for (const auto& [name, pal] : it->items())
      if (!ck.palette(pal, "palettes", out.palettes[name])) return done(false);
  }
  auto parts = root.find("parts");
  if (parts != root.end() && !parts->is_array()) return done(ck.fail("parts", "expected an array"));
  auto joints = root.find("joints");
  if (joints != root.end() && !joints->is_array()) return done(ck.fail("joints", "expected an array"));
  // The rig's format hangs unnamed parts on joints by path.
  bool rig = false;
  // A single part with "joint" puts the whole text under the rig's rules, so a "name" on another
  // part is then an unknown field. This must be settled before the joints are read, because
  // readJoint shortens their parents only for a rig.
  if (parts != root.end())
    for (const auto& p : *parts) rig = rig || (p.is_object() && p.contains("joint"));

  // Joints and parts share one set of names, since a parent is given by name alone and may be
  // either kind.
  std::set<std::string, std::less<>> names;
  if (joints != root.end())
    for (size_t i = 0; i < joints->size(); ++i) {
      ck.where = "joint #" + std::to_string(i + 1);
      ModelJoint jt;
      if (!readJoint(ck, (*joints)[i], rig, jt)) return done(false);
      if (!names.insert(jt.name).second) return done(ck.fail("name", "another part or joint has this name"));
      out.joints.push_back(std::move(jt));
    }
  if (parts != root.end())
    for (size_t i = 0; i < parts->size(); ++i) {
      ck.where = "part #" + std::to_string(i + 1);
      ModelPart part;
      if (!readPart(ck, (*parts)[i], rig, i + 1, part)) return done(false);
      if (!names.insert(part.name).second) return done(ck.fail("name", "another part or joint has this name"));
      out.parts.push_back(std::move(part));
    }

  // Parents exist and form no loop; colours resolve in every palette.
  std::map<std::string, std::string, std::less<>> parentOf;
  // Built after both arrays are read, so an entry may name a parent that is listed further down.
  for (const auto& j : out.joints) parentOf[j.name] = j.parent;
  for (const auto& p : out.parts) parentOf[p.name] = p.parent;
  auto checkParent = [&](const std::string& name, const std::string& parent) {
    if (parent.empty()) return true;
    if (!parentOf.count(parent)) return ck.fail(rig ? "joint" : "parent", "\"" + parent + "\" is no part or joint");
    std::string at = parent;
    // Climbs from the parent towards the root. Meeting `name` again is a loop through this entry;
    // the step limit catches a loop further up that never returns to it. With a under b, b under c
    // and c under b, the climb from a swings between b and c until step 4 exceeds the 3 entries.
    for (size_t steps = 0; !at.empty(); ++steps) {
      if (at == name || steps > parentOf.size()) return ck.fail("parent", "the parents form a loop");
      at = parentOf[at];
    }
    return true;
  };
  for (const auto& j : out.joints) {
    ck.where = "joint \"" + j.name + "\"";
    if (!checkParent(j.name, j.parent)) return done(false);
  }
  for (size_t i = 0; i < out.parts.size(); ++i) {
    const ModelPart& p = out.parts[i];
    // A rig part's name was made up in readPart and does not appear in the text, so the message
    // gives its position.
    ck.where = rig ? "part #" + std::to_string(i + 1) : "part \"" + p.name + "\"";
    if (!checkParent(p.name, p.parent)) return done(false);
    Color c;
    // A literal colour needs no palette. This also covers a part without "color", whose default is
    // "#ffffff".
    if (p.color.starts_with('#')) {
      if (!parseHex(p.color, c)) return done(ck.fail("color", "\"" + p.color + "\" is not \"#rrggbb\""));
      continue;
    }
    if (out.palettes.empty() && !out.palette.count(p.color))
      return done(ck.fail("color", "\"" + p.color + "\" is not in the palette"));
    // With costumes present, each must supply the colour itself or through the base palette. If
    // "cloth" is in costume "red" but in neither "blue" nor the base, the message names "blue".
    // This is what lets colorOf find a palette colour whichever costume is chosen.
    for (const auto& [costume, pal] : out.palettes)
      if (!pal.count(p.color) && !out.palette.count(p.color))
        return done(ck.fail("color", "\"" + p.color + "\" is not in palette \"" + costume + "\""));
  }
  return true;
}

}  // namespace engine
