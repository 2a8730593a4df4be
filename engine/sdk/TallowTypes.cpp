#include "engine/sdk/TallowTypes.h"

namespace engine::sdk {

const char* ToString(TallowInitializationError error) {
  switch (error) {
    case TallowInitializationError::Unknown: return "Unknown";
    case TallowInitializationError::InternalError: return "InternalError";
    case TallowInitializationError::InvalidArgument: return "InvalidArgument";
    case TallowInitializationError::AdBlockerDetected: return "AdBlockerDetected";
  }
  return "Unknown";
}

const char* ToString(TallowLoadError error) {
  switch (error) {
    case TallowLoadError::Unknown: return "Unknown";
    case TallowLoadError::InitializeFailed: return "InitializeFailed";
    case TallowLoadError::InternalError: return "InternalError";
    case TallowLoadError::InvalidArgument: return "InvalidArgument";
    case TallowLoadError::NoFill: return "NoFill";
    case TallowLoadError::Timeout: return "Timeout";
  }
  return "Unknown";
}

const char* ToString(TallowShowError error) {
  switch (error) {
    case TallowShowError::NotInitialized: return "NotInitialized";
    case TallowShowError::NotReady: return "NotReady";
    case TallowShowError::VideoPlayerError: return "VideoPlayerError";
    case TallowShowError::InvalidArgument: return "InvalidArgument";
    case TallowShowError::NoConnection: return "NoConnection";
    case TallowShowError::AlreadyShowing: return "AlreadyShowing";
    case TallowShowError::InternalError: return "InternalError";
  }
  return "InternalError";
}

const char* ToString(TallowShowCompletionState state) {
  switch (state) {
    case TallowShowCompletionState::Skipped: return "Skipped";
    case TallowShowCompletionState::Completed: return "Completed";
    case TallowShowCompletionState::Unknown: return "Unknown";
  }
  return "Unknown";
}

const char* ToString(TallowBannerPosition position) {
  switch (position) {
    case TallowBannerPosition::TopLeft: return "TopLeft";
    case TallowBannerPosition::TopCenter: return "TopCenter";
    case TallowBannerPosition::TopRight: return "TopRight";
    case TallowBannerPosition::BottomLeft: return "BottomLeft";
    case TallowBannerPosition::BottomCenter: return "BottomCenter";
    case TallowBannerPosition::BottomRight: return "BottomRight";
    case TallowBannerPosition::Center: return "Center";
  }
  return "Center";
}

}  // namespace engine::sdk
