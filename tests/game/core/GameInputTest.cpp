/*
 * Feeds injected touches, keys, mouse and gamepad buttons to the engine's input and reads them
 * back through the game's own input layer. Injected input is queued and shows after the next
 * step(), so each test injects, steps and then checks. What is new in a frame, such as a key going
 * down, is gone one step later, while what is held stays.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/GameInput.h"
#include "tests/game/core/FlowFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using game::GameInput;
using Phase = GameInput::TouchPhase;

// The hook is set up after FlowTest::SetUp(), because that resets the engine's input.
class GameInputTest : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Input::ensureHook();
    GameInput::Init();
  }
};

TEST_F(GameInputTest, TouchesAreReadOncePerFrameAndTheArrayIsReused) {
  EXPECT_EQ(GameInput::touchCount(), 0);
  Input::injectTouchDown(7, {100, 200});
  step();
  ASSERT_EQ(GameInput::touchCount(), 1);
  // This is a copy on purpose: the array behind touches() is filled again each frame, so a
  // reference into it would show the later touch data.
  const GameInput::Touch first = GameInput::GetTouch(0);
  EXPECT_EQ(first.phase, Phase::Began);
  EXPECT_EQ(first.position, (engine::Vector2{100, 200}));
  EXPECT_EQ(first.rawPosition, first.position);
  EXPECT_FLOAT_EQ(first.maximumPossiblePressure, 1.0f);
  const auto* array = &GameInput::touches();

  Input::injectTouchMove(7, {110, 230});
  step();
  const auto& again = GameInput::touches();
  EXPECT_EQ(&again, array);
  EXPECT_EQ(again[0].phase, Phase::Moved);
  // The change is measured from the last frame's position: 110 - 100 = 10 and 230 - 200 = 30.
  EXPECT_EQ(again[0].deltaPosition, (engine::Vector2{10, 30}));
  Input::injectTouchMove(7, {500, 500});  // queued: this frame's list does not change
  EXPECT_EQ(GameInput::GetTouch(0).position, (engine::Vector2{110, 230}));

  Input::injectTouchUp(7, {500, 500});
  step();
  EXPECT_EQ(GameInput::GetTouch(0).phase, Phase::Ended);
  // A lifted touch is reported as Ended for one frame and is gone from the list in the next.
  step();
  EXPECT_EQ(GameInput::touchCount(), 0);
}

TEST_F(GameInputTest, ATouchIndexOutsideTheFrameIsACanceledRecord) {
  const GameInput::Touch t = GameInput::GetTouch(3);
  EXPECT_EQ(t.phase, Phase::Canceled);
  EXPECT_EQ(t.fingerId, -1);
  EXPECT_TRUE(log.contains("GameInput.GetTouch: index 3"));
  // A negative index is refused like one past the end, and each refused call writes its own log
  // entry.
  GameInput::GetTouch(-1);
  EXPECT_EQ(log.count("GameInput.GetTouch"), 2u);
}

TEST_F(GameInputTest, PhasesConvert) {
  using S = GameInput::InputTouchPhase;
  struct Case {
    S in;
    Phase out;
  };
  // None and a value outside the enum, here 9, both come out as Canceled, so a touch in an unknown
  // state is not taken for a live one.
  for (const Case c : {Case{S::Began, Phase::Began}, Case{S::Moved, Phase::Moved}, Case{S::Ended, Phase::Ended},
                       Case{S::Canceled, Phase::Canceled}, Case{S::Stationary, Phase::Stationary},
                       Case{S::None, Phase::Canceled}, Case{static_cast<S>(9), Phase::Canceled}})
    EXPECT_EQ(GameInput::ConvertPhase(c.in), c.out) << static_cast<int>(c.in);
}

TEST_F(GameInputTest, KeysByCodeAndByName) {
  struct Case {
    const char* name;
    int code;
  };
  // Names are matched by case, so q has a code and Q has none. 0 stands for no key, which is also
  // the answer for an unknown or empty name.
  for (const Case c : {Case{"left", 276}, Case{"right", 275}, Case{"up", 273}, Case{"down", 274}, Case{"space", 32},
                       Case{"escape", 27}, Case{"x", 120}, Case{"q", 113}, Case{"Q", 0}, Case{"xx", 0}, Case{"", 0}})
    EXPECT_EQ(GameInput::KeyCodeFromName(c.name), c.code) << c.name;

  Input::injectKey(KeyCode::X, true);
  Input::injectKey(KeyCode::S, true);
  step();
  EXPECT_TRUE(GameInput::GetKeyDown("x"));
  EXPECT_FALSE(GameInput::GetKeyDown("s")) << "only a, d, f and x of the letters reach a key";
  EXPECT_TRUE(GameInput::GetKey(GameInput::X));
  EXPECT_TRUE(GameInput::GetButtonDown("Slide"));
  EXPECT_FALSE(GameInput::GetButtonDown("Jump"));
  EXPECT_FALSE(GameInput::GetButtonDown("Anything"));
  EXPECT_TRUE(GameInput::anyKeyDown());
  // The keys are not released, so after this frame they are still held but no longer newly
  // pressed.
  step();
  EXPECT_FALSE(GameInput::GetKeyDown("x"));
  EXPECT_TRUE(GameInput::GetKey(GameInput::X));
  EXPECT_FALSE(GameInput::anyKeyDown());
}

TEST_F(GameInputTest, MouseAndGamepadButtons) {
  Input::setMousePresent(true);
  Input::injectMouseButton(0, true, {20, 30});
  step();
  EXPECT_TRUE(GameInput::GetButtonDown("Fire1"));
  EXPECT_TRUE(GameInput::GetMouseButtonDown(0));
  EXPECT_FALSE(GameInput::GetMouseButtonDown(3));
  EXPECT_EQ(GameInput::mousePosition(), (engine::Vector3{20, 30, 0}));
  EXPECT_TRUE(GameInput::anyKeyDown());

  Input::setGamepadConnected(true);
  // The mouse button from above is still down, but its press is a frame old, so it cannot be what
  // sets anyKeyDown() here.
  Input::injectGamepadButton(engine::GamepadButton::North, true);
  step();
  EXPECT_TRUE(GameInput::GetButtonDown("Jump"));
  EXPECT_FALSE(GameInput::anyKeyDown()) << "only the south face button counts";

  // No step follows: a missing mouse takes effect at once, and the button still held reads as up.
  Input::setMousePresent(false);
  EXPECT_EQ(GameInput::mousePosition(), engine::Vector3::zero());
  EXPECT_FALSE(GameInput::GetMouseButton(0));
}

}  // namespace
