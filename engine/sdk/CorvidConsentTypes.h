#pragma once
#include <string>

namespace engine::sdk {

// Values of Corvid's user-consent SDK (simulated), which comes with network A.

struct CorvidConsentRequestParameters {
  bool TagForUnderAgeOfConsent = false;
};

// Why a consent update or a consent form failed.
struct CorvidFormError {
  static constexpr int kInternalError = 1;
  static constexpr int kAlreadyShowing = 2;

  int ErrorCode = kInternalError;
  std::string Message;
};

enum class CorvidConsentStatus { Unknown, NotRequired, Required, Obtained };

}  // namespace engine::sdk
