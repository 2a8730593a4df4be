#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "engine/gfx/PngWriter.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/TempFiles.h"

namespace engine {
namespace {

SpritePtr Gradient(int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x * 255 / w);
      p[1] = static_cast<uint8_t>(y * 255 / h);
      p[2] = 90;
      p[3] = static_cast<uint8_t>(128 + x % 128);
    }
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>(w, h, std::move(rgba));
  sprite->rect = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
  return sprite;
}

std::vector<uint8_t> Bytes(SDL_Surface* s) {
  std::vector<uint8_t> out;
  for (int y = 0; y < s->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    out.insert(out.end(), row, row + s->w * 4);
  }
  return out;
}

// A 300x200 screen (canvas 150x100 units) with the kinds of thing the app draws: a picture, rounded
// panels with border and shadow, text, and a clipped strip whose items lie partly outside its clip
// and partly off the screen.
class RedrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Set(300, 200, Rect(0, 0, 300, 200));
    root = GameObject::Create("RootCanvas");
    root->AddComponent<ui::Canvas>();
    auto* scaler = root->AddComponent<ui::CanvasScaler>();
    scaler->referenceResolution = {150, 100};
    scaler->Handle();
    Item("background", root, {0, 0}, {150, 100})->color = Color(0.2f, 0.3f, 0.4f);
    Item("picture", root, {5, 5}, {60, 40})->SetSprite(Gradient(64, 32));
    panel = Item("panel", root, {70, 10}, {70, 40});
    panel->color = Color(1, 1, 1, 0.8f);
    panel->cornerRadius = 8;
    panel->outlineWidth = 2;
    panel->outlineColor = Color(0, 0, 0);
    panel->shadowSoftness = 4;
    GameObject* label = GameObject::Create("label", &panel->gameObject());
    label->Transform().StretchToParent();
    auto* text = label->AddComponent<ui::Text>();
    text->fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    text->fontSize = 12;
    text->color = Color(0, 0, 0);
    text->SetText("Redraw");
    strip = GameObject::Create("strip", root);
    Place(strip, {0, 60}, {150, 30});
    strip->AddComponent<ui::RectMask2D>();
    for (int i = 0; i < 6; ++i) {
      ui::Image* card = Item("card", strip, {static_cast<float>(-50 + i * 45), 2}, {40, 26});
      card->SetSprite(Gradient(16 + i, 16));
    }
    offscreen = Item("offscreen", root, {400, 10}, {40, 40});
    offscreen->SetSprite(Gradient(8, 8));
  }

  void Place(GameObject* o, Vec2 position, Vec2 size) {
    auto& t = o->Transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    t.anchoredPosition = position;
    t.sizeDelta = size;
  }
  ui::Image* Item(const char* name, GameObject* parent, Vec2 position, Vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    Place(o, position, size);
    return o->AddComponent<ui::Image>();
  }
  // Where two frames differ, as "n pixels in [x0,y0 .. x1,y1]", or "" when they are the same.
  static std::string Difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width) {
    int count = 0, x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
      if (std::memcmp(&a[i], &b[i], 4) == 0) continue;
      int x = static_cast<int>(i / 4) % width, y = static_cast<int>(i / 4) / width;
      ++count, x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    if (count == 0 && a.size() == b.size()) return "";
    return std::to_string(count) + " pixels in [" + std::to_string(x0) + "," + std::to_string(y0) + " .. " +
           std::to_string(x1) + "," + std::to_string(y1) + "]";
  }
  std::vector<uint8_t> Pixels(SceneRenderer& r) {
    SDL_Surface* s = r.Target().ReadPixels();
    std::vector<uint8_t> out = Bytes(s);
    SDL_FreeSurface(s);
    return out;
  }
  static std::unique_ptr<SceneRenderer> MakeRenderer() {
    return std::make_unique<SceneRenderer>(std::make_unique<SoftwareRenderTarget>(300, 200));
  }

  FramePump pump;
  GameObject* root = nullptr;
  GameObject* strip = nullptr;
  ui::Image* panel = nullptr;
  ui::Image* offscreen = nullptr;
};

