// Copying a large packaged file through the web-request facility against cp of the same file.
// Reports cp_time / request_time as "cp_over_request": 1 means as fast as cp; the target is >= 0.9.
// Two ways of waiting: polling without pause (the copy's own speed) and a 60 Hz frame loop that
// notices the end only at its next frame (what the loader's progress loop sees).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/FileAddress.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestWorker.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr size_t kFileSize = 256u * 1024 * 1024;

class BenchFiles {
 public:
  BenchFiles() {
    std::string pattern = (fs::temp_directory_path() / "web-request-copy-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
    source = dir / "source.bin";
    target = dir / "target.bin";
    std::vector<uint64_t> block(1024 * 1024 / sizeof(uint64_t));
    uint64_t state = 88172645463325252ull;
    std::ofstream out(source, std::ios::binary);
    for (size_t written = 0; written < kFileSize; written += block.size() * sizeof(uint64_t)) {
      for (uint64_t& word : block) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        word = state;
      }
      out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size() * 8));
    }
  }
  ~BenchFiles() {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  fs::path dir, source, target;
};

double CpSeconds(const BenchFiles& files) {
  fs::remove(files.target);
  std::string src = files.source.string(), dst = files.target.string();
  char* argv[] = {const_cast<char*>("cp"), src.data(), dst.data(), nullptr};
  auto start = Clock::now();
  pid_t pid = 0;
  if (::posix_spawnp(&pid, "cp", nullptr, nullptr, argv, environ) != 0) throw std::runtime_error("cannot start cp");
  int status = 0;
  ::waitpid(pid, &status, 0);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("cp failed");
  return seconds;
}

double RequestSeconds(const BenchFiles& files, std::chrono::milliseconds frame) {
  fs::remove(files.target);
  auto start = Clock::now();
  auto request = engine::net::WebRequest::Get(engine::net::FileAddress::FromPath(files.source));
  request->SetDownloadToFile(files.target, true);
  request->Send();
  float progress = 0.0f;
  while (request->IsInProgress()) {
    progress = request->DownloadProgress();  // what the loader reports every frame
    benchmark::DoNotOptimize(progress);
    if (frame.count() > 0) {
      std::this_thread::sleep_for(frame);
    } else {
      std::this_thread::yield();
    }
  }
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!request->Error().empty() || fs::file_size(files.target) != kFileSize) {
    throw std::runtime_error("copy failed: " + request->Error());
  }
  return seconds;
}

void CopyAgainstCp(benchmark::State& state, std::chrono::milliseconds frame) {
  BenchFiles files;
  CpSeconds(files);  // warm the page cache and the worker thread for both
  RequestSeconds(files, frame);
  double cpTotal = 0.0, requestTotal = 0.0;
  bool requestFirst = false;
  for (auto _ : state) {
    double request = 0.0;
    if (requestFirst) request = RequestSeconds(files, frame);
    cpTotal += CpSeconds(files);
    if (!requestFirst) request = RequestSeconds(files, frame);
    requestTotal += request;
    requestFirst = !requestFirst;
    state.SetIterationTime(request);
  }
  auto iterations = static_cast<double>(state.iterations());
  state.counters["cp_ms"] = cpTotal / iterations * 1000.0;
  state.counters["request_ms"] = requestTotal / iterations * 1000.0;
  state.counters["cp_over_request"] = cpTotal / requestTotal;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileSize));
}

BENCHMARK_CAPTURE(CopyAgainstCp, poll_continuously, std::chrono::milliseconds(0))
    ->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CopyAgainstCp, frames_60hz, std::chrono::milliseconds(16))
    ->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  engine::net::WebRequestWorker::Shutdown();
  return 0;
}
