#include "engine/host/java/DesktopMessageBox.h"

#include <mutex>

#include "engine/host/HostRecord.h"
#include "engine/host/java/JavaArguments.h"
#include "engine/host/java/JavaObject.h"

namespace engine::java {
namespace {

struct MessageBoxSettings {
  std::mutex mutex;
  DesktopMessageBox::Presenter presenter;
};

MessageBoxSettings& CurrentMessageBoxSettings() {
  static MessageBoxSettings settings;
  return settings;
}

class MessageBoxObject final : public JavaObject {
 public:
  MessageBoxObject() : JavaObject(DesktopMessageBox::kClassName) {}

  JavaValue Call(const std::string& method, const JavaArgs& args) override {
    if (method != "Show") return JavaObject::Call(method, args);
    JavaArguments::RequireCount(args, 1, method);
    const std::string& message = JavaArguments::String(args, 0, method);
    HostRecord::Main().AddMessageBox(message);
    DesktopMessageBox::Presenter presenter;
    {
      auto& settings = CurrentMessageBoxSettings();
      std::lock_guard lock(settings.mutex);
      presenter = settings.presenter;
    }
    if (presenter) presenter(message);
    return kJavaNull;
  }
};

}  // namespace

DesktopMessageBox::DesktopMessageBox() : JavaClassBinding(kClassName) {}

JavaObjectPtr DesktopMessageBox::New(const JavaArgs& args) {
  JavaArguments::RequireCount(args, 1, "MessageBox(activity)");
  JavaArguments::Object(args, 0, "MessageBox(activity)");
  return std::make_shared<MessageBoxObject>();
}

void DesktopMessageBox::SetPresenter(Presenter presenter) {
  auto& settings = CurrentMessageBoxSettings();
  std::lock_guard lock(settings.mutex);
  settings.presenter = std::move(presenter);
}

DesktopMessageBox::Presenter DesktopMessageBox::GetPresenter() {
  auto& settings = CurrentMessageBoxSettings();
  std::lock_guard lock(settings.mutex);
  return settings.presenter;
}

void DesktopMessageBox::ResetSettings() { SetPresenter(nullptr); }

}  // namespace engine::java
