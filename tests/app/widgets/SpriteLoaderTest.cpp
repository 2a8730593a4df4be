#include <gtest/gtest.h>

#include "app/widgets/SpriteLoader.h"
#include "engine/async/CancellationToken.h"
#include "engine/content/DecodeWorker.h"
#include "engine/runtime/FramePump.h"
#include "support/TempAssets.h"

using testsupport::PumpUntil;
using testsupport::TempAssets;

// A picture file becomes a sprite over the whole picture, centred, at 100 pixels a unit; the
// archive form of the address reads the same file; a bad file or a cancelled load fails its task.
TEST(SpriteLoaderTest, MakesACentredSpriteOfTheWholePictureAndFailsOnBadFilesAndCancellation) {
  engine::FramePump pump;
  TempAssets assets;
  assets.WritePng("pictures/wide.png", 7, 3);
  assets.Write("pictures/broken.png", "not a picture");
  const std::string wide = (assets.Root() / "pictures" / "wide.png").string();

  for (const std::string& address : {wide, "jar:file://" + wide}) {
    SCOPED_TRACE(address);
    auto load = app::SpriteLoader::LoadSpriteFromFile(address, {});
    ASSERT_TRUE(PumpUntil(pump, [&] { return load.IsCompleted(); }));
    ASSERT_TRUE(load.IsSucceeded());
    auto sprite = load.Result();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->texture->Width(), 7);
    EXPECT_EQ(sprite->texture->Height(), 3);
    EXPECT_EQ(sprite->rect, engine::Rect(0, 0, 7, 3));
    EXPECT_EQ(sprite->pivot, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->pixelsPerUnit, 100.0f);
  }

  for (const char* bad : {"pictures/broken.png", "pictures/missing.png"}) {
    SCOPED_TRACE(bad);
    const std::string path = (assets.Root() / bad).string();
    auto load = app::SpriteLoader::LoadSpriteFromFile(path, {});
    ASSERT_TRUE(PumpUntil(pump, [&] { return load.IsCompleted(); }));
    ASSERT_TRUE(load.IsFaulted());
    try {
      load.Result();
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }

  engine::CancellationTokenSource cancel;
  auto cancelled = app::SpriteLoader::LoadSpriteFromFile(wide, cancel.Token());
  cancel.Cancel();
  ASSERT_TRUE(PumpUntil(pump, [&] { return cancelled.IsCompleted(); }));
  EXPECT_TRUE(cancelled.IsCanceled());
  engine::DecodeWorker::Main().Drain();
  pump.Frame();  // the decode that lands afterwards finds nobody waiting
}
