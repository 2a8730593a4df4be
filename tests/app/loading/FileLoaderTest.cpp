#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include "app/loading/EngineDownloadRequest.h"
#include "app/loading/FileLoader.h"
#include "app/loading/HttpRequestException.h"
#include "app/loading/WebException.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"
#include "LoadingTestSupport.h"

using namespace loadingtest;
using app::FileLoader;
using app::LoadStatus;
using engine::LogLevel;

namespace {

constexpr const char* kWorldKey = "addons/2/Vellmoor_BKV.mcworld";

std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
  return bytes;
}

// The engine's request, with its copy started only once the loader has polled it: the copy thread
// can otherwise finish before the loader's first look, which then sees no progress at all.
class CopyAfterFirstPoll final : public app::IDownloadRequest {
 public:
  explicit CopyAfterFirstPoll(const std::string& url) : _real(std::make_shared<app::EngineDownloadRequest>(url)) {}

  void SetDownloadToFile(const fs::path& path, bool removeFileOnAbort) override {
    _real->SetDownloadToFile(path, removeFileOnAbort);
  }
  void Send() override { _sendPending = true; }
  bool IsInProgress() const override { return _sendPending || _real->IsInProgress(); }
  float DownloadProgress() const override {
    float progress = _real->DownloadProgress();
    if (_sendPending) {
      _sendPending = false;
      _real->Send();
    }
    return progress;
  }
  void Abort() override {
    _sendPending = false;
    _real->Abort();
  }
  int64_t ResponseCode() const override { return _real->ResponseCode(); }
  std::string Error() const override { return _real->Error(); }
  void Release() override { _real->Release(); }

 private:
  std::shared_ptr<app::EngineDownloadRequest> _real;
  mutable bool _sendPending = false;
};

struct FileLoaderTest : ::testing::Test {
  engine::FramePump pump;
  StorageDirs dirs;
  engine::ScopedLogCapture log;

  LoadStatus Run(FileLoader& loader, engine::CancellationToken token = {}) {
    auto task = loader.Load(token);
    EXPECT_TRUE(PumpUntilDone(pump, task));
    return task.Result();
  }
  bool LoggedException() {
    for (auto& line : log.Sink().Lines()) {
      if (line.level == LogLevel::Exception) return true;
    }
    return false;
  }
};

}  // namespace

TEST_F(FileLoaderTest, DeliversAByteIdenticalCopyUnderFillDataWithProgress) {
  std::string bytes = Pattern(3 * 1024 * 1024 + 17);
  WriteFile(dirs.assets / kWorldKey, bytes);
  FileLoader loader(kWorldKey, [](const std::string& url) { return std::make_shared<CopyAfterFirstPoll>(url); });
  std::vector<float> progress;
  loader.OnProgressUpdate().Add([&](float p) { progress.push_back(p); });

  EXPECT_EQ(loader.PathToFile(), (dirs.fillData / kWorldKey).string());
  EXPECT_FALSE(loader.IsLoaded());
  auto task = loader.Load({});
  EXPECT_TRUE(loader.IsLoading());
  EXPECT_EQ(loader.Load({}).Result(), LoadStatus::InProgress);  // the running load is left alone
  ASSERT_TRUE(PumpUntilDone(pump, task));
  EXPECT_EQ(task.Result(), LoadStatus::Success);
  EXPECT_TRUE(loader.IsLoaded());
  EXPECT_EQ(ReadFile(loader.PathToFile()), bytes);
  EXPECT_EQ(FilesIn(dirs.fillData), std::vector<std::string>{kWorldKey});
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 0.0f);
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
  EXPECT_LE(progress.back(), 1.0f);
  EXPECT_FALSE(LoggedException());
}

TEST_F(FileLoaderTest, KeysWithSpacesHashPercentAndCyrillicSurviveTheAddress) {
  const std::string key = "addons/Мир #1/50% off & more.mcaddon";
  WriteFile(dirs.assets / key, "zip bytes");
  FileLoader loader(key);
  EXPECT_EQ(Run(loader), LoadStatus::Success);
  EXPECT_EQ(ReadFile(dirs.fillData / key), "zip bytes");
}

TEST_F(FileLoaderTest, OverwriteCopiesAgainAndNoOverwriteKeepsThePresentFileWithoutReading) {
  WriteFile(dirs.assets / kWorldKey, "new");
  WriteFile(dirs.fillData / kWorldKey, "old");
  FileLoader loader(kWorldKey);
  EXPECT_TRUE(loader.IsOverwriteFile());
  EXPECT_EQ(Run(loader), LoadStatus::Success);
  EXPECT_EQ(ReadFile(loader.PathToFile()), "new");

  fs::remove(dirs.assets / kWorldKey);  // a read would now fail
  WriteFile(loader.PathToFile(), "kept");
  loader.SetIsOverwriteFile(false);
  auto task = loader.Load({});
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), LoadStatus::Success);
  EXPECT_EQ(ReadFile(loader.PathToFile()), "kept");
}

