#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/DrawListRecorder.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SdlPainter.h"
#include "engine/scene/Math.h"

namespace engine {

// Draws the scene (every root canvas in root order, so "Host" above "RootCanvas") into a render
// target through the SDL painter.
class SceneRenderer {
 public:
  explicit SceneRenderer(std::unique_ptr<RenderTarget> target);

  // Draws the current state of the scene, whole; the window host presents it afterwards.
  void Render();
  // Draws the scene only when it would differ from the frame drawn last by this call (or `force`,
  // when the window lost its contents); true when it drew and the frame wants presenting. On a
  // target that keeps its pixels only the parts that changed are drawn again, with the same
  // pixels as drawing it whole.
  bool RenderIfChanged(bool force);
  // The boxes the last RenderIfChanged drew again; one box of the whole target when it drew whole.
  const std::vector<PixelBox>& LastDamage() const { return _damage; }
  // Shows what the last Render or RenderIfChanged drew (or, before either, the whole target).
  void Present() { _target->Present(_damage); }
  // Renders the current frame and writes it as a PNG. False (and a reason) on failure.
  bool Screenshot(const std::filesystem::path& file, std::string& error);

  RenderTarget& Target() { return *_target; }
  SdlPainter& Painter() { return _painter; }
  // Behind everything the app draws.
  Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
  // Every drawn frame whole, as before frames were drawn in parts (for measuring the difference).
  bool drawWhole = false;
  // Each frame drawn in parts is read back, drawn again whole and compared; a difference is logged
  // (for checking a renderer's clipping; slow).
  bool checkParts = false;

 private:
  std::unique_ptr<RenderTarget> _target;
  SdlPainter _painter;
  // The frame being made and the one on the target, which trade places after each drawn frame.
  DrawListRecorder _lists[2];
  int _making = 0;
  uint64_t _shown = 0;
  bool _haveShown = false;
  int _shownWidth = 0, _shownHeight = 0;
  Color _shownClear;
  std::vector<PixelBox> _damage;  // what was drawn since the last present

  void CompareWithWhole(const DrawListRecorder& list);
};

}  // namespace engine
