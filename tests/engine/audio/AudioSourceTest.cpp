#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Headless runs play into the recorder; an observer lists what it was asked to play.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioOutput::SetMain(nullptr);
    char name[] = "/tmp/addoncrate-clip-XXXXXX";
    // mkstemp creates the file as well as the name. The descriptor is not needed, so it is closed
    // at once.
    int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    file = name;
    clip = AudioClip::Load(file, "ui/press");
    source = GameObject::Create("button")->AddComponent<AudioSource>();
  }
  void TearDown() override {
    std::filesystem::remove(file);
  }
  std::vector<std::string> Played() const { return played; }

  std::vector<std::string> played;
  // Declared after the list it fills, so it is destroyed first. Volumes print with six decimals
  // and are cut to four characters: 0.5 becomes "0.500000" and then "0.50".
  AudioOutput::ScopedPlayObserver observer{[this](const std::string& clip, float volume) {
    played.push_back(clip + "@" + std::to_string(volume).substr(0, 4));
  }};

  FramePump pump;
  std::filesystem::path file;
  AudioClipPtr clip;
  AudioSource* source = nullptr;
};

// Three of the seven calls leave a record: 0.5 as set, 0 while muted, and the last one-shot, where
// 3.0 is clamped to 1 and multiplied by 0.5.
TEST_F(AudioSourceTest, PlaysItsClipAtItsVolumeOnlyWhileActiveAndEnabled) {
  source->Play();  // no clip yet: nothing
  source->SetClip(clip);
  source->SetVolume(0.5f);
  source->Play();
  source->SetMute(true);
  source->Play();  // muted sources still play, silently
  source->SetMute(false);
  source->SetEnabled(false);
  source->Play();
  source->SetEnabled(true);
  source->gameObject().SetActive(false);
  source->Play();
  source->PlayOneShot(clip);
  source->gameObject().SetActive(true);
  source->SetVolume(3.0f);  // clamped
  source->PlayOneShot(clip, 0.5f);
  EXPECT_EQ(Played(), (std::vector<std::string>{"ui/press@0.50", "ui/press@0.00", "ui/press@0.50"}));
}

// A failed load returns null and logs the path as an error instead of throwing.
TEST_F(AudioSourceTest, AMissingFileGivesNoClipAndOneError) {
  ScopedLogCapture log;
  EXPECT_EQ(AudioClip::Load("/no/such/click.wav"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/click.wav"));
  EXPECT_EQ(AudioClip::Load(file)->Key(), file.filename().string());  // the file name when no key is given
}

TEST_F(AudioSourceTest, AnObserverHearsPlaysOnlyWhileInstalledAndTheOneBeforeComesBack) {
  source->SetClip(clip);
  std::vector<std::string> inner;
  {
    AudioOutput::ScopedPlayObserver nested{[&](const std::string& c, float) { inner.push_back(c); }};
    source->Play();
  }
  source->Play();
  EXPECT_EQ(inner, (std::vector<std::string>{"ui/press"}));
  // The play inside the block is absent here, so a nested observer replaces the outer one for its
  // lifetime and does not add to it.
  EXPECT_EQ(Played(), (std::vector<std::string>{"ui/press@1.00"}));
}

}  // namespace
}  // namespace engine
