#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/java/JavaClassBinding.h"
#include "engine/host/java/JavaObject.h"

namespace engine::java {

// An android.content.Intent as the desktop keeps it: an action, a type, string extras, and for a
// chooser the intent it wraps.
class DesktopIntentObject final : public JavaObject, public std::enable_shared_from_this<DesktopIntentObject> {
 public:
  static constexpr const char* kChooserAction = "android.intent.action.CHOOSER";

  explicit DesktopIntentObject(std::string action);

  // setType(type) and putExtra(name, string value) return the intent itself.
  JavaValue Call(const std::string& method, const JavaArgs& args) override;

  const std::string& Action() const { return _action; }
  const std::string& Type() const { return _type; }
  std::optional<std::string> Extra(const std::string& name) const;
  std::shared_ptr<DesktopIntentObject> Target() const { return _target; }
  void SetTarget(std::shared_ptr<DesktopIntentObject> target) { _target = std::move(target); }

 private:
  std::string _action;
  std::string _type;
  std::map<std::string, std::string> _extras;
  std::shared_ptr<DesktopIntentObject> _target;
};

// The class android.content.Intent: `new Intent(action)` and the static `createChooser(intent, title)`.
class DesktopIntent final : public JavaClassBinding {
 public:
  static constexpr const char* kClassName = "android.content.Intent";

  DesktopIntent();
  JavaObjectPtr New(const JavaArgs& args) override;
  JavaValue CallStatic(const std::string& method, const JavaArgs& args) override;
};

}  // namespace engine::java
