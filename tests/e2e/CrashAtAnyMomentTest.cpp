#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/AppSession.h"
#include "support/TempFiles.h"

// The app killed (SIGKILL) at many moments of an install copy and of a save, then started again:
// it reaches the main menu every time, its start-up leaves no half-written file behind, and what a
// killed run wrote is either the old or the new content, never a part of it.

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using appsession::App;
using appsession::FilesUnder;
using appsession::SameBytes;
using appsession::kAddonKey;
using appsession::kToInstall;
constexpr uintmax_t kBigAddonBytes = 96u << 20;  // long enough for kill points inside the copy
constexpr int kKillPoints = 30;  // of the save

struct CrashTest : ::testing::Test {
  testsupport::TempDir base{"addoncrate-crash"};
  fs::path data = base.Path() / "data";
  fs::path adsSim = base.Path() / "ads.json";

  void SetUp() override {
    fs::create_directories(data);
    appsession::WriteAdsSim(adsSim);
  }

  // What is under the copy folder after a start: nothing, or the whole add-on.
  void ExpectNoPartialCopy(const fs::path& assets, const std::string& when) {
    auto files = FilesUnder(data / "FillData");
    if (files.empty()) return;
    ASSERT_EQ(files, std::vector<std::string>{kAddonKey}) << when;
    EXPECT_TRUE(SameBytes(data / "FillData" / kAddonKey, assets / kAddonKey)) << when << ": a torn copy in place";
  }
};

}  // namespace

TEST_F(CrashTest, KilledDuringAnInstallCopyLeavesNoTornOrStrayFileAndTheNextInstallReplacesIt) {
  fs::path assets = appsession::LinkedAssets(base.Path());
  appsession::WriteAddon(assets, kBigAddonBytes);
  fs::path folder = (data / "FillData" / kAddonKey).parent_path();
  auto temporaryCopy = [&]() -> std::optional<fs::path> {
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
      if (it->path().extension() == ".temp") return it->path();
    return std::nullopt;
  };
  auto sizeOf = [](const fs::path& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? std::optional<uintmax_t>() : std::optional<uintmax_t>(size);
  };

  // Kill points: while the copy is being written, at growing amounts of it, and then a little after
  // it was moved into place. The watching below spins on the folder; the bound only keeps a broken
  // app from hanging the test.
  constexpr long kPatience = 20'000'000;
  constexpr int kDuringCopy = 24, kAfterCopy = 6;
  int killedMidCopy = 0, killedWithCompleteTemp = 0;
  for (int point = 0; point < kDuringCopy + kAfterCopy; ++point) {
    std::string when = "kill point " + std::to_string(point);
    SCOPED_TRACE(when);
    {
      App app(data, assets, adsSim);
      app.ToMainMenu();
      app.Script(kToInstall);
      // The frames run while this thread watches the folder: the copy is quick, and a kill must
      // land inside it, not between two commands.
      app.SendWithoutAnswer("frames 240");
      std::optional<fs::path> temp;
      for (long spin = 0; spin < kPatience && !(temp = temporaryCopy()); ++spin) {
      }
      ASSERT_TRUE(temp) << "the copy never started";
      if (point < kDuringCopy) {
        uintmax_t threshold = kBigAddonBytes * static_cast<uintmax_t>(point) / kDuringCopy;
        std::optional<uintmax_t> size;
        for (long spin = 0; spin < kPatience && (size = sizeOf(*temp)) && *size < threshold; ++spin) {
        }
        if (size) ++(*size < kBigAddonBytes ? killedMidCopy : killedWithCompleteTemp);
      } else {
        fs::path destination = data / "FillData" / kAddonKey;
        for (long spin = 0; spin < kPatience && (temporaryCopy() || !sizeOf(destination)); ++spin) {
        }
        for (int poll = 0; poll < 2000 * (point - kDuringCopy); ++poll) (void)temporaryCopy();
      }
      app.Kill();
    }
    {
      App app(data, assets, adsSim);
      app.ToMainMenu();
      // Checked while the restarted app runs: its start-up cleaned up after the killed run.
      ExpectNoPartialCopy(assets, when);
      EXPECT_EQ(app.Quit(), 0);
    }
  }
  std::printf("%d kills while the copy was part-written, %d with it whole but not yet in place\n", killedMidCopy,
              killedWithCompleteTemp);
  EXPECT_GE(killedMidCopy, kDuringCopy / 2) << "most kill points should land inside the copy";

  // The next install after all that replaces whatever is there, and only then offers Open.
  App app(data, assets, adsSim);
  app.ToMainMenu();
  app.Script(kToInstall);
  EXPECT_FALSE(app.OpenShown()) << "Open before the copy ran";
  for (int frame = 0; frame < 3000 && !app.OpenShown(); ++frame) app.Send("frames 1");
  ASSERT_TRUE(app.OpenShown());
  EXPECT_TRUE(SameBytes(data / "FillData" / kAddonKey, assets / kAddonKey));
  EXPECT_EQ(FilesUnder(data / "FillData"), std::vector<std::string>{kAddonKey});
  EXPECT_EQ(app.Quit(), 0);
}

TEST_F(CrashTest, KilledDuringASaveKeepsTheOldOrTheNewSettingNeverATornFile) {
  fs::path assets = ADDONCRATE_ASSETS;
  double volume = 1.0;
  std::vector<std::string> filesAfterCleanStart;
  int keptOld = 0, tookNew = 0;
  for (int point = 0; point < kKillPoints; ++point) {
    SCOPED_TRACE("kill point " + std::to_string(point));
    {
      App app(data, assets, adsSim);
      app.ToMainMenu();
      app.Script({"tap //soundToggle"});
      // The pause saves; the kill lands a growing number of file-system calls later, from before
      // the command is read to after the save is done.
      app.SendWithoutAnswer("pause 1");
      for (int poll = 0; poll < point * point * 8; ++poll) (void)fs::exists(data / "gamedata.json");
      app.Kill();
    }
    App app(data, assets, adsSim);
    app.ToMainMenu();
    auto state = app.Send("state");
    double now = state["volume"];
    EXPECT_TRUE(now == volume || now == 1.0 - volume) << "volume " << now << " after " << volume;
    auto log = app.Send("log");
    for (const auto& line : log["lines"])
      EXPECT_EQ(line["text"].get<std::string>().find("Error when trying to load data"), std::string::npos)
          << line["text"];
    (now == volume ? keptOld : tookNew)++;
    volume = now;
    EXPECT_EQ(app.Quit(), 0);
    auto files = FilesUnder(data);
    if (point == 0) filesAfterCleanStart = files;
    EXPECT_EQ(files, filesAfterCleanStart) << "a stray file after the restart";
  }
  std::printf("%d kills kept the old setting, %d came after the new one was saved\n", keptOld, tookNew);
  EXPECT_NE(std::find(filesAfterCleanStart.begin(), filesAfterCleanStart.end(), "gamedata.json"),
            filesAfterCleanStart.end());
}
