#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound loaded from a WAV or OGG file: its name (the file's stem), its file and its length.
// Lengths come from the file headers, so they are true with the null backend too. The mixer
// backend decodes the file on first play.
class AudioClip {
 public:
  AudioClip(std::string name, std::filesystem::path file, float lengthSeconds, int frequency, int channels);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // nullptr (with a log line) when the file is missing or not a WAV/OGG we can read.
  static std::shared_ptr<AudioClip> loadFromFile(const std::filesystem::path& file);
  static std::vector<std::string> fileExtensions() { return {"ogg", "wav"}; }
  // A clip with no file (tests): plays for `lengthSeconds` on the null backend.
  static std::shared_ptr<AudioClip> makeSilent(std::string name, float lengthSeconds);

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }
  float length() const { return length_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

  // Backend data (the decoded chunk), released with the clip.
  void* backendData = nullptr;
  uint32_t backendGeneration = 0;

 private:
  std::string name_;
  std::filesystem::path file_;
  float length_;
  int frequency_;
  int channels_;
};

}  // namespace engine
