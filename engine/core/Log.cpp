#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::shared_ptr<LogSink>> sinks;
  std::atomic<bool> stderrEnabled{true};
};

LogState& TheLog() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Plain: return "plain";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "plain";
}

void Log::Write(LogLevel level, std::string_view text) {
  auto& state = TheLog();
  std::vector<std::shared_ptr<LogSink>> sinks;
  {
    std::lock_guard lock(state.mutex);
    sinks = state.sinks;
    if (state.stderrEnabled.load()) {
      std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
  }
  for (auto& sink : sinks) sink->Write(level, text);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  std::lock_guard lock(TheLog().mutex);
  TheLog().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  std::lock_guard lock(TheLog().mutex);
  auto& sinks = TheLog().sinks;
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetStderrEnabled(bool enabled) { TheLog().stderrEnabled = enabled; }

bool Log::StderrEnabled() { return TheLog().stderrEnabled; }

void MemoryLogSink::Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(_mutex);
  _lines.push_back({level, std::string(text)});
}

std::vector<LogLine> MemoryLogSink::Take() {
  std::lock_guard lock(_mutex);
  return std::exchange(_lines, {});
}

std::vector<LogLine> MemoryLogSink::Lines() const {
  std::lock_guard lock(_mutex);
  return _lines;
}

bool MemoryLogSink::Contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(_mutex);
  return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(fragment) != std::string::npos;
  });
}

void MemoryLogSink::Clear() {
  std::lock_guard lock(_mutex);
  _lines.clear();
}

FileLogSink::FileLogSink(const std::string& path, std::uintmax_t maxBytes, int keep)
    : _path(path), _maxBytes(std::max<std::uintmax_t>(maxBytes, 1)), _keep(std::max(keep, 0)) {
  std::error_code ec;
  std::uintmax_t existing = std::filesystem::file_size(_path, ec);
  _size = ec ? 0 : existing;
  if (_size >= _maxBytes) Rotate();
  else _file = std::fopen(_path.c_str(), "a");
}

FileLogSink::~FileLogSink() {
  if (_file) std::fclose(_file);
}

void FileLogSink::Rotate() {
  if (_file) std::fclose(_file);
  _file = nullptr;
  std::error_code ec;
  auto numbered = [this](int n) { return _path + "." + std::to_string(n); };
  if (_keep == 0) {
    std::filesystem::remove(_path, ec);
  } else {
    std::filesystem::remove(numbered(_keep), ec);
    for (int n = _keep - 1; n >= 1; --n) std::filesystem::rename(numbered(n), numbered(n + 1), ec);
    std::filesystem::rename(_path, numbered(1), ec);
  }
  _file = std::fopen(_path.c_str(), "w");
  _size = 0;
}

void FileLogSink::Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(_mutex);
  if (!_file) return;
  int written = std::fprintf(_file, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  std::fflush(_file);
  if (written > 0) _size += static_cast<std::uintmax_t>(written);
  if (_size >= _maxBytes) Rotate();
}

ScopedLogCapture::ScopedLogCapture() : _sink(std::make_shared<MemoryLogSink>()) { Log::AddSink(_sink); }

ScopedLogCapture::~ScopedLogCapture() { Log::RemoveSink(_sink); }

}  // namespace engine
