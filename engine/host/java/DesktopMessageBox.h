#pragma once
#include <functional>
#include <string>

#include "engine/core/ScopedOverride.h"
#include "engine/host/java/JavaClassBinding.h"

namespace engine::java {

// The desktop's native message box: `new MessageBox(activity)`, then `Show(message)`, which records
// the text in the host record, hands it to the presenter the host installed (it draws a
// non-blocking dialog above the app) and returns at once.
class DesktopMessageBox final : public JavaClassBinding {
 public:
  static constexpr const char* kClassName = "com.trastovar.nativeui.MessageBox";
  using Presenter = std::function<void(const std::string& message)>;

  DesktopMessageBox();
  JavaObjectPtr New(const JavaArgs& args) override;

  // Called on the main thread for every Show; none installed: the text is only recorded.
  static void SetPresenter(Presenter presenter);
  static Presenter GetPresenter();
  static void ResetSettings();

  // A presenter for the life of the object; the one before comes back after.
  class ScopedPresenter : public ScopedOverride<Presenter> {
   public:
    explicit ScopedPresenter(Presenter presenter) : ScopedOverride(&GetPresenter, &SetPresenter, std::move(presenter)) {}
  };
};

}  // namespace engine::java
