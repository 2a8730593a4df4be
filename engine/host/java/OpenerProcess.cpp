#include "engine/host/java/OpenerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace engine::java {
namespace {

using Clock = std::chrono::steady_clock;

// Signals the app may ignore or block that a freshly started program expects at their defaults.
void ResetSignals(posix_spawnattr_t& attributes) {
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal);
  sigset_t noneBlocked;
  sigemptyset(&noneBlocked);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &noneBlocked);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

// Blocks until the child changed state or the limit passed, without spinning when the kernel
// offers a process descriptor to poll.
void WaitForExitOrLimit(pid_t pid, std::chrono::milliseconds limit) {
#ifdef SYS_pidfd_open
  int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (pidfd >= 0) {
    pollfd entry{pidfd, POLLIN, 0};
    auto deadline = Clock::now() + limit;
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left < 0) left = 0;
      int ready = ::poll(&entry, 1, static_cast<int>(left));
      if (ready >= 0 || errno != EINTR) break;
    }
    ::close(pidfd);
    return;
  }
#endif
  auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0) return;
    timespec pause{0, 1'000'000};
    ::nanosleep(&pause, nullptr);
  }
}

}  // namespace

OpenerProcess::Outcome OpenerProcess::Run(const std::string& command, const std::string& argument,
                                          std::chrono::milliseconds waitLimit) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  ResetSignals(attributes);

  std::string program = command;
  std::string onlyArgument = argument;
  char* argv[] = {program.data(), onlyArgument.data(), nullptr};
  pid_t pid = -1;
  int error = ::posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error == ENOENT) return {Outcome::Kind::NotFound, error};
  if (error != 0) return {Outcome::Kind::StartFailed, error};

  WaitForExitOrLimit(pid, waitLimit);
  int status = 0;
  pid_t done;
  do {
    done = ::waitpid(pid, &status, WNOHANG);
  } while (done < 0 && errno == EINTR);
  if (done == pid) {
    if (WIFEXITED(status)) return {Outcome::Kind::Exited, WEXITSTATUS(status)};
    if (WIFSIGNALED(status)) return {Outcome::Kind::Signalled, WTERMSIG(status)};
  }
  if (done < 0) return {Outcome::Kind::StillRunning, 0};  // reaped elsewhere (SIGCHLD ignored)
  // Still running: the program took the file and stays open. Reap it whenever it ends.
  std::thread([pid] {
    int ignored = 0;
    while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return {Outcome::Kind::StillRunning, 0};
}

}  // namespace engine::java
