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
  Render();
  return _target->SavePng(file, error);
}

}  // namespace engine