TEST_F(FileLoaderTest, MissingSourceIsAnInternalErrorAndLeavesNothing) {
  WriteFile(dirs.fillData / kWorldKey, "old");
  FileLoader loader(kWorldKey);
  EXPECT_EQ(Run(loader), LoadStatus::InternalError);
  EXPECT_TRUE(FilesIn(dirs.fillData).empty());  // overwrite removed the old copy first
  EXPECT_FALSE(LoggedException());              // a 404 is a result, not an exception
}

TEST_F(FileLoaderTest, CancelledLoadReturnsCancelSilentlyAndLeavesNoFile) {
  // Scripted, so the request is surely still running when the token is first looked at.
  FakeFacility facility;
  facility.script.progress = std::vector<float>(10, 0.5f);
  FileLoader loader(kWorldKey, facility.Factory());
  engine::CancellationTokenSource source;
  source.Cancel();
  EXPECT_EQ(Run(loader, source.Token()), LoadStatus::Cancel);
  EXPECT_TRUE(FilesIn(dirs.fillData).empty());
  EXPECT_TRUE(log.Sink().Lines().empty());
}

TEST_F(FileLoaderTest, KeyThatLeavesItsFolderIsRefusedWithoutTouchingAnything) {
  WriteFile(dirs.root.Path() / "secret", "outside");
  for (std::string key : {"../secret", "addons/../../secret", "", "addons/"}) {
    FileLoader loader(key);
    EXPECT_EQ(Run(loader), LoadStatus::InternalError) << key;
  }
  EXPECT_TRUE(FilesIn(dirs.data).empty());
  EXPECT_EQ(ReadFile(dirs.root.Path() / "secret"), "outside");
  EXPECT_TRUE(LoggedException());

  // A file outside that the key would point at does not count as delivered either.
  WriteFile(dirs.data / "secret", "outside too");
  FileLoader escaping("../secret");
  escaping.SetIsOverwriteFile(false);
  EXPECT_FALSE(escaping.IsLoaded());
  EXPECT_EQ(Run(escaping), LoadStatus::InternalError);
  EXPECT_EQ(ReadFile(dirs.data / "secret"), "outside too");
}

namespace {

// A tmpfs at a path for the test's duration; needs root.
class TinyMount {
 public:
  TinyMount(const fs::path& at, const char* options) : _at(at) {
    fs::create_directories(at);
    _mounted = ::mount("tmpfs", at.c_str(), "tmpfs", 0, options) == 0;
  }
  ~TinyMount() {
    if (_mounted) ::umount(_at.c_str());
  }
  bool Mounted() const { return _mounted; }

 private:
  fs::path _at;
  bool _mounted = false;
};

}  // namespace

TEST_F(FileLoaderTest, RealFullDiskIsDiskIsFullWithoutALogLineAndNoTemporaryFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a tiny file system needs root";
  TinyMount mount(dirs.fillData / "addons", "size=64k");
  if (!mount.Mounted()) GTEST_SKIP() << "mount is not permitted here";
  WriteFile(dirs.assets / kWorldKey, Pattern(512 * 1024));
  FileLoader loader(kWorldKey);
  EXPECT_EQ(Run(loader), LoadStatus::DiskIsFull);
  EXPECT_TRUE(FilesIn(dirs.fillData).empty());
  EXPECT_FALSE(LoggedException());
}

TEST_F(FileLoaderTest, RefusedWriteIsNoAccessAndLogged) {
  fs::create_directories(dirs.fillData / "addons" / "2");
  std::optional<TinyMount> readOnly;
  if (::geteuid() == 0) {
    // Permission bits do not stop root; a read-only file system does.
    readOnly.emplace(dirs.fillData / "addons" / "2", "ro,size=64k");
    if (!readOnly->Mounted()) GTEST_SKIP() << "mount is not permitted here";
  } else {
    fs::permissions(dirs.fillData / "addons" / "2", fs::perms::owner_read | fs::perms::owner_exec);
  }
  WriteFile(dirs.assets / kWorldKey, "bytes");
  FileLoader loader(kWorldKey);
  EXPECT_EQ(Run(loader), LoadStatus::NoAccess);
  EXPECT_TRUE(LoggedException());
  readOnly.reset();
  EXPECT_TRUE(FilesIn(dirs.fillData).empty());
}

namespace {

// A request facility whose Send throws the given exception.
app::DownloadRequestFactory Throwing(std::exception_ptr error) {
  return [error](const std::string&) -> std::shared_ptr<app::IDownloadRequest> {
    struct Request final : app::IDownloadRequest {
      std::exception_ptr error;
      void SetDownloadToFile(const fs::path&, bool) override {}
      void Send() override { std::rethrow_exception(error); }
      bool IsInProgress() const override { return false; }
      float DownloadProgress() const override { return 0; }
      void Abort() override {}
      int64_t ResponseCode() const override { return 0; }
      std::string Error() const override { return {}; }
      void Release() override {}
    };
    auto request = std::make_shared<Request>();
    request->error = error;
    return request;
  };
}

std::exception_ptr Errno(int number) {
  return std::make_exception_ptr(fs::filesystem_error("op", std::error_code(number, std::generic_category())));
}

}  // namespace

