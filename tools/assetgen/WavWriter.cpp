#include "WavWriter.h"
#include "LittleEndian.h"

namespace assetgen {

namespace {
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::vector<uint8_t> WavWriter::EncodeMono16(const std::vector<int16_t>& samples, uint32_t sampleRate) {
  constexpr uint16_t channels = 1, bitsPerSample = 16;
  constexpr uint16_t blockAlign = channels * bitsPerSample / 8;
  const uint32_t dataSize = static_cast<uint32_t>(samples.size()) * blockAlign;
  std::vector<uint8_t> out;
  out.reserve(44 + dataSize);
  PutTag(out, "RIFF");
  Put32(out, 36 + dataSize);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, sampleRate);
  Put32(out, sampleRate * blockAlign);
  Put16(out, blockAlign);
  Put16(out, bitsPerSample);
  PutTag(out, "data");
  Put32(out, dataSize);
  for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

}  // namespace assetgen
