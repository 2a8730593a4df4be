#pragma once
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>

namespace engine::sdk {

// The simulated analytics SDK: every report is appended as one JSON line to
// <data dir>/analytics/reports.jsonl:
//   {"kind":"exception"|"error","message":...,"stackTrace":...,"time":"<UTC ISO 8601>","runTime":<s>}
// where runTime is the engine's unscaled time. Safe from any thread; a report that cannot be
// written is dropped with a warning in the log.
class Analytics {
 public:
  static Analytics& Main();

  // An exception nobody handled; its type and message are reported.
  void ReportUnhandledException(const std::exception& exception);
  // An error event with its message and the stack trace where it happened.
  void ReportError(const std::string& message, const std::string& stackTrace);

  static std::filesystem::path ReportsFile();

 private:
  void Append(const std::string& kind, const std::string& type, const std::string& message,
              const std::string& stackTrace);
  std::mutex _mutex;
};

}  // namespace engine::sdk
