#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Clamp, Repeat };

// An RGBA8 image for drawing. Rows are stored bottom row first (GL order). The pixels stay in
// memory after upload, so tests and the null backend can read them.
class Texture {
 public:
  Texture() = default;
  Texture(int width, int height, std::vector<uint8_t> rgba, std::string name = {});
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // PNG (through stb_image). Missing or unreadable: nullptr and a log line.
  static std::shared_ptr<Texture> loadFromFile(const std::filesystem::path& file);
  static std::vector<std::string> fileExtensions() { return {"png"}; }
  // A texture of one colour (the stand-in for a missing one).
  static std::shared_ptr<Texture> solid(const Color& c, int size = 1, std::string name = {});
  static const std::shared_ptr<Texture>& white();

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // The pixel at (x, y) with y = 0 the bottom row.
  Color getPixel(int x, int y) const;
  // Replaces the pixels (same or new size); the next draw re-uploads.
  void setPixels(int width, int height, std::vector<uint8_t> rgba);

  FilterMode filterMode() const { return filter_; }
  void setFilterMode(FilterMode f) { filter_ = f; ++version_; }
  TextureWrapMode wrapMode() const { return wrap_; }
  void setWrapMode(TextureWrapMode w) { wrap_ = w; ++version_; }
  bool isRenderTarget() const { return renderTarget_; }

  uint64_t version() const { return version_; }
  struct GpuSlot {
    uint32_t id = 0;
    uint32_t backendGeneration = 0;
    uint64_t uploadedVersion = ~uint64_t{0};
    uint32_t framebuffer = 0;
    uint32_t depthBuffer = 0;
  };
  GpuSlot& gpu() const { return gpu_; }

 protected:
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  FilterMode filter_ = FilterMode::Bilinear;
  TextureWrapMode wrap_ = TextureWrapMode::Clamp;
  bool renderTarget_ = false;
  uint64_t version_ = 0;
  mutable GpuSlot gpu_;
};

// A texture a camera draws into (colour plus an optional depth buffer). Camera::render()
// with targetTexture set fills it once; readBack() copies the result into pixels().
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits = 24);
  int depthBits() const { return depthBits_; }
  // Copies the GPU image into pixels() (the null backend leaves them as they are).
  bool readBack();

 private:
  int depthBits_;
};

}  // namespace engine
