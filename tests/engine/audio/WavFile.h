#pragma once
#include <filesystem>

namespace rrtest {
// Writes a PCM WAV of a 440 Hz tone.
void writeWav(const std::filesystem::path& file, int rate, int channels, int bits, float seconds);
// Writes an Ogg Vorbis file of a 440 Hz tone; false where the encoder is not built in.
bool writeOgg(const std::filesystem::path& file, int rate, int channels, float seconds);
}  // namespace rrtest
