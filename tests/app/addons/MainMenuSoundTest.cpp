#include <gtest/gtest.h>

#include "tests/support/ScreenFixture.h"
#include "engine/audio/AudioOutput.h"
#include "engine/host/HostRecord.h"
#include "tests/support/HostSoundRecording.h"
#include "engine/ui/Toggle.h"

using namespace roadtest;
using app::ScreenModelMap;

namespace {

struct MainMenuSoundTest : ScreenFixture {
  testsupport::HostSoundRecording recording;
  MainMenuSoundTest() {
    engine::AudioOutput::SetMain(nullptr);  // the recorder: every played clip lands in HostRecord
    WriteFile(assets / "Sounds" / "press.wav", "clip");
    WriteFile(assets / "Sounds" / "rollover.wav", "clip");
  }
  int Presses() const {
    int presses = 0;
    for (const auto& sound : engine::HostRecord::Main().Sounds())
      if (sound.clip == "press" && sound.volume > 0.0f) ++presses;
    return presses;
  }
};

}  // namespace

// The switch is no ButtonZoom, yet it gives the same press feedback as every button.
TEST_F(MainMenuSoundTest, TheSoundSwitchPlaysItsPressSoundOnlyWhileSoundIsOn) {
  audioSystem->LoadData(app::GameData{true});
  Go(ScreenModelMap::MainMenu);
  auto* toggle = Find("soundToggle")->GetComponent<engine::ui::Toggle>();
  ASSERT_NE(toggle, nullptr);
  engine::HostRecord::Main().Clear();

  TapNamed("soundToggle");
  EXPECT_EQ(Presses(), 1) << "pressed with sound on";
  EXPECT_FALSE(audioSystem->isVolumeOn()) << "and the press turned it off";

  TapNamed("soundToggle");
  EXPECT_EQ(Presses(), 1) << "pressed while sound was off: silent";
  EXPECT_TRUE(audioSystem->isVolumeOn());

  TapNamed("soundToggle");
  EXPECT_EQ(Presses(), 2);
}
