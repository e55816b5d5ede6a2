#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Camera;
class Renderer;
class RenderBackend;
class Texture;

// The rendering front end. Each frame (a Render hook of the World) it clears the screen,
// draws the enabled cameras in ascending depth, and then the components draw their overlays.
// The backend is the null one (which records draws) until a driver installs a GL backend.
class Graphics {
 public:
  static RenderBackend& backend();
  // Replaces the backend (nullptr: back to a fresh null backend).
  static void setBackend(std::unique_ptr<RenderBackend> b);
  // True while the backend draws for real (GL).
  static bool isRealBackend();

  // Draws `texture` stretched into a pixel rectangle of the screen with the origin at the top
  // left, over the 3D frame. Call it from onOverlay. `uv` picks a part of the texture.
  static void drawTexture(const Rect& pixelRectTopLeft, const Texture& texture, const Color& tint = Color::white(),
                          const Rect& uv = Rect(0, 0, 1, 1));
  // Same, keeping the borders (in texture pixels: left, right, top, bottom) unstretched.
  static void drawTextureBordered(const Rect& pixelRectTopLeft, const Texture& texture, int left, int right,
                                  int top, int bottom, const Color& tint = Color::white());

  // The window's drawable size and the letterboxed game screen inside it (pixels, bottom-left
  // origin). The driver sets them; without a driver both are Screen's size.
  static void setSurface(int drawableWidth, int drawableHeight, const Rect& screen);
  static int drawableWidth();
  static int drawableHeight();
  static Rect screenRect();

  // The colour of the game screen where no camera clears it.
  static Color defaultClearColor() { return clearColor_; }
  static void setDefaultClearColor(const Color& c) { clearColor_ = c; }

  // Reads the whole back buffer (letterbox bars included) as RGBA8, top row first.
  static bool readScreen(std::vector<uint8_t>& rgba, int& width, int& height);
  // Writes the back buffer as a PNG; false (logged) when there is nothing to read.
  static bool writeScreenshot(const std::string& pngFile);

  // Renders one frame now (the Render hook calls this).
  static void renderFrame();
  // Installs the World's Render hook if it is not there (after World::reset, for instance).
  static void ensureHook();

  // Registries kept by cameras and renderers (on enable / disable).
  static void addCamera(Camera* c);
  static void removeCamera(Camera* c);
  static void cameraDepthChanged();
  static const std::vector<Camera*>& cameras();
  static void addRenderer(Renderer* r);
  static void removeRenderer(Renderer* r);
  static size_t rendererCount();

  // Draws issued by the last renderFrame (cameras, submeshes).
  static size_t lastFrameDrawCount();
  // Renderers left out of the last renderFrame because their bounds were outside the view.
  static size_t lastFrameCulledCount();
  // Triangles the last frame's draws sent (the meshes the cameras chose, seen or not).
  static size_t lastFrameTriangleCount();
  // Drops the registries and the backend's GPU state (World reset in tests).
  static void reset();

  // Draws one camera now (into its target texture or the screen).
  static void renderCamera(Camera& camera);

 private:
  static Color clearColor_;
};

}  // namespace engine
