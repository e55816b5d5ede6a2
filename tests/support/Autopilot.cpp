#include "tests/support/Autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/Obstacle.h"
#include "game/content/ObstacleHitTrigger.h"
#include "game/content/PowerUp.h"
#include "game/content/TriggerSlideUnderObstacle.h"
#include "game/core/GameManager.h"
#include "game/run/Platform.h"
#include "game/run/PlatformManager.h"
#include "game/run/Runner.h"
#include "game/run/RunnerControls.h"
#include "game/run/RunnerLanes.h"
#include "game/run/Waypoint.h"

namespace rrtest {

namespace {
using engine::Vector3;
using Lane = game::Waypoint::Lane;

constexpr int64_t kFinger = 7;
constexpr float kHorizon = 140.0f;
// Half the width of the band around a lane line that the runner's capsule sweeps.
constexpr float kLaneHalfWidth = 2.5f;
// The slide capsule's top and the height a jump clears with room to spare.
constexpr float kSlideTop = 4.75f;
constexpr float kJumpClears = 11.0f;
constexpr float kJumpPeak = 16.0f;
constexpr float kJumpLength = 90.0f;
// A gap longer than this is not jumped but avoided.
constexpr float kLongestJumpableGap = 70.0f;

enum class Kind { Jump, Slide, Block };
// The capsule's radius, and the room a way out keeps from a blocker along the way.
constexpr float kRunnerRadius = 1.5f;
constexpr float kBlockRoom = 3.0f;

struct Threat {
  const void* id;
  Kind kind;
  float nearZ, farZ;      // along the runner's forward, from the runner
  float leftX, rightX;    // across, from the runner
  float top;              // above the roof under it
  float rise;             // of the roof under it above the runner's ground (a ramp's climb)
  bool fall;              // a gap or a drop: deadly only to a runner on the ground
};

// A jump leaves from the runner's height and keeps to its own arc whatever the roof does, so
// what stands up a ramp is as much higher to jump as the ramp climbs.
float HeightToJump(const Threat& t) { return t.top + t.rise; }

// What the runner can neither jump nor slide under from where it is.
bool Blocks(const Threat& t) { return t.kind == Kind::Block || (t.kind == Kind::Jump && HeightToJump(t) > kJumpClears); }

Vector3 Flat(Vector3 v) {
  v.y = 0.0f;
  const float m = v.magnitude();
  return m > 1e-5f ? v * (1.0f / m) : Vector3{};
}

// The eight corners of a collider's volume in the world: a box's own, turned with its
// object; for other shapes the corners of their world bounds.
std::array<Vector3, 8> Corners(const engine::Collider& c) {
  std::array<Vector3, 8> out;
  if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&c)) {
    const Vector3 h = box->size() * 0.5f;
    const engine::Matrix4x4 toWorld = c.transform().localToWorldMatrix();
    for (int i = 0; i < 8; ++i)
      out[static_cast<size_t>(i)] =
          toWorld.multiplyPoint3x4(box->center() + Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    return out;
  }
  const engine::Bounds b = c.bounds();
  for (int i = 0; i < 8; ++i)
    out[static_cast<size_t>(i)] = {(i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z};
  return out;
}

void Project(const std::array<Vector3, 8>& corners, const Vector3& origin, const Vector3& axis, float& lo, float& hi) {
  lo = std::numeric_limits<float>::max();
  hi = std::numeric_limits<float>::lowest();
  for (const Vector3& c : corners) {
    const float d = Vector3::dot(c - origin, axis);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}

// Doors that fall across the way carry a slide-under volume: whatever height they are at
// on their way down, they come to rest where the runner slides under them.
bool MeantToSlideUnder(const game::ObstacleHitTrigger& t) {
  for (const engine::SceneObject* o = &t.sceneObject(); o; o = o->parent())
    if (o->getComponent<game::Obstacle>()) return o->getComponentInChildren<game::TriggerSlideUnderObstacle>() != nullptr;
  return false;
}

// The height of the roof under `c` on the piece `piece`: the line of the lane nearest to it,
// from the last of the piece's waypoints before it; `fallback` where the piece has none.
float GroundUnder(const game::Platform* piece, const Vector3& c, float fallback) {
  if (!piece) return fallback;
  const engine::Transform* nearest = nullptr;
  float bestSide = std::numeric_limits<float>::max(), bestAlong = std::numeric_limits<float>::max();
  for (game::Waypoint* w : piece->m_Waypoints) {
    if (!w) continue;
    for (Lane l : {Lane::Left, Lane::Middle, Lane::Right}) {
      const engine::Transform& lp = w->RetrieveTransform(l);
      const Vector3 d = c - lp.position();
      const float along = Vector3::dot(d, Flat(lp.forward()));
      const float side = std::fabs(Vector3::dot(d, Flat(lp.right())));
      if (along < -1.0f) continue;
      // Lanes lie a lane width apart: a nearer line by more than a few units wins outright.
      if (side < bestSide - 3.0f || (side < bestSide + 3.0f && along < bestAlong)) {
        bestSide = std::min(side, bestSide);
        bestAlong = along;
        nearest = &lp;
      }
    }
  }
  if (!nearest) return fallback;
  const Vector3 f = nearest->forward();
  const float run = std::hypot(f.x, f.z);
  return run > 1e-4f ? nearest->position().y + f.y / run * bestAlong : nearest->position().y;
}

game::Platform* PieceOf(const engine::SceneObject& o) {
  for (const engine::SceneObject* s = &o; s; s = s->parent())
    if (auto* p = s->getComponent<game::Platform>()) return p;
  return nullptr;
}

void CollectThreats(game::Runner& r, float groundY, std::vector<Threat>& out) {
  const Vector3 p = r.transform().position();
  const Vector3 f = Flat(r.transform().forward());
  const Vector3 rt = Flat(r.transform().right());
  Autopilot::ForEachDeadlyVolume([&](game::ObstacleHitTrigger& t, engine::Collider& c) {
    const std::array<Vector3, 8> corners = Corners(c);
    Threat th{&c, Kind::Block, 0, 0, 0, 0, 0, 0, false};
    Project(corners, p, f, th.nearZ, th.farZ);
    if (th.farZ < -3.0f || th.nearZ > kHorizon) return;
    Project(corners, p, rt, th.leftX, th.rightX);
    // Heights from the roof under the volume, so that on a ramp a crate stack further up
    // stands on its roof like any other.
    Vector3 centre;
    for (const Vector3& k : corners) centre = centre + k * 0.125f;
    const float ground = GroundUnder(PieceOf(t.sceneObject()), centre, groundY);
    float bottom = 0.0f, top = 0.0f;
    Project(corners, Vector3{0.0f, ground, 0.0f}, Vector3::up(), bottom, top);
    th.top = std::max(top, 0.0f);
    th.rise = ground - groundY;
    const bool fall = t.m_RunnerResponse == game::ObstacleHitTrigger::RunnerResponse::Fall;
    th.fall = fall && top <= 1.0f;
    if (fall && top <= 1.0f) th.kind = (th.farZ - th.nearZ) > kLongestJumpableGap ? Kind::Block : Kind::Jump;
    else if (top < 0.5f) return;  // below the runner's feet and harmless
    else if (bottom > kSlideTop && MeantToSlideUnder(t)) th.kind = Kind::Slide;
    else if (bottom > kSlideTop) th.kind = bottom > 8.5f ? Kind::Block : Kind::Slide;
    else if (top <= kJumpClears) th.kind = Kind::Jump;
    else th.kind = Kind::Block;
    if (bottom > 9.0f && th.kind != Kind::Slide) return;  // overhead, never touched
    out.push_back(th);
  });
}

bool Covers(const Threat& t, float laneX) { return t.leftX <= laneX + kLaneHalfWidth && t.rightX >= laneX - kLaneHalfWidth; }

int LaneIndex(Lane l) { return static_cast<int>(l) + 1; }

// A way out of a blocked lane, as judged.
struct Escape {
  int lane;
  bool jump;  // first, then across in the air
  bool fatal = false, risky = false;
  bool intoGap = false;  // fatal for running into a gap or a drop, which a jump would clear
  float settledZ = 0.0f;  // where it is over: across, and down again after a jump
};

// How the pilot's gestures play out at the runner's pace: a swipe acts on its second frame,
// a key press on its first, and gestures queued for one way out follow without a pause.
struct Course {
  float speed = 80.0f;       // forward, units a second
  float sideSpeed = 97.5f;   // across, while changing lanes
  int gestureFrames = 3;
  int actsOn = 1;
};

// The height of a jump `z` units after its take-off, 0 on the ground.
float JumpHeight(float z) {
  if (z <= 0.0f || z >= kJumpLength) return 0.0f;
  const float u = (z - kJumpLength * 0.5f) / (kJumpLength * 0.5f);
  return kJumpPeak * (1.0f - u * u);
}

// Plays a way out to `lane` (jumping first or not) forward a frame at a time: the runner
// starts across when its swipe acts and moves at its lane-change speed, on through the lane
// between, and flies the jump's arc, its capsule's width to each side. Meeting a blocker, or
// anything at all in the air, is fatal; meeting on the ground what can be jumped or slid
// under (the pilot answers it mid-change) is risky. What spans the runner's lane and the new
// one alike is met either way and left to the answers on the ground.
void JudgeOnce(Escape& e, const std::vector<Threat>& threats, const std::array<float, 3>& laneX, int cur, const Course& c, int slack);

// The way out is played with the runner setting off a frame early and a frame late, and
// the capsule's sweep over a frame, so that it holds with room to spare.
void Judge(Escape& e, const std::vector<Threat>& threats, const std::array<float, 3>& laneX, int cur, const Course& c) {
  for (int slack : {-1, 1}) {
    JudgeOnce(e, threats, laneX, cur, c, slack);
    if (e.fatal) return;
  }
}

void JudgeOnce(Escape& e, const std::vector<Threat>& threats, const std::array<float, 3>& laneX, int cur, const Course& c, int slack) {
  constexpr float kFrame = 1.0f / 60.0f;
  constexpr float kRoomAfter = 20.0f;  // units past settling in the new lane still looked at
  constexpr int kMaxFrames = 240;
  const float targetX = laneX[static_cast<size_t>(e.lane)];
  const float sign = targetX < 0.0f ? -1.0f : 1.0f;
  const int firstSide = e.jump ? 1 : 0;
  const float moveFrom = static_cast<float>(firstSide * c.gestureFrames + c.actsOn + 1 + slack) * kFrame;
  const float takeOff = c.speed * static_cast<float>(c.actsOn + 1) * kFrame;
  const float arrive = moveFrom + std::fabs(targetX) / c.sideSpeed;
  const float settled = std::max(arrive, e.jump ? (takeOff + kJumpLength) / c.speed : 0.0f);
  const float until = settled + kRoomAfter / c.speed;
  e.settledZ = std::max(e.settledZ, c.speed * settled);
  const float sweep = c.speed * kFrame;
  for (int k = 0; k < kMaxFrames; ++k) {
    const float time = static_cast<float>(k) * kFrame;
    if (time > until) return;
    const float z = c.speed * time;
    const float x = sign * std::clamp(c.sideSpeed * (time - moveFrom), 0.0f, std::fabs(targetX));
    const float h = e.jump ? JumpHeight(z - takeOff) : 0.0f;
    for (const Threat& th : threats) {
      // Room to spare around what cannot be cleared: the model is straight, the roof may bend.
      const float room = kRunnerRadius + (Blocks(th) ? kBlockRoom : 0.0f);
      if (th.farZ + room < z - sweep || th.nearZ - room > z + sweep) continue;
      if (x + kLaneHalfWidth < th.leftX || x - kLaneHalfWidth > th.rightX) continue;
      const bool eitherWay = !Blocks(th) && Covers(th, laneX[static_cast<size_t>(cur)]) && Covers(th, targetX);
      if (h <= 0.0f) {
        if (eitherWay) continue;
        if (Blocks(th)) {
          e.fatal = true;
          e.intoGap = th.fall;
          return;
        }
        e.risky = true;
      } else if (th.kind == Kind::Slide || h < HeightToJump(th) + 1.0f) {
        e.fatal = true;
        return;
      }
    }
  }
}
}  // namespace

void Autopilot::ForEachDeadlyVolume(const std::function<void(game::ObstacleHitTrigger&, engine::Collider&)>& visit) {
  game::PlatformManager* pm = game::PlatformManager::The();
  if (!pm) return;
  std::vector<game::ObstacleHitTrigger*> triggers;
  std::vector<engine::Collider*> colliders;
  for (size_t i = 0; i < pm->sceneObject().childCount(); ++i) {
    triggers.clear();
    pm->sceneObject().child(i)->getComponentsInChildren(triggers);
    for (game::ObstacleHitTrigger* t : triggers) {
      colliders.clear();
      t->sceneObject().getComponents(colliders);
      for (engine::Collider* c : colliders)
        if (c->isActiveAndEnabled() && c->isTrigger()) visit(*t, *c);
    }
  }
}

void Autopilot::LivePowerUps(std::vector<game::PowerUp*>& out) {
  out.clear();
  game::PlatformManager* pm = game::PlatformManager::The();
  if (!pm) return;
  for (size_t i = 0; i < pm->sceneObject().childCount(); ++i) pm->sceneObject().child(i)->getComponentsInChildren(out);
}

namespace {
// How far ahead the nearest power-up lies in each lane (by index) on the live pieces, up to the
// horizon; past it, or none, is the largest float.
std::array<float, 3> PowerUpsAhead(game::Runner& r, const std::array<float, 3>& laneX) {
  std::array<float, 3> out;
  out.fill(std::numeric_limits<float>::max());
  const Vector3 p = r.transform().position(), f = Flat(r.transform().forward()), rt = Flat(r.transform().right());
  std::vector<game::PowerUp*> found;
  Autopilot::LivePowerUps(found);
  for (const game::PowerUp* u : found) {
    const Vector3 d = u->transform().position() - p;
    const float ahead = Vector3::dot(d, f), across = Vector3::dot(d, rt);
    if (ahead < 0.0f || ahead > kHorizon) continue;
    for (size_t l = 0; l < 3; ++l)
      if (std::fabs(across - laneX[l]) < 6.0f) out[l] = std::min(out[l], ahead);
  }
  return out;
}
}  // namespace

Autopilot::Autopilot() : Autopilot(Settings{}) {}

Autopilot::Autopilot(Settings settings) : settings_(settings), random_(settings.seed) {}

Autopilot::~Autopilot() {
  if (gesture_ != Move::None && settings_.input == Input::Swipes) engine::Input::injectTouchCancel(kFinger);
}

bool Autopilot::skip(const void* thing) {
  if (ignored_.count(thing)) return true;
  if (seen_.insert(thing).second) {
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    if (u(random_) >= settings_.skill) {
      ignored_.insert(thing);
      ++stats_.missed;
      return true;
    }
  }
  return false;
}

void Autopilot::beforeFrame() {
  ++frame_;
  frameNote_.clear();
  game::Runner* r = game::Runner::The();
  Move m = Move::None;
  if (gesture_ != Move::None) {
    continueGesture();
  } else if (!queued_.empty()) {
    // The next gesture of a way out under way, while the run is still on.
    m = queued_.front();
    queued_.erase(queued_.begin());
    if (r && !r->IsInDeathState() && game::GameManager::m_currentGameplayState == game::GameManager::GameplayState::GamePlay_Action)
      start(m);
    else
      m = Move::None;
  } else {
    if (cooldown_ > 0) --cooldown_;
    if (!r || game::GameManager::m_currentGameplayState != game::GameManager::GameplayState::GamePlay_Action ||
        game::GameManager::m_isPaused || r->IsInDeathState())
      return;
    reversed_ = r->m_reverseControls;
    m = decideInBossFight(*r);
    if (m == Move::None) m = decide(*r);
    if (m == Move::None && (r->m_TutorialState == game::Runner::TutorialState::PauseWaitForFire ||
                            (r->m_canAttack && !r->m_IsShooting)))
      m = Move::Tap;
    if (m != Move::None) start(m);
  }
  if (settings_.trace && r) note(*r, m);
}

namespace {
const char* MoveName(int m) {
  static const char* const kNames[] = {"", "LEFT", "RIGHT", "JUMP", "SLIDE", "TAP"};
  return m >= 0 && m < 6 ? kNames[m] : "?";
}
const char* KindName(Kind k) { return k == Kind::Jump ? "jump" : k == Kind::Slide ? "slide" : "block"; }
}  // namespace

void Autopilot::note(game::Runner& r, Move m) {
  constexpr size_t kFramesKept = 150;
  const Vector3 p = r.transform().position();
  char head[256];
  std::snprintf(head, sizeof head, "%6d %7.1f m v%5.1f lane %d->%d%s%s%s%s (%.1f, %.1f, %.1f) %s", frame_, r.m_Distance(),
                r.m_Velocity.magnitude(), static_cast<int>(r.m_LaneCur), static_cast<int>(r.m_LaneDesired),
                r.m_IsDoingLaneChange ? " changing" : "", r.m_IsJumping ? " jumping" : "", r.m_IsSliding ? " sliding" : "",
                gesture_ != Move::None && m == Move::None ? " gesturing" : "", p.x, p.y, p.z, MoveName(static_cast<int>(m)));
  std::string where;
  if (game::Waypoint* w = r.m_WaypointCur) {
    const engine::SceneObject* piece = w->sceneObject().parent();
    where = " at " + (piece ? piece->name() + "/" : std::string()) + w->sceneObject().name() +
            (w->m_TurnConstrain ? r.m_HasSwipedForHardTurn ? " (turn swiped)" : " (turn)" : "");
  }
  trace_.push_back(std::string(head) + where + frameNote_);
  if (trace_.size() > kFramesKept) trace_.pop_front();
}

std::string Autopilot::trace() const {
  std::string out;
  for (const std::string& line : trace_) out += line + "\n";
  return out;
}

namespace {
// The lanes the cruiser's chosen attack hits, as bits L=1, M=2, R=4.
int AttackedLanes(game::KrellanCruiser::Attacks a) {
  using A = game::KrellanCruiser::Attacks;
  switch (a) {
    case A::AttackL: return 1;
    case A::AttackM: return 2;
    case A::AttackR: return 4;
    case A::AttackLM: return 3;
    case A::AttackLR: return 5;
    case A::AttackMR: return 6;
    case A::None: break;
  }
  return 0;
}
}  // namespace

// A lane attack under way: out of its lanes, to the nearest one it spares.
Autopilot::Move Autopilot::decideInBossFight(game::Runner& r) {
  const game::KrellanCruiser* boss = game::KrellanCruiser::The();
  if (!boss || !boss->IsActive() || r.m_IsDoingLaneChange) return Move::None;
  if (!boss->IsInAttackMode() && !boss->AreCollidersEnabled()) return Move::None;
  const int hit = AttackedLanes(boss->AttackChosen());
  const int cur = LaneIndex(r.m_LaneDesired);
  if (!hit || cur < 0 || cur > 2 || !(hit & (1 << cur))) return Move::None;
  for (int step : {1, 2})
    for (int dir : {-1, 1}) {
      const int lane = cur + dir * step;
      if (lane < 0 || lane > 2 || (hit & (1 << lane))) continue;
      ++stats_.dodges;
      return dir < 0 ? Move::Left : Move::Right;
    }
  return Move::None;
}

Autopilot::Move Autopilot::decide(game::Runner& r) {
  if (!r.m_WaypointCur) return Move::None;
  // A hard turn or fork: swipe for it as soon as the runner waits on it.
  game::Waypoint* w = r.m_WaypointCur;
  if (w->m_TurnConstrain && !r.m_HasSwipedForHardTurn) {
    if (skip(w)) return Move::None;
    ++stats_.turns;
    return w->m_LaneToBeIn == Lane::Right ? Move::Right : Move::Left;
  }
  if (cooldown_ > 0) return Move::None;

  std::array<float, 3> laneX{}, laneY{}, laneRise{};
  const Vector3 p = r.transform().position();
  const Vector3 rt = Flat(r.transform().right());
  for (Lane l : {Lane::Left, Lane::Middle, Lane::Right}) {
    const Vector3 b = r.CalcRunnerLaneBasePosition(l);
    laneX[static_cast<size_t>(LaneIndex(l))] = Vector3::dot(b - p, rt);
    laneY[static_cast<size_t>(LaneIndex(l))] = b.y;
    // The runner refuses a lane whose point on its next waypoint stands over 2 units above it.
    laneRise[static_cast<size_t>(LaneIndex(l))] = w->RetrieveTransform(l).position().y - p.y;
  }
  const int cur = LaneIndex(r.m_LaneDesired);
  std::vector<Threat> threats;
  CollectThreats(r, laneY[static_cast<size_t>(cur)], threats);
  if (settings_.trace) {
    char buf[160];
    std::snprintf(buf, sizeof buf, " lanes x %.1f/%.1f/%.1f", laneX[0], laneX[1], laneX[2]);
    frameNote_ += buf;
    for (const Threat& th : threats) {
      if (th.farZ < 0.0f) continue;
      std::snprintf(buf, sizeof buf, "\n         %s z %.1f..%.1f x %.1f..%.1f top %.1f", KindName(th.kind), th.nearZ, th.farZ,
                    th.leftX, th.rightX, th.top);
      frameNote_ += buf;
    }
  }
  // Forget what is behind, so a pooled obstacle placed again is judged anew.
  for (auto it = seen_.begin(); it != seen_.end();) {
    const bool ahead = std::any_of(threats.begin(), threats.end(), [&](const Threat& t) { return t.id == *it; });
    const bool isWaypoint = *it == static_cast<const void*>(w);
    if (!ahead && !isWaypoint) {
      ignored_.erase(*it);
      it = seen_.erase(it);
    } else {
      ++it;
    }
  }

  for (auto it = met_.begin(); it != met_.end();) {
    if (std::none_of(threats.begin(), threats.end(), [&](const Threat& t) { return t.id == *it; })) it = met_.erase(it);
    else ++it;
  }
  // What stands in the runner's own lane, counted once each.
  for (const Threat& th : threats)
    if (th.farZ > 0.0f && Covers(th, laneX[static_cast<size_t>(cur)]) && met_.insert(th.id).second)
      ++(Blocks(th) ? stats_.blockersMet : stats_.hurdlesMet);

  const float speed = std::max(r.m_Velocity.magnitude(), 40.0f);
  const float perFrame = speed / 60.0f;
  const float lead = settings_.input == Input::Swipes ? perFrame : 0.0f;

  // The nearest threat in a lane within `until` units, or none; `blocksOnly` looks only at
  // what can be neither jumped nor slid under.
  auto nearestIn = [&](int lane, float until, bool blocksOnly) -> const Threat* {
    const Threat* best = nullptr;
    for (const Threat& t : threats)
      if (t.farZ > 0.0f && t.nearZ < until && (!blocksOnly || Blocks(t)) &&
          Covers(t, laneX[static_cast<size_t>(lane)]) && (!best || t.nearZ < best->nearZ))
        best = &t;
    return best;
  };
  const bool grounded = !r.m_IsJumping && !r.m_IsInAir;

  // What is nearest in the runner's lane is answered first, when it is time for it.
  const Threat* t = nearestIn(cur, kHorizon, false);
  if (t && skip(t->id)) return Move::None;
  if (t && t->kind == Kind::Jump) {
    // The jump rises 16 over 90 units, peaking at 45: it clears a height h while it is
    // within 45 * sqrt(1 - h / 16) of its middle. Take off at the first point that clears
    // the whole obstacle, so that whatever follows it finds the runner on its feet again.
    const float half = kJumpLength * 0.5f * std::sqrt(std::max(0.0f, 1.0f - (HeightToJump(*t) + 1.0f) / kJumpPeak));
    const float earliest = t->farZ - kJumpLength * 0.5f - half + 3.0f;
    const float latest = t->nearZ - kJumpLength * 0.5f + half - 3.0f;
    const float toTakeOff = earliest <= latest ? earliest : (t->nearZ + t->farZ) * 0.5f - kJumpLength * 0.5f;
    if (toTakeOff <= lead + perFrame && grounded) return Move::Jump;
  } else if (t && t->kind == Kind::Slide) {
    if (t->nearZ <= 26.0f + lead && !r.m_IsSliding && !r.m_IsJumping) return Move::Slide;
  }

  // A blocker anywhere ahead in the lane: move early to the lane whose first blocker is
  // farthest, if that is past this one, by a way out that the runner can fly through as it
  // stands (see Judge). A lane standing more than 2 units above the runner bounces it back,
  // so a raised lane is reached from the top of a jump.
  const Threat* block = nearestIn(cur, kHorizon, true);
  if (!block || r.m_IsDoingLaneChange) return Move::None;
  if (block != t && skip(block->id)) return Move::None;
  Course course;
  course.speed = speed;
  course.sideSpeed = game::RunnerLanes::ChooseLaneChangeSpeed(r);
  course.gestureFrames = settings_.input == Input::Swipes ? 3 : 2;
  course.actsOn = settings_.input == Input::Swipes ? 1 : 0;
  std::optional<Escape> best, risky;
  std::array<bool, 3> prize{};
  if (settings_.seekPowerUps) {
    const std::array<float, 3> at = PowerUpsAhead(r, laneX);
    // A power-up in this lane well before the blocker is taken first: the way out can wait.
    if (at[static_cast<size_t>(cur)] < block->nearZ - 50.0f) return Move::None;
    for (size_t l = 0; l < 3; ++l) prize[l] = at[l] < kHorizon;
  }
  int raisedLane = -1;
  float bestClear = block->farZ + 10.0f, riskyClear = bestClear, raisedClear = bestClear;
  for (int lane = 0; lane < 3; ++lane) {
    if (lane == cur) continue;
    const int dir = lane < cur ? -1 : 1;
    bool level = true;
    for (int between = cur + dir; between != lane; between += dir) level = level && laneRise[static_cast<size_t>(between)] <= 2.0f;
    if (!level) continue;
    const Threat* other = nearestIn(lane, kHorizon, true);
    float clear = other ? other->nearZ : std::numeric_limits<float>::max();
    const float rise = laneRise[static_cast<size_t>(lane)];
    if (rise > 2.0f) {
      if (std::abs(lane - cur) == 1 && rise < kJumpPeak - 3.0f && clear > raisedClear) {
        raisedClear = clear;
        raisedLane = lane;
      }
      continue;
    }
    bool intoGap = false;
    for (bool jump : {false, true}) {
      // Jumping first is for a way across that runs into a gap or a drop.
      if (jump && (!intoGap || !grounded || r.m_HangGlideState != game::Runner::HangGlideStates::None)) continue;
      Escape e{lane, jump};
      Judge(e, threats, laneX, cur, course);
      if (settings_.trace) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "\n         way to %d%s: %s", e.lane, jump ? " jumping" : "",
                      e.fatal ? "fatal" : e.risky ? "risky" : "clear");
        frameNote_ += buf;
      }
      intoGap = e.fatal && e.intoGap;
      if (e.fatal) continue;
      // The lane's first blocker past the way out (a way jumping first flies over what it passes).
      clear = std::numeric_limits<float>::max();
      for (const Threat& th : threats)
        if (Blocks(th) && th.farZ > e.settledZ && th.nearZ < kHorizon && Covers(th, laneX[static_cast<size_t>(lane)]))
          clear = std::min(clear, th.nearZ);
      const bool fewerMoves = best && !jump && best->jump;
      const bool towardsPrize = best && prize[static_cast<size_t>(lane)] && !prize[static_cast<size_t>(best->lane)];
      if (!e.risky && (clear > bestClear || (best && clear == bestClear && (fewerMoves || towardsPrize)))) {
        bestClear = clear;
        best = e;
      } else if (e.risky && clear > riskyClear) {
        riskyClear = clear;
        risky = e;
      }
    }
  }
  if (best) return plan(best->lane, best->jump, cur);
  if (raisedLane >= 0 && grounded && block->nearZ < 70.0f) return Move::Jump;
  // A way out that meets something to jump or slide on the way is still better than the
  // blocker, once nothing else is left.
  if (risky && block->nearZ < 60.0f) return plan(risky->lane, risky->jump, cur);
  return Move::None;
}

