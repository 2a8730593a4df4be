// Decoding an add-on page's screenshot (1280x720, PNG and JPEG from the packaged assets) at full
// size and shrunk to the slots it is shown in: the page at 1080x1920 and at 540x960, and a card.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/gfx/ImageDecoder.h"

namespace {

const std::filesystem::path kAssets = ADDONCRATE_ASSETS;
const char* const kPictures[] = {"Assets/Наполнение/2/СКР/1.png", "Assets/Наполнение/1/СКР/1.jpg"};

void BM_DecodePicture(benchmark::State& state) {
  const auto file = kAssets / kPictures[state.range(0)];
  const int maxWidth = static_cast<int>(state.range(1)), maxHeight = static_cast<int>(state.range(2));
  size_t bytes = 0;
  for (auto _ : state) {
    auto texture = engine::DecodeImageFile(file, maxWidth, maxHeight);
    bytes = texture->Pixels().size();
    benchmark::DoNotOptimize(texture);
  }
  state.counters["kept_KiB"] = static_cast<double>(bytes) / 1024.0;
  state.SetLabel(std::string(state.range(0) == 0 ? "png " : "jpeg ") +
                 (maxWidth ? std::to_string(maxWidth) + "x" + std::to_string(maxHeight) : "full"));
}
BENCHMARK(BM_DecodePicture)
    ->ArgsProduct({{0, 1}, {0}, {0}})
    ->Args({0, 968, 584})->Args({1, 968, 584})
    ->Args({0, 484, 292})->Args({1, 484, 292})
    ->Args({0, 240, 240})->Args({1, 240, 240})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
