#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/DeferredAudioOutput.h"
#include "engine/host/HostRecord.h"
#include "tests/support/HostSoundRecording.h"
#include "support/TempFiles.h"

namespace engine {
namespace {

// Stands in for the sound device: counts what reaches it.
class CountingOutput : public AudioOutput {
 public:
  explicit CountingOutput(std::atomic<int>& alive) : _alive(alive) { ++_alive; }
  ~CountingOutput() override { --_alive; }
  Voice Play(const AudioClip&, float) override { return ++plays; }
  void Stop(Voice) override { ++stops; }
  void SetVolume(Voice, float) override {}
  int plays = 0, stops = 0;

 private:
  std::atomic<int>& _alive;
};

class DeferredAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HostRecord::Main().Clear();
    testsupport::WriteFile(dir.Path() / "press.wav", "");
    clip = AudioClip::Load(dir.Path() / "press.wav", "ui/press");
    ASSERT_TRUE(clip);
  }
  void TearDown() override { HostRecord::Main().Clear(); }

  testsupport::TempDir dir;
  testsupport::HostSoundRecording recording;
  AudioClipPtr clip;
  std::atomic<int> alive{0};
  std::promise<void> gate;
};

TEST_F(DeferredAudioTest, SoundsBeforeTheDeviceIsOpenAreRecordedThenEverythingGoesToIt) {
  CountingOutput* device = nullptr;
  std::shared_future<void> open = gate.get_future().share();
  DeferredAudioOutput output([&]() -> std::unique_ptr<AudioOutput> {
    open.wait();
    auto made = std::make_unique<CountingOutput>(alive);
    device = made.get();
    return made;
  });
  EXPECT_FALSE(output.Ready());
  EXPECT_EQ(output.Play(*clip, 0.5f), 0u);  // dropped, but noted
  output.Stop(0);
  ASSERT_EQ(HostRecord::Main().Sounds().size(), 1u);
  EXPECT_EQ(HostRecord::Main().Sounds()[0].clip, "ui/press");

  gate.set_value();
  while (!output.Ready()) std::this_thread::yield();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(output.Play(*clip, 1.0f), 1u);
  output.Stop(1);
  EXPECT_EQ(device->plays, 1);
  EXPECT_EQ(device->stops, 1);
}

TEST_F(DeferredAudioTest, WithoutADeviceSoundsStayRecorded) {
  DeferredAudioOutput output([]() -> std::unique_ptr<AudioOutput> { return nullptr; });
  while (!output.Ready()) std::this_thread::yield();
  EXPECT_EQ(output.Play(*clip, 1.0f), 0u);
  output.SetVolume(0, 0.2f);
  EXPECT_EQ(HostRecord::Main().Sounds().size(), 1u);

  DeferredAudioOutput failing([]() -> std::unique_ptr<AudioOutput> { throw std::runtime_error("busy"); });
  while (!failing.Ready()) std::this_thread::yield();
  EXPECT_EQ(failing.Play(*clip, 1.0f), 0u);
}

TEST_F(DeferredAudioTest, DestroyedWhileOpeningItWaitsAndClosesTheDevice) {
  std::shared_future<void> open = gate.get_future().share();
  auto output = std::make_unique<DeferredAudioOutput>([&]() -> std::unique_ptr<AudioOutput> {
    open.wait();
    return std::make_unique<CountingOutput>(alive);
  });
  std::thread closer([&] { output.reset(); });
  gate.set_value();
  closer.join();
  EXPECT_EQ(alive.load(), 0);  // made on the worker, gone with the output
}

}  // namespace
}  // namespace engine
