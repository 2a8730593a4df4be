#include "engine/net/WebRequest.h"

#include <stdexcept>

#include "engine/net/WebRequestErrors.h"
#include "engine/net/WebRequestWorker.h"

namespace engine::net {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::make_shared<WebRequest>(PrivateTag{}, std::move(url));
}

WebRequest::WebRequest(PrivateTag, std::string url) { _config.url = std::move(url); }

WebRequest::~WebRequest() { Release(); }

void WebRequest::RequireNotSent(const char* operation) const {
  if (_phase != Phase::Created) {
    throw std::logic_error(std::string("WebRequest::") + operation + " after the request was sent: " + _config.url);
  }
}

void WebRequest::SetDownloadToFile(std::filesystem::path path, bool removeFileOnAbort) {
  RequireNotSent("SetDownloadToFile");
  _config.target = DownloadTarget::File;
  _config.filePath = std::move(path);
  _config.removeFileOnAbort = removeFileOnAbort;
}

void WebRequest::SetDownloadToMemory() {
  RequireNotSent("SetDownloadToMemory");
  _config.target = DownloadTarget::Memory;
  _config.filePath.clear();
  _config.removeFileOnAbort = false;
}

void WebRequest::SetConnectTimeout(std::chrono::milliseconds timeout) {
  RequireNotSent("SetConnectTimeout");
  if (timeout.count() <= 0) throw std::invalid_argument("WebRequest: the connect timeout must be positive");
  _config.connectTimeout = timeout;
}

void WebRequest::SetTimeout(std::chrono::milliseconds timeout) {
  RequireNotSent("SetTimeout");
  if (timeout.count() < 0) throw std::invalid_argument("WebRequest: a timeout cannot be negative");
  _config.timeout = timeout;
}

void WebRequest::SetStallTimeout(std::chrono::milliseconds timeout) {
  RequireNotSent("SetStallTimeout");
  if (timeout.count() < 0) throw std::invalid_argument("WebRequest: a timeout cannot be negative");
  _config.stallTimeout = timeout;
}

void WebRequest::Send() {
  RequireNotSent("Send");
  _state = std::make_shared<RequestState>(_config);
  _phase = Phase::Sent;
  WebRequestWorker::Main().Submit(_state);
}

bool WebRequest::IsInProgress() const { return _phase == Phase::Sent && !_state->IsFinished(); }

bool WebRequest::IsDone() const { return _phase == Phase::Ended || (_phase == Phase::Sent && _state->IsFinished()); }

float WebRequest::DownloadProgress() const {
  if (_phase == Phase::Sent) return _state->Progress();
  return _phase == Phase::Ended ? 1.0f : 0.0f;
}

void WebRequest::Abort() {
  switch (_phase) {
    case Phase::Created:
      _phase = Phase::Ended;
      _endedCode = 0;
      _endedError = std::string(errors::kAborted);
      return;
    case Phase::Sent:
      if (!_state->IsFinished()) {
        _state->RequestAbort();
        WebRequestWorker::Main().Wake();
        _state->WaitUntilFinished();
      }
      return;
    case Phase::Ended:
      return;
  }
}

int64_t WebRequest::ResponseCode() const {
  if (_phase == Phase::Sent) return _state->IsFinished() ? _state->ResponseCode() : 0;
  return _endedCode;
}

std::string WebRequest::Error() const {
  if (_phase == Phase::Sent) return _state->IsFinished() ? _state->Error() : std::string();
  return _endedError;
}

const std::vector<uint8_t>& WebRequest::Data() const {
  static const std::vector<uint8_t> kEmpty;
  return _phase == Phase::Sent ? _state->Data() : kEmpty;
}

void WebRequest::Release() {
  if (_phase != Phase::Sent) return;
  Abort();
  _endedCode = _state->ResponseCode();
  _endedError = _state->Error();
  _state.reset();
  _phase = Phase::Ended;
}

}  // namespace engine::net
