#pragma once
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

// An SDL renderer and the pixels it draws into: the window (accelerated when the machine has it) or
// an RGBA surface in memory (headless runs, screenshots).
class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  SDL_Renderer* Renderer() const { return _renderer; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  virtual void Present() = 0;
  // Writes what was drawn last as a PNG; false with the reason in `error` on failure.
  virtual bool SavePng(const std::filesystem::path& path, std::string& error) = 0;
  // Copies the drawn pixels into a new surface (RGBA32); nullptr on failure. Caller frees.
  virtual SDL_Surface* ReadPixels() = 0;
  virtual bool IsSoftware() const = 0;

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
  void Present() override {}
  bool SavePng(const std::filesystem::path& path, std::string& error) override;
  SDL_Surface* ReadPixels() override;
  bool IsSoftware() const override { return true; }
  SDL_Surface* Surface() const { return _surface; }

 private:
  SDL_Surface* _surface = nullptr;
};

class WindowRenderTarget : public RenderTarget {
 public:
  // Accelerated with vsync when possible, else SDL's software renderer for the window. Throws
  // std::runtime_error when neither can be made.
  explicit WindowRenderTarget(SDL_Window* window);
  ~WindowRenderTarget() override;
  void Present() override;
  bool SavePng(const std::filesystem::path& path, std::string& error) override;
  SDL_Surface* ReadPixels() override;
  bool IsSoftware() const override { return _software; }
  // The drawable size can change with the window (high-DPI moves between screens).
  void RefreshSize();

 private:
  bool _software = false;
};

}  // namespace engine
