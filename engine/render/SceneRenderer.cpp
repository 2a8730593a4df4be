#include "engine/render/SceneRenderer.h"

#include <system_error>

#include "engine/ui/SceneDrawer.h"

namespace engine {

SceneRenderer::SceneRenderer(std::unique_ptr<RenderTarget> target)
    : _target(std::move(target)), _painter(_target->Renderer(), _target->Width(), _target->Height()) {}

void SceneRenderer::Render() {
  _painter.Resize(_target->Width(), _target->Height());
  _painter.BeginFrame(clearColor);
  ui::SceneDrawer::DrawScene(_painter);
  _painter.EndFrame();
}

bool SceneRenderer::RenderIfChanged(bool force) {
  _recorder.Begin(_target->Width(), _target->Height(), clearColor);
  ui::SceneDrawer::DrawScene(_recorder);
  uint64_t frame = _recorder.Fingerprint();
  if (!force && _haveShown && frame == _shown) return false;
  _painter.Resize(_target->Width(), _target->Height());
  _painter.BeginFrame(clearColor);
  _recorder.Replay(_painter);
  _painter.EndFrame();
  _shown = frame;
  _haveShown = true;
  return true;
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
