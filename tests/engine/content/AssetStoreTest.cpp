/*
 * Tests loading sprites by key: decoding on a worker thread, delivery on a later frame, sharing by
 * reference count, and failures. The fixture writes real image files into a temporary assets
 * folder and wraps the decoder to count its calls. A test requests a handle, pumps frames until it
 * is done, and then inspects the sprite, the count and the texture's lifetime. The store and the
 * worker are global objects, so work still queued has to be drained before a fixture goes away.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "TempAssets.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/content/AssetStore.h"
#include "engine/content/DecodeWorker.h"
#include "engine/gfx/ImageDecoder.h"

using namespace engine;
using content_test::PumpUntil;
using content_test::TempAssets;

namespace {

// A key outside ASCII, so the tests that use it also cover UTF-8 paths.
const std::string kIcon = "Assets/Наполнение/1/icon.png";

class AssetStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.WritePng(kIcon, 3, 2);
    // Counts decodes and remembers the thread they ran on.
    AssetStore::Main().SetDecoder([this](const std::filesystem::path& path) {
      decodeThread = std::this_thread::get_id();
      ++decodes;
      return DecodeImageFile(path);
    });
  }
  // The decoder set above captures this fixture, so the worker must be idle before its members are
  // destroyed.
  void TearDown() override { DecodeWorker::Main().Drain(); }

  // Pumps frames because a load finishes on the main thread. It works on a released handle too,
  // since IsDone still reports the load's end.
  bool Finish(const SpriteHandle& handle) {
    return PumpUntil(pump, [&] { return handle.IsDone(); });
  }

  FramePump pump;
  TempAssets assets;
  // Raised on the worker and read by the test thread, hence atomic.
  std::atomic<int> decodes{0};
  // A plain value, which is fine as long as it is read after the worker has been drained.
  std::thread::id decodeThread;
};

// The handle is copied into the coroutine frame, but out and error are references, so the caller's
// variables must live until the wait ends. A failure becomes text here and does not escape through
// the task.
Task<void> AwaitSprite(SpriteHandle handle, SpritePtr& out, std::string& error) {
  try {
    out = co_await handle.Task();
  } catch (const std::exception& e) {
    error = e.what();
  }
}

}  // namespace

TEST_F(AssetStoreTest, LoadsByCyrillicKeyOnTheWorkerAndCompletesOnAFrame) {
  auto& store = AssetStore::Main();
  SpriteHandle handle = store.LoadAssetAsync<Sprite>(kIcon);
  EXPECT_TRUE(handle.IsValid());
  EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);

  // After this the decode is finished, yet the handle must still be pending until a frame is
  // pumped.
  DecodeWorker::Main().Drain();
  EXPECT_FALSE(handle.IsDone()) << "completion is delivered on the main thread's next frame";
  ASSERT_TRUE(Finish(handle));

  EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_NE(decodeThread, std::this_thread::get_id());
  SpritePtr sprite = handle.Result();
  ASSERT_TRUE(sprite && sprite->texture);
  EXPECT_EQ(sprite->key, kIcon);
  EXPECT_EQ(sprite->rect, Rect(0, 0, 3, 2));
  EXPECT_EQ(sprite->pivot, Vec2(0.5f, 0.5f));
  EXPECT_EQ(sprite->pixelsPerUnit, 100.0f);
  // Pixel (2, 1) is written as (80, 40, 200, 253): RGBA byte order, alpha not premultiplied.
  const auto& px = sprite->texture->Pixels();
  // Row 1 of a picture 3 pixels wide, column 2, is pixel 5. At 4 bytes each it starts at byte 20.
  size_t at = (1 * 3 + 2) * 4;
  EXPECT_EQ(std::vector<uint8_t>(px.begin() + at, px.begin() + at + 4), (std::vector<uint8_t>{80, 40, 200, 253}));
}

// JPEG is lossy, so the size is compared and not exact pixel values.
TEST_F(AssetStoreTest, DecodesJpeg) {
  assets.WriteJpeg("Assets/Наполнение/1/СКР/1.jpg", 16, 8);
  SpriteHandle handle = AssetStore::Main().LoadAssetAsync<Sprite>("Assets/Наполнение/1/СКР/1.jpg");
  ASSERT_TRUE(Finish(handle));
  ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(handle.Result()->texture->Width(), 16);
  EXPECT_EQ(handle.Result()->texture->Height(), 8);
}

// Three loads cost one decode but take three references, whether they came before or after the
// picture landed.
TEST_F(AssetStoreTest, LoadsOfOneKeyShareOneTextureAndTheLastReleaseFreesIt) {
  auto& store = AssetStore::Main();
  SpriteHandle first = store.LoadAssetAsync<Sprite>(kIcon);
  SpriteHandle second = store.LoadAssetAsync<Sprite>(kIcon);
  ASSERT_TRUE(Finish(first));
  SpriteHandle third = store.LoadAssetAsync<Sprite>(kIcon);  // already loaded: done at once
  EXPECT_TRUE(third.IsDone());

  EXPECT_EQ(decodes, 1);
  EXPECT_EQ(store.ReferenceCount(kIcon), 3);
  EXPECT_EQ(first.Result()->texture, second.Result()->texture);
  EXPECT_EQ(first.Result()->texture, third.Result()->texture);
  // Held weakly, so the test's own variable cannot be what keeps the texture alive.
  std::weak_ptr<Texture> texture = first.Result()->texture;

  first.Release();
  SpriteHandle copyOfFirst = first;
  copyOfFirst.Release();  // a second release, through a copy, changes nothing
  // The handle, its copy and the store all refer to the same reference, so these three releases
  // together lower the count by one, from 3 to 2.
  store.Release(first);
  EXPECT_FALSE(first.IsValid());
  EXPECT_EQ(first.Result(), nullptr);
  EXPECT_EQ(store.ReferenceCount(kIcon), 2);

  second.Release();
  EXPECT_TRUE(store.IsLoaded(kIcon));
  third.Release();
  EXPECT_FALSE(store.IsLoaded(kIcon));
  EXPECT_EQ(store.ReferenceCount(kIcon), 0);
  EXPECT_TRUE(texture.expired()) << "nothing may keep the texture once every handle is released";

  SpriteHandle again = store.LoadAssetAsync<Sprite>(kIcon);
  ASSERT_TRUE(Finish(again));
  EXPECT_EQ(decodes, 2) << "a released asset is decoded anew";
}

// The size is part of what identifies a loaded picture. A 64 by 36 source is scaled to fit its
// slot: 32 by 32 halves it to 32 by 18, and 16 by 16 brings the width to 16.
TEST_F(AssetStoreTest, ASizedLoadShrinksThePictureAndSharesOnlyWithLoadsOfTheSameSize) {
  const std::string key = "Assets/Наполнение/1/СКР/1.png";
  assets.WritePng(key, 64, 36);
  auto& store = AssetStore::Main();
  SpriteHandle small = store.LoadAssetAsync<Sprite>(key, Vec2{32, 32});
  SpriteHandle sameSlot = store.LoadAssetAsync<Sprite>(key, Vec2{32.3f, 31.8f});  // the same whole pixels
  SpriteHandle otherSlot = store.LoadAssetAsync<Sprite>(key, Vec2{16, 16});
  SpriteHandle full = store.LoadAssetAsync<Sprite>(key);
  ASSERT_TRUE(Finish(small));
  // The full load was requested last. The test counts on the 16 by 16 one having landed by now as
  // well, since it reads that result without a wait of its own.
  ASSERT_TRUE(Finish(full));
  ASSERT_EQ(small.Status(), AsyncOperationStatus::Succeeded);

  SpritePtr shrunk = small.Result();
  EXPECT_EQ(shrunk->texture, sameSlot.Result()->texture);
  EXPECT_NE(shrunk->texture, otherSlot.Result()->texture);
  EXPECT_EQ(otherSlot.Result()->texture->Width(), 16);
  EXPECT_EQ(shrunk->texture->Width(), 32);  // the aspect kept
  EXPECT_EQ(shrunk->texture->Height(), 18);
  EXPECT_EQ(shrunk->rect, Rect(0, 0, 32, 18));
  EXPECT_EQ(shrunk->key, key);
  EXPECT_EQ(full.Result()->texture->Width(), 64);
  // One decode each for the 32, 16 and full sizes. The 32.3 by 31.8 request rounds to 32 by 32 and
  // adds none.
  EXPECT_EQ(decodes, 3);

  // Every size counts towards the key; the shrunk copy goes with its own last release.
  otherSlot.Release();
  // small, sameSlot and full still hold the key, which makes 3 references over 2 loaded pictures.
  EXPECT_EQ(store.ReferenceCount(key), 3);
  EXPECT_EQ(store.LoadedCount(), 2u);
  std::weak_ptr<Texture> gone = shrunk->texture;
  // This local pointer also owns the sprite, so it has to go before the weak pointer can expire.
  shrunk.reset();
  small.Release();
  sameSlot.Release();
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(store.ReferenceCount(key), 1);
  EXPECT_TRUE(store.IsLoaded(key));
  EXPECT_FALSE(store.IsLoaded("Assets/Наполнение/1/СКР/1"));  // a prefix is another key
  full.Release();
  EXPECT_EQ(store.LoadedCount(), 0u);
}

// Releasing early does not abort the load. The handle turns invalid at once, while the reference
// is held until the result arrives, so the count reads 1 and then 0.
TEST_F(AssetStoreTest, ReleaseBeforeCompletionTakesEffectWhenTheLoadLands) {
  auto& store = AssetStore::Main();
  SpriteHandle handle = store.LoadAssetAsync<Sprite>(kIcon);
  SpritePtr awaited;
  std::string error;
  Task<void> waiter = AwaitSprite(handle, awaited, error);
  handle.Release();
  handle.Release();
  EXPECT_FALSE(handle.IsValid());
  EXPECT_EQ(store.ReferenceCount(kIcon), 1) << "still loading";

  ASSERT_TRUE(Finish(handle));
  EXPECT_TRUE(waiter.IsCompleted());
  // The waiter's own pointer keeps the sprite alive even though the store no longer lists the key.
  EXPECT_TRUE(awaited) << "a waiter from before the release still gets the sprite: " << error;
  EXPECT_EQ(store.ReferenceCount(kIcon), 0);
  EXPECT_FALSE(store.IsLoaded(kIcon));
}

TEST_F(AssetStoreTest, FailuresNameTheKey) {
  assets.Write("Assets/broken.png", "this is not a picture");
  // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here. If
  // the worker waited on it, the cases after it would hang as well.
  ASSERT_EQ(::mkfifo((assets.Root() / "Assets" / "pipe.png").c_str(), 0644), 0);
  struct Case {
    std::string key;
    const char* why;
  };
  const Case cases[] = {
      {"Assets/Наполнение/9/icon.png", "missing file"},
      {"Assets/broken.png", "undecodable"},
      {"Assets/pipe.png", "a FIFO, which must not stall the worker"},
      {"../outside.png", "leaves the assets folder"},
      {"/etc/hostname", "absolute"},
      {"", "empty"},
  };
  auto& store = AssetStore::Main();
  // Bad keys do not throw from the load call. They give a handle that ends as Failed, and the
  // exception reaches whoever awaits it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    SpriteHandle handle = store.LoadAssetAsync<Sprite>(c.key);
    SpritePtr awaited;
    std::string error;
    Task<void> waiter = AwaitSprite(handle, awaited, error);
    ASSERT_TRUE(Finish(handle));
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(handle.Result(), nullptr);
    ASSERT_TRUE(waiter.IsCompleted());
    // The message must hold the key in double quotes, so a log reader can tell which asset failed.
    EXPECT_NE(error.find("\"" + c.key + "\""), std::string::npos) << error;
    EXPECT_EQ(store.ReferenceCount(c.key), 0);
    // A failed load holds no reference, so releasing its handle, even twice, must be harmless.
    handle.Release();
    handle.Release();
  }
}

// A failure is not remembered. The file appears between the two loads, and the second one has to
// go back to the disk to find it.
TEST_F(AssetStoreTest, AFailedKeyIsTriedAgainOnTheNextLoad) {
  const std::string key = "Assets/Наполнение/2/icon.png";
  auto& store = AssetStore::Main();
  SpriteHandle missing = store.LoadAssetAsync<Sprite>(key);
  ASSERT_TRUE(Finish(missing));
  ASSERT_EQ(missing.Status(), AsyncOperationStatus::Failed);

  assets.WritePng(key, 4, 4);
  SpriteHandle present = store.LoadAssetAsync<Sprite>(key);
  ASSERT_TRUE(Finish(present));
  EXPECT_EQ(present.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AssetStoreTest, KeysAreComparedByteForByte) {
  // "й" written precomposed (U+0439) and decomposed (U+0438 U+0306) are different keys and files.
  const std::string precomposed = "Assets/\xD0\xB9.png";
  const std::string decomposed = "Assets/\xD0\xB8\xCC\x86.png";
  assets.WritePng(precomposed, 2, 2);
  auto& store = AssetStore::Main();
  SpriteHandle a = store.LoadAssetAsync<Sprite>(precomposed);
  // No file is written under this spelling, so its failure shows that the store does not normalise
  // the two forms into one.
  SpriteHandle b = store.LoadAssetAsync<Sprite>(decomposed);
  ASSERT_TRUE(Finish(a));
  ASSERT_TRUE(Finish(b));
  EXPECT_EQ(a.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(b.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AssetStoreTest, ResetDropsLoadsStillOnTheirWay) {
  auto& store = AssetStore::Main();
  SpriteHandle handle = store.LoadAssetAsync<Sprite>(kIcon);
  store.Reset();
  // Lets the decode finish after the reset, so the frames that follow would deliver its result if
  // the store still wanted it.
  DecodeWorker::Main().Drain();
  pump.Frames(2);
  // A handle from before a reset stays pending for good, so code that waits for it needs another
  // way out, such as a cancellation token.
  EXPECT_FALSE(handle.IsDone());
  EXPECT_EQ(store.ReferenceCount(kIcon), 0);
  handle.Release();  // harmless on a load the store has forgotten
}

// A picture's waiter under its owner's token, the store reset before the decode lands, the run
// torn down: the load's state must go with its last owner even though it never completed.
TEST_F(AssetStoreTest, ALoadTheStoreForgotIsFreedWithItsWaiters) {
  auto& store = AssetStore::Main();
  std::weak_ptr<detail::TaskStateBase> completion;
  {
    CancellationTokenSource owner;  // never cancelled: its object was not destroyed
    SpriteHandle handle = store.LoadAssetAsync<Sprite>(kIcon);
    // The weak pointer watches the load's completion state without becoming one of its owners.
    completion = handle.Task().State();
    // The suspended coroutine keeps its own copies of the handle and the token, so it still owns
    // the load after this block ends.
    [](SpriteHandle handle, CancellationToken token) -> Task<void> {
      try {
        co_await WithCancellation(handle.Task(), token);
      } catch (const std::exception&) {
      }
    }(handle, owner.Token());
    store.Reset();
  }
  DecodeWorker::Main().Drain();
  pump.Frames(2);
  // Frees the waiter's frame and with it the last handle. Without this step the completion state
  // would still be alive below.
  DestroySuspendedCoroutines();
  EXPECT_TRUE(completion.expired());
}