TEST_F(RedrawTest, ASkippableFrameIsSkippedAndAnyChangeIsDrawn) {
  pump.Frame();
  auto r = MakeRenderer();
  EXPECT_TRUE(r->RenderIfChanged(false));  // nothing on screen yet
  EXPECT_FALSE(r->RenderIfChanged(false));
  pump.Frame();
  EXPECT_FALSE(r->RenderIfChanged(false));  // a frame that changed nothing
  EXPECT_TRUE(r->RenderIfChanged(true));    // the window lost its pixels

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"colour", [&] { panel->color = Color(1, 0, 0, 0.8f); }},
      {"position", [&] { panel->gameObject().Transform().anchoredPosition = {71, 10}; }},
      {"text", [&] { panel->gameObject().GetComponentInChildren<ui::Text>()->SetText("Redrawn"); }},
      {"sprite", [&] { root->FindChild("picture")->GetComponent<ui::Image>()->SetSprite(Gradient(64, 32)); }},
      {"hidden", [&] { strip->SetActive(false); }},
      {"clear colour", [&] { r->clearColor = Color(0, 1, 0); }},
  };
  for (const Change& change : changes) {
    change.apply();
    pump.Frame();
    EXPECT_TRUE(r->RenderIfChanged(false)) << change.what;
    EXPECT_FALSE(r->RenderIfChanged(false)) << change.what;
  }
}

TEST_F(RedrawTest, DrawingThroughTheChangeCheckGivesTheSamePixelsAsDrawingDirectly) {
  pump.Frame();
  auto direct = MakeRenderer(), checked = MakeRenderer();
  for (float shift : {0.0f, 17.5f, -33.0f}) {
    strip->Transform().anchoredPosition = {shift, 60};
    pump.Frame();
    direct->Render();
    ASSERT_TRUE(checked->RenderIfChanged(false));
    EXPECT_EQ(Difference(Pixels(*direct), Pixels(*checked), 300), "") << "strip at " << shift;
  }
}

// Each change is drawn into a target that keeps the frames before it, redrawing only what changed,
// and compared with the same scene drawn whole into a fresh one.
TEST_F(RedrawTest, DrawingOnlyTheChangedPartsGivesTheSamePixelsAsDrawingWhole) {
  GameObject* counter = GameObject::Create("counter", root);
  Place(counter, {100, 70}, {40, 14});
  auto* number = counter->AddComponent<ui::Text>();
  number->fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  number->fontSize = 10;
  number->SetText("41%");
  // A rounded badge in the band above the strip, where nothing stretched lies near.
  ui::Image* badge = Item("badge", root, {10, 91}, {30, 7});
  badge->color = Color(0.9f, 0.6f, 0.1f);
  badge->cornerRadius = 3;
  auto* fade = badge->gameObject().AddComponent<ui::CanvasGroup>();
  auto* panelFade = panel->gameObject().AddComponent<ui::CanvasGroup>();
  pump.Frame();
  auto kept = MakeRenderer();
  ASSERT_TRUE(kept->RenderIfChanged(false));

  // Small changes must not draw the screen whole; a change beside a stretched picture may (the
  // software renderer's clip is not exact for stretched copies, so their boxes take them whole).
  enum Expect { Part, Either, Whole };
  struct Change {
    const char* what;
    std::function<void()> apply;
    Expect drawn;
  };
  const Change changes[] = {
      {"a counting number", [&] { number->SetText("42%"); }, Part},
      {"to a longer number", [&] { number->SetText("100%"); }, Part},
      {"a moved badge", [&] { badge->gameObject().Transform().anchoredPosition = {13.5f, 92}; }, Part},
      {"a fade", [&] { fade->SetAlpha(0.45f); }, Part},
      {"faded out", [&] { fade->SetAlpha(0.0f); }, Part},
      {"back in, and the number", [&] { fade->SetAlpha(1.0f), number->SetText("7%"); }, Part},
      {"a moved panel", [&] { panel->gameObject().Transform().anchoredPosition = {66.5f, 13}; }, Either},
      {"the panel fades", [&] { panelFade->SetAlpha(0.3f); }, Either},
      {"a scrolled strip", [&] { strip->Transform().anchoredPosition = {-12.25f, 60}; }, Part},
      {"a picture moved under the panel", [&] { root->FindChild("picture")->Transform().anchoredPosition = {40, 20}; }, Either},
      {"a card leaves the strip", [&] { strip->Transform().GetChild(2)->gameObject().SetActive(false); }, Part},
      {"a colour under everything", [&] { root->FindChild("background")->GetComponent<ui::Image>()->color = Color(0.3f, 0.2f, 0.1f); }, Whole},
  };
  for (const Change& change : changes) {
    change.apply();
    pump.Frame();
    ASSERT_TRUE(kept->RenderIfChanged(false)) << change.what;
    int64_t area = 0;
    for (const PixelBox& box : kept->LastDamage()) area += box.Area();
    if (change.drawn == Part) {
      EXPECT_LT(area, 300 * 200 / 2) << change.what;
    } else if (change.drawn == Whole) {
      EXPECT_EQ(area, 300 * 200) << change.what;
    }
    auto whole = MakeRenderer();
    whole->Render();
    EXPECT_EQ(Difference(Pixels(*whole), Pixels(*kept), 300), "") << change.what;
  }
  // The window lost its pixels: drawn whole again.
  ASSERT_TRUE(kept->RenderIfChanged(true));
  ASSERT_EQ(kept->LastDamage().size(), 1u);
  EXPECT_EQ(kept->LastDamage()[0].Area(), 300 * 200);
}

