#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// Short synthesized button clips at kSampleRate, 16-bit mono.
class ButtonSounds {
 public:
  static constexpr uint32_t kSampleRate = 44100;

  // A soft wooden click for a press.
  static std::vector<int16_t> Press();
  // A light, quieter tick for the pointer entering a button.
  static std::vector<int16_t> Rollover();
};

}  // namespace assetgen
