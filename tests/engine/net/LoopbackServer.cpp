#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace net_test {
LoopbackServer::LoopbackServer(Handler handler) : _handler(std::move(handler)) {
  _listener = BindLoopback(_port);
  if (::listen(_listener, 8) != 0 || ::pipe2(_stopPipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("loopback server setup failed");
  }
  _thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _gateChanged.notify_all();
  char byte = 1;
  (void)!::write(_stopPipe[1], &byte, 1);
  _thread.join();
  ::close(_listener);
  ::close(_stopPipe[0]);
  ::close(_stopPipe[1]);
}

int LoopbackServer::BindLoopback(uint16_t& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket() failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    throw std::runtime_error("bind() failed");
  }
  socklen_t length = sizeof(address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

std::string LoopbackServer::Url(std::string_view scheme, std::string_view path) const {
  return std::string(scheme) + "://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

void LoopbackServer::Serve() {
  for (;;) {
    pollfd fds[2] = {{_listener, POLLIN, 0}, {_stopPipe[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents != 0) return;
    int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    _handler(*this, connection);
    ::close(connection);
  }
}

void LoopbackServer::ReadRequest(int connection) {
  std::string received;
  char chunk[4096];
  while (received.find("\r\n\r\n") == std::string::npos) {
    ssize_t got = ::recv(connection, chunk, sizeof(chunk), 0);
    if (got <= 0) return;
    received.append(chunk, static_cast<size_t>(got));
  }
}

void LoopbackServer::Send(int connection, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
}

void LoopbackServer::Stall(int connection) {
  for (;;) {
    pollfd fds[2] = {{connection, POLLIN, 0}, {_stopPipe[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
    if (fds[1].revents != 0) return;
    if (fds[0].revents != 0) {
      char chunk[4096];
      if (::recv(connection, chunk, sizeof(chunk), 0) <= 0) return;
    }
  }
}

void LoopbackServer::WaitForGate() {
  std::unique_lock lock(_mutex);
  _gateChanged.wait(lock, [this] { return _stopping || _gateOpenings > 0; });
  if (_gateOpenings > 0) --_gateOpenings;
}

void LoopbackServer::Open() {
  {
    std::lock_guard lock(_mutex);
    ++_gateOpenings;
  }
  _gateChanged.notify_all();
}

}  // namespace net_test
