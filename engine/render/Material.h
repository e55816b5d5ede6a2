#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

// Shader, main texture and the render state of a draw. Materials are shared handles; a
// renderer's material() hands out a private copy so that a change touches one object only.
// The render state starts as the shader's and can be changed per material.
class Material {
 public:
  explicit Material(std::shared_ptr<Shader> shader = Shader::find("Unlit/Texture"), std::string name = {});
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;
  // A private copy (name + " (Instance)").
  std::shared_ptr<Material> clone() const;
  static std::shared_ptr<Material> create(std::string_view shaderName, std::string name = {});

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::shared_ptr<Shader>& shader() const { return shader_; }
  // Also resets the render state to the shader's.
  void setShader(std::shared_ptr<Shader> s);

  const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
  void setMainTexture(std::shared_ptr<Texture> t) { mainTexture_ = std::move(t); }
  Vector2 mainTextureOffset() const { return texOffset_; }
  void setMainTextureOffset(Vector2 o) { texOffset_ = o; }
  Vector2 mainTextureScale() const { return texScale_; }
  void setMainTextureScale(Vector2 s) { texScale_ = s; }
  Color color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }

  BlendMode blend() const { return blend_; }
  void setBlend(BlendMode b) { blend_ = b; }
  bool depthTest() const { return depthTest_; }
  void setDepthTest(bool on) { depthTest_ = on; }
  bool depthWrite() const { return depthWrite_; }
  void setDepthWrite(bool on) { depthWrite_ = on; }
  CullMode cull() const { return cull_; }
  void setCull(CullMode c) { cull_ = c; }
  float alphaCutoff() const { return alphaCutoff_; }  // 0: no alpha test
  void setAlphaCutoff(float c) { alphaCutoff_ = c; }
  bool fog() const { return fog_; }
  void setFog(bool on) { fog_ = on; }
  // Draw order: lower queues first; 3000 and up are transparent (drawn back to front).
  int renderQueue() const { return renderQueue_; }
  void setRenderQueue(int q) { renderQueue_ = q; }
  bool isTransparent() const { return renderQueue_ >= 3000 || blend_ != BlendMode::Opaque; }

 private:
  std::shared_ptr<Shader> shader_;
  std::string name_;
  std::shared_ptr<Texture> mainTexture_;
  Vector2 texOffset_{0, 0};
  Vector2 texScale_{1, 1};
  Color color_ = Color::white();
  BlendMode blend_ = BlendMode::Opaque;
  bool depthTest_ = true;
  bool depthWrite_ = true;
  CullMode cull_ = CullMode::Back;
  float alphaCutoff_ = 0.0f;
  bool fog_ = true;
  int renderQueue_ = 2000;
};

}  // namespace engine
