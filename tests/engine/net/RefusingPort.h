#pragma once
#include <cstdint>

namespace net_test {

// A loopback port that refuses connections: bound but never listening, so nothing else takes it
// while the test runs.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  uint16_t Port() const { return _port; }

 private:
  int _socket = -1;
  uint16_t _port = 0;
};

}  // namespace net_test
