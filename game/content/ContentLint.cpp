/*
 * Cross-checks the parsed content pack against the track's pieces and returns readable problems
 * instead of stopping at the first. ReadPieces extracts piece names and links from JSON, and Check
 * then works through the pack in a fixed order. It first completes the link table with transition
 * pieces and variants, because nearly every later check looks names up there. The transition
 * checks collect the awaited pieces, which the sequence checks at the end need again. PassageOf
 * supplies the verdict on whether a runner can get past an obstacle.
 */
#include "game/content/ContentLint.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include <set>

namespace game {

namespace {

using MG = MiniGameManager::MiniGameNames;
using Passage = ContentLint::Passage;
constexpr int kN = ContentPack::kMiniGames;
constexpr float kRunnerHeight = 8.0f;
constexpr float kJumpHeight = 16.0f;
constexpr float kSlideHeight = 6.0f;
const char* kLanes[3] = {"L", "M", "R"};

// The index is the enum value, so loops over kN can name a mini game in their messages.
std::string mg(int i) { return MiniGameManager::NameOf(static_cast<MG>(i)); }

}  // namespace

ContentLint::Pieces ContentLint::ReadPieces(std::string_view piecesJson, std::vector<std::string>& problems) {
  Pieces out;
  // The last argument turns exceptions off, so broken JSON comes back as a discarded value and is
  // reported as a problem below.
  const nlohmann::json top = nlohmann::json::parse(piecesJson.begin(), piecesJson.end(), nullptr, false);
  if (top.is_discarded() || !top.is_object() || !top.contains("pieces") || !top["pieces"].is_array()) {
    problems.push_back("pieces.json: (file): no list of pieces to check the content against");
    return out;
  }
  for (const auto& p : top["pieces"]) {
    // A malformed entry is skipped without a report of its own; it shows up later if something
    // refers to the piece by name.
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) continue;
    std::vector<std::string> links;
    if (p.contains("links") && p["links"].is_array())
      for (const auto& l : p["links"])
        if (l.is_string()) links.push_back(l.get<std::string>());
    // If two entries share a name, the links of the later one replace the earlier ones.
    out.links[p["name"].get<std::string>()] = std::move(links);
  }
  return out;
}

// Reduces all deadly volumes to the one move that clears them. An obstacle without deadly volumes
// is Free, and one that would need both a jump and a slide is Blocked, as the runner cannot do
// both at once.
ContentLint::Passage ContentLint::PassageOf(const ContentPack::ObstacleKind& kind) {
  Passage worst = Passage::Free;
  for (const auto& v : kind.volumes) {
    if (v.role != "deadly") continue;
    // A volume the runner's feet clear at the top of a jump, or its head clears in a slide.
    Passage p = Passage::Blocked;
    // A volume with its top at 8 gives 8 + 8 = 16 and can just be jumped. With its top at 9 it
    // gives 17, so it passes only as a slide, which needs its bottom at 6 or higher.
    if (v.Top() + kRunnerHeight <= kJumpHeight) p = Passage::Jump;
    else if (v.Bottom() >= kSlideHeight) p = Passage::Slide;
    // Free means no deadly volume has been seen yet, so the first one sets the move and later ones
    // must agree with it.
    if (p == Passage::Blocked || (worst != Passage::Free && worst != p)) return Passage::Blocked;
    worst = p;
  }
  return worst;
}

