#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ads/AdsResult.h"
#include "app/ads/IAds.h"
#include "app/ads/IBanner.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/PreferenceStore.h"
#include "engine/gfx/Screen.h"
#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/sdk/SimulatorConfig.h"
#include "engine/sdk/SimulatorRecord.h"
#include "engine/ui/Button.h"

namespace adstest {

// Every result a request received, in order.
struct ResultLog {
  std::vector<app::AdsResult> results;
  app::AdsResultAction Action() {
    return [this](app::AdsResult r) { results.push_back(r); };
  }
  size_t Count() const { return results.size(); }
  std::optional<app::AdsResult> Last() const {
    return results.empty() ? std::nullopt : std::optional<app::AdsResult>(results.back());
  }
};

// A full-screen unit under the test's control: it holds the show's callback until Finish.
class FakeAds : public app::IAds {
 public:
  explicit FakeAds(bool loaded = false) : loaded(loaded) {}
  void ShowAd(app::AdsResultAction resultAction) override {
    ++shows;
    pending = std::move(resultAction);
  }
  bool IsLoaded() const override { return loaded; }
  void LoadAd() override { ++loads; }

  void Finish(app::AdsResult result) {
    auto action = std::move(pending);
    pending = nullptr;
    if (action) action(result);
  }

  bool loaded;
  int shows = 0;
  int loads = 0;
  app::AdsResultAction pending;
};

// A banner unit that behaves as the real ones must: hidden before it reports a load.
class FakeBanner : public app::IBanner {
 public:
  engine::Event<app::IBanner*>& OnLoadedEvent() override { return loaded; }
  void Show() override {
    visible = true;
    ++showCalls;
  }
  void Hide() override {
    visible = false;
    ++hideCalls;
  }
  void Load() {
    Hide();
    loaded.Invoke(this);
  }
  engine::Event<app::IBanner*> loaded;
  bool visible = true;  // a fresh network banner view is visible until hidden
  int showCalls = 0;
  int hideCalls = 0;
};

// A clean engine on the virtual clock, a quiet log, an empty preference store, a scratch data dir
// and the simulators' default configuration.
class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    engine::Screen::Set(1080, 1920, engine::Rect(0, 0, 1080, 1920));
    engine::PreferenceStore::Main().DeleteAll();
    // A parameterised test's name holds a '/': one folder, not a folder inside one left behind.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dataDir = std::filesystem::temp_directory_path() / ("ads-test-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Paths::SetDataDir(dataDir);
    engine::sdk::SetSimulatorConfig(engine::sdk::SimulatorConfig{});
  }
  ~AdsTest() override {
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    engine::PreferenceStore::Main().DeleteAll();
  }

  // Runs frames until `done` holds or `seconds` have passed; true when it held.
  template <class Done>
  bool RunUntil(Done done, double seconds = 60.0) {
    int frames = static_cast<int>(seconds * 60.0);
    for (int i = 0; i < frames && !done(); ++i) pump.Frame();
    return done();
  }

  static engine::GameObject* Find(const std::string& path) { return engine::FindByPath(path); }
  static bool IsOnScreen(const std::string& path) { return Find(path) != nullptr; }
  // Presses a button found by its path, as a tap would; false when there is none.
  static bool Press(const std::string& path) {
    engine::GameObject* object = Find(path);
    auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) return false;
    button->Press();
    return true;
  }

  static std::vector<engine::sdk::SdkCall> Calls(const std::string& sdk, const std::string& call) {
    return engine::sdk::SimulatorRecord::Main().Find(sdk, call);
  }
  static std::vector<std::string> Details(const std::string& sdk, const std::string& call) {
    std::vector<std::string> out;
    for (const auto& c : Calls(sdk, call)) out.push_back(c.detail);
    return out;
  }

  std::vector<std::string> PlainLines() {
    std::vector<std::string> out;
    for (const auto& line : log.Sink().Lines())
      if (line.level == engine::LogLevel::Plain) out.push_back(line.text);
    return out;
  }
  std::vector<std::string> LinesAt(engine::LogLevel level) {
    std::vector<std::string> out;
    for (const auto& line : log.Sink().Lines())
      if (line.level == level) out.push_back(line.text);
    return out;
  }

  engine::Log::ScopedStderr quiet{false};
  engine::FramePump pump;
  engine::ScopedLogCapture log;
  std::filesystem::path dataDir;
};

}  // namespace adstest
