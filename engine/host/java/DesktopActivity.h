#pragma once
#include <functional>
#include <string>

#include "engine/core/ScopedOverride.h"
#include "engine/host/java/JavaClassBinding.h"

namespace engine::java {

// The engine's player class on the desktop: its static field "currentActivity" is the one
// activity of the run. The activity's startActivity takes a share intent (SEND with a text extra,
// directly or inside a chooser) and stands in for the share sheet: the text goes on the clipboard
// (the system's when a video subsystem is up; always the host record's) and the host's notice
// callback shows that it was copied. Any other intent finds no activity.
class DesktopActivity final : public JavaClassBinding {
 public:
  static constexpr const char* kActivityClass = "android.app.Activity";
  using ShareNotice = std::function<void(const std::string& sharedText)>;

  DesktopActivity();
  JavaValue GetStatic(const std::string& field) override;

  static void SetShareNotice(ShareNotice notice);
  static ShareNotice GetShareNotice();
  static void ResetSettings();

  // A notice for the life of the object; the one before comes back after.
  class ScopedShareNotice : public ScopedOverride<ShareNotice> {
   public:
    explicit ScopedShareNotice(ShareNotice notice) : ScopedOverride(&GetShareNotice, &SetShareNotice, std::move(notice)) {}
  };

 private:
  JavaObjectPtr _activity;
};

}  // namespace engine::java
