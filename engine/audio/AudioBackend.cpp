/*
 * Numbers backends from 1 up, so a new clip's generation 0 matches none.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {
uint32_t g_nextGeneration = 1;
}
AudioBackend::AudioBackend() : generation_(g_nextGeneration++) {}
}  // namespace engine
