#include "engine/net/CurlErrorText.h"

#include "engine/net/CurlLibrary.h"
#include "engine/net/WebRequestErrors.h"

namespace engine::net {

std::string CurlErrorText(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return {};
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return std::string(errors::kCannotResolveHost);
    case CURLE_COULDNT_CONNECT:
      return std::string(errors::kCannotConnect);
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_READ_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
      return std::string(errors::kFailedToReceive);
    case CURLE_GOT_NOTHING:
      return std::string(errors::kReceivedNoData);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return std::string(errors::kSslCaCertificate);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
      return std::string(errors::kSslConnect);
    case CURLE_OPERATION_TIMEDOUT:
      return std::string(errors::kTimeout);
    case CURLE_ABORTED_BY_CALLBACK:
      return std::string(errors::kAborted);
    default:
      return CurlLibrary::Get().easy_strerror ? CurlLibrary::Get().easy_strerror(code)
                                              : "curl error " + std::to_string(code);
  }
}

}  // namespace engine::net
