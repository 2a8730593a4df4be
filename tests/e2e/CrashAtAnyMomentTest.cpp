#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/ChildProcess.h"
#include "support/TempFiles.h"

// The app killed (SIGKILL) at many moments of an install copy and of a save, then started again:
// it reaches the main menu every time, its start-up leaves no half-written file behind, and what a
// killed run wrote is either the old or the new content, never a part of it.

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kAddonKey = "addons/2/Vellmoor_BKV.mcworld";  // the second card's file
constexpr uintmax_t kBigAddonBytes = 96u << 20;                      // long enough to span frames
constexpr int kKillPoints = 30;  // of the save

// The real binary in automation mode on the app's scene, answering one command at a time.
class App {
 public:
  App(const fs::path& dataDir, const fs::path& assetsDir, const fs::path& adsSim)
      : _child(ADDONCRATE_BINARY,
               {"--headless", "--automation", "--size", "270x480", "--seed", "1", "--data-dir", dataDir.string(),
                "--assets-dir", assetsDir.string(), "--ads-sim", adsSim.string(), "--opener", "/bin/true"},
               (dataDir.parent_path() / (dataDir.filename().string() + ".stderr")).string(),
               ChildProcess::Scene::App) {}

  json Send(const std::string& command) {
    _child.WriteLine(command);
    bool eof = false;
    std::string line = _child.ReadLine(&eof);
    if (eof) return {{"ok", false}, {"error", "the app ended: " + line}};
    return json::parse(line);
  }
  void SendWithoutAnswer(const std::string& command) { _child.WriteLine(command); }
  // Runs the commands, all of which must succeed.
  void Script(const std::vector<std::string>& commands) {
    for (const auto& c : commands) ASSERT_EQ(Send(c)["ok"], true) << c;
  }
  void ToMainMenu() {
    Script({"advance 2.2", "tap //continueButton", "advance 1"});
    EXPECT_EQ(Send("state")["screen"], "MainMenu");
  }
  bool OpenShown() { return !Send("find openAddonButton")["paths"].empty(); }
  std::string Progress() {
    auto answer = Send("tree //progressValueText");
    return answer["ok"] == true ? answer["tree"].value("text", "") : "";
  }
  int Kill() { return _child.Kill(); }
  int Quit() {
    Send("quit");
    return _child.Wait();
  }

 private:
  ChildProcess _child;
};

// The built assets, linked file by file, with the second add-on replaced by a big one.
fs::path AssetsWithBigAddon(const fs::path& base) {
  fs::path assets = base / "assets";
  fs::path built = ADDONCRATE_ASSETS;
  for (auto it = fs::recursive_directory_iterator(built); it != fs::recursive_directory_iterator(); ++it) {
    auto target = assets / fs::relative(it->path(), built);
    if (it->is_directory()) fs::create_directories(target);
    else fs::create_symlink(it->path(), target);
  }
  fs::remove(assets / kAddonKey);
  std::ofstream out(assets / kAddonKey, std::ios::binary);
  std::string block(1 << 20, '\0');
  for (uintmax_t mib = 0; mib < (kBigAddonBytes >> 20); ++mib) {
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 31 + mib * 7) & 0xFF);
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
  return assets;
}

std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> files;
  if (!fs::exists(root)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), root).string());
  std::sort(files.begin(), files.end());
  return files;
}

bool SameBytes(const fs::path& a, const fs::path& b) {
  if (fs::file_size(a) != fs::file_size(b)) return false;
  std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
  std::vector<char> bx(1 << 20), by(1 << 20);
  while (x && y) {
    x.read(bx.data(), static_cast<std::streamsize>(bx.size()));
    y.read(by.data(), static_cast<std::streamsize>(by.size()));
    if (x.gcount() != y.gcount() || !std::equal(bx.begin(), bx.begin() + x.gcount(), by.begin())) return false;
  }
  return true;
}

struct CrashTest : ::testing::Test {
  testsupport::TempDir base{"addoncrate-crash"};
  fs::path data = base.Path() / "data";
  fs::path adsSim = base.Path() / "ads.json";

  void SetUp() override {
    fs::create_directories(data);
    std::ofstream(adsSim) << R"({"consent": {"formRequired": false}, "networkA": {"appOpen": {"fill": false}}})";
  }

  // What is under the copy folder after a start: nothing, or the whole add-on.
  void ExpectNoPartialCopy(const fs::path& assets, const std::string& when) {
    auto files = FilesUnder(data / "FillData");
    if (files.empty()) return;
    ASSERT_EQ(files, std::vector<std::string>{kAddonKey}) << when;
    EXPECT_TRUE(SameBytes(data / "FillData" / kAddonKey, assets / kAddonKey)) << when << ": a torn copy in place";
  }
};

const std::vector<std::string> kToInstall = {
    "tap //addonListButton", "advance 1.5", "tap //AddonListCardView[1]/openAddonButton", "advance 1.5",
    "tap //installButton",   "advance 1",   "tap //CorvidFullscreenAd//closeButton"};

}  // namespace

TEST_F(CrashTest, KilledDuringAnInstallCopyLeavesNoTornOrStrayFileAndTheNextInstallReplacesIt) {
  fs::path assets = AssetsWithBigAddon(base.Path());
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
      for (int poll = 0; poll < point * 40; ++poll) (void)fs::exists(data / "gamedata.json");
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
