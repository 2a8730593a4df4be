#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace net_test {

// A TCP server on 127.0.0.1 with a scripted answer. Its thread accepts connections one after the
// other and runs the handler on each; the connection is closed when the handler returns.
// Destruction releases every wait of a handler, closes and joins.
class LoopbackServer {
 public:
  using Handler = std::function<void(LoopbackServer& server, int connection)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // A socket bound to a free loopback port (written to `port`), not yet listening.
  static int BindLoopback(uint16_t& port);

  uint16_t Port() const { return _port; }
  std::string Url(std::string_view scheme = "http", std::string_view path = "/file") const;

  // Handler helpers.
  // Reads until the end of the request headers (or the peer closes).
  static void ReadRequest(int connection);
  static void Send(int connection, std::string_view bytes);
  // Returns when the peer closes the connection or the server is destroyed.
  void Stall(int connection);
  // Returns after the test's next Open() (or when the server is destroyed).
  void WaitForGate();
  void Open();

 private:
  void Serve();

  Handler _handler;
  int _listener = -1;
  int _stopPipe[2] = {-1, -1};
  uint16_t _port = 0;
  std::mutex _mutex;
  std::condition_variable _gateChanged;
  int _gateOpenings = 0;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace net_test
