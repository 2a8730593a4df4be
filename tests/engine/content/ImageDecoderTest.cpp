#include <gtest/gtest.h>

#include <fstream>

#include "TempAssets.h"
#include "engine/core/Paths.h"
#include "engine/gfx/ImageDecoder.h"
#include "engine/gfx/ImageScaler.h"

using namespace engine;
using content_test::TempAssets;

TEST(ImageDecoderTest, ASizedDecodeGivesTheSamePixelsAsShrinkingTheFullPicture) {
  TempAssets assets;
  assets.WritePng("a.png", 40, 30);   // decoded with alpha
  assets.WriteJpeg("b.jpg", 40, 30);  // decoded as three channels
  for (const char* name : {"a.png", "b.jpg"}) {
    auto file = Paths::AssetsDir() / name;
    auto full = DecodeImageFile(file);
    ASSERT_EQ(full->Width(), 40) << name;
    auto shrunk = DecodeImageFile(file, 16, 16);
    ASSERT_EQ(shrunk->Width(), 16) << name;
    ASSERT_EQ(shrunk->Height(), 12) << name;
    EXPECT_EQ(shrunk->Pixels(), DownscaleToFit(full, 16, 16)->Pixels()) << name;
    EXPECT_EQ(DecodeImageFile(file, 100, 100)->Pixels(), full->Pixels()) << name << ": never enlarged";
  }
}

TEST(ImageDecoderTest, UnreadableOrUndecodableFilesNameThePath) {
  TempAssets assets;
  auto broken = Paths::AssetsDir() / "broken.png";
  std::ofstream(broken) << "not a picture";
  auto empty = Paths::AssetsDir() / "empty.png";
  std::ofstream{empty};
  // A real picture cut short: its header reads, its rows do not.
  assets.WritePng("cut.png", 300, 200);
  auto cut = Paths::AssetsDir() / "cut.png";
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
  for (const auto& file : {broken, empty, cut, Paths::AssetsDir() / "missing.png"}) {
    try {
      DecodeImageFile(file, 8, 8);
      ADD_FAILURE() << file << " decoded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
  }
}
