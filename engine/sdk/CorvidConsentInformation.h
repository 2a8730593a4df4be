#pragma once
#include <functional>
#include <optional>

#include "engine/sdk/CorvidConsentTypes.h"

namespace engine::sdk {

// The consent status of the simulated consent SDK. Update answers once, on an SDK thread, after the
// configured latency: with an error when the configuration sets `updateError`, else with none,
// having worked out the status: Obtained when a decision is remembered in the preference store,
// else Required when the configuration says the user's region needs a form, else NotRequired.
class CorvidConsentInformation {
 public:
  using Callback = std::function<void(std::optional<CorvidFormError>)>;
  // Where the user's decision is kept: "consent" or "doNotConsent".
  static constexpr const char* kDecisionKey = "CorvidConsent.Decision";

  static void Update(const CorvidConsentRequestParameters& parameters, Callback onUpdated);
  static CorvidConsentStatus ConsentStatus();
  // Forgets the remembered decision (as the SDK's debug reset does).
  static void Reset();
  // The form records the user's decision here.
  static void SetStatus(CorvidConsentStatus status);
};

}  // namespace engine::sdk
