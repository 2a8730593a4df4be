#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFiles.h"
#include "app/loading/IDownloadRequest.h"
#include "engine/async/Task.h"
#include "engine/core/Paths.h"
#include "engine/runtime/FramePump.h"

namespace loadingtest {

namespace fs = std::filesystem;

// The shared helpers, with this program's prefix for its temporary folders.
class TempDir : public testsupport::TempDir {
 public:
  TempDir() : testsupport::TempDir("addoncrate-load") {}
};
using testsupport::ReadFile;
using testsupport::WriteFile;

// Every file name in `dir` and below, relative to it.
inline std::vector<std::string> FilesIn(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  if (!fs::exists(dir, ec)) return names;
  for (auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_directory()) names.push_back(fs::relative(entry.path(), dir).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline bool AnyTempFile(const fs::path& dir) {
  for (auto& name : FilesIn(dir)) {
    if (name.size() >= 5 && name.compare(name.size() - 5, 5, ".temp") == 0) return true;
  }
  return false;
}

// What a scripted request does: reports one progress value per poll while in progress, then ends
// with the given code and error. With `body` set it writes that body to its file when sent (as the
// facility does once bytes arrive) and leaves it there unless aborted.
struct RequestScript {
  std::vector<float> progress{0.0f, 0.5f};
  int64_t responseCode = 200;
  std::string error;
  std::optional<std::string> body = std::string("payload");
};

class FakeRequest final : public app::IDownloadRequest {
 public:
  FakeRequest(std::string url, RequestScript script) : url(std::move(url)), _script(std::move(script)) {}

  void SetDownloadToFile(const fs::path& path, bool removeFileOnAbort) override {
    file = path;
    removeOnAbort = removeFileOnAbort;
  }
  void Send() override {
    sent = true;
    if (_script.body) WriteFile(file, *_script.body);
  }
  bool IsInProgress() const override { return sent && !_ended && _polls < _script.progress.size(); }
  float DownloadProgress() const override { return _script.progress[std::min(_polls++, _script.progress.size() - 1)]; }
  void Abort() override {
    if (_ended) return;
    aborted = true;
    _ended = true;
    _script.responseCode = 0;
    _script.error = "Request aborted";
    std::error_code ec;
    if (removeOnAbort) fs::remove(file, ec);
  }
  int64_t ResponseCode() const override { return IsInProgress() ? 0 : _script.responseCode; }
  std::string Error() const override { return IsInProgress() ? std::string() : _script.error; }
  void Release() override { released = true; }

  std::string url;
  fs::path file;
  bool removeOnAbort = false;
  bool sent = false;
  bool aborted = false;
  bool released = false;

 private:
  RequestScript _script;
  mutable size_t _polls = 0;
  bool _ended = false;
};

// Hands out scripted requests and keeps them for inspection.
struct FakeFacility {
  RequestScript script;
  std::vector<std::shared_ptr<FakeRequest>> requests;

  app::DownloadRequestFactory Factory() {
    return [this](const std::string& url) {
      auto request = std::make_shared<FakeRequest>(url, script);
      requests.push_back(request);
      return request;
    };
  }
};

// Points the packaged assets and the private storage at two folders of a temp dir.
struct StorageDirs {
  TempDir root;
  fs::path assets = root.Path() / "assets";
  fs::path data = root.Path() / "data";
  fs::path fillData = data / "FillData";
  StorageDirs() {
    fs::create_directories(assets);
    fs::create_directories(data);
    engine::Paths::SetAssetsDir(assets);
    engine::Paths::SetDataDir(data);
  }
};

// Frames until the task ends. The real facility copies on its own thread, so this also lets real
// time pass; the cap keeps a broken load from hanging the run.
template <typename T>
bool PumpUntilDone(engine::FramePump& pump, const engine::Task<T>& task, int maxFrames = 200000) {
  for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) {
    pump.Frame();
    if (!task.IsCompleted()) std::this_thread::yield();
  }
  return task.IsCompleted();
}

}  // namespace loadingtest
