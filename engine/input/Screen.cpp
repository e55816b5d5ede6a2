/*
 * Keeps the shared screen state and hands a resize request over once: setResolution only records
 * it, a second call overwrites an untaken one, and takeResolutionRequest clears the flag before
 * copying the values.
 */
#include "engine/input/Screen.h"

namespace engine {

Screen::State Screen::s_;

Rect Screen::safeArea() {
  if (s_.safeAreaSet) return s_.safeArea;
  return {0, 0, static_cast<float>(s_.width), static_cast<float>(s_.height)};
}

void Screen::setResolution(int width, int height, bool fullscreen) {
  s_.resolutionRequested = true;
  s_.reqW = width;
  s_.reqH = height;
  s_.reqFull = fullscreen;
}

bool Screen::takeResolutionRequest(int& width, int& height, bool& fullscreen) {
  if (!s_.resolutionRequested) return false;
  s_.resolutionRequested = false;
  width = s_.reqW;
  height = s_.reqH;
  fullscreen = s_.reqFull;
  return true;
}

}  // namespace engine
