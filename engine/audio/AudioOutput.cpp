#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioRecorder.h"

namespace engine {
namespace {

std::unique_ptr<AudioOutput>& Current() {
  static std::unique_ptr<AudioOutput> output = std::make_unique<AudioRecorder>();
  return output;
}

}  // namespace

AudioOutput& AudioOutput::Main() { return *Current(); }

void AudioOutput::SetMain(std::unique_ptr<AudioOutput> output) {
  Current() = output ? std::move(output) : std::make_unique<AudioRecorder>();
}

}  // namespace engine
