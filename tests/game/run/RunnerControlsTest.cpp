// The runner's swipe and tap recogniser and the tutorial gate, on a runner with no track.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/run/Runner.h"
#include "game/run/RunnerControls.h"
#include "game/ui/UIPlatform.h"
#include "tests/support/WorldTest.h"

namespace {

using game::Runner;
using Ev = Runner::PointerEvent;
using TS = Runner::TutorialState;

// Which requests a runner holds, as one readable word each.
std::string Requests(const Runner& r) {
  // The words come in this fixed order whatever order the requests were made in, each with a
  // trailing space that the return cuts off; no request at all reads as "-".
  std::string s;
  if (r.m_jumpOnUpdate) s += "jump ";
  if (r.m_slideOnUpdate) s += "slide ";
  if (r.m_changeLaneLeftOnUpdate) s += "left ";
  if (r.m_changeLaneRightOnUpdate) s += "right ";
  if (r.m_fireOnUpdate) s += "fire ";
  return s.empty() ? "-" : s.substr(0, s.size() - 1);
}

class RunnerControls : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The screen is fixed at 100 dots per inch before the runner is set up, so one pixel counts as
    // 0.01 inch and the dead zone of 0.1 inch is 10 pixels.
    game::UIPlatform::useFixedScreen(540, 960, {}, 100.0f);
    runner = &engine::SceneObject::create("Runner").addComponent<Runner>();
    runner->Init();
  }
  void TearDown() override {
    game::UIPlatform::reset();
    WorldTest::TearDown();
  }
  // A touch at the screen centre dragged through `path` (inches, x right, y up), then lifted.
  void Drag(const std::vector<engine::Vector2>& path, bool lift = true) {
    const engine::Vector2 c{270.0f, 480.0f};
    runner->OnPointerEvent(Ev::Down, c);
    // Pointer events have y growing down while the paths have it growing up, hence the minus:
    // {0.05, 0.12} becomes the point (275, 468). Each entry is an offset from the centre, not from
    // the entry before.
    for (const engine::Vector2& p : path) runner->OnPointerEvent(Ev::Drag, {c.x + p.x * 100.0f, c.y - p.y * 100.0f});
    // The lift is reported at the starting point whatever the path was, so a swipe must not turn
    // into a tap merely because it ends where it began.
    if (lift) runner->OnPointerEvent(Ev::Up, c);
  }
  Runner* runner = nullptr;
};

TEST_F(RunnerControls, MeasuresSwipesInInchesAtTheScreensResolution) {
  EXPECT_FLOAT_EQ(game::RunnerControls::InputDpiOrDefault(), 100.0f);
  EXPECT_FLOAT_EQ(runner->m_swipeSpeedX, 0.01f);
  EXPECT_FLOAT_EQ(runner->m_SwipeDeadZoneY, 0.1f);
  game::UIPlatform::useFixedScreen(540, 960, {}, 0.0f);
  EXPECT_FLOAT_EQ(game::RunnerControls::InputDpiOrDefault(), 100.0f) << "an unknown resolution counts as 100 dpi";
}

struct DragCase {
  const char* name;
  std::vector<engine::Vector2> path;
  bool reversed;
  bool lift;
  // Written as Requests() prints them, "-" for none.
  const char* requests;
};

TEST_F(RunnerControls, TurnsDragsIntoOneRequestEach) {
  // The distances sit close around the dead zone of 0.1 inch: 0.08 stays inside, 0.11 and 0.12 are
  // past it. In the last case no single drag moves more than 0.04, but the third stands 0.12 from
  // the press and so makes the request.
  const std::vector<DragCase> cases = {
      {"inside the dead zone", {{0.05f, 0.08f}}, false, false, "-"},
      {"a tap fires on release", {{0.05f, 0.08f}}, false, true, "fire"},
      {"up past the dead zone", {{0.05f, 0.08f}, {0.05f, 0.12f}}, false, false, "jump"},
      {"later drags of that touch change nothing", {{0.0f, 0.12f}, {0.5f, 0.12f}, {0.5f, -0.6f}}, false, true, "jump"},
      {"down", {{0.0f, -0.11f}}, false, false, "slide"},
      {"right", {{0.11f, 0.02f}}, false, false, "right"},
      {"left", {{-0.11f, -0.02f}}, false, false, "left"},
      {"a diagonal is a lane change", {{0.2f, 0.2f}}, false, false, "right"},
      {"reversed: right goes left", {{0.11f, 0.0f}}, true, false, "left"},
      {"reversed: left goes right", {{-0.11f, 0.0f}}, true, false, "right"},
      {"reversed: up still jumps", {{0.0f, 0.11f}}, true, false, "jump"},
      {"travel adds up over drags", {{0.04f, 0.0f}, {0.08f, 0.0f}, {0.12f, 0.0f}}, false, false, "right"},
  };
  for (const DragCase& c : cases) {
    // One runner serves all the cases, so a request left from the case before would show up in
    // this one. Cases without a lift leave their touch down, and the next press has to start a new
    // gesture regardless.
    game::RunnerControls::ClearRequests(*runner);
    runner->m_reverseControls = c.reversed;
    Drag(c.path, c.lift);
    EXPECT_EQ(Requests(*runner), c.requests) << c.name;
  }
}

