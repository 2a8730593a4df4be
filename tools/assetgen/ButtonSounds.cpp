#include "ButtonSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Rng.h"

namespace assetgen {

namespace {

struct Voice {
  float startHz, endHz;  // pitch glides exponentially from start to end
  float decaySeconds;
  float gain;
};

std::vector<int16_t> Synthesize(float seconds, const std::vector<Voice>& voices, float noiseGain, float noiseDecay,
                                uint64_t seed) {
  const size_t count = static_cast<size_t>(seconds * static_cast<float>(ButtonSounds::kSampleRate));
  const float rate = static_cast<float>(ButtonSounds::kSampleRate);
  std::vector<float> mix(count, 0.0f);
  for (const Voice& v : voices) {
    float phase = 0;
    for (size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) / rate;
      float hz = v.startHz * std::pow(v.endHz / v.startHz, t / seconds);
      phase += 2 * std::numbers::pi_v<float> * hz / rate;
      mix[i] += std::sin(phase) * v.gain * std::exp(-t / v.decaySeconds);
    }
  }
  // A short band-limited noise burst gives the attack its "tap".
  Rng rng(seed);
  float low = 0;
  for (size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / rate;
    float white = rng.Range(-1, 1);
    low += (white - low) * 0.35f;
    mix[i] += (white - low) * noiseGain * std::exp(-t / noiseDecay);
  }
  std::vector<int16_t> out(count);
  const size_t attack = static_cast<size_t>(0.0015f * rate), release = static_cast<size_t>(0.008f * rate);
  for (size_t i = 0; i < count; ++i) {
    float env = 1;
    if (i < attack) env = static_cast<float>(i) / static_cast<float>(attack);
    if (i + release > count) env *= static_cast<float>(count - i) / static_cast<float>(release);
    float s = std::clamp(mix[i] * env, -1.0f, 1.0f);
    out[i] = static_cast<int16_t>(std::lround(s * 32000.0f));
  }
  return out;
}

}  // namespace

std::vector<int16_t> ButtonSounds::Press() {
  return Synthesize(0.11f, {{920, 560, 0.022f, 0.55f}, {1840, 1200, 0.012f, 0.18f}, {310, 240, 0.03f, 0.25f}},
                    0.35f, 0.004f, 0x5EED01);
}

std::vector<int16_t> ButtonSounds::Rollover() {
  return Synthesize(0.06f, {{2100, 1900, 0.010f, 0.28f}, {4200, 3900, 0.006f, 0.08f}}, 0.10f, 0.002f, 0x5EED02);
}

}  // namespace assetgen
