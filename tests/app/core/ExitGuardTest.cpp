/*
 * Checks that a screen model asks the screen controller for at most one change of screen, however
 * many of its exits are called. Each case builds one model over a recording controller and calls
 * two or more exits in a row. The record must then hold exactly the first destination, so a
 * missing request fails as well as an extra one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/addons/AddonList/AddonListScreenModel.h"
#include "app/addons/AddonPage/AddonScreenModel.h"
#include "app/addons/OpenAddon/OpenAddonScreenModel.h"
#include "app/screens/Instructions/InstructionScreenModel.h"
#include "app/screens/MainMenu/MainMenuScreenModel.h"
#include "app/screens/PrivacyPolicy/PrivacyPolicyScreenModel.h"
#include "app/screens/Settings/SettingsScreenModel.h"
#include "engine/runtime/FramePump.h"
#include "tests/app/core/RecordingScreenController.h"

using namespace app;


// Two ways out taken on one visit (two ad callbacks, a tap that slipped in) leave once. A second
// request would be parked behind the next screen and, once the user leaves that one, would be
// admitted before the screen the user asked for.
TEST(ExitGuard, EveryScreenLeavesOnceWhateverItsWaysOutAreAskedAfterwards) {
  engine::FramePump pump;
  struct Case {
    const char* name;
    // The destination of the exit called first, and the only one expected in the record.
    ScreenModelMap first;
    std::function<void(spinetest::RecordingScreenController&)> leaveTwice;
  } cases[] = {
      {"main menu", ScreenModelMap::AddonsList,
       [](spinetest::RecordingScreenController& c) {
         // The other dependencies are null here and in the cases below, so leaving has to work
         // through the controller alone.
         MainMenuScreenModel model(&c, nullptr, nullptr);
         // Three different exits: the add-on list is recorded, while settings and instructions
         // must be dropped although they lead elsewhere.
         model.RunAddonListScreen();
         model.RunSettingsScreen();
         model.RunInstructionScreen();
       }},
      {"settings", ScreenModelMap::MainMenu,
       [](spinetest::RecordingScreenController& c) {
         SettingsScreenModel model(&c, nullptr);
         model.RunMainMenu();
         model.RunPrivacyPolicy();
       }},
      {"privacy policy", ScreenModelMap::Settings,
       [](spinetest::RecordingScreenController& c) {
         PrivacyPolicyScreenModel model(&c, nullptr);
         // The same exit taken twice counts as a second request too; having an equal destination
         // does not let it through.
         model.RunSettingsScreen();
         model.RunSettingsScreen();
       }},
      {"instructions", ScreenModelMap::MainMenu,
       [](spinetest::RecordingScreenController& c) {
         InstructionScreenModel model(&c, nullptr);
         model.RunMainMenuScreen();
         model.RunMainMenuScreen();
       }},
      {"add-on list", ScreenModelMap::MainMenu,
       [](spinetest::RecordingScreenController& c) {
         AddonListScreenModel model(&c, nullptr, nullptr);
         model.RunMainMenu();
         // Called second on purpose: the model has already left, so this request must not reach
         // the controller, and no add-on is needed for it.
         model.RunAddonScreen(nullptr);
       }},
      {"add-on page", ScreenModelMap::AddonsList,
       [](spinetest::RecordingScreenController& c) {
         AddonScreenModel model(&c, nullptr, nullptr);
         model.RunAddonListScreen();
         model.RunAddonListScreen();
       }},
      {"open add-on", ScreenModelMap::AddonsList,
       [](spinetest::RecordingScreenController& c) {
         OpenAddonScreenModel model(&c, nullptr, nullptr);
         auto first = model.RunAddonListPage();
         auto second = model.RunAddonListPage();
         // Both results are checked without pumping a frame. The second call requests no screen,
         // yet it must end as succeeded, not as failed or pending, so code waiting on it can go
         // on.
         EXPECT_TRUE(first.IsSucceeded() && second.IsSucceeded());
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new controller for each case keeps the records apart. It also outlives the model, which is
    // destroyed when the lambda returns, so the record can still be read.
    spinetest::RecordingScreenController controller;
    c.leaveTwice(controller);
    EXPECT_EQ(controller.requests, std::vector<ScreenModelMap>{c.first});
  }
}
