#include <gtest/gtest.h>

#include <string>

#include "app/core/ApplicationService.h"
#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

using namespace app;

// The engine's notifications reach the service as a scene component does; each flag raises one
// list only, and a list without subscribers is simply not raised.
TEST(ApplicationServiceTest, EachEngineNotificationRaisesOnlyItsOwnEvent) {
  engine::FramePump pump;
  auto* component = engine::GameObject::Create("ApplicationService")->AddComponent<ApplicationService>();
  pump.Frame();
  IApplicationService& service = *component;
  engine::Scene::Main().BroadcastPause(true);  // nobody listens yet
  engine::Scene::Main().BroadcastFocus(false);

  std::string calls;
  service.AddApplicationPause([&] { calls += "P"; });
  service.AddApplicationResume([&] { calls += "R"; });
  service.AddApplicationFocus([&] { calls += "F"; });
  auto lost = service.AddApplicationFocusLost([&] { calls += "L"; });
  struct Case {
    bool pause;
    bool flag;
    const char* raised;
  } cases[] = {{true, true, "P"}, {true, false, "R"}, {false, true, "F"}, {false, false, "L"}};
  for (const auto& c : cases) {
    calls.clear();
    if (c.pause) engine::Scene::Main().BroadcastPause(c.flag);
    else engine::Scene::Main().BroadcastFocus(c.flag);
    EXPECT_EQ(calls, c.raised) << (c.pause ? "pause " : "focus ") << c.flag;
  }
  service.RemoveApplicationFocusLost(lost);
  calls.clear();
  engine::Scene::Main().BroadcastFocus(false);
  EXPECT_EQ(calls, "") << "a removed callback is not called";
}
