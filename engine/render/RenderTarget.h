#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FrameDamage.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SubBufferPresenter;

// An SDL renderer and the pixels it draws into: the window (accelerated when the machine has it) or
// an RGBA surface in memory (headless runs, screenshots).
class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  SDL_Renderer* Renderer() const { return _renderer; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  // Shows what was drawn; `changed` holds every pixel drawn since the last present.
  virtual void Present(const std::vector<PixelBox>& changed) = 0;
  // Writes what was drawn last as a PNG; false with the reason in `error` on failure.
  virtual bool SavePng(const std::filesystem::path& path, std::string& error) = 0;
  // Copies the drawn pixels into a new surface (RGBA32); nullptr on failure. Caller frees.
  virtual SDL_Surface* ReadPixels() = 0;
  virtual bool IsSoftware() const = 0;
  // Whether what was drawn stays until drawn over, so that a frame may draw only what changed.
  virtual bool KeepsFrame() const = 0;

 protected:
  SDL_Renderer* _renderer = nullptr;
  int _width = 0;
  int _height = 0;
};

class SoftwareRenderTarget : public RenderTarget {
 public:
  // Throws std::runtime_error when SDL cannot make the surface or the renderer.
  SoftwareRenderTarget(int width, int height);
  ~SoftwareRenderTarget() override;
  void Present(const std::vector<PixelBox>&) override {}
  bool SavePng(const std::filesystem::path& path, std::string& error) override;
  SDL_Surface* ReadPixels() override;
  bool IsSoftware() const override { return true; }
  bool KeepsFrame() const override { return true; }
  SDL_Surface* Surface() const { return _surface; }

 private:
  SDL_Surface* _surface = nullptr;
};

// The window's back buffer holds nothing for certain after a present, so frames are drawn into a
// texture of the window's size that keeps them, and each present copies it to the window. On
// software OpenGL that can show parts of a back buffer it never swaps (SubBufferPresenter), frames
// are drawn straight into the back buffer, which keeps them, and a present shows only what changed.
// Without either (a renderer that cannot draw into a texture), frames go straight to the back
// buffer and every frame is drawn whole.
class WindowRenderTarget : public RenderTarget {
 public:
  // Accelerated with vsync when possible, else SDL's software renderer for the window. Throws
  // std::runtime_error when neither can be made.
  explicit WindowRenderTarget(SDL_Window* window);
  ~WindowRenderTarget() override;
  void Present(const std::vector<PixelBox>& changed) override;
  bool SavePng(const std::filesystem::path& path, std::string& error) override;
  SDL_Surface* ReadPixels() override;
  bool IsSoftware() const override { return _software; }
  bool KeepsFrame() const override { return _frame != nullptr || (_parts && !_swapped); }
  // The drawable size can change with the window (high-DPI moves between screens); the kept frame
  // is made anew at the new size, empty.
  void RefreshSize();

 private:
  void MakeFrame();

  bool _software = false;
  bool _targets = false;  // the renderer can draw into textures
  SDL_Texture* _frame = nullptr;
  std::unique_ptr<SubBufferPresenter> _parts;  // null unless it can show parts of the back buffer
  // Presenting parts: the last present swapped (the back buffer holds nothing certain until a whole
  // frame is drawn), and whether the display server's window size matched ours at it.
  bool _swapped = false;
  bool _sizeSettled = false;
};

}  // namespace engine
