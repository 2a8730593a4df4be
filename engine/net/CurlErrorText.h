#pragma once
#include <curl/curl.h>

#include <string>

namespace engine::net {

// The facility's error text for a failed curl transfer. Conditions the file loaders classify get
// their fixed texts; anything else keeps curl's own description.
std::string CurlErrorText(CURLcode code);

}  // namespace engine::net