// Queues the gestures of a way out and gives the first.
Autopilot::Move Autopilot::plan(int lane, bool jump, int cur) {
  const Move side = lane < cur ? Move::Left : Move::Right;
  queued_.clear();
  for (int i = std::abs(lane - cur) - (jump ? 0 : 1); i > 0; --i) queued_.push_back(side);
  return jump ? Move::Jump : side;
}

void Autopilot::start(Move move) {
  switch (move) {
    case Move::Jump: ++stats_.jumps; break;
    case Move::Slide: ++stats_.slides; break;
    case Move::Left:
    case Move::Right: ++stats_.laneChanges; break;
    case Move::Tap: ++stats_.shots; break;
    case Move::None: return;
  }
  gesture_ = move;
  gestureFrame_ = 0;
  continueGesture();
}

void Autopilot::continueGesture() {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const engine::Vector2 centre{w * 0.5f, h * 0.5f};
  // While a boss attacks from behind, left and right are swapped.
  Move g = gesture_;
  if (reversed_ && g == Move::Left) g = Move::Right;
  else if (reversed_ && g == Move::Right) g = Move::Left;
  if (g == Move::Tap) {
    if (gestureFrame_++ == 0) {
      engine::Input::injectTouchDown(kFinger, centre);
    } else {
      engine::Input::injectTouchUp(kFinger, centre);
      gesture_ = Move::None;
      cooldown_ = 1;
    }
    return;
  }
  if (settings_.input == Input::Keys) {
    engine::KeyCode k = engine::KeyCode::None;
    switch (g) {
      case Move::Left: k = engine::KeyCode::LeftArrow; break;
      case Move::Right: k = engine::KeyCode::RightArrow; break;
      case Move::Jump: k = engine::KeyCode::UpArrow; break;
      case Move::Slide: k = engine::KeyCode::DownArrow; break;
      case Move::Tap:
      case Move::None: break;
    }
    engine::Input::injectKey(k, gestureFrame_ == 0);
    if (gestureFrame_++ >= 1) {
      gesture_ = Move::None;
      cooldown_ = 3;
    }
    return;
  }
  // Half an inch of travel: well past the recogniser's dead zone at any resolution.
  const float travel = 0.5f * game::RunnerControls::InputDpiOrDefault();
  engine::Vector2 d;
  switch (g) {
    case Move::Left: d = {-travel, 0.0f}; break;
    case Move::Right: d = {travel, 0.0f}; break;
    case Move::Jump: d = {0.0f, travel}; break;
    case Move::Slide: d = {0.0f, -travel}; break;
    case Move::Tap:
    case Move::None: break;
  }
  switch (gestureFrame_++) {
    case 0: engine::Input::injectTouchDown(kFinger, centre); break;
    case 1: engine::Input::injectTouchMove(kFinger, centre + d); break;
    default:
      engine::Input::injectTouchUp(kFinger, centre + d);
      gesture_ = Move::None;
      cooldown_ = 2;
      break;
  }
}

}  // namespace rrtest