std::vector<std::string> ContentLint::Check(const ContentPack& pack, const Pieces& pieces) {
  std::vector<std::string> out;
  auto problem = [&out](const std::string& file, const std::string& where, const std::string& what) {
    out.push_back(file + ": " + where + ": " + what);
  };

  // Pieces: the track's and the transition pieces made from them.
  std::set<std::string, std::less<>> transitionPieces;
  // A working copy that grows with the transition pieces and variants; the track's own pieces stay
  // untouched for the checks that ask about them alone.
  std::map<std::string, std::vector<std::string>, std::less<>> links(pieces.links.begin(), pieces.links.end());
  for (const auto& tp : pack.miniGames.transitionPieces) {
    // Asks the track's pieces rather than the growing table, so a transition piece cannot be
    // modelled on another transition piece.
    if (!pieces.Has(tp.like)) problem("minigames.json", "transitionPieces (" + tp.name + ").like", "no piece \"" + tp.like + "\"");
    if (pieces.Has(tp.name)) problem("minigames.json", "transitionPieces (" + tp.name + ").name", "already a track piece");
    if (!transitionPieces.insert(tp.name).second) problem("minigames.json", "transitionPieces (" + tp.name + ")", "named twice");
    auto like = pieces.links.find(tp.like);
    // Links of its own win; otherwise the piece inherits those of its model, or gets none if the
    // model is unknown.
    links[tp.name] = !tp.links.empty() ? tp.links : (like != pieces.links.end() ? like->second : std::vector<std::string>{});
    for (const auto& l : tp.links)
      if (!pieces.Has(l)) problem("minigames.json", "transitionPieces (" + tp.name + ").links", "no piece \"" + l + "\"");
  }
  // Harder variants: copies of a piece that follow wherever it follows.
  for (const auto& v : pack.variants) {
    // Looks in the growing table, so a variant may copy a transition piece or a variant listed
    // before it.
    auto like = links.find(v.like);
    if (like == links.end()) problem("sequences.json", "variants (" + v.name + ").like", "no piece \"" + v.like + "\"");
    if (links.count(v.name)) problem("sequences.json", "variants (" + v.name + ").name", "already a piece");
    links[v.name] = like != links.end() ? like->second : std::vector<std::string>{};
  }
  // A second pass, run once all variants are in the table, so that their own link lists are
  // extended too. If X links to A and A2 is a variant of A, X ends up linking to A and A2. A later
  // A3 modelled on A2 is then added as well, and the second search prevents duplicates.
  for (const auto& v : pack.variants)
    for (auto& [from, to] : links)
      if (std::find(to.begin(), to.end(), v.like) != to.end() && std::find(to.begin(), to.end(), v.name) == to.end())
        to.push_back(v.name);
  auto pieceExists = [&](std::string_view n) { return links.find(n) != links.end(); };
  for (const auto& st : pack.miniGames.stretchTriggers)
    if (!pieceExists(st.piece))
      problem("minigames.json", "stretchTriggers (" + st.kind + ").piece", "no piece \"" + st.piece + "\"");

  // Start pieces.
  const auto& m = pack.miniGames;
  for (const auto& [what, name] : {std::pair<const char*, const std::string&>{"tutorial", m.startTutorial},
                                   {"normal", m.startNormal}, {"babyHead", m.startBabyHead}})
    if (!pieceExists(name)) problem("minigames.json", std::string("start.") + what, "no piece \"" + name + "\"");

  // Stretch lengths.
  for (int i = 0; i < kN; ++i)
    if (m.stretchMetres[static_cast<size_t>(i)][0] <= 0.0f)
      problem("minigames.json", "stretchMetres." + mg(i), "missing");

  // Transitions: every choosable entry orders pieces that exist; the awaited piece belongs to
  // its destination alone, is never a toy-duck group and is never an ordinary link.
  std::map<std::string, int, std::less<>> awaitedBy;  // piece -> destination
  // Besides reporting, this records each awaited piece in awaitedBy, so all transitions must pass
  // through it before that map is read below.
  auto checkTransition = [&](const ContentPack::Transition& t, int next, const std::string& where, bool choosable) {
    if (t.empty()) {
      // An empty transition is acceptable where it can never be chosen, as between two bosses.
      if (choosable) problem("minigames.json", where, "empty, yet it can be chosen");
      return;
    }
    for (const auto& s : t.steps) {
      for (const auto& n : s.group.empty() ? std::vector<std::string>{s.piece} : s.group)
        if (!pieceExists(n)) problem("minigames.json", where, "no piece \"" + n + "\"");
    }
    // The return for empty transitions above is what allows this pointer to be used unchecked.
    const ContentPack::Step* a = t.Awaited();
    if (!a->group.empty()) {
      problem("minigames.json", where, "the awaited (last) piece is a toy-duck group entry");
      return;
    }
    // The first destination is kept. Two mini games may both await X on the way to destination 3,
    // but a transition to destination 4 that awaits X is reported.
    auto [it, fresh] = awaitedBy.emplace(a->piece, next);
    if (!fresh && it->second != next)
      problem("minigames.json", where, "awaited piece \"" + a->piece + "\" also starts " + mg(it->second));
  };
  for (int p = 0; p < kN; ++p)
    for (int n = 0; n < kN; ++n) {
      const bool bossToBoss = MiniGameManager::IsBoss(static_cast<MG>(p)) && MiniGameManager::IsBoss(static_cast<MG>(n));
      checkTransition(m.transitions[static_cast<size_t>(p)][static_cast<size_t>(n)], n,
                      "transitions." + mg(p) + "." + mg(n), !bossToBoss);
    }
  // Destination 0 stands for the roof, which is why the loop below starts at 1.
  for (int p = 0; p < kN; ++p) checkTransition(m.babyHeadToRoof[static_cast<size_t>(p)], 0, "babyHeadToRoof." + mg(p), true);
  for (int n = 1; n < kN; ++n)
    checkTransition(m.roofPippetToOthers[static_cast<size_t>(n)], n, "roofPippetToOthers." + mg(n), true);
  for (const auto& [piece, dest] : awaitedBy) {
    for (const auto& [from, to] : links)
      for (const auto& l : to)
        if (l == piece)
          problem("minigames.json", "awaited piece \"" + piece + "\"",
                  "also follows \"" + from + "\" in ordinary streaming, so it may arrive early");
    if (piece == m.startTutorial || piece == m.startNormal || piece == m.startBabyHead)
      problem("minigames.json", "awaited piece \"" + piece + "\"", "is also a start piece");
  }

  // Power-ups and choosers.
  for (const auto& c : pack.choosers) {
    for (const auto& n : c.list)
      if (!pack.FindPowerUp(n)) problem("powerups.json", "choosers (" + c.name + ").list", "no power-up \"" + n + "\"");
    if (c.list.empty()) problem("powerups.json", "choosers (" + c.name + ").list", "empty");
    // Null for an empty list or an unknown name, both already reported above, so the feather check
    // does not complain a second time.
    const ContentPack::PowerUpKind* last = c.list.empty() ? nullptr : pack.FindPowerUp(c.list.back());
    if (last && last->kind != "PowerUpFeather")
      problem("powerups.json", "choosers (" + c.name + ").list", "the last entry must be the eagle feather");
    // Only the last entry is left out where the eagle may not appear.
    for (size_t i = 0; i + 1 < c.list.size(); ++i)
      if (const ContentPack::PowerUpKind* k = pack.FindPowerUp(c.list[i]); k && k->kind == "PowerUpFeather")
        problem("powerups.json", "choosers (" + c.name + ").list", "the eagle feather stands before the last entry");
  }
  if (!pack.babyHeadChooser.empty() && !pack.FindChooser(pack.babyHeadChooser))
    problem("powerups.json", "babyHeadChooser", "no chooser \"" + pack.babyHeadChooser + "\"");

  // Eagle groups: each exists, weaves, and begins where some eagle group ends.
  std::set<int> ends, starts;
  for (const auto& n : pack.eagleGroups) {
    const ContentPack::TokenGroupKind* g = pack.FindTokenGroup(n);
    if (!g) {
      problem("tokens.json", "eagleGroups", "no group \"" + n + "\"");
      continue;
    }
    if (g->weave.empty()) continue;
    starts.insert(static_cast<int>(g->weave.front()));
    ends.insert(static_cast<int>(g->weave.back()));
  }
  // Lanes are numbered 0 to 2 from left to right. If a group ends in lane 2, some group must begin
  // in lane 2, or R is reported.
  for (int e : ends)
    if (!starts.count(e)) problem("tokens.json", "eagleGroups", std::string("no group begins in lane ") + "LMR"[e] + " where one ends");

  // Obstacles.
  for (const auto& k : pack.obstacles) {
    bool deadly = false;
    for (const auto& v : k.volumes) deadly = deadly || v.role == "deadly";
    // Searching from position 0 makes this a test for the prefix. These kinds do their work
    // without a deadly volume and are exempt from the check below.
    const bool marker = k.kind.rfind("Tutorial", 0) == 0 || k.kind == "Window" || k.kind == "StreamPlane";
    bool special = false;
    for (const auto& v : k.volumes) special = special || v.role == "window" || v.role == "stream" || v.role == "superJump";
    if (!deadly && !marker && !special && !k.IsScaffold())
      problem("obstacles.json", "obstacles (" + k.name + ").volumes", "no deadly volume");
    if (deadly && k.model.empty()) problem("obstacles.json", "obstacles (" + k.name + ").model", "a deadly obstacle must be drawn");
    // The duplicate test takes an Obstacle, so a temporary one carries the list; the comma
    // operator assigns it before the test runs.
    if (Obstacle tmp; (tmp.m_LaneDisallowList = k.laneDisallow, Obstacle::DoesIgnoreListContainDuplicates(tmp)))
      problem("obstacles.json", "obstacles (" + k.name + ").laneDisallow", "lists a lane set twice");
  }

  // Sequences: names resolve, levels exist, wide obstacles stand alone in the middle, and
  // every tuple leaves a way through.
  std::set<std::string, std::less<>> selectorPieces;
  for (const auto& s : pack.selectors) {
    const std::string sp = "selectors (" + s.piece + ")";
    if (!pieceExists(s.piece)) problem("sequences.json", sp + ".piece", "no piece \"" + s.piece + "\"");
    if (!selectorPieces.insert(s.piece).second) problem("sequences.json", sp, "a second selector for the piece");
    if (s.sequences.empty()) problem("sequences.json", sp + ".sequences", "empty");
    for (const auto& seq : s.sequences)
      for (size_t t = 0; t < seq.tuples.size(); ++t) {
        // Builds a path such as "selectors (X).S.tuples[0]", to which the lane letter is added, so
        // a message leads straight to the entry.
        const std::string tp = sp + "." + seq.name + ".tuples[" + std::to_string(t) + "]";
        const auto& lanes = seq.tuples[t].lanes;
        // One passable lane is enough: with L and M blocked and R open to a slide, the tuple is
        // accepted.
        bool wayThrough = false;
        bool wide = false;
        int obstaclesInTuple = 0;
        for (int l = 0; l < 3; ++l) {
          const ContentPack::LaneSpec& spec = lanes[static_cast<size_t>(l)];
          const std::string lp = tp + "." + kLanes[l];
          if (!spec.tokens.empty() && !pack.FindTokenGroup(spec.tokens))
            problem("sequences.json", lp + ".tokens", "no token group \"" + spec.tokens + "\"");
          if (!spec.powerUp.empty() && !pack.FindChooser(spec.powerUp))
            problem("sequences.json", lp + ".powerUp", "no chooser \"" + spec.powerUp + "\"");
          // A piece that opens a stretch is laid out while the last one runs, when the eagle
          // may not come: a chooser that is left with one kind then gives nothing else.
          if (const ContentPack::Chooser* c = spec.powerUp.empty() ? nullptr : pack.FindChooser(spec.powerUp);
              c && awaitedBy.count(s.piece) && c->list.size() > 1) {
            // Drops the last entry, which the chooser check above requires to be the feather, and
            // the set merges repeats. The list A, A, feather leaves just A and is reported, while
            // A, B, feather leaves two kinds and passes. The size test before it guarantees at
            // least one entry remains for the message.
            const std::set<std::string, std::less<>> kinds(c->list.begin(), c->list.end() - 1);
            if (kinds.size() == 1)
              problem("sequences.json", lp + ".powerUp",
                      "\"" + s.piece + "\" opens a stretch, before the eagle may come, where \"" + c->name +
                          "\" offers only " + *kinds.begin());
          }
          // A lane without an obstacle is open, and its token and power-up names have been checked
          // by now.
          if (spec.obstacle.empty()) {
            wayThrough = true;
            continue;
          }
          // Counted before the lookup, so an unknown obstacle still takes up its lane in the
          // sharing check below.
          ++obstaclesInTuple;
          const ContentPack::ObstacleKind* k = pack.FindObstacle(spec.obstacle);
          if (!k) {
            problem("sequences.json", lp + ".obstacle", "no obstacle \"" + spec.obstacle + "\"");
            continue;
          }
          // Levels count from 0: a scaffold with three offsets has levels 0 to 2, and 3 is
          // reported.
          if (k->IsScaffold() && spec.level >= static_cast<int>(k->offsetsY.size()))
            problem("sequences.json", lp + ".level", "the scaffold has no level " + std::to_string(spec.level));
          if (k->laneType == ObstacleSelector::LaneType::ThreeLane) {
            wide = true;
            if (l != 1) problem("sequences.json", lp, "a three-lane obstacle stands in the middle lane");
          }
          if (PassageOf(*k) != Passage::Blocked) wayThrough = true;
        }
        // Waits until all lanes are read, since the neighbour of a wide obstacle may stand in a
        // lane after it.
        if (wide && obstaclesInTuple > 1)
          problem("sequences.json", tp, "a three-lane obstacle shares its piece with others");
        if (!wayThrough) problem("sequences.json", tp, "no way through: every lane is blocked");
      }
  }
  return out;
}

}  // namespace game