TEST_F(RunnerControls, AReleaseWithoutAPressIsIgnored) {
  // A release within the dead zone normally fires, so this shows that the shot needs a press
  // before it.
  runner->OnPointerEvent(Ev::Up, {10.0f, 10.0f});
  EXPECT_EQ(Requests(*runner), "-");
}

TEST_F(RunnerControls, TouchesFromTheInputSystemReachTheRecogniserWithYGrowingDown) {
  engine::Screen::setSize(540, 960);
  engine::Input::injectTouchDown(3, {270.0f, 480.0f});
  step();
  // The input system has y growing up, the opposite of the pointer events, so adding 30 pixels is
  // an upward drag of 0.3 inch. If the flip between the two were lost, this would read as a slide.
  engine::Input::injectTouchMove(3, {270.0f, 480.0f + 30.0f});  // upward on screen
  step();
  EXPECT_EQ(Requests(*runner), "jump") << "no run is on, so the request waits";
  engine::Input::injectTouchUp(3, {270.0f, 510.0f});
  step();
  EXPECT_EQ(Requests(*runner), "jump");
}

TEST_F(RunnerControls, TheTutorialGateLetsThroughOnlyTheMoveItWaitsFor) {
  struct Row {
    TS state;
    // The words must keep the order in which the checks below append them, because the two strings
    // are compared whole.
    const char* allowed;  // of jump, slide, left, right, fire
  };
  const std::vector<Row> rows = {
      {TS::None, "jump slide left right fire"},
      {TS::NormalInputLocked, ""},
      {TS::PauseWaitForSwipeLeft, "left"},
      {TS::PauseWaitForSwipeRight, "right"},
      {TS::PauseWaitForJump, "jump"},
      {TS::PauseWaitForSlide, "slide"},
      {TS::PauseWaitForFire, "fire"},
  };
  using RC = game::RunnerControls;
  for (const Row& row : rows) {
    runner->m_TutorialState = row.state;
    std::string allowed;
    if (RC::IsTutorialStateOkToJump(*runner)) allowed += "jump ";
    if (RC::IsTutorialStateOkToSlide(*runner)) allowed += "slide ";
    if (RC::IsTutorialStateOkToSwipeLeft(*runner)) allowed += "left ";
    if (RC::IsTutorialStateOkToSwipeRight(*runner)) allowed += "right ";
    if (RC::IsTutorialStateOkToFire(*runner)) allowed += "fire ";
    // Removes the last trailing space; the check is needed because pop_back on an empty string is
    // undefined.
    if (!allowed.empty()) allowed.pop_back();
    EXPECT_EQ(allowed, row.allowed) << static_cast<int>(row.state);
    // The locked state lets no move through yet does not pause the runner; only the states that
    // wait for a particular move do.
    const bool waits = row.state != TS::None && row.state != TS::NormalInputLocked;
    EXPECT_EQ(RC::ShouldPauseRunnerForTutorial(*runner), waits) << static_cast<int>(row.state);
  }
}

TEST_F(RunnerControls, EveryRequestIsTakenOnceWhetherOrNotTheGateLetsItThrough) {
  runner->m_TutorialState = TS::PauseWaitForJump;
  // Neither move is the one waited for. Both must still be cleared, or they would take effect
  // later, once the gate opens for them.
  runner->m_slideOnUpdate = runner->m_changeLaneLeftOnUpdate = true;
  // Called directly because no run is on, and without one the runner's own update leaves its
  // requests waiting.
  game::RunnerControls::UpdateMovementFromControls(*runner);
  EXPECT_EQ(Requests(*runner), "-");
  EXPECT_EQ(runner->m_TutorialState, TS::PauseWaitForJump) << "only a jump moves the tutorial on";
  runner->m_jumpOnUpdate = true;
  game::RunnerControls::UpdateMovementFromControls(*runner);
  // The awaited jump closes the gate again: in this state no further move gets through until the
  // tutorial sets another one.
  EXPECT_EQ(runner->m_TutorialState, TS::NormalInputLocked);
}

}  // namespace
