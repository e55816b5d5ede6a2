#pragma once
#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The game's screen: the letterboxed portrait area of the window, in drawable pixels (HiDPI
// aware). The driver sets the size; headless runs keep the launch size (540x960 by default).
// Desktop has no safe-area API, so the safe area is the whole screen unless a test or a
// mobile port sets one.
class Screen {
 public:
  static int width() { return s_.width; }
  static int height() { return s_.height; }
  static float dpi() { return s_.dpi; }
  // Width of the main display's native mode (pixels).
  static int nativeWidth() { return s_.nativeWidth; }
  static Rect safeArea();
  static void setSafeArea(const Rect& r) { s_.safeArea = r; s_.safeAreaSet = true; }
  static void resetSafeArea() { s_.safeAreaSet = false; }

  static ScreenOrientation orientation() { return s_.orientation; }
  static void setOrientation(ScreenOrientation o) { s_.orientation = o; }
  static bool autorotateToPortrait() { return s_.rotPortrait; }
  static void setAutorotateToPortrait(bool on) { s_.rotPortrait = on; }
  static bool autorotateToPortraitUpsideDown() { return s_.rotUpsideDown; }
  static void setAutorotateToPortraitUpsideDown(bool on) { s_.rotUpsideDown = on; }
  static bool autorotateToLandscapeLeft() { return s_.rotLandLeft; }
  static void setAutorotateToLandscapeLeft(bool on) { s_.rotLandLeft = on; }
  static bool autorotateToLandscapeRight() { return s_.rotLandRight; }
  static void setAutorotateToLandscapeRight(bool on) { s_.rotLandRight = on; }

  // A request to change the window's size (honoured by the window driver at the next frame).
  static void setResolution(int width, int height, bool fullscreen);
  static bool takeResolutionRequest(int& width, int& height, bool& fullscreen);
  static bool fullScreen() { return s_.fullscreen; }

  // Driver side.
  static void setSize(int width, int height) { s_.width = width; s_.height = height; }
  static void setDpi(float dpi) { s_.dpi = dpi; }
  static void setNativeWidth(int w) { s_.nativeWidth = w; }
  static void setFullScreenFlag(bool f) { s_.fullscreen = f; }
  static void reset() { s_ = State{}; }

 private:
  struct State {
    int width = 540;
    int height = 960;
    float dpi = 96.0f;
    int nativeWidth = 540;
    Rect safeArea;
    bool safeAreaSet = false;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool rotPortrait = true, rotUpsideDown = true, rotLandLeft = false, rotLandRight = false;
    bool fullscreen = false;
    bool resolutionRequested = false;
    int reqW = 0, reqH = 0;
    bool reqFull = false;
  };
  static State s_;
};

}  // namespace engine
