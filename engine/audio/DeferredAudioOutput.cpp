/*
 * Opens the real output on another thread so that startup need not wait for it. Every call first
 * polls for the result, then forwards to the opened output. Until it is there, or if opening
 * failed, plays are only reported to the observer.
 */
#include "engine/audio/DeferredAudioOutput.h"

#include <chrono>

#include "engine/core/Log.h"

namespace engine {

DeferredAudioOutput::DeferredAudioOutput(Opener open) {
  _opening = std::async(std::launch::async, [open = std::move(open)]() -> std::unique_ptr<AudioOutput> {
    try {
      return open();
    } catch (const std::exception& e) {
      Log::Warning(std::string("Cannot open the sound device, sounds are only recorded: ") + e.what());
      return nullptr;
    }
  });
}

DeferredAudioOutput::~DeferredAudioOutput() {
  // The opener may still be running, so this blocks until it ends; Ready then collects the output
  // so it is destroyed here.
  if (_opening.valid()) _opening.wait();
  Ready();
  _output.reset();
}

bool DeferredAudioOutput::Ready() {
  // get() may be called only once and leaves the future invalid, so later calls must stop here.
  if (_settled) return true;
  // A zero timeout only polls and never holds up the caller.
  if (_opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  _output = _opening.get();
  _settled = true;
  return true;
}

AudioOutput* DeferredAudioOutput::Output() { return Ready() ? _output.get() : nullptr; }

AudioOutput::Voice DeferredAudioOutput::Play(const AudioClip& clip, float volume) {
  if (AudioOutput* output = Output()) return output->Play(clip, volume);
  NotifyPlayed(clip, volume);
  // With 0 the caller holds no voice to stop or adjust. The sound is not played later, once the
  // device opens.
  return 0;
}

void DeferredAudioOutput::Stop(Voice voice) {
  if (AudioOutput* output = Output()) output->Stop(voice);
}

void DeferredAudioOutput::SetVolume(Voice voice, float volume) {
  if (AudioOutput* output = Output()) output->SetVolume(voice, volume);
}

}  // namespace engine
