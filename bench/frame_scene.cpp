// One frame of a screen-sized scene: the Update/LateUpdate passes, the size check and an idle
// deferred-destruction phase, on the virtual clock.
#include <benchmark/benchmark.h>

#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"

namespace {

class Ticker : public engine::Component {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
  void LateUpdate() override { ++ticks; }
};

// `cards` list cards of eight nested objects each, two tickers per card, under a canvas.
void BuildScene(int cards) {
  auto* canvas = engine::GameObject::Create("RootCanvas");
  canvas->Transform().sizeDelta = {1080, 1920};
  auto* list = engine::GameObject::Create("List", canvas);
  list->Transform().StretchToParent();
  for (int i = 0; i < cards; ++i) {
    auto* card = engine::GameObject::Create("Card", list);
    card->AddComponent<Ticker>();
    auto* parent = card;
    for (int k = 0; k < 7; ++k) {
      parent = engine::GameObject::Create("Part", parent);
      parent->Transform().StretchToParent();
    }
    parent->AddComponent<Ticker>();
  }
}

void BM_FrameWithScene(benchmark::State& state) {
  engine::FramePump pump;
  BuildScene(static_cast<int>(state.range(0)));
  for (auto _ : state) pump.Frame();
  state.counters["objects"] = static_cast<double>(state.range(0) * 8 + 2);
}
BENCHMARK(BM_FrameWithScene)->Arg(50)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_FindByDeepPath(benchmark::State& state) {
  engine::FramePump pump;
  BuildScene(250);
  for (auto _ : state) benchmark::DoNotOptimize(engine::FindByPath("//Card[249]/Part/Part//Part"));
}
BENCHMARK(BM_FindByDeepPath)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
