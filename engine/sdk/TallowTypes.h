#pragma once
#include <functional>
#include <string>

namespace engine::sdk {

// The value types and listener interfaces of the Tallow ads SDK (the simulated network B). Its
// listeners and callbacks are called on the main thread.

enum class TallowInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
// Load error kinds; a configured load error code is the kind's number (0 Unknown ... 5 Timeout).
enum class TallowLoadError { Unknown = 0, InitializeFailed = 1, InternalError = 2, InvalidArgument = 3, NoFill = 4,
                             Timeout = 5 };
enum class TallowShowError { NotInitialized, NotReady, VideoPlayerError, InvalidArgument, NoConnection, AlreadyShowing,
                             InternalError };
enum class TallowShowCompletionState { Skipped, Completed, Unknown };
enum class TallowBannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

const char* ToString(TallowInitializationError error);
const char* ToString(TallowLoadError error);
const char* ToString(TallowShowError error);
const char* ToString(TallowShowCompletionState state);
const char* ToString(TallowBannerPosition position);

class ITallowInitializationListener {
 public:
  virtual ~ITallowInitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(TallowInitializationError error, const std::string& message) = 0;
};

class ITallowLoadListener {
 public:
  virtual ~ITallowLoadListener() = default;
  virtual void OnTallowAdsAdLoaded(const std::string& placementId) = 0;
  virtual void OnTallowAdsFailedToLoad(const std::string& placementId, TallowLoadError error,
                                       const std::string& message) = 0;
};

class ITallowShowListener {
 public:
  virtual ~ITallowShowListener() = default;
  virtual void OnTallowAdsShowFailure(const std::string& placementId, TallowShowError error,
                                      const std::string& message) = 0;
  virtual void OnTallowAdsShowStart(const std::string& placementId) = 0;
  virtual void OnTallowAdsShowClick(const std::string& placementId) = 0;
  virtual void OnTallowAdsShowComplete(const std::string& placementId, TallowShowCompletionState state) = 0;
};

struct TallowBannerLoadOptions {
  std::function<void()> loadCallback;
  std::function<void(const std::string& message)> errorCallback;
};

}  // namespace engine::sdk
