#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {
// The SDL mixer backend; replaced below once written.
std::unique_ptr<AudioBackend> makeSdlMixerBackend() { return nullptr; }
}  // namespace engine
