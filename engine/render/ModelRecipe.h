#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ModelShape { Box, Cylinder, Sphere, Capsule, Wedge, Arc };

// One primitive of a model. `size` is the extent of the shape's bounding box and `position`
// its centre, in the parent's space; an arc instead starts at `position`, runs along +z and
// bends towards +x for a positive angle (towards -x for a negative one), its top face at the
// part's height and `size.y` thick (0: a flat strip).
struct ModelPart {
  std::string name;
  std::string parent;  // a part or joint, "" = the model root
  ModelShape shape = ModelShape::Box;
  Vector3 size{1, 1, 1};
  Vector3 position;
  Vector3 rotation;         // Euler degrees
  std::string color = "#ffffff";  // a palette name or "#rrggbb" / "#rrggbbaa"
  std::string texture;      // resource path, "" = none
  bool isStatic = true;     // merged into its host's mesh; false: an object of its own
  int segments = 12;
  float arcRadius = 0, arcAngle = 0, arcWidth = 0;
};

// A named empty transform: an attachment point, an animated joint, an anchor.
struct ModelJoint {
  std::string name;
  std::string parent;
  Vector3 position;
  Vector3 rotation;
};

// A model as authored: the recipe format (named parts and joints, one palette) or the
// character rig's format (joints with slash-path parents, unnamed parts hung on joints,
// several named palettes), read into one shape. Besides the format's own fields a recipe may
// hold "palettes" (named costume palettes over "palette"), colours as "#rrggbbaa" (a part
// below full alpha draws with a transparent material), "comment" on any object, "units" at
// the top, and // comments. Any other field is refused, so that a misspelt one is caught.
struct ModelRecipe {
  using Palette = std::map<std::string, Color, std::less<>>;

  std::string name;
  Palette palette;
  // Alternative palettes by name (costumes); each overrides `palette` when chosen.
  std::map<std::string, Palette, std::less<>> palettes;
  std::vector<ModelPart> parts;
  std::vector<ModelJoint> joints;

  // Reads and checks recipe text; `file` names it in messages (its stem must match "name"
  // when given). On a fault: false, and `error` names the file, the part or joint and the field.
  static bool parse(std::string_view text, std::string_view file, ModelRecipe& out, std::string& error);

  // A part's colour with palette `costume` over the base palette (white when unknown).
  Color colorOf(const ModelPart& part, std::string_view costume = {}) const;
  // "#rrggbb" or "#rrggbbaa"; false when malformed.
  static bool parseHex(std::string_view text, Color& out);
};

}  // namespace engine
