#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

// The real binary under test, with its standard input and output on pipes and its standard error
// in a file (so a chatty log can never block it).
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args, const std::string& stderrFile);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void WriteLine(const std::string& line);
  // One line of its standard output without the newline; empty with `eof` set when it ended.
  std::string ReadLine(bool* eof = nullptr);
  void CloseInput();
  // Waits for the exit and returns the exit code (or 128 + signal).
  int Wait();
  // Ends it at once with SIGKILL, as a phone's system or a power cut would, and reaps it.
  int Kill();
  pid_t Pid() const { return _pid; }

 private:
  pid_t _pid = -1;
  int _in = -1;
  int _out = -1;
  std::string _buffer;
  int _exitCode = -1;
};

// Runs the program to its end with no input; returns the exit code and fills what it printed.
int RunToEnd(const std::string& program, const std::vector<std::string>& args, std::string* out, std::string* err);
