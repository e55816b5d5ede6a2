/*
 * Keeps one table of 32 layer names, filled with the built-in ones on first use, and turns names
 * into indices and mask bits. An empty string marks an unnamed slot, so an empty name is refused
 * by define() and not found by nameToLayer().
 */
#include "engine/render/LayerMask.h"

#include <array>

namespace engine {
namespace {
void builtIn(std::array<std::string, 32>& n) {
  for (auto& s : n) s.clear();
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
}
std::array<std::string, 32>& names() {
  static std::array<std::string, 32> n = [] {
    std::array<std::string, 32> a;
    builtIn(a);
    return a;
  }();
  return n;
}
}  // namespace

bool LayerMask::define(int index, std::string_view name) {
  if (index < 0 || index > 31 || name.empty()) return false;
  int existing = nameToLayer(name);
  // Repeating a name at its own index is fine. A new name for a named layer replaces the old one,
  // built-in or not.
  if (existing >= 0 && existing != index) return false;
  names()[static_cast<size_t>(index)] = std::string(name);
  return true;
}

int LayerMask::nameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& n = names();
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  return -1;
}

const std::string& LayerMask::layerToName(int index) {
  // The result is a reference, so the empty name has to outlive the call.
  static const std::string none;
  return index < 0 || index > 31 ? none : names()[static_cast<size_t>(index)];
}

// "Default" and "UI" give 1 | 32 = 33.
uint32_t LayerMask::getMask(std::initializer_list<std::string_view> list) {
  uint32_t m = 0;
  for (std::string_view n : list)
    if (int l = nameToLayer(n); l >= 0) m |= 1u << static_cast<uint32_t>(l);
  return m;
}

void LayerMask::reset() { builtIn(names()); }

}  // namespace engine
