#include "engine/net/CurlLibrary.h"

#include <mutex>

#include "engine/core/SharedLibrary.h"

namespace engine::net {
namespace {

struct Loaded {
  CurlLibrary functions{};
  std::string error;
  bool ok = false;
};

Loaded& Library() {
  static Loaded loaded = [] {
    Loaded l;
    static SharedLibrary library({"libcurl.so.4", "libcurl-gnutls.so.4"});
    CurlLibrary& f = l.functions;
    library.Bind(f.global_init, "curl_global_init");
    library.Bind(f.easy_init, "curl_easy_init");
    library.Bind(f.easy_cleanup, "curl_easy_cleanup");
    library.Bind(f.easy_setopt, "curl_easy_setopt");
    library.Bind(f.easy_getinfo, "curl_easy_getinfo");
    library.Bind(f.easy_strerror, "curl_easy_strerror");
    library.Bind(f.multi_init, "curl_multi_init");
    library.Bind(f.multi_cleanup, "curl_multi_cleanup");
    library.Bind(f.multi_add_handle, "curl_multi_add_handle");
    library.Bind(f.multi_remove_handle, "curl_multi_remove_handle");
    library.Bind(f.multi_perform, "curl_multi_perform");
    library.Bind(f.multi_info_read, "curl_multi_info_read");
    library.Bind(f.multi_poll, "curl_multi_poll");
    library.Bind(f.multi_wakeup, "curl_multi_wakeup");
    if (!library.Ok()) {
      l.error = "libcurl cannot be loaded: " + library.Error();
    } else if (f.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      l.error = "libcurl cannot be set up";
    } else {
      l.ok = true;
    }
    return l;
  }();
  return loaded;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load(std::string& error) {
  Loaded& loaded = Library();
  if (!loaded.ok) {
    error = loaded.error;
    return nullptr;
  }
  return &loaded.functions;
}

const CurlLibrary& CurlLibrary::Get() { return Library().functions; }

}  // namespace engine::net

#if defined(__SANITIZE_ADDRESS__)
#define ADDONCRATE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDONCRATE_LEAK_CHECKED 1
#endif
#endif
#ifdef ADDONCRATE_LEAK_CHECKED
// OpenSSL, under libcurl, keeps a little global state (its configuration, error tables) until the
// process ends; libcurl is opened on the transfer thread, and the leak check at exit finds that
// state still held. It is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcrypto.so\n"; }
#endif
