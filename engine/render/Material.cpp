/*
 * Builds materials around a shader and copies the shader's draw state into them, so that each
 * material carries its own.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader, std::string name) : name_(std::move(name)) {
  setShader(shader ? std::move(shader) : Shader::find("Unlit/Texture"));
}

std::shared_ptr<Material> Material::clone() const {
  auto m = std::make_shared<Material>(*this);
  m->name_ = name_ + " (Instance)";
  return m;
}

std::shared_ptr<Material> Material::create(std::string_view shaderName, std::string name) {
  return std::make_shared<Material>(Shader::find(shaderName), std::move(name));
}

void Material::setShader(std::shared_ptr<Shader> s) {
  // A null shader changes nothing; the material keeps the one it has.
  if (!s) return;
  shader_ = std::move(s);
  // Every state below is overwritten, so values meant to differ from the shader's must be set
  // after this call.
  blend_ = shader_->blend();
  depthTest_ = true;
  depthWrite_ = shader_->depthWrite();
  cull_ = shader_->cull();
  alphaCutoff_ = shader_->alphaCutoff();
  fog_ = shader_->fog();
  renderQueue_ = shader_->renderQueue();
}

}  // namespace engine
