#pragma once
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing; records what a frame would have drawn, for headless tests. The record holds
// the last frame (cleared by beginFrame) plus every on-demand camera render since then.
class NullRenderBackend final : public RenderBackend {
 public:
  struct DrawRecord {
    std::string camera;  // the camera's object name
    std::string object;  // the drawn object's name ("" when none)
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    int submesh = 0;
    size_t indexCount = 0;
    int layer = 0;
  };
  struct OverlayRecord {
    std::string texture;
    Rect pixelRect;  // bottom-left origin
    Rect uv;
    Color tint;
  };

  const char* name() const override { return "null"; }
  void beginFrame(int w, int h, const Rect& screen, const Color& clearColor) override;
  void beginCamera(const CameraPass& pass) override;
  void draw(const DrawItem& item) override;
  void endCamera() override {}
  void drawOverlay(const Texture& texture, const Rect& pixelRect, const Rect& uv, const Color& tint) override;
  bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;

  const std::vector<DrawRecord>& draws() const { return draws_; }
  const std::vector<OverlayRecord>& overlays() const { return overlays_; }
  // Names of the cameras in the order they drew.
  const std::vector<std::string>& cameraOrder() const { return cameras_; }
  int framesBegun() const { return frames_; }
  Rect screenRect() const { return screen_; }

 private:
  std::vector<DrawRecord> draws_;
  std::vector<OverlayRecord> overlays_;
  std::vector<std::string> cameras_;
  std::string currentCamera_;
  int frames_ = 0;
  int width_ = 0, height_ = 0;
  Rect screen_;
  Color clear_;
};

}  // namespace engine
