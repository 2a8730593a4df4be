/*
 * Caches the plugin's class and the current activity, and passes both the activity and the path to
 * the Java call.
 */
#include "app/addons/AndroidContentOpenerWrapper.h"

#include <optional>

#include "engine/core/ProcessState.h"
#include "engine/host/java/JavaArguments.h"
#include "engine/host/java/JavaClass.h"

namespace app {
namespace {

using engine::java::JavaBridge;
using engine::java::JavaClass;

std::optional<JavaClass> m_ajc;
engine::java::JavaObjectPtr m_context;

}  // namespace

void AndroidContentOpenerWrapper::OpenContent(const std::string& filePath) {
  // A local static is initialised once, so the reset function is registered on the first call
  // only.
  static const bool registered = (engine::ProcessState::Register(ResetClassState), true);
  (void)registered;
  if (!m_ajc) m_ajc.emplace(kContentOpenerClass);
  // Checked apart from the class: if fetching the activity throws, the next call retries only
  // that.
  if (!m_context) {
    auto activity = JavaClass(JavaBridge::kPlayerClass).GetStatic(JavaBridge::kCurrentActivityField);
    m_context = engine::java::JavaArguments::ResultObject(activity, "The current activity");
  }
  m_ajc->CallStatic("OpenContent", {m_context, filePath});
}

void AndroidContentOpenerWrapper::ResetClassState() {
  m_ajc.reset();
  m_context.reset();
}

}  // namespace app
