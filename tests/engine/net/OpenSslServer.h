#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "ScratchDir.h"

namespace net_test {

// A real TLS server on loopback with a fresh self-signed certificate, run as the openssl command
// line tool (`openssl s_server`). Available() is false when the tool is missing or fails to start.
class OpenSslServer {
 public:
  OpenSslServer();
  ~OpenSslServer();
  OpenSslServer(const OpenSslServer&) = delete;
  OpenSslServer& operator=(const OpenSslServer&) = delete;

  bool Available() const { return _pid > 0 && _listening; }
  std::string Url() const;

 private:
  ScratchDir _dir;
  pid_t _pid = -1;
  uint16_t _port = 0;
  bool _listening = false;
};

}  // namespace net_test
