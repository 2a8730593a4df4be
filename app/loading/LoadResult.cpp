#include "app/loading/LoadResult.h"

#include <array>
#include <string_view>
#include <utility>

namespace app {
namespace {

struct ErrorRule {
  std::string_view fragment;
  LoadStatus status;
};

// The facility's failure texts, tried in this order; the first one found in the error decides.
constexpr std::array<ErrorRule, 9> kErrorRules{{
    {"Request aborted", LoadStatus::Cancel},
    {"Cannot resolve destination host", LoadStatus::ConnectionError},
    {"Cannot connect to destination host", LoadStatus::ConnectionError},
    {"Failed to receive data", LoadStatus::ConnectionError},
    {"Received no data in response", LoadStatus::ConnectionError},
    {"SSL CA certificate error", LoadStatus::InternalError},
    {"Unable to complete SSL connection", LoadStatus::InternalError},
    {"502 HTTP/1.1 502 Bad Gateway", LoadStatus::InternalError},
    {"Request timeout", LoadStatus::ConnectionError},
}};

}  // namespace

LoadResult::LoadResult(int64_t responseCode, std::string error, std::string urlToFile)
    : ResponseCode(responseCode), Error(std::move(error)), UrlToFile(std::move(urlToFile)) {}

LoadStatus LoadResult::GetLoadStatus() const {
  if (ResponseCode == 404) return LoadStatus::InternalError;
  // A 200 that carries an error is a body that broke off after the headers: the copy was never
  // moved into place, so it must not count as delivered. Its error text decides instead.
  if (ResponseCode == 200 && Error.empty()) return LoadStatus::Success;
  if (ResponseCode != 0 && ResponseCode != 200) return LoadStatus::UnknownError;
  if (Error.empty()) return LoadStatus::UnknownError;
  for (const auto& rule : kErrorRules) {
    if (Error.find(rule.fragment) != std::string::npos) return rule.status;
  }
  return LoadStatus::UnknownError;
}

}  // namespace app
