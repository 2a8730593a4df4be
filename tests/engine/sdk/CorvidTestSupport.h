#pragma once
#include <functional>
#include <memory>

#include "app/ads/corvid/CorvidController.h"
#include "tests/support/AdsTestSupport.h"

namespace adstest {

// Network A against its simulator, with short latencies so that loads settle in a few frames.
class CorvidTest : public AdsTest {
 protected:
  CorvidTest() {
    Configure([](engine::sdk::SimulatorConfig& c) {
      c.networkA.initLatency = 0.1;
      for (auto* f : {&c.networkA.appOpen, &c.networkA.banner, &c.networkA.interstitial, &c.networkA.rewarded})
        f->loadLatency = 0.1;
    });
  }

  static void Configure(const std::function<void(engine::sdk::SimulatorConfig&)>& change) {
    auto config = engine::sdk::CurrentSimulatorConfig();
    change(config);
    engine::sdk::SetSimulatorConfig(config);
  }

  static app::CorvidKeys ProductionKeys() {
    return {"crv-app-1/app-open", "crv-app-1/banner", "crv-app-1/inter", "crv-app-1/reward", "crv-app-1/native"};
  }

  app::CorvidController& Start(bool isTest = true, app::CorvidKeys keys = ProductionKeys()) {
    app::CorvidParameters parameters;
    parameters.Keys = std::move(keys);
    corvid = std::make_shared<app::CorvidController>(parameters, isTest);
    corvid->Initialize();
    return *corvid;
  }

  // Start and wait until every format that can load has loaded.
  app::CorvidController& StartLoaded() {
    Start();
    EXPECT_TRUE(RunUntil([&] {
      return corvid->AppOpenAd->IsLoaded() && corvid->InterAd->IsLoaded() && corvid->RewardAd->IsLoaded();
    }));
    return *corvid;
  }

  // The times at which loads of one format ("interstitial", "banner"...) were requested.
  static std::vector<double> LoadTimes(const std::string& format) {
    std::vector<double> out;
    for (const auto& c : Calls("corvid", "load"))
      if (c.detail.rfind(format + " ", 0) == 0) out.push_back(c.time);
    return out;
  }

  std::shared_ptr<app::CorvidController> corvid;
};

}  // namespace adstest
