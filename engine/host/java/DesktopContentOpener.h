#pragma once
#include <chrono>
#include <string>

#include "engine/core/ScopedOverride.h"
#include "engine/host/java/JavaClassBinding.h"

namespace engine::java {

// The desktop's content opener: OpenContent(activity, path) starts the opener command (the host's
// --opener, default xdg-open) with the path as its only argument, never through a shell. Exit
// status 0 is success, and so is an opener still running after the wait limit (it has the file
// open). A command that does not exist, or exit status 3 (nothing to open the file with), raises a
// Java exception whose message contains "ActivityNotFoundException"; any other failure raises one
// with another message.
class DesktopContentOpener final : public JavaClassBinding {
 public:
  static constexpr const char* kClassName = "com.quobbin.mellick.hostplugin.ContentOpener";
  static constexpr std::chrono::milliseconds kDefaultWaitLimit{1000};

  DesktopContentOpener();
  JavaValue CallStatic(const std::string& method, const JavaArgs& args) override;

  static void SetCommand(std::string command);
  static std::string Command();
  // How long the main thread waits for the opener's verdict.
  static void SetWaitLimit(std::chrono::milliseconds limit);
  static std::chrono::milliseconds WaitLimit();
  static void ResetSettings();

  // An opener command, or a wait limit, for the life of the object; the one before comes back after.
  class ScopedCommand : public ScopedOverride<std::string> {
   public:
    explicit ScopedCommand(std::string command) : ScopedOverride(&Command, &SetCommand, std::move(command)) {}
  };
  class ScopedWaitLimit : public ScopedOverride<std::chrono::milliseconds> {
   public:
    explicit ScopedWaitLimit(std::chrono::milliseconds limit) : ScopedOverride(&WaitLimit, &SetWaitLimit, limit) {}
  };
};

}  // namespace engine::java
