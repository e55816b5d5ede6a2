#pragma once
#include <string>
#include <vector>

namespace game {

// The boss fights' trigger volumes on their track pieces, from the content table
// "content/bosses": the start triggers on the pieces that lead into the fights, and the
// phase and lane-attack triggers of the cruiser's boss pieces. The table is checked as it is
// read: an entry with a wrong or missing field, or naming no piece, logs one line naming the
// file, the entry and the field, and is left out.
class BossPieces {
 public:
  BossPieces() = delete;

  // Adds the volumes to the piece templates; the lines logged are returned.
  static std::vector<std::string> Build(const std::string& text, const std::string& fileName);
  static std::vector<std::string> BuildFromResources();

  static constexpr const char* kFileName = "bosses.json";
};

}  // namespace game
