#pragma once
#include <functional>

namespace app {

// The screens' and dialogs' way to ask the ads controller for a full-screen ad. Every caller here
// goes on whatever the ad's outcome was, so the callback carries none; it runs exactly once (at
// once when no controller is there). Tests put a stand-in in place of the controller.
class AdRequests {
 public:
  using Done = std::function<void()>;
  using Handler = std::function<void(Done)>;

  static void ShowInterAd(Done done);
  static void ShowRewardAd(Done done);

  // A stand-in for the controller; an empty handler puts the controller back.
  static void SetInterAdHandler(Handler handler);
  static void SetRewardAdHandler(Handler handler);
};

}  // namespace app
