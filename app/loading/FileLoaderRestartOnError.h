#pragma once
#include <cstdint>
#include <memory>

#include "app/loading/IFileLoader.h"

namespace app {

// Repeats a failed load after a pause that doubles before every attempt (the first included) up
// to a cap: 1, 2, 4 ... seconds. Gives up only on Success or Cancel. The pause is never lowered
// again, so a later Load starts with the pause the previous one reached.
class FileLoaderRestartOnError final : public IFileLoader {
 public:
  static constexpr int32_t kDefaultMaxCooldown = 32;

  explicit FileLoaderRestartOnError(std::unique_ptr<IFileLoader> fileLoader);
  FileLoaderRestartOnError(std::unique_ptr<IFileLoader> fileLoader, int32_t maxCooldown);
  // A load still running ends with the cancellation and leaves this object untouched.
  ~FileLoaderRestartOnError() override;

  engine::Event<float>& OnProgressUpdate() override { return _onProgressUpdate; }
  bool IsLoading() const override { return _fileLoader->IsLoading() || _isWaitingForCooldown; }
  bool IsLoaded() const override { return _fileLoader->IsLoaded(); }
  // Cancelling during a pause ends the task with the cancellation; during an attempt, with Cancel.
  engine::Task<LoadStatus> Load(engine::CancellationToken token) override;

  bool IsOverwriteFile() const override { return _fileLoader->IsOverwriteFile(); }
  void SetIsOverwriteFile(bool value) override { _fileLoader->SetIsOverwriteFile(value); }
  std::string PathToFile() const override { return _fileLoader->PathToFile(); }

 private:
  engine::Task<LoadStatus> LoadWhileError(engine::CancellationToken token);
  engine::Task<void> WaitForCooldown(int32_t waitSeconds, engine::CancellationToken token);
  void UpCooldown();

  std::unique_ptr<IFileLoader> _fileLoader;
  const int32_t _maxCooldown;
  bool _isWaitingForCooldown = false;
  int32_t _cooldownBeforeNextRequest = 1;
  engine::Event<float> _onProgressUpdate;

  engine::CancellationTokenSource _lifetime;
};

}  // namespace app
