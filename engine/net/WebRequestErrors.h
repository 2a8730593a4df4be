#pragma once
#include <string_view>

// The error texts a finished web request reports. The file loaders classify requests by these
// exact texts, so they are part of the facility's contract.
namespace engine::net::errors {

inline constexpr std::string_view kCannotResolveHost = "Cannot resolve destination host";
inline constexpr std::string_view kCannotConnect = "Cannot connect to destination host";
inline constexpr std::string_view kFailedToReceive = "Failed to receive data";
inline constexpr std::string_view kReceivedNoData = "Received no data in response";
inline constexpr std::string_view kSslCaCertificate = "SSL CA certificate error";
inline constexpr std::string_view kSslConnect = "Unable to complete SSL connection";
inline constexpr std::string_view kBadGateway = "502 HTTP/1.1 502 Bad Gateway";
inline constexpr std::string_view kTimeout = "Request timeout";
inline constexpr std::string_view kAborted = "Request aborted";

// Prefixes of the local file errors; the reason follows ("Permission denied", "Disk full.").
inline constexpr std::string_view kCannotWriteFile = "Cannot write to file: ";
inline constexpr std::string_view kCannotReadFile = "Cannot read file: ";
inline constexpr std::string_view kDiskFull = "Disk full.";

}  // namespace engine::net::errors
