#include "engine/audio/AudioOutput.h"

#include <utility>

#include "engine/audio/AudioRecorder.h"

namespace engine {
namespace {

std::unique_ptr<AudioOutput>& Current() {
  static std::unique_ptr<AudioOutput> output = std::make_unique<AudioRecorder>();
  return output;
}

AudioOutput::PlayObserver& Observer() {
  static AudioOutput::PlayObserver observer;
  return observer;
}

}  // namespace

AudioOutput& AudioOutput::Main() { return *Current(); }

void AudioOutput::SetMain(std::unique_ptr<AudioOutput> output) {
  Current() = output ? std::move(output) : std::make_unique<AudioRecorder>();
}

AudioOutput::ScopedPlayObserver::ScopedPlayObserver(PlayObserver observer)
    : _previous(std::exchange(Observer(), std::move(observer))) {}

AudioOutput::ScopedPlayObserver::~ScopedPlayObserver() { Observer() = std::move(_previous); }

void AudioOutput::NotifyPlayed(const AudioClip& clip, float volume) {
  if (const PlayObserver& observer = Observer()) observer(clip.Key(), volume);
}

}  // namespace engine
