#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing; records what a frame would have drawn, for headless tests. The record holds
// the last frame (cleared by beginFrame) plus every on-demand camera render since then. Its
// entries are overwritten in place from frame to frame, so a steady headless frame reuses
// their strings and allocates nothing; a view it hands out lasts until the next frame.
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

  NullRenderBackend();
  const char* name() const override { return "null"; }
  void beginFrame(int w, int h, const Rect& screen, const Color& clearColor) override;
  void beginCamera(const CameraPass& pass) override;
  void draw(const DrawItem& item) override;
  void endCamera() override {}
  void drawOverlay(const Texture& texture, const Rect& pixelRect, const Rect& uv, const Color& tint) override;
  bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;

  std::span<const DrawRecord> draws() const { return {draws_.data(), drawCount_}; }
  std::span<const OverlayRecord> overlays() const { return {overlays_.data(), overlayCount_}; }
  // Names of the cameras in the order they drew.
  std::vector<std::string> cameraOrder() const { return {cameras_.begin(), cameras_.begin() + cameraCount_}; }
  int framesBegun() const { return frames_; }
  Rect screenRect() const { return screen_; }

 private:
  std::vector<DrawRecord> draws_;
  std::vector<OverlayRecord> overlays_;
  std::vector<std::string> cameras_;
  size_t drawCount_ = 0, overlayCount_ = 0, cameraCount_ = 0;
  std::string currentCamera_;
  int frames_ = 0;
  int width_ = 0, height_ = 0;
  Rect screen_;
  Color clear_;
};

}  // namespace engine
