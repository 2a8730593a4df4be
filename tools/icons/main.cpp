// appicons writes the app's logo as the desktop's icon theme files:
//   appicons --out <dir> --id <desktop id>
// makes <dir>/hicolor/<N>x<N>/apps/<id>.png for every size the menus and docks ask for.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "ImageCodec.h"
#include "LogoPainter.h"

namespace {

constexpr int kSizes[] = {48, 64, 128, 256, 512};
// Drawn this many times larger, then averaged down: smooth edges at every size.
constexpr int kOversample = 4;

assetgen::Image AtSize(const assetgen::Image& logo, int size) {
  if (size == logo.Width()) return logo;
  assetgen::Image large(size * kOversample, size * kOversample);
  large.DrawSmooth(logo, 0, 0, large.Width(), large.Height());
  return large.Downsampled(kOversample);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out;
  std::string id;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string arg = argv[i];
    if (arg == "--out") out = argv[i + 1];
    else if (arg == "--id") id = argv[i + 1];
  }
  if (out.empty() || id.empty()) {
    std::fprintf(stderr, "usage: appicons --out <dir> --id <desktop id>\n");
    return 2;
  }
  try {
    assetgen::Image logo = assetgen::LogoPainter::Paint();
    for (int size : kSizes) {
      std::string side = std::to_string(size);
      std::filesystem::path dir = out / "hicolor" / (side + "x" + side) / "apps";
      std::filesystem::create_directories(dir);
      auto png = assetgen::ImageCodec::EncodePng(AtSize(logo, size));
      std::ofstream file(dir / (id + ".png"), std::ios::binary);
      file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
      if (!file) throw std::runtime_error("cannot write " + (dir / (id + ".png")).string());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "appicons: %s\n", e.what());
    return 1;
  }
  return 0;
}
