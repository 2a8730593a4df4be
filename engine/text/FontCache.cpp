#include "engine/text/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/FontFile.h"
#include "engine/text/SystemFonts.h"

namespace engine {

namespace {

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() == 0) return true;
  static bool reported = false;
  if (!reported) {
    reported = true;
    Log::Error(std::string("Failed to initialise SDL_ttf: ") + TTF_GetError());
  }
  return false;
}

// The UI font's bold face as fontconfig names it; for other files "Name.ttf" -> "Name-Bold.ttf"
// beside it, when that file exists; else "".
std::string BoldFaceOf(const std::string& path) {
  if (!path.empty() && path == SystemFonts::UiPath(false)) return SystemFonts::UiPath(true);
  std::filesystem::path file(path);
  if (file.extension() != ".ttf" || file.stem().string().ends_with("-Bold")) return "";
  std::filesystem::path bold = file.parent_path() / (file.stem().string() + "-Bold.ttf");
  std::error_code ec;
  return std::filesystem::is_regular_file(bold, ec) ? bold.string() : "";
}

}  // namespace

std::map<FontCache::Key, FontPtr>& FontCache::Fonts() {
  static std::map<Key, FontPtr> fonts;
  return fonts;
}

std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>>& FontCache::Faces() {
  static std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> faces;
  return faces;
}

std::map<std::string, std::shared_ptr<FontFile>>& FontCache::Files() {
  static std::map<std::string, std::shared_ptr<FontFile>> files;
  return files;
}

std::set<std::string>& FontCache::FailedPaths() {
  static std::set<std::string> failed;
  return failed;
}

FontPtr FontCache::Get(const std::string& path, int pixelSize, FontStyle style) {
  pixelSize = std::clamp(pixelSize, 1, 2048);
  Key key{path, pixelSize, static_cast<int>(style)};
  auto& fonts = Fonts();
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  if (FailedPaths().count(path)) return nullptr;
  if (!EnsureTtf()) return nullptr;
  // Bold text takes the family's own bold face where there is one: the engine's synthesised bold
  // widens the glyphs but not their advances, so the letters of a bold run would touch.
  if (HasStyle(style, FontStyle::Bold)) {
    std::string bold = BoldFaceOf(path);
    if (!bold.empty()) {
      FontStyle rest = HasStyle(style, FontStyle::Italic) ? FontStyle::Italic : FontStyle::Normal;
      if (FontPtr face = Get(bold, pixelSize, rest)) {
        fonts.emplace(key, face);
        return face;
      }
    }
  }
  auto& faces = Faces();
  std::pair<std::string, int> faceKey{path, static_cast<int>(style)};
  auto found = faces.find(faceKey);
  std::shared_ptr<FontFace> face = found != faces.end() ? found->second : nullptr;
  if (!face) {
    std::string error = path.empty() ? "no path given" : "";
    std::shared_ptr<FontFile> file;
    if (!path.empty()) {
      auto& files = Files();
      if (auto it = files.find(path); it != files.end()) file = it->second;
      else if ((file = FontFile::Open(path, &error))) files.emplace(path, file);
    }
    SDL_RWops* stream = file ? FontFile::NewStream(file) : nullptr;
    TTF_Font* handle = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
    if (file && !handle) error = stream ? TTF_GetError() : SDL_GetError();
    if (!handle) {
      FailedPaths().insert(path);
      Log::Error("Failed to load font '" + path + "': " + error);
      return nullptr;
    }
    TTF_SetFontStyle(handle, static_cast<int>(style));
    face = std::make_shared<FontFace>(handle, pixelSize);
    faces.emplace(std::move(faceKey), face);
  }
  std::string error;
  if (!face->AtSize(pixelSize, &error)) {
    Log::Error("Cannot size font '" + path + "' to " + std::to_string(pixelSize) + " px: " + error);
    return nullptr;
  }
  auto font = std::make_shared<Font>(face, path, pixelSize, style);
  fonts.emplace(key, font);
  return font;
}

bool FontCache::IsLoadable(const std::string& path) {
  for (auto& [key, font] : Fonts())
    if (std::get<0>(key) == path) return true;
  return Get(path, 16) != nullptr;
}

void FontCache::Clear() {
  Fonts().clear();
  Faces().clear();
  Files().clear();
  FailedPaths().clear();
}

}  // namespace engine
