#pragma once
#include <functional>
#include <string>

#include "engine/core/ScopedOverride.h"

namespace engine::java {

// The engine's open-an-address facility: the system hands the address to the app that handles it
// (a browser, the store). Every address is recorded in the host record first. It does not raise:
// an address the system could not open is written to the log as a warning.
class UrlOpener {
 public:
  // Returns why the system could not open the address; empty when it did.
  using Launcher = std::function<std::string(const std::string& url)>;

  static void Open(const std::string& url);
  // Replaces the system's launcher (SDL's open-URL); the headless host and tests record only.
  static void SetLauncher(Launcher launcher);
  static Launcher GetLauncher();
  static void ResetLauncher();

  // A launcher for the life of the object; the one before comes back after.
  class ScopedLauncher : public ScopedOverride<Launcher> {
   public:
    explicit ScopedLauncher(Launcher launcher) : ScopedOverride(&GetLauncher, &SetLauncher, std::move(launcher)) {}
  };
};

}  // namespace engine::java
