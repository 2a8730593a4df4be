#pragma once
#include <functional>

#include "engine/sdk/CorvidTypes.h"

namespace engine::sdk {

// Entry of the Corvid ads SDK (simulated network A). Its callbacks arrive on threads of their own
// (see SdkThread); RunOnMainThread is how code gets back to the main thread.
class CorvidMobileAds {
 public:
  using InitializationCallback = std::function<void(const CorvidInitializationStatus&)>;

  // Initialises the SDK; `onComplete` is called once, on an SDK thread, after the configured
  // initialisation latency. Loads may be requested afterwards.
  static void Initialize(InitializationCallback onComplete);
  static bool IsInitialized();
  // Runs the action on the main thread during the next frame. Any thread.
  static void RunOnMainThread(std::function<void()> action);
};

}  // namespace engine::sdk
