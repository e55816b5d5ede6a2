/*
 * Keeps RGBA images in memory with a version number that tells a backend when to upload again. The
 * constructors all store pixels through setPixels(), which enforces the buffer size; the GPU side
 * is created by the backend on demand and handed back in the destructor.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"

namespace engine {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name) : name_(std::move(name)) {
  setPixels(width, height, std::move(rgba));
}

Texture::~Texture() {
  // A texture that was never uploaded has no handles and does not touch the backend.
  if (gpu_.id != 0 || gpu_.framebuffer != 0) Graphics::backend().releaseTexture(gpu_);
}

std::shared_ptr<Texture> Texture::loadFromFile(const std::filesystem::path& file) {
  int w = 0, h = 0, n = 0;
  // Image files start at the top row while textures start at the bottom; the flip must be set
  // before the load.
  stbi_set_flip_vertically_on_load(1);
  // Asks for four channels whatever the file has; n receives the file's own count.
  unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
  if (!data) {
    std::string msg = "could not read the image ";
    msg.append(file.string()).append(": ").append(stbi_failure_reason() ? stbi_failure_reason() : "unknown error");
    Log::warning(msg);
    return nullptr;
  }
  std::vector<uint8_t> px(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return std::make_shared<Texture>(w, h, std::move(px), file.stem().string());
}

std::shared_ptr<Texture> Texture::solid(const Color& c, int size, std::string name) {
  size = std::max(1, size);
  std::vector<uint8_t> px(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  // Adding 0.5 rounds to nearest, so 0.5 becomes 128.
  auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = byte(c.r);
    px[i + 1] = byte(c.g);
    px[i + 2] = byte(c.b);
    px[i + 3] = byte(c.a);
  }
  return std::make_shared<Texture>(size, size, std::move(px), std::move(name));
}

const std::shared_ptr<Texture>& Texture::white() {
  static const std::shared_ptr<Texture> t = solid(Color::white(), 1, "white");
  return t;
}

Color Texture::getPixel(int x, int y) const {
  if (width_ <= 0 || height_ <= 0 || pixels_.empty()) return Color::clear();
  // Coordinates outside the image read the nearest edge pixel; x = -3 reads column 0.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return Color::fromBytes(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

void Texture::setPixels(int width, int height, std::vector<uint8_t> rgba) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // Short data is padded with zeros and long data cut, so pixels_ holds exactly width * height * 4
  // bytes.
  rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
  pixels_ = std::move(rgba);
  ++version_;
}

RenderTexture::RenderTexture(int width, int height, int depthBits) : depthBits_(depthBits) {
  renderTarget_ = true;
  name_ = "RenderTexture";
  // No data means the image starts as transparent black.
  setPixels(width, height, {});
}

bool RenderTexture::readBack() { return Graphics::backend().readRenderTexture(*this); }

}  // namespace engine
