#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// RIFF/WAVE files of 16-bit PCM mono samples.
class WavWriter {
 public:
  static std::vector<uint8_t> EncodeMono16(const std::vector<int16_t>& samples, uint32_t sampleRate);
};

}  // namespace assetgen
