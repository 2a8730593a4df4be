#pragma once
#include <functional>

namespace app {

// The outcome of one show request, delivered once to the requester's callback.
enum class AdsResult { Watched = 0, NotReady = 1, Error = 2 };

// A show request's callback; may be empty.
using AdsResultAction = std::function<void(AdsResult)>;

inline const char* AdsResultName(AdsResult result) {
  switch (result) {
    case AdsResult::Watched: return "Watched";
    case AdsResult::NotReady: return "NotReady";
    case AdsResult::Error: return "Error";
  }
  return "?";
}

}  // namespace app
