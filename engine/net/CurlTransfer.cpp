#include "engine/net/CurlTransfer.h"

#include <string_view>

#include "engine/net/CurlErrorText.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/WebRequestErrors.h"

namespace engine::net {
namespace {

// Large receive buffer: fewer, bigger writes to disk.
constexpr long kReceiveBuffer = 512 * 1024;
constexpr long kMaxRedirects = 32;

}  // namespace

CurlTransfer::CurlTransfer(std::shared_ptr<RequestState> state)
    : _state(std::move(state)),
      _sink(_state->Config().target, _state->Config().filePath, _state->Config().removeFileOnAbort) {
  _handle = CurlLibrary::Get().easy_init();
  if (_handle == nullptr || !Configure()) {
    _state->Finish(0, "Cannot start the request");
    if (_handle != nullptr) CurlLibrary::Get().easy_cleanup(_handle);
    _handle = nullptr;
  }
}

CurlTransfer::~CurlTransfer() {
  if (_handle != nullptr) CurlLibrary::Get().easy_cleanup(_handle);
}

bool CurlTransfer::Configure() {
  const RequestConfig& config = _state->Config();
  bool ok = true;
  auto set = [&](CURLoption option, auto value) { ok = ok && CurlLibrary::Get().easy_setopt(_handle, option, value) == CURLE_OK; };
  set(CURLOPT_URL, config.url.c_str());
  set(CURLOPT_PRIVATE, static_cast<void*>(this));
  set(CURLOPT_NOSIGNAL, 1L);
  // Only web addresses reach curl (local files are read directly), and a server must not redirect
  // a request onto the local disk or any other protocol.
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_USERAGENT, "AddonCrate/" ADDONCRATE_VERSION);
  set(CURLOPT_BUFFERSIZE, kReceiveBuffer);
  set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(config.connectTimeout.count()));
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(config.timeout.count()));
  set(CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(this));
  set(CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
  set(CURLOPT_HEADERDATA, static_cast<void*>(this));
  return ok;
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  size_t bytes = size * count;
  if (!transfer->_sink.Write(reinterpret_cast<const uint8_t*>(data), bytes)) return CURL_WRITEFUNC_ERROR;
  transfer->_state->AddReceived(bytes);
  transfer->_lastActivity = std::chrono::steady_clock::now();
  return bytes;
}

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  size_t bytes = size * count;
  transfer->_lastActivity = std::chrono::steady_clock::now();
  std::string_view line(data, bytes);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.substr(0, 5) == "HTTP/") {
    transfer->_statusLine = std::string(line);
  } else if (line.empty()) {
    // End of a response's headers: its length, when announced, is now known.
    curl_off_t length = -1;
    if (CurlLibrary::Get().easy_getinfo(transfer->_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) {
      transfer->_state->SetExpectedSize(length);
      transfer->_sink.ReserveMemory(length);
    }
  }
  return bytes;
}

void CurlTransfer::Complete(CURLcode result) {
  long code = 0;
  CurlLibrary::Get().easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &code);
  if (result == CURLE_OK) {
    if (!_sink.Finish()) {
      _state->Finish(0, _sink.Error());
    } else if (code == 502) {
      // A failed gateway is one of the classified conditions: like them it carries no code, and
      // the same text whatever the server's own status line says.
      _state->Finish(0, std::string(errors::kBadGateway), _sink.TakeData());
    } else if (code >= 400) {
      // The body is the server's error page, not the resource: say so, or it would pass for it.
      _state->Finish(code, _statusLine.empty() ? "HTTP " + std::to_string(code) : _statusLine, _sink.TakeData());
    } else {
      _state->Finish(code, {}, _sink.TakeData());
    }
    return;
  }
  _sink.Close();
  if (result == CURLE_WRITE_ERROR && !_sink.Error().empty()) {
    _state->Finish(0, _sink.Error());
    return;
  }
  // Headers may have arrived before the failure; their status code is kept with the error.
  _state->Finish(code, CurlErrorText(result));
}

std::chrono::steady_clock::time_point CurlTransfer::StallDeadline() const {
  auto limit = _state->Config().stallTimeout;
  if (limit.count() <= 0) return std::chrono::steady_clock::time_point::max();
  return _lastActivity + limit;
}

void CurlTransfer::Abort() {
  _sink.Abort();
  _state->Finish(0, std::string(errors::kAborted));
}

}  // namespace engine::net
