#include "engine/host/java/UrlOpener.h"

#include <SDL.h>

#include <mutex>

#include "engine/core/Log.h"
#include "engine/host/HostRecord.h"

namespace engine::java {
namespace {

std::string OpenWithSystem(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return {};
  return SDL_GetError();
}

struct UrlSettings {
  std::mutex mutex;
  UrlOpener::Launcher launcher = OpenWithSystem;
};

UrlSettings& CurrentUrlSettings() {
  static UrlSettings settings;
  return settings;
}

}  // namespace

void UrlOpener::Open(const std::string& url) {
  HostRecord::Main().AddUrl(url);
  Launcher launcher;
  {
    auto& settings = CurrentUrlSettings();
    std::lock_guard lock(settings.mutex);
    launcher = settings.launcher;
  }
  if (!launcher) return;
  if (std::string error = launcher(url); !error.empty()) Log::Warning("Cannot open the address " + url + ": " + error);
}

void UrlOpener::SetLauncher(Launcher launcher) {
  auto& settings = CurrentUrlSettings();
  std::lock_guard lock(settings.mutex);
  settings.launcher = std::move(launcher);
}

UrlOpener::Launcher UrlOpener::GetLauncher() {
  auto& settings = CurrentUrlSettings();
  std::lock_guard lock(settings.mutex);
  return settings.launcher;
}

void UrlOpener::ResetLauncher() { SetLauncher(OpenWithSystem); }

}  // namespace engine::java
