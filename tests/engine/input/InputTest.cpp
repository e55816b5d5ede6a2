/*
 * Drives the static input state through injected events and scripts, and checks what game code
 * would read from it frame by frame. Injected events wait until a frame begins, so each test
 * injects first, begins a frame and then queries; one-frame answers such as a key going down are
 * gone after the next begin. The fixture resets the shared state around each test, because it
 * would otherwise carry over into the following one. Scripts add a layer on top: text is parsed
 * into commands, which inject their events when their frame is run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/InputScript.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

class InputFacade : public rrtest::WorldTest {
 protected:
  // Input and Screen keep their state outside the fixture, so a new fixture object alone does not
  // give a test a fresh start.
  void SetUp() override {
    WorldTest::SetUp();
    Input::reset();
    Screen::reset();
  }
  void TearDown() override {
    Input::reset();
    // The script test leaves the application with a quit request, which must not reach the next
    // test.
    Application::reset();
    WorldTest::TearDown();
  }
  // "id:phase@x,y" for every touch of the frame.
  static std::string touches() {
    std::string s;
    for (const Touch& t : Input::touches()) {
      // Indexed by the numeric value of the phase, so the names must stay in the order of the
      // enum.
      static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
      if (!s.empty()) s += " ";
      // The casts cut off fractions, so a position of 202.5 is written as 202.
      s += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + "@" +
           std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y));
    }
    return s;
  }
};

// Finger ids are the lowest free numbers, not the ids passed in by the source. A press and lift
// within one frame are spread over two, so that game code sees the beginning before the end.
// Touches are listed in order of arrival: the third finger reuses id 0 yet comes after id 1.
TEST_F(InputFacade, TouchPhasesFrameByFrame) {
  struct Case {
    const char* name;
    // Per frame: the injections before it, and the touches seen in it.
    std::vector<std::pair<std::function<void()>, std::string>> frames;
  };
  // These build injections without running them; the source id and position are captured by value
  // and applied when the frame's turn comes.
  auto down = [](int64_t s, float x, float y) { return [=] { Input::injectTouchDown(s, {x, y}); }; };
  auto move = [](int64_t s, float x, float y) { return [=] { Input::injectTouchMove(s, {x, y}); }; };
  auto up = [](int64_t s, float x, float y) { return [=] { Input::injectTouchUp(s, {x, y}); }; };
  auto none = [] {};
  const Case cases[] = {
      {"hold, drag, lift",
       {{down(7, 10, 20), "0:Began@10,20"},
        {none, "0:Stationary@10,20"},
        {move(7, 30, 20), "0:Moved@30,20"},
        {up(7, 30, 20), "0:Ended@30,20"},
        {none, ""}}},
      {"down and up in one frame",
       {{[=] { down(7, 5, 5)(); up(7, 6, 5)(); }, "0:Began@5,5"}, {none, "0:Ended@6,5"}, {none, ""}}},
      {"two fingers get ids 0 and 1, a freed id is reused",
       {{[=] { down(100, 1, 1)(); down(200, 2, 2)(); }, "0:Began@1,1 1:Began@2,2"},
        {up(100, 1, 1), "0:Ended@1,1 1:Stationary@2,2"},
        {down(300, 3, 3), "1:Stationary@2,2 0:Began@3,3"}}},
      {"cancel",
       {{down(1, 4, 4), "0:Began@4,4"}, {[] { Input::injectTouchCancel(1); }, "0:Canceled@4,4"}, {none, ""}}},
      {"moves without a down are ignored", {{move(5, 1, 1), ""}, {up(5, 1, 1), ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Finger ids and held touches from the previous case would change the ids expected here.
    Input::reset();
    int f = 0;
    for (const auto& [inject, want] : c.frames) {
      inject();
      Input::beginFrame(1.0f / 60);
      EXPECT_EQ(touches(), want) << "frame " << f++;
    }
  }
}

TEST_F(InputFacade, DeltaAndTapCount) {
  Input::injectTouchDown(1, {100, 100});
  Input::beginFrame(0.1f);
  Input::injectTouchMove(1, {110, 95});
  Input::beginFrame(0.1f);
  // The touch went from (100,100) to (110,95), so the change for this frame is (10,-5).
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vector2{10, -5}));
  Input::injectTouchUp(1, {110, 95});
  Input::beginFrame(0.1f);
  Input::injectTouchDown(2, {112, 96});
  Input::beginFrame(0.1f);
  // The second press follows 0.1 seconds after the lift and lands two units across and one up from
  // it, which is close enough to count as a double tap.
  EXPECT_EQ(Input::getTouch(0).tapCount, 2);
  Input::injectTouchUp(2, {112, 96});
  Input::beginFrame(0.1f);
  // A full second passes without a touch, so the press after it starts counting from one, although
  // it lands on the same spot.
  Input::beginFrame(1.0f);
  Input::injectTouchDown(3, {112, 96});
  Input::beginFrame(0.1f);
  EXPECT_EQ(Input::getTouch(0).tapCount, 1);
}

TEST_F(InputFacade, KeysAndButtonsHeldAndPressedThisFrame) {
  Input::injectKey(KeyCode::Space, true);
  Input::injectGamepadButton(GamepadButton::South, true);
  Input::injectMouseButton(0, true, {5, 6});
  Input::beginFrame(1.0f / 60);
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::getKey(KeyCode::Space));
  EXPECT_TRUE(Input::getGamepadButtonDown(GamepadButton::South));
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), (Vector2{5, 6}));
  EXPECT_TRUE(Input::anyKeyDown());
  // With no new events the key stays held, but the pressed-this-frame answers must be cleared.
  Input::beginFrame(1.0f / 60);
  EXPECT_FALSE(Input::getKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::getKey(KeyCode::Space));
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_TRUE(Input::anyKey());
  Input::injectKey(KeyCode::Space, false);
  Input::injectMouseButton(0, false, {5, 6});
  Input::injectKey(KeyCode::Escape, true);
  Input::beginFrame(1.0f / 60);
  EXPECT_TRUE(Input::getKeyUp(KeyCode::Space));
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_TRUE(Input::backPressed());
}

// Nothing here begins an input frame by hand; stepping the world has to do it.
TEST_F(InputFacade, WorldFrameAppliesInjectedEventsWithoutADriver) {
  Input::injectTouchDown(1, {50, 60});
  step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  step();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
}

// Bad lines are reported and skipped without stopping the parse. Of the twelve lines one is a
// comment and four are faulty, which leaves seven commands.
TEST_F(InputFacade, ScriptDrivesTouchesKeysAndTheApplication) {
  InputScript s = InputScript::parse(
      "# a comment\n"
      "0 touch-down 10 20\n"
      "1 touch-up 10 20\n"
      "2 swipe left\n"
      "3 key space\n"
      "4 pause\n"
      "5 resume\n"
      "6 quit\n"
      "x touch-down 1 1\n"
      "7 touch-down 1\n"
      "7 key-down hyperspace\n"
      "7 fly\n");
  EXPECT_EQ(s.commands().size(), 7u);
  // Line numbers in the messages start at one and count the comment line, so the line with frame
  // "x" is the ninth.
  EXPECT_TRUE(log.contains("script:9:"));
  EXPECT_TRUE(log.contains("script:10: wrong number of arguments"));
  EXPECT_TRUE(log.contains("unknown key 'hyperspace'"));
  EXPECT_TRUE(log.contains("unknown command 'fly'"));

  std::vector<std::string> seen;
  for (long f = 0; f < 8; ++f) {
    // Running the script injects the events of this frame, so it has to come before the frame
    // begins.
    s.run(f, 540, 960);
    Input::beginFrame(1.0f / 60);
    seen.push_back(touches() + (Input::getKeyDown(KeyCode::Space) ? " space" : "") +
                   (Application::isPaused() ? " paused" : "") + (Application::quitRequested() ? " quit" : ""));
  }
  // The swipe starts in the middle of the 540 by 960 screen and travels 135 to the left, a quarter
  // of the width, in two steps of 67.5. It spans frames 2 to 5, so the key, the pause and the
  // resume fall within it. The quit request stays set once made.
  EXPECT_EQ(seen, (std::vector<std::string>{"0:Began@10,20", "0:Ended@10,20", "0:Began@270,480",
                                            "0:Moved@202,480 space", "0:Moved@135,480 paused", "0:Ended@135,480",
                                            " quit", " quit"}));
}

// Every touch command takes fingers 0..11 only; a finger beyond that (or not a number at
// all) skips the line with its reason.
TEST_F(InputFacade, ScriptFingersOutsideTheRangeAreRefused) {
  struct Case {
    const char* line;
    bool taken;
  } cases[] = {
      {"0 touch-down 1 1 11", true},  {"0 touch-down 1 1 12", false},  {"0 touch-move 1 1 1e30", false},
      {"0 touch-up 1 1 -1", false},   {"0 touch-up 1 1 nan", false},   {"0 touch-cancel 3", true},
      {"0 touch-cancel 1e30", false}, {"0 touch-cancel -inf", false}, {"0 touch-cancel 12", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A reason logged for an earlier line would otherwise satisfy the check for this one.
    log.clear();
    InputScript s = InputScript::parse(c.line);
    EXPECT_EQ(s.commands().size(), c.taken ? 1u : 0u);
    EXPECT_EQ(log.contains("finger out of range"), !c.taken) << log.dump();
    s.run(0, 540, 960);
  }
}

TEST_F(InputFacade, SafeAreaDefaultsToTheScreenAndCanBeSet) {
  Screen::setSize(1080, 1920);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
  // The area leaves out 60 units at either end of the height: 60 + 1800 + 60 = 1920.
  Screen::setSafeArea(Rect(0, 60, 1080, 1800));
  EXPECT_EQ(Screen::safeArea(), Rect(0, 60, 1080, 1800));
  Screen::resetSafeArea();
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
  EXPECT_TRUE(Screen::autorotateToPortrait());
  EXPECT_FALSE(Screen::autorotateToLandscapeLeft());
}

}  // namespace
