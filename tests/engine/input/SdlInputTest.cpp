/*
 * Feeds hand-made SDL events through SDL's own queue into the translator and checks the touches,
 * keys and buttons that come out. Small builders fill in the events, the fixture's frame helper
 * pushes, drains and translates them and then begins an input frame, and the tests read the
 * result. The touch table covers the conversion from window units with y down to screen units with
 * y up, and the duplicate events SDL makes between mouse and touch.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/SdlInput.h"
#include "engine/input/Input.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// The event is zeroed first, so fields not set here have a fixed value. Passing SDL_TOUCH_MOUSEID
// as the device marks the event as SDL's mouse copy of a touch.
SDL_Event mouseButton(bool down, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event mouseMove(int x, int y, bool held, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  // In a motion event the state is a mask of held buttons, not a pressed flag.
  e.motion.state = held ? SDL_BUTTON_LMASK : 0;
  return e;
}
// Finger positions are fractions of the window from 0 to 1, unlike the mouse's window units.
SDL_Event finger(Uint32 type, SDL_TouchID touch, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.pressure = 1;
  return e;
}
SDL_Event key(bool down, SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = k;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

std::string touches() {
  static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  std::string s;
  for (const Touch& t : Input::touches()) {
    if (!s.empty()) s += " ";
    s += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + "@" +
         std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y));
  }
  return s;
}

class SdlEvents : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // A fatal failure here keeps the test body from running without an event queue.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    Input::reset();
  }
  void TearDown() override {
    Input::reset();
    // SDL counts the users of a subsystem, so this balances the start in SetUp.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    WorldTest::TearDown();
  }
  // Pushes the frame's events through SDL's queue and the translator, then begins a frame.
  void frame(const std::vector<SDL_Event>& events) {
    // The loop copies each event because SDL_PushEvent takes a pointer to a non-const event. A
    // result of 1 means it was queued; 0 would mean that a filter dropped it.
    for (SDL_Event e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    SDL_Event got;
    while (SDL_PollEvent(&got)) sdl.handle(got);
    // The queue is drained before the frame begins, so all the events pushed for this frame count
    // in it.
    Input::beginFrame(1.0f / 60);
  }
  SdlInput sdl;
};

TEST_F(SdlEvents, TouchSequences) {
  struct Layout {
    // Window size, drawable size in pixels, and the part of the drawable that the game's screen
    // covers.
    int ww, wh, dw, dh;
    Rect screen;
  };
  const Layout plain{540, 960, 540, 960, {0, 0, 540, 960}};
  // A screen 540 wide in the middle of a 1080 wide drawable leaves a bar of 270 on each side.
  const Layout wide{1080, 960, 1080, 960, {270, 0, 540, 960}};
  const Layout hidpi{540, 960, 1080, 1920, {0, 0, 1080, 1920}};
  struct Case {
    const char* name;
    Layout layout;
    std::vector<std::pair<std::vector<SDL_Event>, std::string>> frames;
  };
  // Window y counts down from the top and screen y counts up, so a click at (100,200) in a 960
  // high window becomes (100,760). With the bars, x 370 loses 270 and becomes 100. On the high-DPI
  // layout (100,100) doubles to (200,200) and then flips to 1920 - 200 = 1720.
  const Case cases[] = {
      {"a mouse drag is finger 0",
       plain,
       {{{mouseButton(true, 100, 200)}, "0:Began@100,760"},
        {{mouseMove(150, 220, true)}, "0:Moved@150,740"},
        {{}, "0:Stationary@150,740"},
        {{mouseButton(false, 150, 220)}, "0:Ended@150,740"},
        {{mouseMove(10, 10, false)}, ""}}},
      {"a touch with SDL's mouse copy counts once",
       plain,
       {{{finger(SDL_FINGERDOWN, 5, 1, 0.5f, 0.25f), mouseButton(true, 270, 240, SDL_TOUCH_MOUSEID)}, "0:Began@270,720"},
        {{finger(SDL_FINGERMOTION, 5, 1, 0.5f, 0.5f), mouseMove(270, 480, true, SDL_TOUCH_MOUSEID)}, "0:Moved@270,480"},
        {{finger(SDL_FINGERUP, 5, 1, 0.5f, 0.5f), mouseButton(false, 270, 480, SDL_TOUCH_MOUSEID)}, "0:Ended@270,480"}}},
      {"a mouse press with SDL's touch copy counts once",
       plain,
       {{{mouseButton(true, 54, 96), finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.1f, 0.1f)}, "0:Began@54,864"},
        {{mouseButton(false, 54, 96), finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0.1f, 0.1f)}, "0:Ended@54,864"}}},
      {"two real fingers",
       plain,
       {{{finger(SDL_FINGERDOWN, 5, 10, 0.0f, 1.0f), finger(SDL_FINGERDOWN, 5, 11, 1.0f, 0.0f)}, "0:Began@0,0 1:Began@540,960"},
        {{finger(SDL_FINGERUP, 5, 10, 0.0f, 1.0f)}, "0:Ended@0,0 1:Stationary@540,960"}}},
      {"letterbox bars shift positions", wide, {{{mouseButton(true, 370, 100)}, "0:Began@100,860"}}},
      {"high-DPI drawable scales window units", hidpi, {{{mouseButton(true, 100, 100)}, "0:Began@200,1720"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Some cases end with a press still held, which would show up in the next one.
    Input::reset();
    sdl.setLayout(c.layout.ww, c.layout.wh, c.layout.dw, c.layout.dh, c.layout.screen);
    int n = 0;
    for (const auto& [events, want] : c.frames) {
      frame(events);
      EXPECT_EQ(touches(), want) << "frame " << n++;
    }
  }
}

TEST_F(SdlEvents, KeysIgnoreRepeatsAndControllerButtonsMap) {
  frame({key(true, SDLK_LEFT), key(true, SDLK_ESCAPE), key(true, SDLK_q)});
  EXPECT_TRUE(Input::getKeyDown(KeyCode::LeftArrow));
  EXPECT_TRUE(Input::backPressed());
  EXPECT_TRUE(Input::anyKeyDown());
  // The system's key repeat arrives as another key-down event; it must not look like a fresh
  // press, but the key stays held.
  frame({key(true, SDLK_LEFT, true)});
  EXPECT_FALSE(Input::getKeyDown(KeyCode::LeftArrow));
  EXPECT_TRUE(Input::getKey(KeyCode::LeftArrow));
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
  SDL_Event dpad = pad;
  dpad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
  // The d-pad event was copied from the first one, so it is a button press too. SDL's Y button is
  // the upper one of the four, hence North.
  frame({key(false, SDLK_LEFT), pad, dpad});
  EXPECT_TRUE(Input::getKeyUp(KeyCode::LeftArrow));
  EXPECT_TRUE(Input::getGamepadButtonDown(GamepadButton::North));
  EXPECT_TRUE(Input::getGamepadButtonDown(GamepadButton::DpadLeft));
  EXPECT_FALSE(Input::getGamepadButtonDown(GamepadButton::South));
}

}  // namespace
