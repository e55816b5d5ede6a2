#include "tests/engine/audio/WavFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace rrtest {

void writeWav(const std::filesystem::path& file, int rate, int channels, int bits, float seconds) {
  const uint32_t frames = static_cast<uint32_t>(std::lround(rate * seconds));
  const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
  const uint32_t dataSize = frames * block;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + 8 + 4 + dataSize);
  out.write("WAVE", 4);
  out.write("LIST", 4);  // an extra chunk the reader must skip
  u32(4);
  out.write("INFO", 4);
  out.write("fmt ", 4);
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * block);
  u16(static_cast<uint16_t>(block));
  u16(static_cast<uint16_t>(bits));
  out.write("data", 4);
  u32(dataSize);
  for (uint32_t i = 0; i < frames; ++i) {
    double s = std::sin(2 * 3.14159265358979 * 440.0 * i / rate) * 0.4;
    for (int c = 0; c < channels; ++c) {
      if (bits == 8) {
        out.put(static_cast<char>(static_cast<uint8_t>(128 + s * 127)));
      } else {
        int16_t v = static_cast<int16_t>(s * 32767);
        out.write(reinterpret_cast<const char*>(&v), 2);
      }
    }
  }
}

}  // namespace rrtest
