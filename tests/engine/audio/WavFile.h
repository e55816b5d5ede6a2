#pragma once
#include <filesystem>

namespace rrtest {
// Writes a PCM WAV of a 440 Hz tone.
void writeWav(const std::filesystem::path& file, int rate, int channels, int bits, float seconds);
}  // namespace rrtest
