#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/host/HostRecord.h"
#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Headless runs play into the recorder, which lists every clip in HostRecord.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioOutput::SetMain(nullptr);
    HostRecord::Main().Clear();
    char name[] = "/tmp/addoncrate-clip-XXXXXX";
    int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    file = name;
    clip = AudioClip::Load(file, "ui/press");
    source = GameObject::Create("button")->AddComponent<AudioSource>();
  }
  void TearDown() override {
    std::filesystem::remove(file);
    HostRecord::Main().Clear();
  }
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (auto& s : HostRecord::Main().Sounds()) out.push_back(s.clip + "@" + std::to_string(s.volume).substr(0, 4));
    return out;
  }

  FramePump pump;
  std::filesystem::path file;
  AudioClipPtr clip;
  AudioSource* source = nullptr;
};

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

TEST_F(AudioSourceTest, AMissingFileGivesNoClipAndOneError) {
  ScopedLogCapture log;
  EXPECT_EQ(AudioClip::Load("/no/such/click.wav"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/click.wav"));
  EXPECT_EQ(AudioClip::Load(file)->Key(), file.filename().string());  // the file name when no key is given
}

}  // namespace
}  // namespace engine
