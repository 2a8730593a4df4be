#include "app/addons/NativeMessageBoxWrapper.h"

#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/host/java/JavaArguments.h"
#include "engine/host/java/JavaBridge.h"
#include "engine/host/java/JavaClass.h"

namespace app {
namespace {

using engine::java::JavaBridge;

struct MessageBoxObject {
  engine::java::JavaObjectPtr object;
  std::exception_ptr failure;  // why it could not be made; raised again on every use
};

std::optional<MessageBoxObject> _androidMessageBoxObject;

MessageBoxObject Make() {
  try {
    auto activity = engine::java::JavaClass(JavaBridge::kPlayerClass).GetStatic(JavaBridge::kCurrentActivityField);
    auto context = engine::java::JavaArguments::ResultObject(activity, "The current activity");
    return {JavaBridge::Main().New(NativeMessageBoxWrapper::kMessageBoxClass, {context}), nullptr};
  } catch (...) {
    return {nullptr, std::current_exception()};
  }
}

}  // namespace

void NativeMessageBoxWrapper::Show(const std::string& message) {
  static const bool registered = (engine::ProcessState::Register(ResetClassState), true);
  (void)registered;
  if (!_androidMessageBoxObject) _androidMessageBoxObject = Make();
  if (_androidMessageBoxObject->failure) std::rethrow_exception(_androidMessageBoxObject->failure);
  JavaBridge::Call(_androidMessageBoxObject->object, "Show", {message});
  engine::Log::Plain(message);
}

void NativeMessageBoxWrapper::ResetClassState() { _androidMessageBoxObject.reset(); }

}  // namespace app
