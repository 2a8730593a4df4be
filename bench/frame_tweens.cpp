// One frame of the main loop under the app's heaviest animation load: 240 tweens, 30 sequences and
// 1,000 coroutines waiting for the next frame (each re-arms its wait every frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFactories.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

Task<void> WaitEveryFrame(const bool& running, long& resumes) {
  while (running) {
    co_await NextFrame();
    ++resumes;
  }
}

// range(0): 1 = tweens and sequences, 2 = waiting tasks, 3 = both (the measured case).
void BM_FrameWithTweensAndWaiters(benchmark::State& state) {
  const bool withTweens = (state.range(0) & 1) != 0;
  const bool withWaiters = (state.range(0) & 2) != 0;
  FramePump pump;
  TweenManager::Attach(pump.Loop());
  TweenManager::Init(true, true, 240, 30).SetSafeModeMessages(false).SetSmoothDeltaTime(true);

  std::vector<float> values(240, 0.0f);
  std::vector<GameObject*> objects;
  for (int i = 0; i < 120; ++i) objects.push_back(GameObject::Create("Item"));
  long callbacks = 0;
  if (withTweens) {
  // 240 endless tweens: half on scene transforms (linked), half on plain values.
  for (int i = 0; i < 120; ++i)
    ScaleTo(objects[i]->Transform(), 1.1f, 0.25f + 0.001f * i)->SetLoops(-1, LoopType::Yoyo);
  for (int i = 0; i < 120; ++i) {
    float* v = &values[i];
    TweenFloat([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * i)
        ->SetLoops(-1, LoopType::Restart);
  }
  // 30 endless show-like sequences: pop, fade joined, settle, callback.
  for (int i = 0; i < 30; ++i) {
    RectTransform& rt = objects[i]->Transform();
    float* alpha = &values[120 + i];
    auto seq = Sequence::Create();
    seq->Append(ScaleTo(rt, 1.1f, 0.125f))
        .Join(TweenFloat([alpha] { return *alpha; }, [alpha](float a) { *alpha = a; }, 1.0f, 0.25f))
        .Append(ScaleTo(rt, 1.0f, 0.125f))
        .AppendCallback([&callbacks] { ++callbacks; });
    seq->SetLoops(-1, LoopType::Restart);
  }
  }
  bool running = true;
  long resumes = 0;
  std::vector<Task<void>> waiters;
  if (withWaiters)
    for (int i = 0; i < 1000; ++i) waiters.push_back(WaitEveryFrame(running, resumes));

  pump.Frames(3);
  for (auto _ : state) pump.Frame();

  state.counters["playing"] = static_cast<double>(TweenManager::Main().PlayingCount());
  state.counters["resumes/frame"] =
      benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kAvgIterations);
  running = false;
  pump.Frame();
  benchmark::DoNotOptimize(values.data());
  benchmark::DoNotOptimize(callbacks);
}

}  // namespace

BENCHMARK(BM_FrameWithTweensAndWaiters)->Arg(3)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
