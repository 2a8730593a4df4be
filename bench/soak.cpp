// Soak: drives the real app headless through many screen visits and installs and reports its
// resident memory as it goes. Not a timed benchmark: the question is whether memory stays flat.
//
//   build/bench/bench_soak                       10,000 visits, 200 installs, RSS every 500 visits
//   build/bench/bench_soak --visits 1000 --installs 20 --report-every 100 --max-growth-mib 4
//                                                the short form the test command runs: fails when
//                                                RSS grows more than 4 MiB after the warm-up
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <stdlib.h>

#include "tests/support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Options {
  int visits = 10000;
  int installs = 200;
  int reportEvery = 500;
  double maxGrowthMib = -1;  // below zero: report only
  std::string binary = ADDONCRATE_BINARY;
};

long ResidentKib(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

class Driver {
 public:
  Driver(const Options& options, const fs::path& work)
      : _child(options.binary,
               {"--headless", "--automation", "--size", "270x480", "--seed", "1", "--data-dir",
                (work / "data").string(), "--ads-sim", (work / "ads.json").string(), "--opener", "/bin/true"},
               (work / "stderr.txt").string()) {}

  json Send(const std::string& command) {
    _child.WriteLine(command);
    bool eof = false;
    std::string line = _child.ReadLine(&eof);
    if (eof) {
      std::fprintf(stderr, "soak: the app ended during '%s'\n", command.c_str());
      std::exit(1);
    }
    return json::parse(line);
  }
  bool Has(const std::string& name) { return !Send("find " + name)["paths"].empty(); }
  std::string Screen() { return Send("state")["screen"]; }

  // Moves on by S seconds and gets whatever the gates put up out of the way.
  void Advance(const char* seconds) {
    Send(std::string("advance ") + seconds);
    for (int guard = 0; guard < 4; ++guard) {
      if (Has("AdsDialogBoxPopup")) {
        Send("tap //AdsDialogBoxPopup//watchAdsButton");
        Send("advance 6");
      } else if (Has("CorvidFullscreenAd")) {
        Send("tap //CorvidFullscreenAd//closeButton");
        Send("advance 1");
      } else if (Has("TallowFullscreenAd")) {
        Send("tap //TallowFullscreenAd//closeButton");
        Send("advance 1");
      } else {
        return;
      }
    }
  }
  void Visit(const std::string& button) {
    Send("tap //" + button);
    Advance("1.5");
  }
  void BackToMainMenu() {
    for (int guard = 0; guard < 6 && Screen() != "MainMenu"; ++guard) {
      auto back = Send("find backButton")["paths"];
      if (!back.empty()) Send("tap " + back[0].get<std::string>());
      Advance("1.5");
    }
    if (Screen() != "MainMenu") Fail("could not get back to the main menu");
  }
  void Install(int card) {
    Visit("addonListButton");
    Visit("AddonListCardView[" + std::to_string(card) + "]/openAddonButton");
    Visit("installButton");
    for (int wait = 0; wait < 200 && !Has("openAddonButton"); ++wait) Advance("0.5");
    if (!Has("openAddonButton")) Fail("an install did not finish");
    BackToMainMenu();
  }
  pid_t Pid() const { return _child.Pid(); }
  void Quit() {
    Send("quit");
    _child.Wait();
  }
  [[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "soak: %s (screen %s)\n", why.c_str(), Screen().c_str());
    std::exit(1);
  }

 private:
  ChildProcess _child;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string name = argv[i];
    if (name == "--visits") options.visits = std::atoi(argv[i + 1]);
    else if (name == "--installs") options.installs = std::atoi(argv[i + 1]);
    else if (name == "--report-every") options.reportEvery = std::atoi(argv[i + 1]);
    else if (name == "--max-growth-mib") options.maxGrowthMib = std::atof(argv[i + 1]);
    else if (name == "--binary") options.binary = argv[i + 1];
    else {
      std::fprintf(stderr,
                   "usage: %s [--visits N] [--installs N] [--report-every N] [--max-growth-mib X] [--binary PATH]\n",
                   argv[0]);
      return 2;
    }
  }
  if (options.visits < 1 || options.reportEvery < 1 || options.installs < 0) {
    std::fprintf(stderr, "soak: visits and report interval must be positive\n");
    return 2;
  }
  std::string pattern = (fs::temp_directory_path() / "addoncrate-soak-XXXXXX").string();
  fs::path work = ::mkdtemp(pattern.data());
  // No consent form and no app-open ad: the visits are what is measured.
  std::ofstream(work / "ads.json")
      << R"({"consent": {"formRequired": false}, "networkA": {"appOpen": {"fill": false}}})";

  long baseline = -1, peakAfterWarmUp = -1;
  int warmUp = options.visits / 5;  // caches, pools and the first pictures settle in here
  {
    Driver app(options, work);
    app.Advance("2.2");
    app.Visit("continueButton");
    const char* screens[] = {"settingsButton", "instructionButton", "addonListButton"};
    int installEvery = options.installs > 0 ? std::max(1, options.visits / options.installs) : 0;
    int installs = 0;
    std::printf("%8s %8s %10s\n", "visits", "installs", "rss_kib");
    for (int visit = 1; visit <= options.visits; ++visit) {
      app.Visit(screens[visit % 3]);
      app.BackToMainMenu();
      if (installEvery && visit % installEvery == 0 && installs < options.installs) {
        app.Install(installs % 2);
        ++installs;
      }
      if (visit % options.reportEvery == 0) {
        long rss = ResidentKib(app.Pid());
        std::printf("%8d %8d %10ld\n", visit, installs, rss);
        std::fflush(stdout);
        if (visit >= warmUp) {
          if (baseline < 0) baseline = rss;
          peakAfterWarmUp = std::max(peakAfterWarmUp, rss);
        }
      }
    }
    app.Quit();
  }
  fs::remove_all(work);
  if (baseline >= 0) {
    double growthMib = static_cast<double>(peakAfterWarmUp - baseline) / 1024.0;
    std::printf("growth after warm-up: %.1f MiB (from %ld KiB to a peak of %ld KiB)\n", growthMib, baseline,
                peakAfterWarmUp);
    if (options.maxGrowthMib >= 0 && growthMib > options.maxGrowthMib) {
      std::fprintf(stderr, "soak: memory grew by %.1f MiB after the warm-up, more than %.1f MiB\n", growthMib,
                   options.maxGrowthMib);
      return 1;
    }
  }
  return 0;
}
