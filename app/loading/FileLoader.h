#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/loading/IFileLoader.h"
#include "app/loading/WebRequestRawLoader.h"

namespace app {

// Delivers one packaged file, named by its file key, to the same key under the private storage's
// "FillData" folder. Every failure, exceptions included, comes back as a LoadStatus.
class FileLoader final : public IFileLoader {
 public:
  explicit FileLoader(std::string fileKey);
  // The same over another request facility (tests stand one in).
  FileLoader(std::string fileKey, DownloadRequestFactory requestFactory);

  engine::Event<float>& OnProgressUpdate() override { return _onProgressUpdate; }
  bool IsLoading() const override { return _loader->IsLoading(); }
  bool IsLoaded() const override;
  engine::Task<LoadStatus> Load(engine::CancellationToken token) override;

  bool IsOverwriteFile() const override { return _isOverwriteFile; }
  void SetIsOverwriteFile(bool value) override { _isOverwriteFile = value; }
  // <data dir>/FillData/<file key>, whether or not the file is there.
  std::string PathToFile() const override;
  // The folder of private storage that every delivered file lives under.
  static std::filesystem::path StorageFolder();

 private:
  engine::Task<LoadStatus> LoadWithTryCatch(engine::CancellationToken token);

  const std::string _fileKey;
  std::unique_ptr<WebRequestRawLoader> _loader;
  engine::Event<float> _onProgressUpdate;
  bool _isOverwriteFile = true;
};

}  // namespace app
