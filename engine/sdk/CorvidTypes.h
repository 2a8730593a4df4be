#pragma once
#include <map>
#include <string>

namespace engine::sdk {

// The small value types of the Corvid ads SDK (the simulated network A).

// Targeting of a load; the app sends it empty.
struct CorvidAdRequest {};

// Why a load or a show failed. Codes of loads: 0 internal error, 1 invalid request, 2 network
// error, 3 no fill (the network has no ad for the request). Shows fail with code 0.
struct CorvidAdError {
  static constexpr int kInternalError = 0;
  static constexpr int kInvalidRequest = 1;
  static constexpr int kNetworkError = 2;
  static constexpr int kNoFill = 3;

  int code = kInternalError;
  std::string message;

  int GetCode() const { return code; }
  const std::string& GetMessage() const { return message; }
  // The message the SDK gives a load error of that code.
  static CorvidAdError ForLoadCode(int code);
};

// Reported when initialisation completes: the state of each mediation adapter.
struct CorvidInitializationStatus {
  std::map<std::string, std::string> adapterStatus;
};

// What a rewarded ad grants.
struct CorvidReward {
  std::string type;
  double amount = 0.0;
};

// The network's standard banner is 320x50 dp.
struct CorvidAdSize {
  int width = 320;
  int height = 50;
  static constexpr CorvidAdSize Banner() { return {320, 50}; }
};

enum class CorvidAdPosition { Top, Bottom };

}  // namespace engine::sdk
