/*
 * Adapts the engine's web request to the interface that the loading code drives, and supplies the
 * factory that produces such requests.
 */
#pragma once
#include <memory>

#include "app/loading/IDownloadRequest.h"
#include "engine/net/WebRequest.h"

namespace app {

// The engine's web request behind the loader's seam.
class EngineDownloadRequest final : public IDownloadRequest {
 public:
  explicit EngineDownloadRequest(const std::string& url);
  static DownloadRequestFactory Factory();

  void SetDownloadToFile(const std::filesystem::path& path, bool removeFileOnAbort) override;
  void Send() override;
  bool IsInProgress() const override;
  float DownloadProgress() const override;
  void Abort() override;
  int64_t ResponseCode() const override;
  std::string Error() const override;
  void Release() override;

 private:
  // Each method goes through this pointer without testing it, so it has to be set from
  // construction on.
  std::shared_ptr<engine::net::WebRequest> _request;
};

}  // namespace app
