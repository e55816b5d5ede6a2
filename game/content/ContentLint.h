#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ContentPack.h"

namespace game {

// The rules a content pack must keep beyond its files' own shape, checked against the track's
// piece kinds: every name refers to something that exists; each transition that can be chosen
// orders pieces; the piece a transition awaits belongs to its destination alone, is never a
// toy-duck group and is never met in ordinary streaming; every tuple leaves a way through.
class ContentLint {
 public:
  // The track's piece kinds and the pieces each may be followed by.
  struct Pieces {
    std::map<std::string, std::vector<std::string>, std::less<>> links;
    bool Has(std::string_view name) const { return links.find(name) != links.end(); }
  };
  // The names and links of the track's pieces file text; problems are added to `problems`.
  static Pieces ReadPieces(std::string_view piecesJson, std::vector<std::string>& problems);

  // Every broken rule, one line each; empty when the pack keeps them all.
  static std::vector<std::string> Check(const ContentPack& pack, const Pieces& pieces);

  // How the runner gets past an obstacle standing in its lane.
  enum class Passage { Free, Jump, Slide, Blocked };
  static Passage PassageOf(const ContentPack::ObstacleKind& kind);
};

}  // namespace game
