#pragma once
#include <cstdint>
#include <string>

#include "app/loading/LoadStatus.h"

namespace app {

// The raw outcome of one request: what the web-request facility reported.
struct LoadResult {
  int64_t ResponseCode = 0;  // 200 read, 404 missing, 0 when no response arrived
  std::string Error;         // empty when the request succeeded
  std::string UrlToFile;     // the source address that was requested

  LoadResult() = default;
  LoadResult(int64_t responseCode, std::string error, std::string urlToFile);

  LoadStatus GetLoadStatus() const;
};

}  // namespace app
