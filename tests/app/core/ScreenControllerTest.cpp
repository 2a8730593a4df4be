#include <gtest/gtest.h>

#include "app/core/ScreenController.h"
#include "app/core/ScreenTypeMapper.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"

using namespace app;

namespace {

// A model whose run, stop and disposal the test drives by hand and records.
struct FakeModel : IScreenModel {
  std::vector<std::string>* trace;
  std::string name;
  engine::TaskCompletionSource<void> run, stop;
  bool failRun = false;
  FakeModel(std::vector<std::string>* t, std::string n) : trace(t), name(std::move(n)) {}
  engine::Task<void> Run(ScreenParam) override {
    trace->push_back(name + ".Run");
    if (failRun) throw std::runtime_error("run of " + name + " failed");
    return run.GetTask();
  }
  engine::Task<void> Stop() override {
    trace->push_back(name + ".Stop");
    return stop.GetTask();
  }
  void Dispose() override { trace->push_back(name + ".Dispose"); }
};

struct FakeMapper : ScreenTypeMapper {
  std::vector<std::shared_ptr<FakeModel>> built;
  std::vector<std::string>* trace;
  bool failNext = false;
  explicit FakeMapper(std::vector<std::string>* t) : ScreenTypeMapper(nullptr), trace(t) {}
  std::shared_ptr<IScreenModel> Resolve(ScreenModelMap map) override {
    if (static_cast<int>(map) > 7) throw std::out_of_range("no such screen");
    auto model = std::make_shared<FakeModel>(trace, ScreenModelMapName(map));
    model->failRun = failNext;
    failNext = false;
    built.push_back(model);
    return model;
  }
};

struct Fixture : ::testing::Test {
  std::vector<std::string> trace;
  FakeMapper mapper{&trace};
  engine::FramePump pump;
  ScreenController* controller = nullptr;
  void SetUp() override {
    controller = engine::GameObject::Create("ScreenController")->AddComponent<ScreenController>();
    controller->SetScreenTypeMapper(&mapper);
  }
};

}  // namespace

TEST_F(Fixture, StartsTheStartScreenOnceAndRunsItAtOnce) {
  EXPECT_EQ(controller->currentState(), ScreenModelMap::StartGame);
  pump.Frame();
  ASSERT_EQ(mapper.built.size(), 1u);
  EXPECT_EQ(trace, std::vector<std::string>{"StartGame.Run"});
}

TEST_F(Fixture, ParkedRequestsRunInOrderEachAfterThePreviousIsDisposed) {
  pump.Frame();
  auto start = mapper.built[0];
  controller->RunModel(ScreenModelMap::MainMenu);
  controller->RunModel(ScreenModelMap::Settings);
  EXPECT_EQ(controller->currentState(), ScreenModelMap::StartGame);
  start->run.SetResult();
  EXPECT_EQ(trace.back(), "StartGame.Stop");
  pump.Frames(3);
  // Still stopping: the old value holds and nothing new is built.
  EXPECT_EQ(controller->currentState(), ScreenModelMap::StartGame);
  EXPECT_EQ(mapper.built.size(), 1u);
  start->stop.SetResult();
  EXPECT_EQ(trace.back(), "StartGame.Dispose");
  pump.Frame();
  EXPECT_EQ(controller->currentState(), ScreenModelMap::MainMenu);
  mapper.built[1]->run.SetResult();
  mapper.built[1]->stop.SetResult();
  pump.Frame();
  EXPECT_EQ(controller->currentState(), ScreenModelMap::Settings);
  EXPECT_EQ(trace, (std::vector<std::string>{"StartGame.Run", "StartGame.Stop", "StartGame.Dispose", "MainMenu.Run",
                                             "MainMenu.Stop", "MainMenu.Dispose", "Settings.Run"}));
}

TEST_F(Fixture, AFailedRunIsLoggedReleasesTheSlotAndSkipsStopAndDispose) {
  engine::ScopedLogCapture log;
  pump.Frame();
  mapper.failNext = true;
  controller->RunModel(ScreenModelMap::MainMenu);
  controller->RunModel(static_cast<ScreenModelMap>(42));
  controller->RunModel(ScreenModelMap::Settings);
  mapper.built[0]->run.SetResult();
  mapper.built[0]->stop.SetResult();
  pump.Frames(4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "run of MainMenu failed"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "no such screen"));
  EXPECT_EQ(controller->currentState(), ScreenModelMap::Settings);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "MainMenu.Stop"), 0);
  EXPECT_EQ(trace.back(), "Settings.Run");
}
