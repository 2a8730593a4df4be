#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RequestPolling.h"
#include "ScratchDir.h"
#include "engine/net/FileAddress.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestErrors.h"

namespace {

namespace fs = std::filesystem;
using engine::net::FileAddress;
using engine::net::WebRequest;
namespace errors = engine::net::errors;
using net_test::PollUntilDone;
using net_test::ReadWholeFile;

class WebRequestFileTest : public ::testing::Test {
 protected:
  std::shared_ptr<WebRequest> CopyToFile(const std::string& address, const fs::path& target) {
    auto request = WebRequest::Get(address);
    request->SetDownloadToFile(target, true);
    request->Send();
    EXPECT_TRUE(PollUntilDone(*request));
    return request;
  }

  net_test::ScratchDir dir;
};

TEST_F(WebRequestFileTest, CopiesFilesByteForByte) {
  // Empty, tiny, across the 1 MiB write blocks, across the 8 MiB copy chunks.
  for (size_t size : {size_t{0}, size_t{1}, size_t{3 * 1024 * 1024 + 17}, size_t{20 * 1024 * 1024 + 5}}) {
    SCOPED_TRACE(size);
    fs::path source = dir.WriteFile("source.bin", size);
    fs::path target = dir / "target.bin";
    std::ofstream(target) << "old content that must go";

    auto request = WebRequest::Get(FileAddress::FromPath(source));
    request->SetDownloadToFile(target, true);
    EXPECT_FALSE(request->IsInProgress());
    request->Send();
    ASSERT_TRUE(PollUntilDone(*request));

    EXPECT_FALSE(request->IsInProgress());
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
    ASSERT_TRUE(fs::exists(target));
    EXPECT_EQ(fs::file_size(target), size);
    EXPECT_TRUE(ReadWholeFile(target) == ReadWholeFile(source));
  }
}

TEST_F(WebRequestFileTest, ReadsEveryFormOfLocalAddressIntoMemory) {
  fs::create_directories(dir / "packed" / "\xD0\x9C\xD0\xB8\xD1\x80 1");
  fs::path source = dir.WriteFile("packed/\xD0\x9C\xD0\xB8\xD1\x80 1/icon.png", 5000);
  std::string expected = ReadWholeFile(source);
  const std::string addresses[] = {
      FileAddress::FromPath(source),
      "file://" + source.string(),
      "file://localhost" + source.string(),
      "jar:file://" + (dir / "packed").string() + "!/\xD0\x9C\xD0\xB8\xD1\x80 1/icon.png",
      source.string(),
  };
  for (const std::string& address : addresses) {
    auto request = WebRequest::Get(address);
    request->SetDownloadToMemory();
    request->Send();
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->ResponseCode(), 200) << address;
    EXPECT_EQ(request->Error(), "") << address;
    EXPECT_EQ(std::string(request->Data().begin(), request->Data().end()), expected) << address;
  }
}

TEST_F(WebRequestFileTest, MissingFileIs404AndLeavesNoTarget) {
  fs::create_directories(dir / "a folder");
  for (fs::path source : {dir / "missing.bin", dir / "missing-dir" / "x.bin", dir / "a folder"}) {
    fs::path target = dir / "target.bin";
    auto request = CopyToFile(FileAddress::FromPath(source), target);
    EXPECT_EQ(request->ResponseCode(), 404) << source;
    EXPECT_EQ(request->Error().rfind(errors::kCannotReadFile, 0), 0u) << request->Error();
    EXPECT_FALSE(fs::exists(target)) << source;
  }
}

TEST_F(WebRequestFileTest, ProgressStartsAtZeroAndNeverGoesBack) {
  fs::path source = dir.WriteFile("big.bin", 64 * 1024 * 1024);
  auto request = WebRequest::Get(FileAddress::FromPath(source));
  request->SetDownloadToFile(dir / "copy.bin", true);
  EXPECT_EQ(request->DownloadProgress(), 0.0f);
  request->Send();

  std::vector<float> seen;
  ASSERT_TRUE(PollUntilDone(*request, [&](float progress) { seen.push_back(progress); }));
  seen.push_back(request->DownloadProgress());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_GE(seen[i], 0.0f);
    EXPECT_LE(seen[i], 1.0f);
    if (i > 0) {
      EXPECT_GE(seen[i], seen[i - 1]) << "poll " << i;
    }
  }
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_EQ(request->Error(), "");
}

TEST_F(WebRequestFileTest, UnwritableTargetFailsWithAWriteError) {
  fs::path source = dir.WriteFile("source.bin", 2 * 1024 * 1024);
  fs::create_directories(dir / "a folder");
  struct Case {
    fs::path target;
    std::string error;
  };
  std::vector<Case> cases = {
      {dir / "no-such-dir" / "target.bin", "Cannot write to file: No such file or directory"},
      {dir / "a folder", "Cannot write to file: Is a directory"},
  };
  if (fs::exists("/dev/full")) cases.push_back({"/dev/full", "Cannot write to file: Disk full."});
  for (const Case& c : cases) {
    auto request = CopyToFile(FileAddress::FromPath(source), c.target);
    EXPECT_EQ(request->ResponseCode(), 0) << c.target;
    EXPECT_EQ(request->Error(), c.error) << c.target;
  }
}

TEST_F(WebRequestFileTest, RefusesToCopyAFileOntoItself) {
  fs::path source = dir.WriteFile("source.bin", 4096);
  std::string before = ReadWholeFile(source);
  auto request = CopyToFile(FileAddress::FromPath(source), source);
  EXPECT_EQ(request->ResponseCode(), 0);
  EXPECT_EQ(request->Error().rfind(errors::kCannotWriteFile, 0), 0u) << request->Error();
  EXPECT_EQ(ReadWholeFile(source), before);
}

TEST_F(WebRequestFileTest, AbortAndReleaseOfAFinishedRequestKeepItsOutcome) {
  fs::path source = dir.WriteFile("source.bin", 100);
  auto request = WebRequest::Get(FileAddress::FromPath(source));
  request->SetDownloadToMemory();
  request->Send();
  ASSERT_TRUE(PollUntilDone(*request));
  request->Abort();
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->Data().size(), 100u);
  request->Release();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_EQ(request->Error(), "");
  EXPECT_TRUE(request->Data().empty());
}

TEST_F(WebRequestFileTest, AbortBeforeSendEndsTheRequestAndChangesAreRefusedOnceSent) {
  auto unsent = WebRequest::Get(FileAddress::FromPath(dir / "x"));
  unsent->Abort();
  EXPECT_TRUE(unsent->IsDone());
  EXPECT_EQ(unsent->Error(), errors::kAborted);
  EXPECT_THROW(unsent->Send(), std::logic_error);

  auto sent = WebRequest::Get(FileAddress::FromPath(dir / "x"));
  sent->Send();
  EXPECT_THROW(sent->SetDownloadToMemory(), std::logic_error);
  EXPECT_THROW(sent->Send(), std::logic_error);
  ASSERT_TRUE(PollUntilDone(*sent));
}

}  // namespace
