/*
 * Numbers backends from 1 up, so GPU slots filled under an earlier backend show as stale.
 */
#include "engine/render/RenderBackend.h"

namespace engine {

namespace {
uint32_t g_nextGeneration = 1;
}

RenderBackend::RenderBackend() : generation_(g_nextGeneration++) {}

}  // namespace engine
