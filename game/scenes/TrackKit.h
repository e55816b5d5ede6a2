#pragma once
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class Platform;
class PlatformSequence;

// The track kit: every piece template, the sequences that link them and the pool counts,
// built from the content table "content/pieces". The table is checked as it is read: a
// wrong or missing field, or a link to a piece that does not exist, logs one line naming
// the file, the piece and the field, and that piece is left out; the rest is built.
class TrackKit {
 public:
  struct Result {
    std::vector<Platform*> pieces;  // templates, in table order
    Platform* tutorialStart = nullptr;
    Platform* normalStart = nullptr;
    Platform* babyHeadStart = nullptr;
    int platformCount = 14;
    float recycleOffset = 250.0f;
    std::vector<std::string> errors;  // the lines logged
  };

  // Builds the kit from the table's text; `fileName` names it in the messages. Templates
  // already in the library are reused, so a second build makes nothing new.
  static Result Build(const std::string& text, const std::string& fileName);
  // Builds from the packed file "content/pieces.json"; a missing file gives an empty kit.
  static Result BuildFromResources();
  // The kit built last, or an empty one.
  static const Result& Current();

  static constexpr const char* kFileName = "pieces.json";
};

}  // namespace game
