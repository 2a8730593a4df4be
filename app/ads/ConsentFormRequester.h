#pragma once
#include <atomic>
#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/sdk/CorvidConsentTypes.h"

namespace app {

// Asks the consent SDK for the advertising-consent status once at start-up and lets it show its form
// when one is required. The callback then runs on the next frame, on the main thread, from Update:
// after the form was dismissed, when no form was needed, and after an error (logged and reported to
// analytics), so ads start in every case.
class ConsentFormRequester : public engine::Component {
 public:
  static ConsentFormRequester* Instance();

  // Starts the exchange; `consentCallback` runs once when it has ended. Replaces an earlier one.
  void RequestConsent(std::function<void()> consentCallback);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // On the SDK's thread.
  void OnConsentInfoUpdated(std::optional<engine::sdk::CorvidFormError> formError);
  void OnConsentFormDissmised(std::optional<engine::sdk::CorvidFormError> formError);

  // Written by the SDK's thread, read once a frame by the main thread.
  std::atomic<bool> _needInvokeCallback{false};
  std::function<void()> _callback;
};

}  // namespace app
