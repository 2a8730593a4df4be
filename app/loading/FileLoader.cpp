/*
 * Turns a file key into a source address and a storage path and has the raw loader copy one to the
 * other. Load answers at once when a load is running or an existing copy will do, and otherwise
 * goes through LoadWithTryCatch. That method converts exceptions to a status through LoadFailure,
 * so callers need to look only at the result.
 */
#include "app/loading/FileLoader.h"

#include <system_error>

#include "app/loading/AssetAddress.h"
#include "app/loading/LoadFailure.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace app {

FileLoader::FileLoader(std::string fileKey) : FileLoader(std::move(fileKey), nullptr) {}

FileLoader::FileLoader(std::string fileKey, DownloadRequestFactory requestFactory)
    : _fileKey(std::move(fileKey)),
      _loader(requestFactory ? std::make_unique<WebRequestRawLoader>(std::move(requestFactory))
                             : std::make_unique<WebRequestRawLoader>()) {
  _loader->OnProgressUpdate().Add([this](float progress) { _onProgressUpdate.Invoke(progress); });
}

std::filesystem::path FileLoader::StorageFolder() { return engine::Paths::DataDir() / "FillData"; }

std::string FileLoader::PathToFile() const { return AssetAddress::Join(StorageFolder(), _fileKey).string(); }

bool FileLoader::IsLoaded() const {
  // PathToFile is built only for a safe key; a failed status query or a folder at that path also
  // counts as not loaded.
  if (!AssetAddress::IsSafeKey(_fileKey)) return false;
  std::error_code ec;
  auto status = std::filesystem::status(PathToFile(), ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

engine::Task<LoadStatus> FileLoader::Load(engine::CancellationToken token) {
  if (IsLoading()) return engine::FromResult(LoadStatus::InProgress);
  // The overwrite flag starts out true, so an existing copy is fetched again until a caller turns
  // it off.
  if (!IsLoaded() || _isOverwriteFile) return LoadWithTryCatch(token);
  return engine::FromResult(LoadStatus::Success);
}

// Nothing of this object is touched after the wait: a loader destroyed meanwhile aborts its
// request, and the load below then simply ends with Cancel.
engine::Task<LoadStatus> FileLoader::LoadWithTryCatch(engine::CancellationToken token) {
  if (IsLoading()) co_return LoadStatus::InProgress;
  LoadFailure failure;
  try {
    // Checked inside the try, so the exception for a bad key comes back as a logged InternalError.
    AssetAddress::RequireSafeKey(_fileKey);
    std::string sourceAddress = AssetAddress::ForKey(engine::Paths::AssetsDir(), _fileKey);
    LoadResult result = co_await _loader->Load(std::move(sourceAddress), PathToFile(), _isOverwriteFile, token);
    co_return result.GetLoadStatus();
  } catch (...) {
    failure = LoadFailure::From(std::current_exception());
  }
  if (failure.logged) engine::Log::Exception(failure.message);
  co_return failure.status;
}

}  // namespace app