// A target like a window that shows only what each present names (a back buffer shown in parts):
// what it shows must follow every frame, whether drawn in parts, whole, for a screenshot, or the
// first frame before the scene.
class PartlyShownTarget : public SoftwareRenderTarget {
 public:
  PartlyShownTarget(int width, int height) : SoftwareRenderTarget(width, height) {
    shown.assign(static_cast<size_t>(width) * height, 0xFFFF00FFu);  // nothing shown yet
  }
  void Present(const std::vector<PixelBox>& changed) override {
    SDL_Surface* s = Surface();
    for (const PixelBox& box : changed)
      for (int y = std::max(box.y0, 0); y < std::min(box.y1, Height()); ++y) {
        const auto* row = static_cast<const uint32_t*>(s->pixels) + static_cast<size_t>(y) * (s->pitch / 4);
        int x0 = std::max(box.x0, 0), x1 = std::min(box.x1, Width());
        if (x1 > x0) std::memcpy(&shown[static_cast<size_t>(y) * Width() + x0], row + x0, static_cast<size_t>(x1 - x0) * 4);
      }
  }
  // What the window shows, as the bytes of the drawn surface's layout.
  std::vector<uint8_t> Shown() const {
    std::vector<uint8_t> out(shown.size() * 4);
    std::memcpy(out.data(), shown.data(), out.size());
    return out;
  }
  std::vector<uint32_t> shown;
};

TEST_F(RedrawTest, AWindowShowingOnlyWhatEachPresentNamesShowsEveryFrameWhole) {
  auto target = std::make_unique<PartlyShownTarget>(300, 200);
  PartlyShownTarget& window = *target;
  SceneRenderer r(std::move(target));
  auto drawn = [&] {
    SDL_Surface* s = r.Target().ReadPixels();  // RGBA; the shown pixels are the surface's own layout
    SDL_Surface* native = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<uint8_t> out = Bytes(native);
    SDL_FreeSurface(native);
    SDL_FreeSurface(s);
    return out;
  };
  // The background before the scene is built, as the window's first frame.
  r.Painter().BeginFrame(r.clearColor);
  r.Present();
  EXPECT_EQ(Difference(drawn(), window.Shown(), 300), "") << "the first frame";
  pump.Frame();
  auto* number = GameObject::Create("counter", root)->AddComponent<ui::Text>();
  Place(&number->gameObject(), {100, 70}, {40, 14});
  number->fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  number->fontSize = 10;
  ui::Image* badge = Item("badge", root, {10, 91}, {30, 7});
  badge->cornerRadius = 3;
  const struct {
    const char* what;
    std::function<void()> apply;
    bool screenshot;  // drawn whole for a picture between two presented frames
  } steps[] = {
      {"the scene's first frame", [&] { number->SetText("1%"); }, false},
      {"a counting number", [&] { number->SetText("2%"); }, false},
      {"a scrolled strip", [&] { strip->Transform().anchoredPosition = {-12.25f, 60}; }, false},
      {"after a screenshot", [&] { number->SetText("3%"); }, true},
      {"a moved panel", [&] { panel->gameObject().Transform().anchoredPosition = {66.5f, 13}; }, false},
      {"the number again", [&] { number->SetText("40%"); }, false},
      {"two changes far apart", [&] { number->SetText("41%"), badge->color = Color(0.9f, 0.6f, 0.1f); }, false},
  };
  for (const auto& step : steps) {
    step.apply();
    pump.Frame();
    if (step.screenshot) {
      r.Render();
      number->SetText("4%");
      pump.Frame();
    }
    ASSERT_TRUE(r.RenderIfChanged(false)) << step.what;
    r.Present();
    EXPECT_EQ(Difference(drawn(), window.Shown(), 300), "") << step.what;
  }
}

