/*
 * Runs the tube intro as a small state machine whose flags live on the Runner, so these functions
 * hold no state of their own. StartTubeIntro arms it, UpdateTubeIntro advances it on each call,
 * StopTubeIntro only requests the end, and Finish hides the tube and raises the intro-end event.
 * ForceStopTubeIntro cancels without that event.
 */
#include "game/run/TubeIntro.h"

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameEventManager.h"
#include "game/run/RunnerClips.h"

namespace game {

namespace {
engine::Animation* TubeAnim(Runner& r) {
  if (!r.m_tubeAnim && r.m_tube) r.m_tubeAnim = r.m_tube->getComponent<engine::Animation>();
  return r.m_tubeAnim;
}

bool RunnerHasClip(const Runner& r, const char* clip) { return r.m_anim && r.m_anim->state(clip); }
}  // namespace

// Reads only the cached animation, so it is false until TubeAnim has filled the cache.
bool TubeIntro::TubePlaying(const Runner& r, const char* clip) { return r.m_tubeAnim && r.m_tubeAnim->isPlaying(clip); }

void TubeIntro::PlayTube(Runner& r, const char* clip) {
  if (engine::Animation* a = TubeAnim(r)) {
    a->rewind(clip);
    a->play(clip);
  }
}

void TubeIntro::StopTube(Runner& r, const char* clip) {
  if (r.m_tubeAnim) r.m_tubeAnim->stop(clip);
}

void TubeIntro::StartTubeIntro(Runner& r) {
  if (r.m_tube) {
    r.m_tube->setActive(true);
    r.m_tube->transform().setPosition(r.transform().position());
    r.m_tube->transform().setRotation(r.transform().rotation());
    if (engine::Transform* cam = r.m_tube->transform().find(kCameraPoint)) r.m_introCamPos = cam;
  }
  TubeAnim(r);
  if (r.m_anim) r.m_anim->stop();
  RunnerClips::Play(r, "RunnerTubeLoop");
  PlayTube(r, "TubeLoopA");
  r.m_IsTubeIntroStarted = true;
  // UpdateTubeIntro tests this before lowering it: at 1, the first eligible update only counts
  // down to 0 and the second enters the intro state.
  r.m_FrameSkipCount = 1;
  r.m_IsInTubeIntroState = false;
  r.m_IsInTubeIntroEndState = false;
  r.m_ShouldQueueEnd = false;
  r.m_IsTubeIntroFinished = false;
  r.m_IsLoopingTubeLoopA = true;
}

// A runner without its tube clips (no body) counts as waiting in its loop, and as out of the
// tube as soon as its exit would start; so the intro still runs on the tube's own clips.
void TubeIntro::UpdateTubeIntro(Runner& r) {
  if (!r.m_IsInTubeIntroState) {
    if (!r.m_IsTubeIntroStarted) return;
    if (RunnerHasClip(r, "RunnerTubeLoop") && !RunnerClips::IsPlaying(r, "RunnerTubeLoop")) return;
    if (r.m_FrameSkipCount-- > 0) return;
    r.m_IsTubeIntroStarted = false;
    r.m_IsInTubeIntroState = true;
    return;
  }
  // A requested end waits until TubeLoopB has run out. If TubeLoopA is still playing, TubeLoopB
  // must follow first, so the pair is not cut short.
  if (r.m_ShouldQueueEnd && !r.m_IsLoopingTubeLoopA && !TubePlaying(r, "TubeLoopB")) {
    r.m_ShouldQueueEnd = false;
    r.m_IsInTubeIntroEndState = true;
    RunnerClips::Play(r, "RunnerTubeEnd");
    PlayTube(r, "TubeEnd");
    StopTube(r, "TubeLoopA");
    StopTube(r, "TubeLoopB");
  }
  if (r.m_IsInTubeIntroEndState) {
    if (!RunnerClips::IsPlaying(r, "RunnerTubeEnd")) {
      // The flags are cleared before Finish, so listeners of the intro-end event already see the
      // intro state as over.
      r.m_IsInTubeIntroState = false;
      r.m_IsInTubeIntroEndState = false;
      Finish(r);
    }
    return;
  }
  if (r.m_IsLoopingTubeLoopA) {
    if (TubePlaying(r, "TubeLoopA")) return;
    r.m_IsLoopingTubeLoopA = false;
    PlayTube(r, "TubeLoopB");
    return;
  }
  if (!TubePlaying(r, "TubeLoopB")) {
    r.m_IsLoopingTubeLoopA = true;
    PlayTube(r, "TubeLoopA");
  }
}

void TubeIntro::Finish(Runner& r) {
  r.m_IsTubeIntroFinished = true;
  if (r.m_tube) r.m_tube->setActive(false);
  GameEventManager::TriggerGameIntroEnd();
}

void TubeIntro::StopTubeIntro(Runner& r) {
  // Once the exit is under way a new request would only stay set after it, so it is dropped.
  if (r.m_IsInTubeIntroEndState) return;
  r.m_ShouldQueueEnd = true;
}

void TubeIntro::ForceStopTubeIntro(Runner& r) {
  if (r.m_anim) {
    r.m_anim->stop("RunnerTubeLoop");
    r.m_anim->stop("RunnerTubeEnd");
  }
  for (const char* c : {"TubeLoop", "TubeEnd", "TubeLoopA", "TubeLoopB"}) StopTube(r, c);
  // With both flags off UpdateTubeIntro returns at once, so neither the exit nor Finish can follow
  // until StartTubeIntro arms it again.
  r.m_IsTubeIntroStarted = false;
  r.m_IsInTubeIntroState = false;
}

}  // namespace game
