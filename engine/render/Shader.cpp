/*
 * Looks up shaders by name in a fixed table of six, built on the first call and shared by all
 * callers.
 */
#include "engine/render/Shader.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {

Shader::Shader(std::string name, int id, Program p, BlendMode b, bool depthWrite, CullMode c, float cutoff, bool fog,
               int queue)
    : name_(std::move(name)),
      id_(id),
      program_(p),
      blend_(b),
      depthWrite_(depthWrite),
      cull_(c),
      alphaCutoff_(cutoff),
      fog_(fog),
      renderQueue_(queue) {}

std::shared_ptr<Shader> Shader::find(std::string_view name) {
  using P = Program;
  // Arguments after the name are id, program, blend, depth write, cull, cutoff, fog and queue. The
  // blended shaders leave depth unwritten, so overlapping blended quads do not hide each other,
  // and carry queue 3000, above the 2000 and 2450 of the opaque ones.
  static const std::array<std::shared_ptr<Shader>, 6> builtIn = {
      std::make_shared<Shader>("Unlit/Texture", 0, P::Unlit, BlendMode::Opaque, true, CullMode::Back, 0.0f, true, 2000),
      std::make_shared<Shader>("Unlit/Cutout", 1, P::Unlit, BlendMode::Opaque, true, CullMode::Back, 0.5f, true, 2450),
      std::make_shared<Shader>("Lit/Diffuse", 2, P::Lit, BlendMode::Opaque, true, CullMode::Back, 0.0f, true, 2000),
      std::make_shared<Shader>("Unlit/Transparent", 3, P::Unlit, BlendMode::Alpha, false, CullMode::Off, 0.0f, false,
                               3000),
      std::make_shared<Shader>("Particles/Alpha", 4, P::Unlit, BlendMode::Alpha, false, CullMode::Off, 0.0f, false,
                               3000),
      std::make_shared<Shader>("Particles/Additive", 5, P::Unlit, BlendMode::Additive, false, CullMode::Off, 0.0f,
                               false, 3000),
  };
  // Both the request and the table names pass through the same lower() before they are compared.
  std::string key = Resources::lower(name);
  for (const auto& s : builtIn)
    if (Resources::lower(s->name()) == key) return s;
  // The string_view is turned into a string because the two cannot be joined with + directly.
  Log::warning("no shader named " + std::string(name));
  return nullptr;
}

}  // namespace engine
