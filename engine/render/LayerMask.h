#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Names for the 32 object layers, for culling masks. Layers 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI" are named from the start; the game names the
// others with define() before it builds its scenes.
class LayerMask {
 public:
  // Names layer `index` (0..31); false for a bad index or a name already in use elsewhere.
  static bool define(int index, std::string_view name);
  // -1 when no layer has the name.
  static int nameToLayer(std::string_view name);
  // "" for an unnamed layer.
  static const std::string& layerToName(int index);
  // The mask of the named layers; unknown names add nothing.
  static uint32_t getMask(std::initializer_list<std::string_view> names);
  static void reset();
};

}  // namespace engine