// The strip as a scroll view that fades its ends: the recorded frame keeps the fade, and a frame in
// which only a band changed (the content's end comes into view) is drawn.
TEST_F(RedrawTest, AFadingScrollViewDrawsTheSameThroughTheChangeCheckAndEveryChangeOfItsFade) {
  strip->GetComponent<ui::RectMask2D>()->edgeFade = 12;
  GameObject* content = GameObject::Create("content", strip);
  Place(content, {-50, 0}, {270, 30});  // the cards' extent
  auto* scroll = strip->AddComponent<ui::ScrollRect>();
  scroll->vertical = false;
  scroll->content = content;
  pump.Frame();
  auto direct = MakeRenderer(), checked = MakeRenderer();
  for (float shift : {0.0f, 45.0f, 47.5f}) {
    content->Transform().anchoredPosition = {-50 + shift, 0};
    pump.Frame();
    direct->Render();
    ASSERT_TRUE(checked->RenderIfChanged(false)) << "content at " << shift;
    EXPECT_TRUE(Pixels(*direct) == Pixels(*checked)) << "content at " << shift;
  }
}

TEST_F(RedrawTest, PicturesOutsideTheScreenOrTheirClipAreNeverUploaded) {
  pump.Frame();
  auto r = MakeRenderer();
  r->Render();
  // The picture, and the four cards that meet the strip; the card left of the strip and the one
  // past the screen's right edge stay without a texture, as does the item beside the screen.
  EXPECT_EQ(r->Painter().Sprites().Count(), 1u + 4u);
  EXPECT_GE(r->Painter().Culled(), 3);
  offscreen->gameObject().Transform().anchoredPosition = {100, 10};
  pump.Frame();
  r->Render();
  EXPECT_EQ(r->Painter().Sprites().Count(), 1u + 4u + 1u);

  // Out of view for long enough, its copy goes; back in view, it is made again.
  offscreen->gameObject().Transform().anchoredPosition = {400, 10};
  pump.Frame();
  for (uint64_t i = 0; i <= SpriteTextureCache::kKeepFrames; ++i) r->Render();
  EXPECT_EQ(r->Painter().Sprites().Count(), 1u + 4u);
  offscreen->gameObject().Transform().anchoredPosition = {100, 10};
  pump.Frame();
  r->Render();
  EXPECT_EQ(r->Painter().Sprites().Count(), 1u + 4u + 1u);
}

TEST_F(RedrawTest, APictureThatCanBeDecodedAgainKeepsOnlyTheRenderersCopy) {
  const TexturePtr texture = offscreen->GetSprite()->texture;
  const std::vector<uint8_t> original = texture->Pixels();
  int remakes = 0;
  texture->SetRemake([&] {
    ++remakes;
    return std::make_shared<Texture>(texture->Width(), texture->Height(), original);
  });
  offscreen->gameObject().Transform().anchoredPosition = {100, 10};
  pump.Frame();
  auto r = MakeRenderer();
  r->Render();
  EXPECT_FALSE(texture->PixelsResident()) << "uploaded: the renderer's copy is enough";

  // Out of view for longer than unseen copies are kept: this one is the only copy, so it stays and
  // coming back decodes nothing.
  offscreen->gameObject().Transform().anchoredPosition = {400, 10};
  pump.Frame();
  for (uint64_t i = 0; i <= SpriteTextureCache::kKeepFrames; ++i) r->Render();
  EXPECT_EQ(r->Painter().Sprites().Count(), 1u + 4u + 1u);
  offscreen->gameObject().Transform().anchoredPosition = {100, 10};
  pump.Frame();
  r->Render();
  EXPECT_EQ(remakes, 0);

  // Whoever asks for the pixels later gets the same ones, decoded again; a copy shares them.
  EXPECT_EQ(texture->Copy()->Pixels(), original);
  EXPECT_EQ(texture->Pixels(), original);
  EXPECT_EQ(remakes, 1);

  // A source that went away gives blank pixels of the promised size, never a buffer of another.
  texture->SetRemake([] { return std::make_shared<Texture>(1, 1, std::vector<uint8_t>(4, 255)); });
  ASSERT_TRUE(texture->ReleasePixels());
  EXPECT_EQ(texture->Pixels(), std::vector<uint8_t>(original.size(), 0));
  texture->SetRemake(nullptr);
  EXPECT_FALSE(texture->ReleasePixels()) << "pixels that cannot be made again are kept";
}

