#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace app {

// The part of the engine's web-request facility the raw loader uses, in its order of use. The
// loader talks to this seam so a test can stand in for the facility with scripted progress.
class IDownloadRequest {
 public:
  virtual ~IDownloadRequest() = default;
  // Streams the body into `path`; with `removeFileOnAbort` an aborted request deletes what it wrote.
  virtual void SetDownloadToFile(const std::filesystem::path& path, bool removeFileOnAbort) = 0;
  virtual void Send() = 0;
  virtual bool IsInProgress() const = 0;
  virtual float DownloadProgress() const = 0;  // 0 to 1
  virtual void Abort() = 0;                    // synchronous: the request is done when it returns
  virtual int64_t ResponseCode() const = 0;
  virtual std::string Error() const = 0;  // empty when none
  virtual void Release() = 0;
};

// Creates a GET request for an address.
using DownloadRequestFactory = std::function<std::shared_ptr<IDownloadRequest>(const std::string& url)>;

}  // namespace app
