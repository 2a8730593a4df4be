// assetgen: writes the packaged assets folder of Addon Crate.
//   assetgen --out <assets dir> --content <content dir> --fonts <font dir> [--parts media|content|all]
#include <cstdio>
#include <exception>
#include <string>

#include "AssetGenerator.h"

int main(int argc, char** argv) {
  assetgen::AssetGenerator::Paths paths;
  assetgen::AssetGenerator::Parts parts;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "assetgen: error: %s needs a value\n", arg.c_str());
      return 2;
    }
    std::string value = argv[++i];
    if (arg == "--out") paths.output = value;
    else if (arg == "--content") paths.content = value;
    else if (arg == "--fonts") paths.fonts = value;
    else if (arg == "--parts" && (value == "media" || value == "content" || value == "all"))
      parts = {value != "content", value != "media"};
    else {
      std::fprintf(stderr, "assetgen: error: unknown option %s %s\n", arg.c_str(), value.c_str());
      return 2;
    }
  }
  if (paths.output.empty() || (parts.media && paths.fonts.empty()) || (parts.content && paths.content.empty())) {
    std::fprintf(stderr,
                 "usage: assetgen --out <assets dir> --content <content dir> --fonts <font dir> [--parts media|content|all]\n");
    return 2;
  }
  try {
    assetgen::AssetGenerator generator(paths, parts);
    generator.Run();
    uintmax_t total = 0;
    for (const auto& entry : generator.Output().Written()) total += entry.size;
    std::printf("assetgen: wrote %zu files (%.1f MB) to %s\n", generator.Output().Written().size(),
                static_cast<double>(total) / 1e6, generator.Output().Root().string().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: error: %s\n", e.what());
    return 1;
  }
  return 0;
}