TEST_F(RedrawTest, TheCopyOfAPictureThatIsGoneIsFreedBeforeTheNextFrameDraws) {
  auto r = MakeRenderer();
  auto& cache = r->Painter().Sprites();
  auto picture = std::make_shared<Texture>(2, 2, std::vector<uint8_t>(16, 200));
  auto kept = std::make_shared<Texture>(2, 2, std::vector<uint8_t>(16, 100));
  ASSERT_NE(cache.Get(picture), nullptr);
  ASSERT_NE(cache.Get(kept), nullptr);
  picture.reset();  // its page closed between two frames
  cache.DropOrphans();
  EXPECT_EQ(cache.Count(), 1u) << "the next page's pictures must not be made beside the last page's";
}

TEST(PngWriterTest, WritesBothByteOrdersLosslessly) {
  testsupport::TempDir dir;
  const int w = 37, h = 11, pitch = w * 4 + 12;  // rows padded, as surfaces' may be
  std::vector<uint8_t> rgba(static_cast<size_t>(pitch) * h, 0xEE);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[static_cast<size_t>(y) * pitch + x * 4];
      p[0] = static_cast<uint8_t>(x * 7), p[1] = static_cast<uint8_t>(y * 23), p[2] = static_cast<uint8_t>(x ^ y);
      p[3] = static_cast<uint8_t>(255 - x);
    }
  std::vector<uint8_t> bgra = rgba;
  for (size_t i = 0; i + 3 < bgra.size(); i += 4) std::swap(bgra[i], bgra[i + 2]);
  for (auto [name, pixels, order] : {std::tuple{"rgba.png", &rgba, PngWriter::ByteOrder::Rgba},
                                     std::tuple{"bgra.png", &bgra, PngWriter::ByteOrder::Bgra}}) {
    std::string error;
    ASSERT_TRUE(PngWriter::Write(dir.Path() / name, pixels->data(), w, h, pitch, order, error)) << error;
    SDL_Surface* loaded = IMG_Load((dir.Path() / name).c_str());
    ASSERT_NE(loaded, nullptr) << name;
    SDL_Surface* read = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(read->w, w);
    ASSERT_EQ(read->h, h);
    for (int y = 0; y < h; ++y)
      EXPECT_EQ(std::memcmp(static_cast<uint8_t*>(read->pixels) + y * read->pitch, &rgba[static_cast<size_t>(y) * pitch], w * 4), 0)
          << name << " row " << y;
    SDL_FreeSurface(read);
  }
}

TEST(PngWriterTest, AFailedWriteSaysWhyAndLeavesNoFile) {
  testsupport::TempDir dir;
  std::vector<uint8_t> pixels(4 * 4 * 4, 200);
  struct Case {
    std::filesystem::path path;
    const char* reason;
  };
  testsupport::WriteFile(dir.Path() / "plain-file", "x");
  const Case cases[] = {
      {dir.Path() / "missing" / "shot.png", "No such file"},
      {dir.Path() / "plain-file" / "shot.png", "Not a directory"},
      {"/dev/full", "No space left"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(PngWriter::Write(c.path, pixels.data(), 4, 4, 16, PngWriter::ByteOrder::Rgba, error)) << c.path;
    EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(PngWriter::Write(dir.Path() / "empty.png", nullptr, 0, 0, 0, PngWriter::ByteOrder::Rgba, error));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "empty.png"));
}

}  // namespace
}  // namespace engine
