#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/loading/IDownloadRequest.h"
#include "app/loading/LoadResult.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"

namespace app {

// Copies one resource, named by an address the web-request facility can read, into one file: the
// body streams into a temporary file beside the destination, which is moved into place only when
// the request ended without an error and is always removed afterwards. Progress is reported once
// per frame when it changed. Callers check IsLoading before starting a second load.
class WebRequestRawLoader {
 public:
  WebRequestRawLoader();
  explicit WebRequestRawLoader(DownloadRequestFactory requestFactory);
  // A load still running is aborted; its task then ends with the cancellation.
  ~WebRequestRawLoader();
  WebRequestRawLoader(const WebRequestRawLoader&) = delete;
  WebRequestRawLoader& operator=(const WebRequestRawLoader&) = delete;

  // Fails with OperationCanceledException when `token` fires, and with the file system's exception
  // when a file step fails; the temporary file is gone in every case.
  engine::Task<LoadResult> Load(std::string urlToDownloadFrom, std::filesystem::path filePathToWrite, bool overwriteFile,
                                engine::CancellationToken token);

  bool IsLoading() const { return _webRequest != nullptr; }
  engine::Event<float>& OnProgressUpdate() { return _onProgressUpdate; }

 private:
  engine::Task<std::shared_ptr<IDownloadRequest>> LoadInternal(std::string urlToDownloadFrom,
                                                                std::filesystem::path filePathToWrite,
                                                                engine::CancellationToken token);
  void InvokeOnProgressUpdateIfProgressChanged(float progress);
  void BecomeIdle();

  std::shared_ptr<IDownloadRequest> _webRequest;
  float _preventProgress = -1.0f;
  engine::Event<float> _onProgressUpdate;

  DownloadRequestFactory _requestFactory;
  // Cancelled by the destructor: a coroutine resuming after that must not touch this object.
  engine::CancellationTokenSource _lifetime;
};

}  // namespace app
