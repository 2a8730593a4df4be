#pragma once
#include <memory>

#include "app/loading/IFileLoader.h"

namespace app {

// Announces the start and the end of every load of the loader it wraps.
class FileLoaderWithEvents final : public IFileLoader {
 public:
  explicit FileLoaderWithEvents(std::unique_ptr<IFileLoader> fileLoader);
  ~FileLoaderWithEvents() override;

  engine::Event<>& OnLoadingStart() { return _onLoadingStart; }
  engine::Event<float>& OnProgressUpdate() override { return _onProgressUpdate; }
  engine::Event<LoadStatus>& OnLoadEnd() { return _onLoadEnd; }
  engine::Event<>& OnSuccessLoadEnd() { return _onSuccessLoadEnd; }

  bool IsLoading() const override { return _fileLoader->IsLoading(); }
  bool IsLoaded() const override { return _fileLoader->IsLoaded(); }
  // No end event when the inner load fails with an exception: the exception goes to the caller.
  engine::Task<LoadStatus> Load(engine::CancellationToken token) override;

  bool IsOverwriteFile() const override { return _fileLoader->IsOverwriteFile(); }
  void SetIsOverwriteFile(bool value) override { _fileLoader->SetIsOverwriteFile(value); }
  std::string PathToFile() const override { return _fileLoader->PathToFile(); }

 private:
  engine::Task<LoadStatus> LoadAndAnnounce(engine::CancellationToken token);

  std::unique_ptr<IFileLoader> _fileLoader;
  engine::Event<> _onLoadingStart;
  engine::Event<float> _onProgressUpdate;
  engine::Event<LoadStatus> _onLoadEnd;
  engine::Event<> _onSuccessLoadEnd;

  engine::CancellationTokenSource _lifetime;
};

}  // namespace app
