#pragma once
#include <functional>
#include <optional>

#include "engine/sdk/CorvidConsentTypes.h"

namespace engine::sdk {

// The consent form of the simulated consent SDK. LoadAndShowConsentFormIfRequired answers once,
// on an SDK thread: at once when the last update found no form needed; when a form is needed, it
// loads it (the configured latency) and shows "Host/ConsentForm", remembers the user's choice in
// the preference store and answers when the user has chosen; with an error when the configuration
// sets `formError` (the form fails to load) or a form is already on screen. Any thread.
class CorvidConsentForm {
 public:
  using Callback = std::function<void(std::optional<CorvidFormError>)>;
  static void LoadAndShowConsentFormIfRequired(Callback onDismissed);
};

}  // namespace engine::sdk
