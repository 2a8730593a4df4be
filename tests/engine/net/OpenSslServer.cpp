#include "OpenSslServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "LoopbackServer.h"

extern char** environ;

namespace net_test {
namespace {

// Starts `args` (a program found on PATH) with its output silenced; -1 if it cannot start.
pid_t Spawn(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int result = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return result == 0 ? pid : -1;
}

bool Accepts(uint16_t port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return connected;
}

}  // namespace

OpenSslServer::OpenSslServer() {
  std::string key = (_dir / "key.pem").string(), cert = (_dir / "cert.pem").string();
  pid_t maker = Spawn({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1"});
  if (maker <= 0) return;
  int status = 0;
  ::waitpid(maker, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return;

  // A free port: taken from the system and given back just before the server binds it.
  ::close(LoopbackServer::BindLoopback(_port));
  _pid = Spawn({"openssl", "s_server", "-accept", "127.0.0.1:" + std::to_string(_port), "-cert", cert, "-key", key,
                "-www", "-quiet"});
  if (_pid <= 0) return;
  for (int attempt = 0; attempt < 5000 && !_listening; ++attempt) {
    if (::waitpid(_pid, &status, WNOHANG) == _pid) {
      _pid = -1;
      return;
    }
    _listening = Accepts(_port);
    if (!_listening) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

OpenSslServer::~OpenSslServer() {
  if (_pid > 0) {
    ::kill(_pid, SIGTERM);
    int status = 0;
    ::waitpid(_pid, &status, 0);
  }
}

std::string OpenSslServer::Url() const { return "https://127.0.0.1:" + std::to_string(_port) + "/"; }

}  // namespace net_test
