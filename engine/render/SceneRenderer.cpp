#include "engine/render/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

#include "engine/ui/SceneDrawer.h"

namespace engine {

SceneRenderer::SceneRenderer(std::unique_ptr<RenderTarget> target)
    : _target(std::move(target)),
      _painter(_target->Renderer(), _target->Width(), _target->Height()),
      _damage{PixelBox{0, 0, _target->Width(), _target->Height()}} {}

void SceneRenderer::Render() {
  _painter.Resize(_target->Width(), _target->Height());
  _painter.BeginFrame(clearColor);
  ui::SceneDrawer::DrawScene(_painter);
  _painter.EndFrame();
  _damage.assign(1, PixelBox{0, 0, _target->Width(), _target->Height()});
  // The target now shows this frame, not the one the change check knows.
  _haveShown = false;
}

bool SceneRenderer::RenderIfChanged(bool force) {
  const int width = _target->Width(), height = _target->Height();
  DrawListRecorder& list = _lists[_making];
  const DrawListRecorder& shown = _lists[1 - _making];
  list.Begin(width, height, clearColor);
  ui::SceneDrawer::DrawScene(list);
  uint64_t frame = list.Fingerprint();
  if (!force && _haveShown && frame == _shown) return false;
  // Only what changed is drawn again when the target still holds the last frame at this size.
  bool partial = !force && !drawWhole && _haveShown && _target->KeepsFrame() && width == _shownWidth && height == _shownHeight &&
                 clearColor == _shownClear &&
                 FrameDamage::Between(shown.Items(), list.Items(), width, height, _target->IsSoftware(), _damage);
  _painter.Resize(width, height);
  if (partial) {
    _painter.BeginPartialFrame();
    for (const PixelBox& box : _damage) {
      _painter.BeginArea(clearColor, box);
      list.Replay(_painter);
    }
    if (checkParts && !_damage.empty()) CompareWithWhole(list);
  } else {
    _damage.assign(1, PixelBox{0, 0, width, height});
    _painter.BeginFrame(clearColor);
    list.Replay(_painter);
  }
  _painter.EndFrame();
  _shown = frame;
  _haveShown = true;
  _shownWidth = width;
  _shownHeight = height;
  _shownClear = clearColor;
  _making = 1 - _making;
  // Nothing that reaches a pixel changed (a call moved within the off-screen part, say).
  return !_damage.empty();
}

void SceneRenderer::CompareWithWhole(const DrawListRecorder& list) {
  SDL_Surface* parts = _target->ReadPixels();
  _painter.BeginFrame(clearColor);
  list.Replay(_painter);
  SDL_Surface* whole = _target->ReadPixels();
  if (parts && whole) {
    int count = 0, x0 = parts->w, y0 = parts->h, x1 = -1, y1 = -1;
    for (int y = 0; y < parts->h; ++y) {
      const auto* a = static_cast<const uint32_t*>(parts->pixels) + static_cast<size_t>(y) * (parts->pitch / 4);
      const auto* b = static_cast<const uint32_t*>(whole->pixels) + static_cast<size_t>(y) * (whole->pitch / 4);
      if (std::memcmp(a, b, static_cast<size_t>(parts->w) * 4) == 0) continue;
      for (int x = 0; x < parts->w; ++x)
        if (a[x] != b[x]) ++count, x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    int64_t area = 0;
    for (const PixelBox& box : _damage) area += box.Area();
    const std::string drawn = " (" + std::to_string(_damage.size()) + " boxes, " +
                              std::to_string(area * 1000 / (int64_t{parts->w} * parts->h)) + " per mille of the screen)";
    if (count > 0)
      Log::Warning("A frame drawn in parts" + drawn + " differs from the whole frame in " + std::to_string(count) +
                   " pixels, within " + std::to_string(x0) + "," + std::to_string(y0) + " .. " + std::to_string(x1) +
                   "," + std::to_string(y1));
    else
      Log::Plain("A frame drawn in parts" + drawn + " matches the whole frame");
  }
  if (parts) SDL_FreeSurface(parts);
  if (whole) SDL_FreeSurface(whole);
}

bool SceneRenderer::Screenshot(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  std::filesystem::path folder = file.parent_path();
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    error = "no such folder: " + folder.string();
    return false;
  }
  // Only a file is replaced: a device such as /dev/full or a folder is not a place for a picture.
  auto status = std::filesystem::status(file, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    error = file.string() + " is not a regular file";
    return false;
  }
  Render();
  // Written beside the target and moved into place only when whole: a failed write (a full disk)
  // must not leave a truncated or empty picture behind that looks like a screenshot.
  std::filesystem::path temp = file;
  temp += ".partial";
  std::string why;
  if (!_target->SavePng(temp, why)) {
    // The writer names the file it wrote; the caller asked for `file`.
    const std::string prefix = "cannot write " + temp.string() + ": ";
    if (why.starts_with(prefix)) why.erase(0, prefix.size());
  } else if (std::filesystem::rename(temp, file, ec); ec) {
    why = ec.message();
  }
  if (why.empty()) return true;
  std::filesystem::remove(temp, ec);
  error = "cannot write " + file.string() + ": " + why;
  return false;
}

}  // namespace engine
