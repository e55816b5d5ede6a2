#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/content/MiniGameManager.h"
#include "game/content/Obstacle.h"
#include "game/content/ObstacleSelector.h"
#include "game/content/TokenGroup.h"

namespace game {

// The run's content as authored in data/content/: obstacle kinds, token groups, power-ups
// and their choosers, the bonus characters, the obstacle sequences of each piece kind and the
// stretches with their transitions. Each file is checked as it is read: a problem gives one
// message naming the file and the field, the faulty entry is left out, and nothing throws.
class ContentPack {
 public:
  static constexpr int kMiniGames = MiniGameManager::kMiniGameCount;

  struct Volume {
    std::string role;  // deadly, jumpOverBox, jumpOverBot, slideUnder, superJump, window, stream, trigger
    engine::Vector3 center;
    engine::Vector3 size;
    std::string tag = "Untagged";
    bool fall = false;  // a deadly volume that makes the runner fall rather than crash
    float boost = 1.55f;
    std::optional<float> deathPlacement;
    // A model part the volume moves with (a falling door's leaf); "" keeps it still. The centre
    // stays in the obstacle's frame, at the part's modelled pose.
    std::string part;
    float Top() const { return center.y + size.y * 0.5f; }
    float Bottom() const { return center.y - size.y * 0.5f; }
  };
  struct ObstacleKind {
    std::string name, kind, model, figure, stand;
    ObstacleSelector::LaneType laneType = ObstacleSelector::LaneType::MultiLaner;
    ObstacleSelector::ObstacleType obstacleType = ObstacleSelector::ObstacleType::NonAvoid;
    std::vector<int32_t> laneDisallow;
    Obstacle::SpawnFrequencyType frequency = Obstacle::SpawnFrequencyType::Normal;
    int ignoreMeCount = 0;
    std::vector<float> offsetsY;
    bool ramp = false, partial = false, endCap = false;
    float rampAngle = 0.0f, partialOffset = 0.0f;
    std::string clip;
    float clipDelay = 0.0f;
    std::vector<std::string> animations;
    std::vector<Volume> volumes;
    bool IsScaffold() const { return !offsetsY.empty(); }
  };
  struct TokenGroupKind {
    std::string name;
    float probability = 0.5f;
    engine::Vector3 offset;
    std::vector<engine::Vector3> tokens;
    std::vector<TokenGroup::WeavyPathElement> weave;
  };
  struct PowerUpKind {
    std::string name, kind, model;
    float height = 5.0f;
  };
  struct Chooser {
    std::string name;
    std::vector<std::string> list;
  };
  struct LaneSpec {
    std::string obstacle, tokens, powerUp;
    int level = 0;
    float z = 0.0f;
  };
  struct Tuple {
    std::array<LaneSpec, 3> lanes;  // L, M, R
  };
  struct Sequence {
    std::string name;
    std::vector<Tuple> tuples;
  };
  struct Selector {
    std::string piece;
    float sequenceProbability = 1.0f;
    bool dontShuffle = false;
    bool playAll = false;
    std::vector<Sequence> sequences;
  };
  // One piece of a transition: a template, or a group of three chosen by the toy-duck upgrade.
  struct Step {
    std::string piece;
    std::vector<std::string> group;
  };
  // The pieces in the order the runner meets them; the last is awaited.
  struct Transition {
    std::vector<Step> steps;
    bool empty() const { return steps.empty(); }
    const Step* Awaited() const { return steps.empty() ? nullptr : &steps.back(); }
  };
  struct TransitionPiece {
    std::string name, like;
    std::vector<std::string> links;
  };
  // A volume across the lanes of a piece that starts or launches a stretch: its component
  // kind (LaunchZorvin, TransitionToHangGlide, TransitionFromHangGlide) and depth.
  struct StretchTrigger {
    std::string piece, kind;
    float z = 0.0f;
  };
  // A harder copy of a track piece with sequences of its own: it may follow wherever its
  // model piece may, once the track's difficulty has reached its own.
  struct PieceVariant {
    std::string name, like;
    int difficulty = 1;  // Platform::PlatformDifficulty: Easy 0, Medium 1, Hard 2
    float weight = 10.0f;
  };
  struct MiniGames {
    std::array<std::array<float, 2>, kMiniGames> stretchMetres{};
    float eagleDisallowMetres = 200.0f;
    float transitionWaitMetres = 1500.0f;
    std::string startTutorial, startNormal, startBabyHead;
    std::vector<TransitionPiece> transitionPieces;
    std::vector<StretchTrigger> stretchTriggers;
    std::array<std::array<Transition, kMiniGames>, kMiniGames> transitions;  // [previous][next]
    std::array<Transition, kMiniGames> babyHeadToRoof;                      // [previous]
    std::array<Transition, kMiniGames> roofPippetToOthers;                  // [next]
  };
  struct Bonus {
    std::string babyModel = "Pickups/BabyHead", duckModel = "Pickups/ToyDuck";
    float babyDuration = 10.0f, babyClipLength = 6.0f, duckDuration = 13.0f;
  };

  // The six files, read through the game's resources ("content/<file>"). A missing file is
  // a problem of its own; the others are still read.
  static ContentPack Load();
  // One file's text, as the file `fileName` ("obstacles.json", ...); false when the file
  // could not be read at all (bad JSON, wrong top level). Entries with problems are skipped.
  bool Read(std::string_view fileName, std::string_view text);

  static std::optional<MiniGameManager::MiniGameNames> MiniGameByName(std::string_view name);

  const ObstacleKind* FindObstacle(std::string_view name) const;
  const TokenGroupKind* FindTokenGroup(std::string_view name) const;
  const PowerUpKind* FindPowerUp(std::string_view name) const;
  const Chooser* FindChooser(std::string_view name) const;

  std::vector<ObstacleKind> obstacles;
  std::vector<TokenGroupKind> tokenGroups;
  std::vector<std::string> eagleGroups;
  std::string tokenModel = "Pickups/Token";
  std::vector<PowerUpKind> powerUps;
  std::vector<Chooser> choosers;
  std::string babyHeadChooser;
  std::vector<Selector> selectors;
  std::vector<PieceVariant> variants;
  MiniGames miniGames;
  Bonus bonus;

  // Every problem found, "file: field: what is wrong".
  std::vector<std::string> problems;

  static constexpr std::array<const char*, 3> kStretchTriggerKinds{"LaunchZorvin", "TransitionToHangGlide",
                                                                   "TransitionFromHangGlide"};
  static constexpr std::array<std::string_view, 6> kFiles{"obstacles.json", "tokens.json",    "powerups.json",
                                                          "bonus.json",     "sequences.json", "minigames.json"};
};

}  // namespace game
