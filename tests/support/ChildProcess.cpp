/*
 * Starts a program with pipes on its standard input and output, exchanges lines with it, and
 * collects its exit code. Output is gathered in a buffer from which ReadLine cuts lines. An exit
 * code of -1 means the child is not yet reaped, and Wait, Kill and the destructor all rely on
 * that. RunToEnd wraps the whole sequence for programs that need no input.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::string& stderrFile) {
  signal(SIGPIPE, SIG_IGN);  // a child that died must fail the test, not kill it
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
  _pid = fork();
  if (_pid < 0) throw std::runtime_error("fork failed");
  if (_pid == 0) {
    dup2(toChild[0], 0);
    dup2(fromChild[1], 1);
    int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) dup2(err, 2);
    close(toChild[0]);
    // If the child kept this write end, it would never see the end of its own input.
    close(toChild[1]);
    close(fromChild[0]);
    close(fromChild[1]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails; _exit skips the exit handlers and stream flushing inherited
    // from the parent.
    _exit(127);
  }
  close(toChild[0]);
  // With the parent's copy closed, reads report the end once the child's side is gone.
  close(fromChild[1]);
  _in = toChild[1];
  _out = fromChild[0];
}

ChildProcess::~ChildProcess() {
  CloseInput();
  if (_out >= 0) close(_out);
  if (_pid > 0 && _exitCode < 0) {
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
  }
}

void ChildProcess::WriteLine(const std::string& line) {
  std::string data = line + "\n";
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = write(_in, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A failed write is dropped silently; the caller notices through a later ReadLine or Wait.
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// One read may bring several lines or part of one: after "a\nbc" this returns "a" and keeps "bc"
// for the next call.
std::string ChildProcess::ReadLine(bool* eof) {
  if (eof) *eof = false;
  while (true) {
    size_t nl = _buffer.find('\n');
    if (nl != std::string::npos) {
      std::string line = _buffer.substr(0, nl);
      _buffer.erase(0, nl + 1);
      return line;
    }
    // A hung child must end the test rather than the test run; this is a safety net, not a timing.
    pollfd ready{_out, POLLIN, 0};
    if (poll(&ready, 1, 120000) == 0) {
      if (eof) *eof = true;
      return "<no answer within two minutes>";
    }
    char chunk[4096];
    ssize_t n = read(_out, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (eof) *eof = true;
      // Text left without a newline is returned together with eof, so a caller must look at the
      // line even when eof is set.
      return std::exchange(_buffer, {});
    }
    _buffer.append(chunk, static_cast<size_t>(n));
  }
}

void ChildProcess::CloseInput() {
  if (_in >= 0) close(_in);
  _in = -1;
}

int ChildProcess::Wait() {
  // A child can be reaped only once, so later calls return the stored code.
  if (_exitCode >= 0) return _exitCode;
  CloseInput();
  int status = 0;
  while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by SIGKILL, signal 9, gives 137.
  _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return _exitCode;
}

int ChildProcess::Kill() {
  if (_exitCode < 0 && _pid > 0) kill(_pid, SIGKILL);
  return Wait();
}

int RunToEnd(const std::string& program, const std::vector<std::string>& args, std::string* out, std::string* err) {
  char name[] = "/tmp/addoncrate-stderr-XXXXXX";
  int fd = mkstemp(name);
  if (fd >= 0) close(fd);
  int code;
  {
    ChildProcess child(program, args, name);
    child.CloseInput();
    std::string all;
    bool eof = false;
    while (!eof) {
      std::string line = child.ReadLine(&eof);
      // Keeps the output exact: "a\nb" is rebuilt without a newline after "b", and an empty last
      // piece adds nothing.
      if (!eof || !line.empty()) all += line + (eof ? "" : "\n");
    }
    if (out) *out = all;
    code = child.Wait();
  }
  // Read after the child has been reaped, when its error output is complete.
  std::ifstream in(name);
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (err) *err = buffer.str();
  unlink(name);
  return code;
}
