#pragma once
#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

// The OpenGL 3.3 core backend (through libepoxy). Needs a current context; nullptr (logged)
// when the shaders do not build.
std::unique_ptr<RenderBackend> makeGlRenderBackend();

}  // namespace engine
