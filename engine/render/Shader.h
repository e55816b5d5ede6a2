#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class BlendMode { Opaque, Alpha, Additive };
enum class CullMode { Off, Back, Front };

// A built-in shading program and its default render state. Every shader multiplies the main
// texture by the material colour and the vertex colour, and applies the global fog when the
// material allows it.
//   "Unlit/Texture"      opaque, no lighting
//   "Unlit/Transparent"  alpha blended, depth test on, no depth write, culling off, no fog (UI)
//   "Unlit/Cutout"       opaque with alpha test (cutoff 0.5)
//   "Lit/Diffuse"        one directional light plus ambient
//   "Particles/Alpha"    alpha blended billboards, no fog
//   "Particles/Additive" additive billboards, no fog
class Shader {
 public:
  enum class Program { Unlit, Lit };

  // nullptr for an unknown name (with a log line).
  static std::shared_ptr<Shader> find(std::string_view name);

  const std::string& name() const { return name_; }
  Program program() const { return program_; }
  BlendMode blend() const { return blend_; }
  bool depthWrite() const { return depthWrite_; }
  CullMode cull() const { return cull_; }
  float alphaCutoff() const { return alphaCutoff_; }
  bool fog() const { return fog_; }
  int renderQueue() const { return renderQueue_; }
  // A small stable number, used to sort draws by program.
  int id() const { return id_; }

  Shader(std::string name, int id, Program p, BlendMode b, bool depthWrite, CullMode c, float cutoff, bool fog,
         int queue);

 private:
  std::string name_;
  int id_;
  Program program_;
  BlendMode blend_;
  bool depthWrite_;
  CullMode cull_;
  float alphaCutoff_;
  bool fog_;
  int renderQueue_;
};

}  // namespace engine
