#include "engine/host/java/DesktopIntent.h"

#include "engine/host/java/JavaArguments.h"
#include "engine/host/java/JavaException.h"

namespace engine::java {

DesktopIntentObject::DesktopIntentObject(std::string action)
    : JavaObject(DesktopIntent::kClassName), _action(std::move(action)) {}

JavaValue DesktopIntentObject::Call(const std::string& method, const JavaArgs& args) {
  if (method == "setType") {
    JavaArguments::RequireCount(args, 1, method);
    _type = JavaArguments::String(args, 0, method);
    return shared_from_this();
  }
  if (method == "putExtra") {
    JavaArguments::RequireCount(args, 2, method);
    _extras[JavaArguments::String(args, 0, method)] = JavaArguments::String(args, 1, method);
    return shared_from_this();
  }
  return JavaObject::Call(method, args);
}

std::optional<std::string> DesktopIntentObject::Extra(const std::string& name) const {
  auto it = _extras.find(name);
  if (it == _extras.end()) return std::nullopt;
  return it->second;
}

DesktopIntent::DesktopIntent() : JavaClassBinding(kClassName) {}

JavaObjectPtr DesktopIntent::New(const JavaArgs& args) {
  JavaArguments::RequireCount(args, 1, "Intent(action)");
  return std::make_shared<DesktopIntentObject>(JavaArguments::String(args, 0, "Intent(action)"));
}

JavaValue DesktopIntent::CallStatic(const std::string& method, const JavaArgs& args) {
  if (method != "createChooser") return JavaClassBinding::CallStatic(method, args);
  JavaArguments::RequireCount(args, 2, method);
  auto target = std::dynamic_pointer_cast<DesktopIntentObject>(JavaArguments::Object(args, 0, method));
  if (!target) throw JavaException("java.lang.ClassCastException", "createChooser: argument 1 is not an Intent");
  auto chooser = std::make_shared<DesktopIntentObject>(DesktopIntentObject::kChooserAction);
  chooser->SetTarget(std::move(target));
  if (std::holds_alternative<std::string>(args[1])) {
    chooser->Call("putExtra", {std::string("android.intent.extra.TITLE"), std::get<std::string>(args[1])});
  }
  return chooser;
}

}  // namespace engine::java
