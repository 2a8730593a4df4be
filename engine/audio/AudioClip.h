#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound file (WAV) known by its path. The samples are decoded by the audio output that plays it,
// so a headless run never needs an audio device.
class AudioClip {
 public:
  // Nullptr (and one error in the log naming the file) when the file does not exist.
  // `key` names the clip in the automation record; by default its file name.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path, std::string key = {});

  AudioClip(std::filesystem::path path, std::string key);
  const std::filesystem::path& Path() const { return _path; }
  const std::string& Key() const { return _key; }

 private:
  std::filesystem::path _path;
  std::string _key;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
