// The renderer's caches: uploading a 1280x720 picture (an add-on page's screenshot) as a texture,
// drawing text runs whose renderings are already cached against ones rendered afresh, and making
// a rounded shape's mask (what a pop-in costs per step of its scale).
#include <benchmark/benchmark.h>
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Texture.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShapeMasks.h"
#include "engine/render/SpriteTextureCache.h"
#include "engine/render/TextTextureCache.h"
#include "engine/text/FontCache.h"

namespace {

using namespace engine;

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::shared_ptr<Texture> Picture(int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 31 % 251);
  return std::make_shared<Texture>(w, h, std::move(rgba));
}

SoftwareRenderTarget& Target() {
  static auto* target = new SoftwareRenderTarget(1080, 1920);  // lives until exit, as SDL does
  return *target;
}

void BM_PictureUpload(benchmark::State& state) {
  SpriteTextureCache cache(Target().Renderer());
  int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    auto picture = Picture(w, h);  // a new texture id each time: never a cache hit
    state.ResumeTiming();
    benchmark::DoNotOptimize(cache.Get(picture));
    state.PauseTiming();
    picture.reset();
    cache.EvictDead();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(w) * h * 4);
}
BENCHMARK(BM_PictureUpload)->Args({1280, 720})->Args({492, 300})->Unit(benchmark::kMillisecond);

void BM_TextRasterHit(benchmark::State& state) {
  TextTextureCache cache(Target().Renderer());
  const std::string text = "Install the add-on";
  cache.Get(text, kFont, 40, FontStyle::Normal);
  for (auto _ : state) benchmark::DoNotOptimize(cache.Get(text, kFont, 40, FontStyle::Normal).texture);
}
BENCHMARK(BM_TextRasterHit);

// What a pop-in would cost if every scale step rendered the text again.
void BM_TextRasterMiss(benchmark::State& state) {
  TextTextureCache cache(Target().Renderer());
  const std::string text = "Install the add-on";
  int size = 20, n = 0;
  for (auto _ : state) {
    size = size >= 60 ? 20 : size + 1;
    benchmark::DoNotOptimize(cache.Get(text + std::to_string(n++), kFont, size, FontStyle::Normal).texture);
    cache.EndFrame();
  }
}
BENCHMARK(BM_TextRasterMiss)->Unit(benchmark::kMicrosecond);

// A page's texts: fifteen runs at five sizes, in the order a page draws them, the sizes taking
// turns. Argument 1: the first visit (no font opened yet); 0: a later one (the fonts opened before,
// the renderings gone).
void BM_TextPage(benchmark::State& state) {
  const int sizes[] = {58, 40, 31, 44, 37};
  const std::string words[] = {"Brankovar (Vellmoor)", "Versions", "Install", "Equipment from Brankovar",
                               "Установить дополнение"};
  for (auto _ : state) {
    if (state.range(0)) FontCache::Clear();
    TextTextureCache cache(Target().Renderer());
    for (int i = 0; i < 15; ++i)
      benchmark::DoNotOptimize(cache.Get(words[i % 5] + " " + std::to_string(i), kFont, sizes[i % 5], FontStyle::Normal).texture);
  }
}
BENCHMARK(BM_TextPage)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A button's shadow, fill and border masks at a 1080-pixel-wide screen's sizes: radius, blur.
void BM_ShapeMasks(benchmark::State& state) {
  int radius = static_cast<int>(state.range(0)), blur = static_cast<int>(state.range(1));
  for (auto _ : state) {
    ShapeMasks masks(Target().Renderer());
    benchmark::DoNotOptimize(masks.Get(ShapeMasks::Kind::Shadow, radius, blur).texture);
    benchmark::DoNotOptimize(masks.Get(ShapeMasks::Kind::Fill, radius).texture);
    benchmark::DoNotOptimize(masks.Get(ShapeMasks::Kind::Ring, radius, 4).texture);
  }
}
BENCHMARK(BM_ShapeMasks)->Args({24, 12})->Args({48, 32})->Args({96, 48})->Args({256, 64})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
