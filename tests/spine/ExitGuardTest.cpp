/*
 * Checks that a screen model asks its controller for one screen change per visit, even when
 * several exits are called. Each table row builds one model on a recording controller, calls two
 * or three exits in a row, and names the screen the first call should request. The loop at the end
 * runs the rows and compares the recorded requests with that single screen.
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

using namespace app;

namespace {

// Notes each requested screen and returns a finished task, so no screen is really run and the
// model under test stays alive for its next exit call.
struct RecordingController : IScreenController {
  std::vector<ScreenModelMap> requests;
  ScreenModelMap currentState() const override { return ScreenModelMap::StartGame; }
  engine::Task<void> RunModel(ScreenModelMap map, ScreenParam) override {
    requests.push_back(map);
    return engine::CompletedTask();
  }
};

}  // namespace

// Two ways out taken on one visit (two ad callbacks, a tap that slipped in) leave once. A second
// request would be parked behind the next screen and, once the user leaves that one, would be
// admitted before the screen the user asked for.
TEST(ExitGuard, EveryScreenLeavesOnceWhateverItsWaysOutAreAskedAfterwards) {
  // The test itself steps no frames, so a request counts only if it is made during the exit call.
  engine::FramePump pump;
  struct Case {
    const char* name;
    ScreenModelMap first;
    std::function<void(RecordingController&)> leaveTwice;
  } cases[] = {
      {"main menu", ScreenModelMap::AddonsList,
       [](RecordingController& c) {
         // The other collaborators are null, so these exits have to work with the controller
         // alone.
         MainMenuScreenModel model(&c, nullptr, nullptr);
         model.RunAddonListScreen();
         model.RunSettingsScreen();
         model.RunInstructionScreen();
       }},
      {"settings", ScreenModelMap::MainMenu,
       [](RecordingController& c) {
         SettingsScreenModel model(&c, nullptr);
         // The two exits differ here, so a guard kept separately in each method would let the
         // second request through.
         model.RunMainMenu();
         model.RunPrivacyPolicy();
       }},
      {"privacy policy", ScreenModelMap::Settings,
       [](RecordingController& c) {
         PrivacyPolicyScreenModel model(&c, nullptr);
         model.RunSettingsScreen();
         model.RunSettingsScreen();
       }},
      {"instructions", ScreenModelMap::MainMenu,
       [](RecordingController& c) {
         InstructionScreenModel model(&c, nullptr);
         model.RunMainMenuScreen();
         model.RunMainMenuScreen();
       }},
      {"add-on list", ScreenModelMap::MainMenu,
       [](RecordingController& c) {
         AddonListScreenModel model(&c, nullptr, nullptr);
         model.RunMainMenu();
         model.RunAddonScreen(nullptr);
       }},
      {"add-on page", ScreenModelMap::AddonsList,
       [](RecordingController& c) {
         AddonScreenModel model(&c, nullptr, nullptr);
         model.RunAddonListScreen();
         model.RunAddonListScreen();
       }},
      {"open add-on", ScreenModelMap::AddonsList,
       [](RecordingController& c) {
         OpenAddonScreenModel model(&c, nullptr, nullptr);
         auto first = model.RunAddonListPage();
         auto second = model.RunAddonListPage();
         // The ignored second call must also hand back a succeeded task, not a failed or pending
         // one.
         EXPECT_TRUE(first.IsSucceeded() && second.IsSucceeded());
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new controller for each row keeps requests from one screen out of the next comparison.
    RecordingController controller;
    c.leaveTwice(controller);
    // Comparing the whole list catches a missing request, a wrong target and an extra one alike:
    // the main menu row must leave exactly {AddonsList}, though three exits were called.
    EXPECT_EQ(controller.requests, std::vector<ScreenModelMap>{c.first});
  }
}