TEST_F(FileLoaderTest, EveryExceptionOfALoadBecomesAStatusAndOnlySomeAreLogged) {
  struct Case {
    const char* name;
    std::exception_ptr error;
    LoadStatus status;
    bool logged;
  };
  const Case cases[] = {
      {"cancelled", std::make_exception_ptr(engine::OperationCanceledException()), LoadStatus::Cancel, false},
      {"http", std::make_exception_ptr(app::HttpRequestException("503")), LoadStatus::ConnectionError, true},
      {"web", std::make_exception_ptr(app::WebException("reset")), LoadStatus::ConnectionError, true},
      {"ENOENT", Errno(ENOENT), LoadStatus::InternalError, true},
      {"EINVAL", Errno(EINVAL), LoadStatus::InternalError, true},
      {"invalid_argument", std::make_exception_ptr(std::invalid_argument("x")), LoadStatus::InternalError, true},
      {"out_of_range", std::make_exception_ptr(std::out_of_range("x")), LoadStatus::InternalError, true},
      {"EACCES", Errno(EACCES), LoadStatus::NoAccess, true},
      {"EPERM", Errno(EPERM), LoadStatus::NoAccess, true},
      {"EROFS", Errno(EROFS), LoadStatus::NoAccess, true},
      {"ENOSPC", Errno(ENOSPC), LoadStatus::DiskIsFull, false},
      {"EDQUOT", Errno(EDQUOT), LoadStatus::DiskIsFull, false},
      {"Disk full text", std::make_exception_ptr(std::runtime_error("IO: Disk full. at x")), LoadStatus::DiskIsFull,
       false},
      {"EIO", Errno(EIO), LoadStatus::UnknownError, true},
      {"other", std::make_exception_ptr(std::runtime_error("boom")), LoadStatus::UnknownError, true},
      {"not std", std::make_exception_ptr(42), LoadStatus::UnknownError, true},
  };
  for (const auto& c : cases) {
    log.Sink().Clear();
    FileLoader loader(kWorldKey, Throwing(c.error));
    EXPECT_EQ(Run(loader), c.status) << c.name;
    EXPECT_EQ(LoggedException(), c.logged) << c.name;
  }
}

TEST_F(FileLoaderTest, LocalFileFailuresTheFacilityReportsAsTextMapLikeTheirExceptions) {
  struct Case {
    int64_t code;
    const char* error;
    LoadStatus status;
    bool logged;
  };
  const Case cases[] = {
      {0, "Cannot write to file: Disk full.", LoadStatus::DiskIsFull, false},
      {200, "Cannot write to file: Disk full.", LoadStatus::DiskIsFull, false},
      {0, "Cannot write to file: Permission denied", LoadStatus::NoAccess, true},
      {0, "Cannot write to file: Read-only file system", LoadStatus::NoAccess, true},
      {0, "Cannot read file: Permission denied", LoadStatus::NoAccess, true},
      {404, "Cannot read file: No such file or directory", LoadStatus::InternalError, false},
      {0, "Cannot write to file: it is the file being read", LoadStatus::UnknownError, true},
  };
  for (const auto& c : cases) {
    log.Sink().Clear();
    FakeFacility facility;
    facility.script.responseCode = c.code;
    facility.script.error = c.error;
    FileLoader loader(kWorldKey, facility.Factory());
    EXPECT_EQ(Run(loader), c.status) << c.error;
    EXPECT_EQ(LoggedException(), c.logged) << c.error;
    // A source that could not be read is named in the log, not the copy that was never made.
    for (auto& line : log.Sink().Lines()) {
      if (std::string_view(c.error).rfind("Cannot read file", 0) != 0 || line.level != LogLevel::Exception) continue;
      EXPECT_NE(line.text.find("Cannot read the packaged file"), std::string::npos) << line.text;
      EXPECT_NE(line.text.find(kWorldKey), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find(".temp"), std::string::npos) << line.text;
    }
    EXPECT_TRUE(FilesIn(dirs.fillData).empty()) << c.error;
  }
}

TEST_F(FileLoaderTest, DestroyedMidwayTheLoadEndsAsCancel) {
  FakeFacility facility;
  facility.script.progress = std::vector<float>(100, 0.5f);
  auto loader = std::make_unique<FileLoader>(kWorldKey, facility.Factory());
  auto task = loader->Load({});
  pump.Frame();
  loader.reset();
  pump.Frame();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), LoadStatus::Cancel);
  EXPECT_TRUE(FilesIn(dirs.fillData).empty());
}
