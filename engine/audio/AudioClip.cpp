/*
 * Checks that a clip's file exists and gives the clip its key, without reading any samples.
 */
#include "engine/audio/AudioClip.h"

#include <system_error>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string key) {
  std::error_code ec;
  // With an error code the check returns false instead of throwing. A directory is refused too.
  if (!std::filesystem::is_regular_file(path, ec)) {
    Log::Error("Audio clip not found: " + path.string());
    return nullptr;
  }
  // For example, sounds/hit.wav gets the key hit.wav.
  if (key.empty()) key = path.filename().string();
  return std::make_shared<AudioClip>(path, std::move(key));
}

AudioClip::AudioClip(std::filesystem::path path, std::string key) : _path(std::move(path)), _key(std::move(key)) {}

}  // namespace engine
