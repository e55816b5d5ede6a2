/*
 * Builds clips from sound files by reading their length, sample rate and channel count without
 * decoding the samples. loadFromFile() picks the WAV or OGG reader by extension and returns null
 * if it fails. A clip that carries backend data hands it back to the current backend when
 * destroyed.
 */
#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstring>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

// Builds the value from bytes, so the host's byte order does not matter: 44 AC 00 00 gives 0xAC44,
// or 44100. The top byte is widened first to keep the shift out of an int's sign bit.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Length from the RIFF chunks: "fmt " gives the byte rate, "data" the size.
bool wavInfo(const std::filesystem::path& file, float& seconds, int& rate, int& channels) {
  std::ifstream in(file, std::ios::binary);
  unsigned char hdr[12];
  if (!in.read(reinterpret_cast<char*>(hdr), 12) || std::memcmp(hdr, "RIFF", 4) || std::memcmp(hdr + 8, "WAVE", 4))
    return false;
  uint32_t byteRate = 0;
  bool haveFmt = false;
  // Gives up after 64 chunks, so a damaged file cannot keep the loop going.
  for (int guard = 0; guard < 64; ++guard) {
    unsigned char ch[8];
    if (!in.read(reinterpret_cast<char*>(ch), 8)) return false;
    uint32_t size = le32(ch + 4);
    if (!std::memcmp(ch, "fmt ", 4)) {
      unsigned char f[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(f), 16)) return false;
      channels = le16(f + 2);
      rate = static_cast<int>(le32(f + 4));
      byteRate = le32(f + 8);
      haveFmt = true;
      // Skips the rest of a longer format chunk. RIFF pads odd sizes to even, so a size of 18
      // skips 2 bytes and 17 skips 1 plus 1.
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (!std::memcmp(ch, "data", 4)) {
      if (!haveFmt || byteRate == 0) return false;
      // For example, 176400 bytes at 88200 bytes a second last 2 seconds. The check above rules
      // out a division by zero.
      seconds = static_cast<float>(static_cast<double>(size) / byteRate);
      return true;
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
  }
  return false;
}

bool oggInfo(const std::filesystem::path& file, float& seconds, int& rate, int& channels) {
  int err = 0;
  stb_vorbis* v = stb_vorbis_open_filename(file.string().c_str(), &err, nullptr);
  if (!v) return false;
  stb_vorbis_info info = stb_vorbis_get_info(v);
  rate = static_cast<int>(info.sample_rate);
  channels = info.channels;
  seconds = stb_vorbis_stream_length_in_seconds(v);
  stb_vorbis_close(v);
  return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, float lengthSeconds, int frequency, int channels)
    : name_(std::move(name)), file_(std::move(file)), length_(lengthSeconds), frequency_(frequency), channels_(channels) {}

AudioClip::~AudioClip() {
  // Without backend data there is nothing to give back, and backend() is not woken for it.
  if (backendData) Audio::backend().releaseClip(*this);
}

std::shared_ptr<AudioClip> AudioClip::loadFromFile(const std::filesystem::path& file) {
  float seconds = 0;
  int rate = 0, channels = 0;
  std::string ext = Resources::lower(file.extension().string());
  // The extension is lowercased first, so .WAV works too; one that is neither of these fails
  // without opening the file.
  bool ok = ext == ".wav" ? wavInfo(file, seconds, rate, channels) : ext == ".ogg" && oggInfo(file, seconds, rate, channels);
  if (!ok) {
    Log::warning("could not read the sound " + file.string());
    return nullptr;
  }
  return std::make_shared<AudioClip>(file.stem().string(), file, seconds, rate, channels);
}

std::shared_ptr<AudioClip> AudioClip::makeSilent(std::string name, float lengthSeconds) {
  return std::make_shared<AudioClip>(std::move(name), std::filesystem::path{}, lengthSeconds, 44100, 1);
}

}  // namespace engine
