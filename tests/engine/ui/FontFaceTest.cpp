#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/text/FontCache.h"
#include "engine/text/FontFile.h"
#include "tests/support/TempFiles.h"
#include "tests/support/UiFixture.h"

using namespace engine;

namespace {

// The pixels of a rendered run, row by row without the padding, with its size in front.
std::vector<uint8_t> Rendered(TTF_Font* font, const std::string& text) {
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return {};
  std::vector<uint8_t> pixels = {static_cast<uint8_t>(surface->w), static_cast<uint8_t>(surface->w >> 8),
                                 static_cast<uint8_t>(surface->h)};
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    pixels.insert(pixels.end(), row, row + surface->w * 4);
  }
  SDL_FreeSurface(surface);
  return pixels;
}

// The sizes of one file share one opened face that is set to each size as it is used. Whatever size
// it was at before, a font measures and draws exactly what a face opened at its own size does:
// stale glyphs, metrics or shaping advances from the previous size would show here.
TEST(FontFaceSharing, InterleavedSizesMeasureAndDrawAsAFaceOpenedAtThatSize) {
  FontCache::Clear();
  struct Use {
    int size;
    FontStyle style;
  };
  const std::vector<Use> uses = {{16, FontStyle::Normal}, {47, FontStyle::Normal}, {31, FontStyle::Italic},
                                 {47, FontStyle::Normal}, {16, FontStyle::Normal}, {58, FontStyle::Normal},
                                 {31, FontStyle::Italic}, {58, FontStyle::Italic}, {16, FontStyle::Normal}};
  const std::vector<std::string> texts = {"AVAWAY To Wa.", "Установить дополнение", "Wähle ein Add-on"};
  for (const Use& use : uses) {
    SCOPED_TRACE(std::to_string(use.size) + " px, style " + std::to_string(static_cast<int>(use.style)));
    FontPtr font = FontCache::Get(uitest::kFont, use.size, use.style);
    ASSERT_NE(font, nullptr);
    TTF_Font* alone = TTF_OpenFont(uitest::kFont, use.size);
    ASSERT_NE(alone, nullptr) << TTF_GetError();
    TTF_SetFontStyle(alone, static_cast<int>(use.style));
    EXPECT_EQ(font->Height(), TTF_FontHeight(alone));
    EXPECT_EQ(font->Ascent(), TTF_FontAscent(alone));
    EXPECT_EQ(font->LineSkip(), TTF_FontLineSkip(alone));
    for (const std::string& text : texts) {
      int w = 0, h = 0;
      TTF_SizeUTF8(alone, text.c_str(), &w, &h);
      EXPECT_EQ(font->MeasureWidth(text), w) << text;
      std::vector<uint8_t> expected = Rendered(alone, text);
      ASSERT_FALSE(expected.empty());
      EXPECT_TRUE(Rendered(font->Sized(), text) == expected) << text;
    }
    TTF_CloseFont(alone);
  }
  FontPtr small = FontCache::Get(uitest::kFont, 16), large = FontCache::Get(uitest::kFont, 58);
  EXPECT_GT(large->Height(), 3 * small->Height());
  EXPECT_GT(large->MeasureWidth(texts[0]), 3 * small->MeasureWidth(texts[0]));
  // One opened face per file and style, however many sizes.
  EXPECT_EQ(small->Face(), large->Face());
  EXPECT_EQ(small->Face(), FontCache::Get(uitest::kFont, 31)->Face());
  EXPECT_NE(small->Face(), FontCache::Get(uitest::kFont, 31, FontStyle::Italic)->Face());
  EXPECT_NE(small->Face(), FontCache::Get(uitest::kFont, 31, FontStyle::Bold)->Face());
  FontCache::Clear();
}

// Faces read their file through kept blocks: every read, within a block, across blocks, at the end
// and past it, through a stream's own position, gives the file's bytes; large reads are not kept.
TEST(FontFileReads, GiveTheFilesBytesWhereverTheyStartAndEnd) {
  testsupport::TempDir dir;
  std::string bytes(50001, '\0');  // 12 blocks and a bit
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919 + i / 4096) % 251);
  testsupport::WriteFile(dir.Path() / "face.ttf", bytes);
  std::string error;
  auto file = FontFile::Open((dir.Path() / "face.ttf").string(), &error);
  ASSERT_NE(file, nullptr) << error;
  EXPECT_EQ(file->Size(), 50001);
  struct Case {
    int64_t offset;
    size_t length, expected;
  };
  const Case cases[] = {{0, 10, 10},          {4090, 12, 12},       {8191, 4098, 4098}, {49990, 11, 11},
                        {49990, 100, 11},     {50001, 5, 0},        {60000, 5, 0},      {-1, 5, 0},
                        {100, 30000, 30000},  {4096, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.length));
    std::string out(c.length, '\x7f');
    ASSERT_EQ(file->Read(c.offset, out.data(), c.length), c.expected);
    if (c.expected) {
      EXPECT_EQ(out.substr(0, c.expected), bytes.substr(static_cast<size_t>(c.offset), c.expected));
    }
  }
  EXPECT_LE(file->KeptBytes(), 6u * 4096) << "the 30000-byte read is not kept";

  SDL_RWops* stream = FontFile::NewStream(file);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(SDL_RWsize(stream), 50001);
  EXPECT_EQ(SDL_RWseek(stream, 12280, RW_SEEK_SET), 12280);
  char four[4];
  EXPECT_EQ(SDL_RWread(stream, four, 2, 2), 2u);
  EXPECT_EQ(std::string(four, 4), bytes.substr(12280, 4));
  EXPECT_EQ(SDL_RWtell(stream), 12284);
  EXPECT_EQ(SDL_RWseek(stream, -3, RW_SEEK_END), 49998);
  EXPECT_EQ(SDL_RWread(stream, four, 2, 2), 1u) << "three bytes left: one whole object of two";
  EXPECT_LT(SDL_RWseek(stream, -1, RW_SEEK_SET), 0);
  EXPECT_EQ(SDL_RWwrite(stream, four, 1, 1), 0u);
  SDL_RWclose(stream);

  EXPECT_EQ(FontFile::Open((dir.Path() / "missing.ttf").string(), &error), nullptr);
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  EXPECT_EQ(FontFile::Open(dir.Path().string(), &error), nullptr);
  EXPECT_EQ(error, "not a regular file");
}

}  // namespace
