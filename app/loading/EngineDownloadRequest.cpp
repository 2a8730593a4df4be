/*
 * Passes each call straight to one engine web request that the constructor creates for the given
 * address, adding no state or checks of its own.
 */
#include "app/loading/EngineDownloadRequest.h"

namespace app {

EngineDownloadRequest::EngineDownloadRequest(const std::string& url) : _request(engine::net::WebRequest::Get(url)) {}

// The returned callable captures nothing, so it may outlive its caller, and it makes a fresh
// request for each address it is given.
DownloadRequestFactory EngineDownloadRequest::Factory() {
  return [](const std::string& url) { return std::make_shared<EngineDownloadRequest>(url); };
}

void EngineDownloadRequest::SetDownloadToFile(const std::filesystem::path& path, bool removeFileOnAbort) {
  _request->SetDownloadToFile(path, removeFileOnAbort);
}
void EngineDownloadRequest::Send() { _request->Send(); }
bool EngineDownloadRequest::IsInProgress() const { return _request->IsInProgress(); }
float EngineDownloadRequest::DownloadProgress() const { return _request->DownloadProgress(); }
void EngineDownloadRequest::Abort() { _request->Abort(); }
int64_t EngineDownloadRequest::ResponseCode() const { return _request->ResponseCode(); }
std::string EngineDownloadRequest::Error() const { return _request->Error(); }
void EngineDownloadRequest::Release() { _request->Release(); }

}  // namespace app
