#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine::ui {
class CanvasGroup;
}

namespace engine {

// What the desktop shows for a share, which puts the text on the clipboard instead of opening a
// share sheet: "Host/ShareNotice", a short note above the banner that fades out by itself on
// unscaled time and lets touches through. A second share while it shows restarts it.
class HostShareNotice : public Component {
 public:
  static constexpr const char* kName = "ShareNotice";
  static constexpr const char* kText = "Copied to the clipboard";
  static constexpr float kSeconds = 2.5f;
  static constexpr float kFadeSeconds = 0.3f;

  // Main thread. Shows the notice (or restarts the one showing) under the Host root.
  static HostShareNotice* Show();
  // Makes the desktop's share stand-in show the notice.
  static void Install();

  void Update() override;

 private:
  void Restart();

  ui::CanvasGroup* _group = nullptr;
  float _elapsed = 0.0f;
};

}  // namespace engine
