// FileLoader delivering a 256 MiB packaged file, against `cp` of the same file, in one run. The
// loader runs as the app runs it: a tight loop of frames, the raw loader polling its request and
// reporting progress every frame. Counters: loader_ms, cp_ms and speed_ratio (cp time / loader
// time, the median of paired runs; 1 means as fast as cp, the goal is at least 0.9).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "app/loading/FileLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/runtime/FramePump.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kKey = "addons/big/Big_World.mcworld";
constexpr size_t kSize = 256u * 1024 * 1024;

struct Storage {
  fs::path root;
  fs::path source;
  Storage() {
    std::string pattern = (fs::temp_directory_path() / "addoncrate-bench-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    engine::Paths::SetAssetsDir(root / "assets");
    engine::Paths::SetDataDir(root / "data");
    source = root / "assets" / kKey;
    fs::create_directories(source.parent_path());
    std::ofstream out(source, std::ios::binary);
    std::vector<uint64_t> block(1 << 17);
    uint64_t x = 0x9E3779B97F4A7C15ull;
    for (size_t written = 0; written < kSize; written += block.size() * sizeof(uint64_t)) {
      for (auto& word : block) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        word = x;
      }
      out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size() * 8));
    }
  }
  ~Storage() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

Storage& TheStorage() {
  static Storage storage;
  return storage;
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double TimeFileLoader(int64_t& progressReports) {
  engine::FramePump pump;
  app::FileLoader loader(kKey);
  fs::remove(loader.PathToFile());
  loader.OnProgressUpdate().Add([&](float) { ++progressReports; });
  auto start = Clock::now();
  auto task = loader.Load({});
  while (!task.IsCompleted()) pump.Frame();
  double seconds = SecondsSince(start);
  if (task.Result() != app::LoadStatus::Success || fs::file_size(loader.PathToFile()) != kSize) {
    throw std::runtime_error("the loader's copy failed");
  }
  return seconds;
}

double TimeCp() {
  fs::path destination = TheStorage().root / "cp-copy.mcworld";
  fs::remove(destination);
  std::string program = "cp", from = TheStorage().source.string(), to = destination.string();
  char* argv[] = {program.data(), from.data(), to.data(), nullptr};
  auto start = Clock::now();
  pid_t pid;
  if (::posix_spawnp(&pid, "cp", nullptr, nullptr, argv, environ) != 0) throw std::runtime_error("cannot run cp");
  int status = 0;
  ::waitpid(pid, &status, 0);
  double seconds = SecondsSince(start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("cp failed");
  return seconds;
}

void BM_FileLoaderAgainstCp(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  TheStorage();
  TimeCp();  // warm the page cache for both
  double loaderTotal = 0, cpTotal = 0;
  std::vector<double> ratios;
  int64_t reports = 0;
  for (auto _ : state) {
    double loader = TimeFileLoader(reports);
    double cp = TimeCp();
    loaderTotal += loader;
    cpTotal += cp;
    ratios.push_back(cp / loader);
    state.SetIterationTime(loader);
  }
  // The median of the paired runs: one run disturbed by the rest of the machine does not decide.
  std::sort(ratios.begin(), ratios.end());
  double n = static_cast<double>(state.iterations());
  state.counters["loader_ms"] = loaderTotal / n * 1000.0;
  state.counters["cp_ms"] = cpTotal / n * 1000.0;
  state.counters["speed_ratio"] = ratios[ratios.size() / 2];
  state.counters["progress_reports"] = static_cast<double>(reports) / n;
  state.SetBytesProcessed(static_cast<int64_t>(kSize) * state.iterations());
}

BENCHMARK(BM_FileLoaderAgainstCp)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
