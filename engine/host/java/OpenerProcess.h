#pragma once
#include <chrono>
#include <string>

namespace engine::java {

// Runs a command with exactly one argument, without a shell, and waits a bounded time for it.
class OpenerProcess {
 public:
  struct Outcome {
    enum class Kind {
      Exited,        // `value` is the exit status
      Signalled,     // `value` is the signal
      StillRunning,  // still running at the limit; reaped in the background when it ends
      NotFound,      // no such command
      StartFailed,   // `value` is the errno of the failed start
    };
    Kind kind;
    int value = 0;
  };

  // The child gets /dev/null as standard input and standard error as standard output, so it can
  // neither read nor corrupt a protocol the app speaks over its own standard streams.
  static Outcome Run(const std::string& command, const std::string& argument, std::chrono::milliseconds waitLimit);
};

}  // namespace engine::java
