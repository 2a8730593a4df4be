/*
 * Feeds pointer events to a zooming button by hand and checks the scale it settles at and the
 * sounds it plays. The fixture builds an audio system and a button with sound and zoom components,
 * and sends audio to the host record instead of a device. Pumped frames carry the tweens, so a
 * scale is read only after the zoom has had time to end, whereas sounds are read from the record
 * and cleared.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/systems/AudioSystem.h"
#include "app/systems/ButtonSounds.h"
#include "app/systems/ButtonZoom.h"
#include "engine/audio/AudioOutput.h"
#include "engine/host/HostRecord.h"
#include "tests/support/HostSoundRecording.h"
#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

using namespace app;

namespace {

struct ButtonZoomTest : ::testing::Test {
  engine::FramePump pump;
  testsupport::HostSoundRecording recording;
  std::filesystem::path clipFile;
  AudioSystem* audio = nullptr;
  ButtonZoom* button = nullptr;
  engine::ui::PointerEventData event;

  void SetUp() override {
    engine::TweenManager::Attach(pump.Loop());
    engine::AudioOutput::SetMain(nullptr);  // the recorder
    engine::HostRecord::Main().Clear();
    // mkstemp writes the chosen name into this array, so it must be writable. The empty file it
    // creates only gives the clips a path that exists.
    char name[] = "/tmp/addoncrate-zoom-XXXXXX";
    int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    clipFile = name;
    pump.Frame();
    audio = engine::GameObject::Create("AudioSystem")->AddComponent<AudioSystem>();
    audio->SetSoundsVolume(true);
    auto* object = engine::GameObject::Create("button");
    object->Transform().SetLocalScale({2.0f, 2.0f});  // the zoom is relative to the button's own scale
    auto* sounds = object->AddComponent<ButtonSounds>();
    // Both clips come from the same file and are told apart by these names, which the record later
    // returns.
    sounds->pressedSound = engine::AudioClip::Load(clipFile, "press");
    sounds->rolloverSound = engine::AudioClip::Load(clipFile, "rollover");
    sounds->Construct(audio);
    button = object->AddComponent<ButtonZoom>();
  }
  void TearDown() override {
    std::filesystem::remove(clipFile);
    engine::HostRecord::Main().Clear();
  }
  // Advances time as well as reading the scale. At sixty frames a second, six frames make up the
  // 0.1 s and the seventh is the starting frame.
  float ScaleAfterTheZoom() {
    pump.Frames(7);  // 0.1 s, and the frame on which the tween starts
    return button->gameObject().Transform().LocalScale().x;
  }
  // Empties the record as it reads, so each call returns only the sounds played since the one
  // before.
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const auto& sound : engine::HostRecord::Main().Sounds()) out.push_back(sound.clip);
    engine::HostRecord::Main().Clear();
    return out;
  }
};

}  // namespace

TEST_F(ButtonZoomTest, HoverGrowsPressShrinksAndOnlyTheReleaseUndoesThePress) {
  button->OnPointerEnter(event);
  EXPECT_FLOAT_EQ(ScaleAfterTheZoom(), 2.0f * 1.02f);
  EXPECT_EQ(Played(), std::vector<std::string>{"rollover"});

  button->OnPointerDown(event);
  // The press factor applies to the button's own scale, not to the hovered one: 2.0 * 0.98 = 1.96,
  // where shrinking from 2.04 would give about 2.0.
  EXPECT_FLOAT_EQ(ScaleAfterTheZoom(), 2.0f * 0.98f);
  EXPECT_EQ(Played(), std::vector<std::string>{"press"});

  button->OnPointerExit(event);
  button->OnPointerEnter(event);
  EXPECT_FLOAT_EQ(ScaleAfterTheZoom(), 2.0f * 0.98f) << "leaving and coming back while pressed changes nothing";
  EXPECT_TRUE(Played().empty()) << "no hover sound while pressed";

  button->OnPointerUp(event);
  // Release returns to the plain scale of 2.0, not the hovered 2.04, even though the last enter
  // event had no matching exit.
  EXPECT_FLOAT_EQ(ScaleAfterTheZoom(), 2.0f);
  button->OnPointerUp(event);
  EXPECT_FLOAT_EQ(ScaleAfterTheZoom(), 2.0f) << "a second release does nothing";
}

TEST_F(ButtonZoomTest, ANonInteractableButtonStillZoomsAndSoundsAndSoundOffSilencesIt) {
  button->SetInteractable(false);
  button->OnPointerDown(event);
  EXPECT_FLOAT_EQ(ScaleAfterTheZoom(), 2.0f * 0.98f);
  EXPECT_EQ(Played(), std::vector<std::string>{"press"});
  // Without this release the button would still count as pressed and the enter event below would
  // be ignored.
  button->OnPointerUp(event);

  audio->SetSoundsVolume(false);
  button->OnPointerEnter(event);
  button->OnPointerDown(event);
  EXPECT_TRUE(Played().empty());
  EXPECT_FLOAT_EQ(ScaleAfterTheZoom(), 2.0f * 0.98f) << "the zoom follows the pointer with sound off too";
}
