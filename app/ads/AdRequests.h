#pragma once
#include <functional>
#include <utility>

#include "engine/core/ScopedOverride.h"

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
  // The app-open ad when the controller has one ready; nothing waits for it.
  static void ShowAppOpenAd();

  // A stand-in for the controller; an empty handler puts the controller back.
  static void SetInterAdHandler(Handler handler);
  static void SetRewardAdHandler(Handler handler);
  static Handler InterAdHandler();
  static Handler RewardAdHandler();

  // Stand-ins for the life of the object; the handlers before come back after.
  class ScopedInterAdHandler : public engine::ScopedOverride<Handler> {
   public:
    explicit ScopedInterAdHandler(Handler handler)
        : ScopedOverride(&InterAdHandler, &SetInterAdHandler, std::move(handler)) {}
  };
  class ScopedRewardAdHandler : public engine::ScopedOverride<Handler> {
   public:
    explicit ScopedRewardAdHandler(Handler handler)
        : ScopedOverride(&RewardAdHandler, &SetRewardAdHandler, std::move(handler)) {}
  };
};

}  // namespace app
